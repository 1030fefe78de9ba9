/*
 * Gives scripts their pointer, touch, key and wheel commands. Each one turns its arguments into
 * points of the window or into keys and hands them to the game's Fingers, which run the frames of
 * the gesture themselves. A step that cannot be done throws StepFailure, which becomes the
 * answer's failure. The functions are reached through the table that COMMANDS fills while the
 * program's static objects are built.
 */
#include "platform/device/Display.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/DriverCommands.h"
#include "tools/drive/Targets.h"

namespace {

// About 4 frames at 30 per second.
constexpr double FLICK_SECONDS = 0.13;
/// Long enough for the screen reader to tell one gesture from the next.
constexpr double GESTURE_GAP_SECONDS = 0.3;

QPointF Middle() {
    return QPointF(Display::Width(), Display::Height()) / 2;
}

/// Fingers side by side, this far from the middle of the screen.
Fingers::Pose Spread(int fingers, QPointF shift = {}) {
    Fingers::Pose pose;
    for (int finger = 0; finger < fingers; ++finger) {
        // The first finger is at the shifted middle and the others follow to its right: three
        // fingers lie at 0, 20 and 40.
        pose.append(Middle() + shift + QPointF(20.0 * finger, 0));
    }
    return pose;
}

void Tap(DrivenGame& game, const QVariantList& arguments) {
    game.Hand().Tap(Targets::TouchPoint(arguments.value(0)));
    // Two more frames, so that the answer is sent after the scene has had time to react to the
    // release.
    game.Step(2);
}

/// Answers how far a named target moved under the finger while it was held.
QVariant Hold(DrivenGame& game, const QVariantList& arguments) {
    const QPointF point = Targets::TouchPoint(arguments.value(0));
    // The target may be destroyed while the finger is down; the pointer then turns null and the
    // touched point is used instead.
    const QPointer<QQuickItem> item = arguments.value(0).typeId() == QMetaType::QString
                                          ? Targets::Find(arguments.value(0).toString()).value(0)
                                          : nullptr;
    std::optional<QPointF> start;
    qreal moved = 0;
    game.Hand().Hold(point, arguments.value(1).toDouble(), [&] {
        // Runs twice: the first call sets the start and a distance of 0, the second measures from
        // there. A center that went from (100, 200) to (100, 230) answers 30.
        const QPointF now = item ? Targets::CenterOf(item) : point;
        moved = QLineF(now, start.value_or(now)).length();
        start = start.value_or(now);
    });
    return moved;
}

void Drag(DrivenGame& game, const QVariantList& arguments) {
    game.Hand().Drag(Targets::TouchPoint(arguments.value(0)), Targets::TouchPoint(arguments.value(1)));
}

/// Drags a slider's thumb to a share of its track.
void Slide(DrivenGame& game, const QVariantList& arguments) {
    const QPointF center = Targets::TouchPoint(arguments.value(0));
    const auto* slider = qobject_cast<Slider*>(Widget::At(Display::ToScreen(center)));
    if (!slider) {
        throw StepFailure("that is no slider");
    }
    const double inset = slider->inset;
    const auto place = [&](double share) {
        // The thumb travels between the insets: with a width of 200 and an inset of 10, a share of
        // 0.25 lies at 10 + 0.25 * 180 = 55.
        return slider->mapToScene({inset + share * (slider->width() - 2 * inset), slider->height() / 2});
    };
    // Starts at the current value, because the drag has to take hold of the thumb where it is now.
    game.Hand().Drag(place(slider->Value()), place(arguments.value(1).toDouble()));
}

void Pinch(DrivenGame& game, const QVariantList& arguments) {
    // Each finger starts a sixth of the shorter side from the middle. The argument scales that
    // distance: 2 moves the fingers apart to double, 0.5 together to half.
    const QPointF reach(std::min(Display::Width(), Display::Height()) / 6.0, 0);
    const QPointF end = reach * arguments.value(0).toDouble();
    game.Hand().Stroke({{Middle() - reach, Middle() + reach}, {Middle() - end, Middle() + end}}, 0.4);
}

/// Drags the list that holds the target until the target is in view.
void ScrollTo(DrivenGame& game, const QVariantList& arguments) {
    const QPointer<QQuickItem> item = Targets::Find(arguments.value(0).toString()).value(0);
    const ScrollView* view = item ? SceneObject::Of(item)->GetComponentInParents<ScrollView>() : nullptr;
    // The limit ends the search when dragging brings the target no nearer, as at the end of a
    // list.
    for (int attempt = 0; attempt < 50 && view && item && !view->IsInView(item); ++attempt) {
        const QRectF frame = view->mapRectToScene({QPointF(), view->size()});
        const QPointF wanted = frame.center() - Targets::CenterOf(item);
        // Half of the drag, limited so that both ends stay inside the frame. With a frame 500 high
        // and a target 1000 below its center, -1000 is clamped to -500 and becomes -200, so the
        // finger goes from 200 below the center to 200 above it.
        const QPointF half(std::clamp(wanted.x(), -frame.width(), frame.width()) * 0.4,
                           std::clamp(wanted.y(), -frame.height(), frame.height()) * 0.4);
        QPointF start = frame.center() - half;
        while (qobject_cast<Slider*>(Widget::At(Display::ToScreen(start)))) {
            // A drag that began on a slider would change its value, so the start moves in steps of
            // 10 toward the frame's center and beyond if need be.
            start.ry() += std::copysign(10, half.y());
        }
        game.Hand().Drag(start, start + 2 * half);
    }
    // Also decides for a target outside any scroll view, which passes if it is already visible.
    if (!item || !Targets::IsVisible(item)) {
        throw StepFailure(QString("'%1' cannot be scrolled into view").arg(arguments.value(0).toString()));
    }
}

/// The screen reader's gestures: touch("right"), touch("tap", 2), touch("tap", 1, 2), touch("scrub").
void TouchGesture(DrivenGame& game, const QVariantList& arguments) {
    const QHash<QString, QPointF> directions{
        {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, -1}}, {"down", {0, 1}}};
    const QString kind = arguments.value(0).toString();
    const int fingers = arguments.value(1, kind == "scrub" ? 2 : 1).toInt();
    const double reach = std::min(Display::Width(), Display::Height()) * 0.3;
    if (directions.contains(kind)) {
        // Passes through the middle: on a shorter side of 1000, "right" goes from 300 left of it
        // to 300 right of it.
        game.Hand().Stroke(
            {Spread(fingers, -reach * directions[kind]), Spread(fingers, reach * directions[kind])},
            FLICK_SECONDS);
    } else if (kind == "scrub") {
        const Fingers::Pose left = Spread(fingers, {-reach, 0});
        const Fingers::Pose right = Spread(fingers, {reach, 0});
        // Three legs back and forth without lifting, each twice as long as a flick.
        game.Hand().Stroke({left, right, left, right}, 2 * FLICK_SECONDS);
    } else if (kind == "tap") {
        for (int tap = 0; tap < arguments.value(2, 1).toInt(); ++tap) {
            // A tap takes one frame down and one up, with no gap before the next, so that several
            // can count as one gesture.
            game.Hand().Stroke({Spread(fingers)}, 0);
        }
    } else {
        throw StepFailure("there is no gesture " + kind);
    }
    game.Wait(GESTURE_GAP_SECONDS);
}

