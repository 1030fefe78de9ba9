/*
 * Runs the award as one coroutine that plays music, fireworks, experience and rewards in turn,
 * with waits between them. Init builds the panel and fills it before the sequence starts, since
 * the sequence reads the panel's texts and mission. The shared flag bEndNow turns the waits made
 * through Pause into nothing, while the steps themselves still run. The fireworks and the progress
 * bar run beside the sequence as tasks of their own.
 */
#include "progression/award/MissionEndAward.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "platform/audio/Audio.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Transform.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/AnimatedText.h"
#include "progression/ProgressionSupport.h"
#include "progression/award/AwardTexts.h"
#include "progression/award/PlayerLevelUpDisplay.h"
#include "ui/ScreenSystem.h"

namespace {

const QVector3D ABOVE_THE_BASE(0, 30, 0);
constexpr float SHELL_INTERVAL = 0.35f;
constexpr float FIREWORK_ENCORE = 10;

}  // namespace

void MissionEndAward::Init(SceneObject* baseRegion) {
    // The call that turns input on again is in PlayerLevelUpDisplay::OnOkButtonClick.
    ScreenSystem::EnableAllUserInput(false);
    Object()->SetParent(baseRegion, false);
    Transform(this).SetLocalPosition(ABOVE_THE_BASE);

    m_LevelUpUIElement = Scene::Instantiate<PlayerLevelUpDisplay>("UIElements/PlayerLevelUpAndReward",
                                                                  ScreenSystem::Instance->m_OverlayUI);
    m_LevelUpUIElement->InitMissionEndDisplay(*GameWorld::Instance, this);
    StartTask(PlayAwardSequence());
}

void MissionEndAward::SkipAnimationsAndEnd() {
    bEndNow = true;
    // There is no way back from the award, so the back key reads it again, up to its button.
    if (progression::IsScreenReaderOn() && m_LevelUpUIElement) {
        Ormlyn_AccessibilityManager::ReadPageWhole(m_LevelUpUIElement->m_OkButton);
    }
}

Task MissionEndAward::Pause(float seconds) const {
    if (!bEndNow) {
        co_await Seconds(seconds);
    }
}

Task MissionEndAward::PlayAwardSequence() {
    // With a screen reader the whole sequence runs without its pauses from the start.
    bEndNow = progression::IsScreenReaderOn();
    co_await Pause(0.5f);
    Audio::PlayMusic("07_Planet_Completed");
    co_await Pause(1.5f);
    Audio::Play("firework_01");
    // The handle is kept because the firework loop has no end of its own.
    const TaskHandle fireworks = StartTask(LetOffFireworks());
    co_await Pause(1.5f);
    m_LevelUpUIElement->m_Texts->m_MissionAccomplishedText->Play();
    co_await Pause(2.5f);

    co_await PresentExperience();
    co_await PresentRewards();
    co_await Pause(1);
    m_LevelUpUIElement->ShowOkButton();

    // A plain wait, not Pause, so the fireworks go on for ten seconds even after a skip.
    co_await Seconds(FIREWORK_ENCORE);
    fireworks.Stop();
}

Task MissionEndAward::LetOffFireworks() {
    // An empty list ends the loop before the modulo could divide by zero. With three entries the
    // shots go 0, 1, 2, 0, 1 and so on.
    for (size_t shot = 0; !m_Firework.empty(); ++shot) {
        m_Firework[shot % m_Firework.size()]->Play();
        // Pause would return at once after a skip, and the loop would then spin without ever
        // giving up the frame.
        co_await Seconds(SHELL_INTERVAL);
    }
}

Task MissionEndAward::PresentExperience() {
    const AwardTexts& texts = *m_LevelUpUIElement->m_Texts;
    texts.m_StatsHeader->Play();
    co_await Pause(0.5f);
    ScreenSystem::DarkenScreen(true);
    texts.m_StatsValues->Play();
    co_await Pause(1);
    texts.m_XPGain->Play();
    co_await Pause(3);
    texts.m_PlayerLevel->Play();
    // This only starts the bar, so the rewards may appear while it is still filling.
    m_LevelUpUIElement->ShowProgressBar();
}

/// A new building takes the whole stage; any other reward is then awarded unseen.
Task MissionEndAward::PresentRewards() {
    const MissionGoals& mission = m_LevelUpUIElement->Mission();
    if (mission.GetMissionRewardsCount() == 0) {
        co_return;
    }
    co_await Pause(2);
    if (mission.GetBuildingUnlockReward() != EBuildingType::None) {
        m_LevelUpUIElement->m_Texts->AnnounceNewBuilding();
        co_await Pause(2);
        m_LevelUpUIElement->FadeInNewBuilding();
    } else {
        m_LevelUpUIElement->m_Texts->AnnounceRewards();
        m_LevelUpUIElement->FadeInMissionRewards();
        co_await Pause(1);
    }
}
