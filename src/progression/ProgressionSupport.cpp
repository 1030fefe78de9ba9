/*
 * Builds the texts that the progression screens share out of localization keys, and hands speech,
 * fades and dialogs on to the accessibility manager, the tweens and the screen system. Nothing
 * here keeps state between calls.
 */
#include "progression/ProgressionSupport.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_BaseElement.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Tween.h"
#include "ui/ScreenSystem.h"

namespace progression {

QString TextWith(const QString& key, const QString& value) {
    return Localization::Get(key).replace("XX", value);
}

QString CountedText(const QString& key, qint64 count) {
    // The plain count picks the plural form; the grouped one is only for display.
    return Localization::Plural(key, count).replace("XX", Grouped(count));
}

QString UpperText(const QString& key) {
    return Localization::ToUpper(Localization::Get(key));
}

QString LevelText(int level) {
    return Localization::Get("@G_Level") + " " + Grouped(level);
}

bool IsScreenReaderOn() {
    return Ormlyn_AccessibilityManager::IsEnabled();
}

void Announce(const QString& text) {
    Ormlyn_AccessibilityManager::Say(text, true, true, Ormlyn_AudioQueue::EInterrupt::Elements);
}

Ormlyn_BaseElement& ReaderOf(const QObject* control) {
    // The result is dereferenced unchecked, so the control's scene object must carry an
    // Ormlyn_BaseElement.
    return *SceneObject::Of(control)->GetComponent<Ormlyn_BaseElement>();
}

void Fade(TweenAlpha& tween, float from, float to) {
    // Both ends are set before the restart, so that the tween does not start out with those of an
    // earlier fade.
    tween.from = from;
    tween.to = to;
    tween.Restart();
}

void ShowNotice(const QString& headerKey, const QString& textKey, std::function<void()> onOk) {
    ScreenSystem::OpenConfirmationWindow(ConfirmationWindow::ConfirmationId::None, std::move(onOk), {},
                                         Localization::Get(headerKey), Localization::Get(textKey), -1, true);
}

void ShowConnectionError(std::function<void()> onOk) {
    ShowNotice("@G_Error_CouldNotConnect", "@G_Error_CouldNotConnectLong", std::move(onOk));
}

}  // namespace progression
