#include "tutorials/highlight/TargetPlace.h"

#include <QQuickItem>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "platform/render/SceneCamera.h"
#include "platform/render/Transform.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PaintOrder.h"
#include "platform/widgets/Widget.h"
#include "tutorials/HelpArrow.h"
#include "tutorials/TutorialHighlightObject.h"
#include "tutorials/highlight/KeepInView.h"
#include "tutorials/highlight/TutorialHighlightArrow.h"
#include "ui/ScreenSystem.h"

namespace {

/// The pop-ups under `item`: full-screen widgets that keep every touch from what lies under them.
void CollectPopUps(const QQuickItem* item, QSizeF screen, QList<const QQuickItem*>& popUps) {
    if (!item->isVisible()) {
        return;
    }
    const auto* widget = qobject_cast<const Widget*>(item);
    if (widget && widget->BlocksTouches() && widget->width() >= screen.width() &&
        widget->height() >= screen.height()) {
        popUps.append(item);
        return;
    }
    for (const QQuickItem* child : item->childItems()) {
        CollectPopUps(child, screen, popUps);
    }
}

QList<const QQuickItem*> PopUps() {
    QList<const QQuickItem*> popUps;
    if (const ScreenSystem* screens = ScreenSystem::Instance) {
        for (const SceneObject* layer : {screens->m_2DUICamera.get(), screens->m_OverlayCamera.get()}) {
            if (const QQuickItem* item = layer ? layer->Item() : nullptr) {
                CollectPopUps(item, item->size(), popUps);
            }
        }
    }
    return popUps;
}

/// The distance from the middle of an area to its edge, going against the direction.
double ToEdge(QSizeF area, QPointF direction) {
    double distance = std::numeric_limits<double>::max();
    for (const auto& [half, step] :
         {std::pair(area.width() / 2, direction.x()), std::pair(area.height() / 2, direction.y())}) {
        if (std::abs(step) > 1e-6) {
            distance = std::min(distance, half / std::abs(step));
        }
    }
    return distance == std::numeric_limits<double>::max() ? 0 : distance;
}

/// How far the tip may stay from `point` so that the whole arrow, of that length, is still on the screen.
double RoomBehind(QPointF point, QPointF direction, double length, QSizeF screen) {
    double room = std::numeric_limits<double>::max();
    for (const auto& [at, step, size] : {std::tuple(point.x(), direction.x(), screen.width()),
                                         std::tuple(point.y(), direction.y(), screen.height())}) {
        if (step > 1e-6) {
            room = std::min(room, at / step - length);
        } else if (step < -1e-6) {
            room = std::min(room, (size - at) / -step - length);
        }
    }
    return std::max(0.0, room);
}

}  // namespace

bool IsScreenCovered() {
    return !PopUps().isEmpty();
}

bool IsFadedOut(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (item->opacity() <= 0) {
            return true;
        }
    }
    return false;
}

std::optional<QRectF> PlaceOfTarget(const SceneObject* target, const QQuickItem* space,
                                    const SceneCamera* camera) {
    if (!target || !target->IsActiveInHierarchy()) {
        return std::nullopt;
    }
    if (const QQuickItem* item = target->Item()) {
        // A control under a window is neither seen nor tapped.
        const QList<const QQuickItem*> popUps = PopUps();
        const bool isCovered = std::ranges::any_of(
            popUps, [item](const QQuickItem* popUp) { return IsPaintedOver(popUp, item); });
        if (IsFadedOut(item) || isCovered) {
            return std::nullopt;
        }
        return item->mapRectToItem(space, item->boundingRect());
    }
    camera = camera ? camera : SceneCamera::Showing(target->GetHost());
    if (!camera || IsScreenCovered()) {
        return std::nullopt;
    }
    return QRectF(camera->WorldToItem(Transform(target).Position(), space), QSizeF(0, 0));
}

void MoveArrowTo(QQuickItem& arrow, const QRectF& targetArea) {
    // The graphic points to the right before it is turned, clockwise on the screen.
    const double turn = qDegreesToRadians(arrow.rotation());
    const QPointF pointing(std::cos(turn), std::sin(turn));
    const QPointF aim = targetArea.center();
    // The tip stops at the target's edge, so that the arrow covers none of its text; a target too large for
    // that is pointed at from within, as far out as the screen allows.
    const double length = arrow.property("length").toDouble();
    const QSizeF screen = arrow.parentItem() ? arrow.parentItem()->size() : QSizeF();
    const double clearance =
        std::min(ToEdge(targetArea.size(), pointing), RoomBehind(aim, pointing, length, screen));
    arrow.setPosition(aim);
    arrow.setProperty("clearance", clearance);
}

