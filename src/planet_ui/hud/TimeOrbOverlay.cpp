/*
 * Plays the time orb's effect as one coroutine: input goes off, sound and flash run, the label
 * appears, stays and fades, and input comes back after 4.75 seconds of waits. Play stops the
 * earlier run before it starts another, so that two do not drive the same tweens.
 */
#include "planet_ui/hud/TimeOrbOverlay.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "platform/audio/Audio.h"
#include "platform/widgets/Tween.h"
#include "ui/ScreenSystem.h"

namespace {

constexpr float BEFORE_FLASH = 0.25f;
constexpr float BEFORE_LABEL = 0.5f;
constexpr float LABEL_STAY = 3;
constexpr float LABEL_FADE = 1;

}  // namespace

void TimeOrbOverlay::Play() {
    m_Activation.Stop();
    m_Activation = StartTask(Activation());
}

Task TimeOrbOverlay::Activation() {
    ScreenSystem::EnableAllUserInput(false);
    Audio::Play("using_timeorb");
    m_ActivationLabel->SetActive(false);
    m_OrbGridFlashTween->ResetToBeginning();
    Object()->SetActive(true);
    co_await Seconds(BEFORE_FLASH);

    m_OrbGridFlashTween->Restart();
    Ormlyn_AccessibilityManager::PauseAccessibility(false, false);
    co_await Seconds(BEFORE_LABEL);

    // An earlier run ends with the label faded, so the alpha tween is stopped and rewound before
    // the label shows again.
    m_ActivationLabelAlphaTween->Stop();
    m_ActivationLabelAlphaTween->ResetToBeginning();
    m_ActivationLabel->SetActive(true);
    m_ActivationLabelTween->Restart();
    co_await Seconds(LABEL_STAY);

    m_ActivationLabelAlphaTween->Restart();
    co_await Seconds(LABEL_FADE);

    Object()->SetActive(false);
    ScreenSystem::EnableAllUserInput(true);
}
