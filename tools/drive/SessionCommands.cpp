#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>

#include "platform/device/Display.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/Component.h"
#include "platform/services/Speech.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/DriverCommands.h"
#include "tools/drive/Targets.h"

namespace {

constexpr double DEFAULT_PATIENCE_SECONDS = 15;

QVariant IsShown(DrivenGame& /*game*/, const QVariantList& arguments) {
    return std::ranges::any_of(Targets::Find(arguments.value(0).toString()), Targets::IsVisible);
}

QVariant CanTap(DrivenGame& /*game*/, const QVariantList& arguments) {
    return std::ranges::any_of(Targets::Find(arguments.value(0).toString()),
                               [](QQuickItem* item) { return Targets::WhyNotTouchable(item).isEmpty(); });
}

/// Until the target is shown, uncovered, enabled and no longer sliding.
void WaitFor(DrivenGame& game, const QVariantList& arguments) {
    const double end = game.Outside().m_Elapsed + arguments.value(1, DEFAULT_PATIENCE_SECONDS).toDouble();
    std::optional<QPointF> lastPlace;
    while (game.Outside().m_Elapsed <= end) {
        const std::optional<QPointF> place = CanTap(game, arguments).toBool()
                                                 ? std::optional(Targets::TouchPoint(arguments[0]))
                                                 : std::nullopt;
        if (place && lastPlace && (*place - *lastPlace).manhattanLength() < 2) {
            return;
        }
        lastPlace = place;
        game.Step(3);
    }
    Targets::TouchPoint(arguments.value(0));
}

void Away(DrivenGame& game, const QVariantList& arguments) {
    Device::SetInForeground(false);
    game.Outside().Advance(arguments.value(0).toDouble());
    Device::SetInForeground(true);
    game.Step();
}

void Resize(DrivenGame& game, const QVariantList& arguments) {
    const QSize size(arguments.value(0).toInt(), arguments.value(1).toInt());
    game.Window().resize(size);
    for (const QDeadlineTimer limit(5000);
         QSize(Display::Width(), Display::Height()) != size && !limit.hasExpired();) {
        QCoreApplication::processEvents();
    }
    // A real window can keep drawing at its first size after the first resize; a nudge makes it take the new
    // one.
    for (const QDeadlineTimer limit(5000); game.IsRendering() && !limit.hasExpired() &&
                                           game.Window().grabWindow().deviceIndependentSize() != size;) {
        game.Window().resize(size + QSize(1, 1));
        game.Window().resize(size);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    game.Step(3);
}

QVariant Texts(DrivenGame& /*game*/, const QVariantList& /*arguments*/) {
    QStringList texts;
    for (const Label* label : Targets::VisibleLabels()) {
        texts.append(label->VisibleText());
    }
    return texts;
}

/// Each text on the screen with the point at its middle and whether a finger can tap it there, as a player
/// sees where things are written.
QVariant TextPlaces(DrivenGame& /*game*/, const QVariantList& /*arguments*/) {
    QVariantList places;
    for (Label* label : Targets::VisibleLabels()) {
        const QPointF middle = Targets::CenterOf(label);
        const bool isControl = SceneObject::Of(label)->GetComponentInParents<Button>() != nullptr;
        places.append(QVariantMap{{"text", label->VisibleText()},
                                  {"at", QVariantList{middle.x(), middle.y()}},
                                  {"tappable", isControl && Targets::WhyNotTouchable(label).isEmpty()}});
    }
    return places;
}

/// The labels on and below the named object, joined by blanks.
QVariant TextOf(DrivenGame& /*game*/, const QVariantList& arguments) {
    QStringList texts;
    if (const QQuickItem* item = Targets::Find(arguments.value(0).toString()).value(0)) {
        for (const Label* label :
             SceneObject::Of(item)->GetComponentsInChildren<Label>(Include::ActiveOnly)) {
            texts.append(label->VisibleText());
        }
    }
    return texts.join(' ').trimmed();
}

QVariant Stored(DrivenGame& /*game*/, const QVariantList& arguments) {
    return KeyValueStore::GetAsStored(arguments.value(0).toString());
}

/// A property of the first component of a class, or of the object of a name: read("GameWorld",
/// "m_IsTicking").
QVariant Read(DrivenGame& /*game*/, const QVariantList& arguments) {
    const QString name = arguments.value(0).toString();
    for (const QObject* part : Scene::Root()->GetComponentsInChildren<QObject>()) {
        if (part->objectName() == name || part->inherits(qUtf8Printable(name))) {
            return part->property(qUtf8Printable(arguments.value(1).toString()));
        }
    }
    return {};
}

/// Nothing without --render, so that the same script also runs without a display.
void Screenshot(DrivenGame& game, const QVariantList& arguments) {
    const QString file = arguments.value(0).toString();
    if (!game.IsRendering()) {
        return;
    }
    // Effects that draw from the frame before need one to have been drawn.
    game.Window().grabWindow();
    game.Step();
    if (!QFileInfo(file).dir().mkpath(".") || !game.Window().grabWindow().save(file)) {
        throw StepFailure("cannot write " + file);
    }
}

/// A picture of what is shown, as the screen would draw it; nothing without --render.
void DrawPicture(DrivenGame& game, const QVariantList& /*arguments*/) {
    if (game.IsRendering()) {
        game.Window().grabWindow();
    }
}

const DriverCommands COMMANDS{
    {"wait",
     DriverCommands::Do([](DrivenGame& game, const QVariantList& a) { game.Wait(a.value(0).toDouble()); })},
    {"waitFor", DriverCommands::Do(WaitFor)},
    {"away", DriverCommands::Do(Away)},
    {"resize", DriverCommands::Do(Resize)},
    {"screenSize",
     [](DrivenGame&, const QVariantList&) {
         return QVariantList{Display::Width(), Display::Height()};
     }},
    {"screenshot", DriverCommands::Do(Screenshot)},
    {"drawPicture", DriverCommands::Do(DrawPicture)},
    {"quit", DriverCommands::Do([](DrivenGame& game, const QVariantList&) { game.Quit(); })},
    {"allowError", DriverCommands::Do([](DrivenGame& game, const QVariantList& a) {
         game.AllowError(a.value(0).toString());
     })},
    {"shown", IsShown},
    {"canTap", CanTap},
    {"texts", Texts},
    {"textPlaces", TextPlaces},
    {"textOf", TextOf},
    {"stored", Stored},
    {"read", Read},
    {"text", [](DrivenGame&, const QVariantList& a) { return Localization::Get(a.value(0).toString()); }},
    {"spoken", [](DrivenGame& game, const QVariantList&) { return game.TakeSpoken(); }},
    {"speaking", [](DrivenGame&, const QVariantList&) { return Speech::Voice().IsSpeaking(); }},
    {"sounds", [](DrivenGame& game, const QVariantList&) { return game.TakeSounds(); }},
    {"now", [](DrivenGame& game, const QVariantList&) { return game.Outside().m_Elapsed; }},
};

}  // namespace