namespace {

/// The picture's shaft and head on its square of 48, from the end of the shaft to the tip at (45, 24).
constexpr std::array<QPointF, 7> ARROW_OUTLINE = {QPointF(5, 17),  QPointF(24, 17), QPointF(24, 7),
                                                  QPointF(45, 24), QPointF(24, 41), QPointF(24, 31),
                                                  QPointF(5, 31)};

/// The arrow's body on the screen when it is turned by `degrees` with its origin at `aim`, its picture of
/// `size` drawn `back` behind the origin.
QPolygonF ArrowBody(QPointF aim, double degrees, double size, double back) {
    const double turn = qDegreesToRadians(degrees);
    const double cosine = std::cos(turn);
    const double sine = std::sin(turn);
    QPolygonF body;
    for (const QPointF corner : ARROW_OUTLINE) {
        const QPointF local(corner.x() * size / 48 - size - back, corner.y() * size / 48 - size / 2);
        body << aim + QPointF(local.x() * cosine - local.y() * sine, local.x() * sine + local.y() * cosine);
    }
    return body;
}

double AreaOf(const QPolygonF& shape) {
    double twice = 0;
    for (qsizetype corner = 0; corner < shape.size(); ++corner) {
        const QPointF& from = shape[corner];
        const QPointF& to = shape[(corner + 1) % shape.size()];
        twice += from.x() * to.y() - to.x() * from.y();
    }
    return std::abs(twice) / 2;
}

/// What a label's letters take up, rather than its whole frame.
QRectF InkIn(const Label& label, const QQuickItem& space) {
    for (const QQuickItem* child : label.childItems()) {
        if (child->inherits("QQuickText")) {
            const QSizeF ink(child->property("contentWidth").toReal(),
                             child->property("contentHeight").toReal());
            const int align = child->property("horizontalAlignment").toInt();
            const qreal left = align & Qt::AlignRight     ? child->width() - ink.width()
                               : align & Qt::AlignHCenter ? (child->width() - ink.width()) / 2
                                                          : 0;
            return child->mapRectToItem(&space, QRectF(QPointF(left, 0), ink));
        }
    }
    return label.mapRectToItem(&space, label.boundingRect());
}

/// Whether `item` is the target, lies in it, or holds it, as the control that a highlight sits in does.
bool BelongsToTarget(const QQuickItem* item, const QQuickItem* target) {
    return target && (item == target || target->isAncestorOf(item) || item->isAncestorOf(target));
}

/// The texts that the player can see, the target's own among them, and the controls but for the target. The
/// world's labels, such as a planet's name beside it, are seen too.
std::vector<QRectF> SeenAround(const QQuickItem& space, const QQuickItem* target) {
    std::vector<QRectF> seen;
    const QList<const QQuickItem*> popUps = PopUps();
    // The open menu of a region is opaque: the bars under it are not seen.
    const SceneObject* sheet = Scene::Find("Menu Sheet");
    const QQuickItem* menu = sheet && sheet->Item() && sheet->Item()->isVisible() ? sheet->Item() : nullptr;
    const QRectF menuArea = menu ? menu->mapRectToItem(&space, menu->boundingRect()) : QRectF();
    const auto isUnderMenu = [&](const QQuickItem* item) {
        return menu && menuArea.contains(item->mapRectToItem(&space, item->boundingRect()).center()) &&
               IsPaintedOver(menu, item);
    };
    const auto isShown = [&](const QQuickItem* item) {
        return item->isVisible() && !IsFadedOut(item) && !isUnderMenu(item) &&
               std::ranges::none_of(popUps,
                                    [item](const QQuickItem* popUp) { return IsPaintedOver(popUp, item); });
    };
    const auto isSeen = [&](const QQuickItem* item) {
        return isShown(item) && !BelongsToTarget(item, target);
    };
    const SceneObject* guide = Scene::Find("Tutorial Layer");
    const auto isGuides = [guide](const auto* part) {
        return guide && part->Object()->IsSelfOrChildOf(guide);
    };
    for (const Label* label : Scene::Root()->GetComponentsInChildren<Label>(Include::ActiveOnly)) {
        if (!label->VisibleText().isEmpty() && !isGuides(label) && isShown(label)) {
            seen.push_back(InkIn(*label, space));
        }
    }
    for (const Button* button : Scene::Root()->GetComponentsInChildren<Button>(Include::ActiveOnly)) {
        if (button->IsInteractable() && !isGuides(button) && isSeen(button)) {
            seen.push_back(button->mapRectToItem(&space, button->boundingRect()));
        }
    }
    return seen;
}

/// The control that the target lies in, or the target itself, in the coordinates of `space`.
std::optional<QRectF> HolderOf(const QQuickItem* target, const QQuickItem& space) {
    for (const QQuickItem* item = target; item; item = item->parentItem()) {
        if (qobject_cast<const Button*>(item)) {
            return item->mapRectToItem(&space, item->boundingRect());
        }
    }
    return target ? std::optional(target->mapRectToItem(&space, target->boundingRect())) : std::nullopt;
}

/// How far from `point`, going against the direction, the edge of `area` lies; 0 outside it.
double BackToEdge(const QRectF& area, QPointF point, QPointF direction) {
    if (!area.contains(point)) {
        return 0;
    }
    double distance = std::numeric_limits<double>::max();
    for (const auto& [at, step, low, high] :
         {std::tuple(point.x(), -direction.x(), area.left(), area.right()),
          std::tuple(point.y(), -direction.y(), area.top(), area.bottom())}) {
        if (step > 1e-6) {
            distance = std::min(distance, (high - at) / step);
        } else if (step < -1e-6) {
            distance = std::min(distance, (at - low) / -step);
        }
    }
    return distance == std::numeric_limits<double>::max() ? 0 : distance;
}

/// How much the body covers of what is seen, and of what lies off the screen, which counts for more.
double Cost(const QPolygonF& body, const std::vector<QRectF>& seen, QSizeF screen) {
    constexpr double OFF_SCREEN_WEIGHT = 10;
    double cost =
        OFF_SCREEN_WEIGHT * (AreaOf(body) - AreaOf(body.intersected(QPolygonF(QRectF({}, screen)))));
    for (const QRectF& area : seen) {
        if (body.boundingRect().intersects(area)) {
            cost += AreaOf(body.intersected(QPolygonF(area)));
        }
    }
    return cost;
}

/// The turn chosen last for each arrow, and where its target was then.
struct Choice {
    double degrees = 0;
    /// Below 1 where only a shorter arrow keeps clear.
    double scale = 1;
    /// From the middle of the target to the tip, on the screen.
    double clearance = 0;
    double preferred = 0;
    QRectF targetArea;
    QSizeF screen;
    /// What it covered when it was chosen, and when that was last checked: a page may change beside a target
    /// that stays where it is.
    double cost = 0;
    qint64 checkedAtFrame = 0;
};

QHash<const QQuickItem*, Choice>& Choices() {
    static QHash<const QQuickItem*, Choice> choices;
    return choices;
}

}  // namespace