/// Keys joined by "+" are held together: key("Escape"), key("Shift+Tab").
void PressKeys(DrivenGame& game, const QVariantList& arguments) {
    const QHash<QString, Qt::Key> modifiers{
        {"Shift", Qt::Key_Shift}, {"Ctrl", Qt::Key_Control}, {"Alt", Qt::Key_Alt}, {"Meta", Qt::Key_Meta}};
    QList<Qt::Key> keys;
    for (const QString& name : arguments.value(0).toString().split('+')) {
        const QKeySequence sequence(name);
        keys.append(modifiers.value(name, sequence.isEmpty() ? Qt::Key_unknown : sequence[0].key()));
    }
    // Checked before the first key goes down, so that a misspelled name leaves no key held.
    if (keys.contains(Qt::Key_unknown)) {
        throw StepFailure("there is no key " + arguments.value(0).toString());
    }
    // All keys go down before any is lifted, and they are lifted in the order in which they were
    // pressed.
    for (const bool isDown : {true, false}) {
        for (const Qt::Key key : keys) {
            game.Hand().SetKeyDown(key, isDown);
        }
    }
}

void TypeText(DrivenGame& game, const QVariantList& arguments) {
    for (const QChar character : arguments.value(0).toString()) {
        // Qt's codes for Latin letters are those of the capitals, so "a" is sent as Key_A, while
        // the text keeps the letter as written.
        game.Hand().Press(static_cast<Qt::Key>(character.toUpper().unicode()), character);
    }
}

void Wheel(DrivenGame& game, const QVariantList& arguments) {
    game.Hand().TurnWheel(Middle(), arguments.value(0).toDouble());
}

// Do wraps the commands without an answer; Hold stands alone because it returns a distance. A name
// that is registered twice keeps the later function.
const DriverCommands COMMANDS{
    {"tap", DriverCommands::Do(Tap)},
    {"hold", Hold},
    {"drag", DriverCommands::Do(Drag)},
    {"slide", DriverCommands::Do(Slide)},
    {"pinch", DriverCommands::Do(Pinch)},
    {"scrollTo", DriverCommands::Do(ScrollTo)},
    {"touch", DriverCommands::Do(TouchGesture)},
    {"key", DriverCommands::Do(PressKeys)},
    {"type", DriverCommands::Do(TypeText)},
    {"wheel", DriverCommands::Do(Wheel)},
};

}  // namespace