void PlaceArrowClear(QQuickItem& arrow, const QRectF& targetArea, const SceneObject* target,
                     double preferredDegrees) {
    constexpr double MOVED = 8;
    constexpr double NOTHING = 1;
    constexpr qint64 FRAMES_BETWEEN_CHECKS = 15;
    // Shorter arrows, for a target that is boxed in: the full length first.
    constexpr std::array<double, 3> SCALES = {1, 0.75, 0.55};
    const QQuickItem* space = arrow.parentItem();
    const QQuickItem* picture = arrow.childItems().value(0);
    if (!space || !picture) {
        arrow.setRotation(preferredDegrees);
        MoveArrowTo(arrow, targetArea);
        return;
    }
    Choice& choice = Choices()[&arrow];
    bool isSame = choice.preferred == preferredDegrees && choice.screen == space->size() &&
                  (choice.targetArea.center() - targetArea.center()).manhattanLength() < MOVED &&
                  std::abs((choice.targetArea.size() - targetArea.size()).width()) < MOVED &&
                  std::abs((choice.targetArea.size() - targetArea.size()).height()) < MOVED;
    std::optional<std::vector<QRectF>> seen;
    if (isSame && FrameClock::FrameCount() - choice.checkedAtFrame >= FRAMES_BETWEEN_CHECKS) {
        choice.checkedAtFrame = FrameClock::FrameCount();
        seen = SeenAround(*space, target ? target->Item() : nullptr);
        const QPointF aim = targetArea.center();
        const double size = picture->width() * choice.scale;
        const double bob =
            std::max(0.0, arrow.property("length").toDouble() - picture->width()) * choice.scale;
        isSame =
            Cost(ArrowBody(aim, choice.degrees, size, choice.clearance), *seen, space->size()) +
                Cost(ArrowBody(aim, choice.degrees, size, choice.clearance + bob), *seen, space->size()) <
            choice.cost + NOTHING;
    }
    if (!isSame) {
        if (!seen) {
            seen = SeenAround(*space, target ? target->Item() : nullptr);
        }
        choice.checkedAtFrame = FrameClock::FrameCount();
        // Slanting in first, as the guide's arrow usually does, then straight.
        std::vector<double> turns{preferredDegrees};
        for (const double turn : {120.0, 60.0, -120.0, -60.0, 90.0, -90.0, 180.0, 0.0}) {
            turns.push_back(turn);
        }
        const QPointF aim = targetArea.center();
        // The control that holds the target, within which a boxed-in arrow may lie where it holds no text.
        const QRectF holder = HolderOf(target ? target->Item() : nullptr, *space).value_or(targetArea);
        double best = std::numeric_limits<double>::max();
        const auto consider = [&](double turn, double scale, double clearance) {
            const double size = picture->width() * scale;
            const double bob = std::max(0.0, arrow.property("length").toDouble() - picture->width()) * scale;
            const double cost = Cost(ArrowBody(aim, turn, size, clearance), *seen, space->size()) +
                                Cost(ArrowBody(aim, turn, size, clearance + bob), *seen, space->size());
            if (cost < best - NOTHING) {
                best = cost;
                choice.cost = cost;
                choice.degrees = turn;
                choice.scale = scale;
                choice.clearance = clearance;
            }
        };
        for (const double scale : SCALES) {
            for (auto turn = turns.begin(); best >= NOTHING && turn != turns.end(); ++turn) {
                arrow.setRotation(*turn);
                MoveArrowTo(arrow, targetArea);
                consider(*turn, scale, arrow.property("clearance").toDouble());
            }
            for (auto turn = turns.begin(); best >= NOTHING && turn != turns.end(); ++turn) {
                const double radians = qDegreesToRadians(*turn);
                const double reach = arrow.property("length").toDouble() * scale;
                const double inside =
                    BackToEdge(holder, aim, QPointF(std::cos(radians), std::sin(radians))) - reach;
                if (inside >= 0) {
                    consider(*turn, scale, inside);
                }
            }
        }
        choice.preferred = preferredDegrees;
        choice.targetArea = targetArea;
        choice.screen = space->size();
    }
    arrow.setRotation(choice.degrees);
    arrow.setScale(choice.scale);
    arrow.setPosition(targetArea.center());
    // The picture is drawn in the arrow's own units, which its scale shrinks.
    arrow.setProperty("clearance", choice.clearance / choice.scale);
}

QVariant AimOfArrow(const QQuickItem& arrow) {
    const QPointF point = arrow.mapToScene({});
    return arrow.isVisible() ? QVariant(QVariantList{point.x(), point.y()}) : QVariant();
}

namespace {

/// An arrow's picture and the place of its target, while it is shown.
void AddArrow(std::vector<QRectF>& places, const QQuickItem& space, const QQuickItem& arrow,
              const SceneObject* target, qreal reach) {
    if (!arrow.isVisible()) {
        return;
    }
    if (const QQuickItem* picture = arrow.childItems().value(0)) {
        places.push_back(picture->mapRectToItem(&space, picture->boundingRect()));
    }
    if (const std::optional<QRectF> area = PlaceOfTarget(target, &space)) {
        // A building's sign stands above its point.
        places.push_back(area->isEmpty() ? QRectF(area->center() - QPointF(reach / 2, 1.5 * reach),
                                                  QSizeF(reach, 2 * reach))
                                         : *area);
    }
}

}  // namespace

PlacesKeptClear PlacesToKeepClear(const QQuickItem& space, qreal reach) {
    PlacesKeptClear kept;
    std::vector<QRectF>& places = kept.places;
    if (const SceneObject* screens = Scene::Find("Screen Layer")) {
        for (const Button* button : screens->GetComponentsInChildren<Button>(Include::ActiveOnly)) {
            if (button->isVisible() && !IsFadedOut(button)) {
                places.push_back(button->mapRectToItem(&space, button->boundingRect()));
            }
        }
    }
    if (const TutorialHighlightArrow* arrow = TutorialHighlightArrow::Instance) {
        const TutorialHighlightObject_Base* target = arrow->Target();
        AddArrow(places, space, *arrow->m_Arrow, target ? target->Object() : nullptr, reach);
    }
    if (const HelpArrow* pointer = HelpArrow::Instance) {
        AddArrow(places, space, *pointer->m_Widget, pointer->Target(), reach);
    }
    // They register themselves and are few: they are looked at every frame, as they move with the camera.
    const std::vector<KeepInView::Seen> seen = KeepInView::PlacesInOpenView(space);
    const auto addThose = [&](bool givingWay) {
        for (const auto& [place, sign] : seen) {
            if (sign->m_GivesWay == givingWay) {
                places.push_back(place);
            }
        }
    };
    addThose(false);
    kept.givingWayFrom = places.size();
    addThose(true);
    return kept;
}

namespace {

/// A place for a line of text: how far it stands from its home across and down.
struct Shift {
    qreal across = 0;
    qreal down = 0;

    /// How far the eye has to look for it: along the top of the screen is a shorter way than into the map.
    qreal Distance() const { return std::abs(across) / 2 + down; }
};

/// The first place down each column from `home` that leaves all of `keepClear` in view, as far as `lowest`:
/// the column under its home first, then those flush with the left and the right of `space`. Nearest first.
std::vector<Shift> ClearPlaces(const QRectF& home, const QQuickItem& space, std::span<const QRectF> keepClear,
                               qreal lowest) {
    constexpr qreal GAP = 8;
    std::vector<Shift> places;
    for (const qreal across : {0.0, GAP - home.left(), space.width() - GAP - home.right()}) {
        if (!places.empty() && std::abs(across) < GAP) {
            continue;
        }
        Shift shift{across, 0};
        for (bool isClear = false; !isClear && home.bottom() + shift.down <= lowest;) {
            isClear = true;
            const QRectF place = home.translated(shift.across, shift.down);
            for (const QRectF& area : keepClear) {
                if (area.intersects(place)) {
                    shift.down = std::max(shift.down, area.bottom() + GAP - home.top());
                    isClear = false;
                }
            }
            if (isClear) {
                places.push_back(shift);
            }
        }
    }
    std::ranges::stable_sort(places, {}, &Shift::Distance);
    return places;
}

}  // namespace

bool StepAside(QQuickItem& item, qreal reach, qreal steady, bool onlyWhereAllIsClear) {
    const QQuickItem* space = item.parentItem();
    if (!space) {
        return true;
    }
    const Shift shift{item.property("sideShift").toReal(), item.property("shift").toReal()};
    // A background may be drawn beyond the text's own edges.
    const QRectF drawn = item.childrenRect().united(QRectF({}, item.size()));
    const QRectF home = drawn.translated(item.position() - QPointF(shift.across, shift.down));
    // The signs of the world may send the text further down, as far as three quarters of the screen; where
    // they leave no room, the controls, arrows, targets and the open menu are kept clear at least, in the
    // upper half.
    const PlacesKeptClear kept = PlacesToKeepClear(*space, reach);
    std::span<const QRectF> keepClear = kept.places;
    std::vector<Shift> places = ClearPlaces(home, *space, keepClear, space->height() * 3 / 4);
    if (places.empty() && !onlyWhereAllIsClear) {
        keepClear = keepClear.first(kept.givingWayFrom);
        places = ClearPlaces(home, *space, keepClear, space->height() / 2);
    }
    const Shift wanted = places.empty() ? Shift() : places.front();
    const QRectF now = home.translated(shift.across, shift.down);
    const bool isClear =
        std::ranges::none_of(keepClear, [&now](const QRectF& area) { return area.intersects(now); });
    const bool isSteady = isClear && shift.Distance() - wanted.Distance() < steady;
    if (!isSteady) {
        item.setProperty("sideShift", wanted.across);
        item.setProperty("shift", wanted.down);
    }
    return isSteady || !places.empty();
}
