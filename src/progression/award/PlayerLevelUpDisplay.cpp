/*
 * Runs the award panel from the first numbers to leaving the planet. InitMissionEndDisplay copies
 * the mission and its experience and lays out a LevelRun, which the bar's task then advances each
 * frame while the texts follow it. The showing methods are called by MissionEndAward at its own
 * pace, and the buttons decide whether an ad doubles the rewards. Until LeavePlanet the panel only
 * displays and reports; that method writes the results to the save, so its order matters most.
 */
#include "progression/award/PlayerLevelUpDisplay.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_BaseElement.h"
#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "foundation/GameSettings.h"
#include "foundation/SaveGame.h"
#include "foundation/TimeCheatPrevention.h"
#include "online/GameAnalytics.h"
#include "planet_ui/GameWorldScreen.h"
#include "platform/audio/Audio.h"
#include "platform/device/StoreTransaction.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"
#include "progression/ProgressionSupport.h"
#include "progression/award/AwardRewardSlot.h"
#include "progression/award/AwardTexts.h"
#include "progression/award/MissionEndAward.h"
#include "space/hud/SpaceMapScreen.h"
#include "ui/ScreenSystem.h"
#include "ui/SpriteManager.h"

using namespace progression;

namespace {

using AnalyticsEvent = GameAnalytics::GameAnalyticsEvent;
using UserProperty = GameAnalytics::GameAnalyticsUserProperty;

// A full bar takes five seconds, and a run of two and a half levels twelve and a half.
constexpr float LEVELS_PER_SECOND = 0.2f;
// Reaching level 5 is the first level-up that shows a skill point.
constexpr int LAST_LEVEL_WITHOUT_SKILL_POINT = 4;
constexpr float LEAVE_DELAY = 1;
const QString CHARGE_SOUND = "level_chargeup";

double MinutesSince(const QString& timeStamp) {
    return TimeCheatPrevention::GetSecondsSinceTimeStamp(timeStamp, -1) / 60;
}

}  // namespace

void PlayerLevelUpDisplay::InitMissionEndDisplay(const GameWorld& world, MissionEndAward* award) {
    m_MissionEndAward = award;
    // The panel works on its own copy, and a world without goals gives a default-made one.
    m_Mission = world.GetMissionGoals() ? *world.GetMissionGoals() : MissionGoals();
    m_XPRewards = world.GetXPRewardValues();
    const int experience = GameManager::GetPlayerXP();
    // The sum is made in double, because adding an unsigned amount to an int could wrap around.
    m_LevelRun = LevelRun(experience, SaturateToInt(static_cast<double>(experience) + m_XPRewards.totalXP));

    // This must come before the run advances, since the texts take the starting level from it.
    m_Texts->Fill(m_XPRewards, m_LevelRun);
    m_LevelProgressBar->SetValue(m_LevelRun.Progress());
    ReportCompletion();
}

void PlayerLevelUpDisplay::ReportCompletion() const {
    const SaveGame::PlayerData& player = *SaveGame::saveGame->playerData;
    if (const int levelUps = m_LevelRun.FinalLevel() - m_LevelRun.Level();
        levelUps > 0 && !player.m_LastLevelUpTimeStamp.isEmpty()) {
        // The time since the last level-up is shared out evenly: 90 minutes over three levels
        // reports 30 for each. Without a stored time stamp no level-up is reported.
        const auto minutesEach =
            TruncateToInt<unsigned>(MinutesSince(player.m_LastLevelUpTimeStamp) / levelUps);
        for (int level = m_LevelRun.Level() + 1; level <= m_LevelRun.FinalLevel(); ++level) {
            GameAnalytics::LogLevelUpEvent(level, minutesEach);
        }
    }

    // The stored count rises only in LeavePlanet, so the planet being completed is added here.
    const int completedPlanets = player.m_CompletedPlanets + 1;
    GameAnalytics::SetUserProperty(UserProperty::PlanetsCompleted, QString::number(completedPlanets));
    GameAnalytics::SetUserProperty(UserProperty::PlayerLevel, QString::number(m_LevelRun.Level()));
    const auto* planet = SaveGame::saveGame->planetData_UltraLowFrequency;
    if (!planet) {
        return;
    }
    GameAnalytics::LogPlanetCompleted(completedPlanets, MinutesSince(planet->m_TimeStampPlanetStarted));
    if (planet->m_ArtifactFound) {
        GameAnalytics::LogEvent(AnalyticsEvent::ArtifactUsage,
                                {"Activated", planet->m_ArtifactActive ? "yes" : "no", "Effect",
                                 EnumName(planet->m_ArtifactEffect)});
    }
}

void PlayerLevelUpDisplay::ShowProgressBar() {
    m_MainContainer->SetActive(true);
    StartTask(AnimateProgressBar());
}

Task PlayerLevelUpDisplay::AnimateProgressBar() {
    co_await Seconds(1.5f);
    m_ProgressParticles->SetActive(true);
    // An award without experience is over from the start and skips the loop.
    while (!m_LevelRun.IsOver()) {
        // The sound is started again whenever it has run out, so that it lasts as long as the bar
        // moves.
        if (!Audio::IsPlaying(CHARGE_SOUND)) {
            Audio::Play(CHARGE_SOUND);
        }
        if (m_LevelRun.Advance(FrameClock::Delta() * LEVELS_PER_SECOND)) {
            ShowLevelUp();
        }
        m_LevelProgressBar->SetValue(m_LevelRun.Progress());
        // The total follows the share of the way in levels, not the experience within each level.
        // Halfway through an award of 800 it shows 400, and at the end Share gives exactly 1, so
        // the full amount appears.
        m_Texts->ShowTotal(
            TruncateToInt<quint32>(static_cast<double>(m_LevelRun.Share()) * m_XPRewards.totalXP));
        co_await NextFrame();
    }
    m_ProgressParticles->SetActive(false);
    Audio::Stop(CHARGE_SOUND);
}

void PlayerLevelUpDisplay::ShowLevelUp() {
    m_Texts->ShowLevel(m_LevelRun.Level());
    m_LevelUpAnim->Restart();
    Audio::Play("levelup");
    // Going from level 3 to 6 shows nothing at 4, then "+1" at 5 and "+2" at 6. The counter serves
    // the label only; no points are granted here.
    if (m_LevelRun.Level() > LAST_LEVEL_WITHOUT_SKILL_POINT) {
        ++m_GainedSkillPoints;
        m_UpgradePointLabel->SetText("+" + Grouped(m_GainedSkillPoints) + " " +
                                     Localization::Plural("@G_Skillpoints", m_GainedSkillPoints));
        m_UpgradePointLabel->SetActive(true);
        m_UpgradePointLabelTween->Restart();
    }
}

void PlayerLevelUpDisplay::FadeInNewBuilding() {
    const EBuildingType building = m_Mission.GetBuildingUnlockReward();
    const QString name = Database::GetBuildingName(building);
    m_NewBuildingSprite->SetSpriteName(SpriteManager::GetSpriteName(building));
    m_NewBuildingName->SetText(name);
    m_NewBuildingDescriptionLabel->SetText(Database::GetBuildingDescription(building));
    // The building takes the stage alone, but the player who listens hears the other rewards too.
    QStringList rewards;
    for (int index = 0; index < m_Mission.GetMissionRewardsCount(); ++index) {
        // The building itself is left out, as the panel already names it.
        if (const RewardData* reward = m_Mission.GetMissionRewardByIndex(index);
            reward->GetBuildingUnlock() == EBuildingType::None) {
            rewards << reward->GetRewardDescription(false);
        }
    }
    // With no other rewards the reader element gets no custom text.
    if (!rewards.isEmpty()) {
        ReaderOf(m_NewBuildingDescriptionLabel)
            .SetCustomText(Database::GetBuildingDescription(building) + '\n' +
                           Localization::Get("@MG_MissionRewards") + ": " + rewards.join(", "));
    }
    m_NewBuildingPanel->SetActive(true);
}

void PlayerLevelUpDisplay::FadeInMissionRewards() {
    for (int index = 0; index < m_Mission.GetMissionRewardsCount(); ++index) {
        // Slots and rewards share an index, so the scene needs at least as many slots as the
        // mission has rewards.
        m_RewardSlots[index]->Show(*m_Mission.GetMissionRewardByIndex(index));
    }
    m_RewardPanel->SetActive(true);
}

void PlayerLevelUpDisplay::ShowOkButton() {
    const bool isPastFirstSector = SaveGame::saveGame->spaceMapData->m_CurrentSectorIndex >= 1;
    // An unlocked building rules the offer out; in that case MissionEndAward never fills the
    // reward slots, which the doubling animation needs.
    const bool offerAd = m_Mission.GetBuildingUnlockReward() == EBuildingType::None && isPastFirstSector &&
                         !m_PlayerWatchedAnAd && AdSystem::IsAdAvailable(false);
    m_WatchAdHint->SetActive(offerAd);
    ShowAdOffer(offerAd);
}

void PlayerLevelUpDisplay::ShowAdOffer(bool show) {
    m_WatchButton->SetActive(show);
    m_DontWatchButton->SetActive(show);
    // OK and the two ad buttons are never shown together, so the player has one choice to make at
    // a time.
    m_OkButton->SetActive(!show);
}

void PlayerLevelUpDisplay::SkipAnimationsAndEnd() {
    // This flag shortens only the doubling animation; the award keeps its own for the main
    // sequence.
    bEndNow = true;
    if (m_MissionEndAward) {
        m_MissionEndAward->SkipAnimationsAndEnd();
    }
}

void PlayerLevelUpDisplay::WatchAd() {
    // Swapping the buttons before the ad starts leaves OK in place whatever the result is.
    ShowAdOffer(false);
    GameAnalytics::LogEvent(AnalyticsEvent::DoubledReward_Yes);
    AdSystem::ShowVideoAd(Guarded(this, &PlayerLevelUpDisplay::OnAdWatchedCallback));
}

void PlayerLevelUpDisplay::OnAdWatchedCallback(AdSystem::VideoResultCodes result) {
    m_WatchAdHint->SetActive(false);
    // After a failed ad the rewards stay single and the player can still leave with OK.
    if (result != AdSystem::VideoResultCodes::NoError) {
        return;
    }
    // Only remembered here; LeavePlanet passes it on when the rewards are really given.
    m_PlayerWatchedAnAd = true;
    StartTask(AnimateDoubledRewards());
    if (IsScreenReaderOn()) {
        Announce(Localization::Get("@A_AllRewardsDoubled"));
        Ormlyn_AccessibilityManager::SelectElement(m_OkButton);
    }
}

Task PlayerLevelUpDisplay::AnimateDoubledRewards() {
    for (int index = 0; index < m_Mission.GetMissionRewardsCount(); ++index) {
        // Checked for each slot, so a skip halfway drops the remaining waits but still doubles
        // every text.
        if (!bEndNow) {
            co_await Seconds(index == 0 ? 0.6f : 1);
        }
        co_await m_RewardSlots[index]->PlayDoubling();
    }
}

void PlayerLevelUpDisplay::OnDontWatchAdButtonClick() {
    GameAnalytics::LogEvent(AnalyticsEvent::DoubledReward_No);
    OnOkButtonClick();
}

void PlayerLevelUpDisplay::OnOkButtonClick() {
    // The exchange returns the old value, so a second click finds true and cannot start leaving,
    // and awarding, twice.
    if (std::exchange(m_Quitting, true)) {
        return;
    }
    Audio::Stop(CHARGE_SOUND, 0.2f);
    ScreenSystem::EnableAllUserInput(true);
    // This has to come before CallAfter, or the delayed departure could be stopped along with the
    // rest.
    Tasks::StopEverything();
    GameWorldScreen::RemoveClaimAwardObject();
    ScreenSystem::ShowLoadingWindow(true);
    ScreenSystem::FadeToBlack();
    ScreenSystem::DarkenScreen(false);
    CallAfter(LEAVE_DELAY, [this] { LeavePlanet(); });
}

void PlayerLevelUpDisplay::LeavePlanet() {
    // Lives until the method returns, so every step below happens during its lifetime.
    const StoreTransaction transaction;
    ++SaveGame::saveGame->playerData->m_CompletedPlanets;
    // Count, rewards and experience all change before the full save, which is what makes them
    // last.
    m_Mission.AwardRewards(m_PlayerWatchedAnAd);
    GameManager::AddPlayerXP(SaturateToInt(m_XPRewards.totalXP));
    GameSettings::SaveSettings();
    GameManager::SaveGame_Full();
    // The planet's ID is read while its world still exists.
    SpaceMapScreen::m_SpaceObjectToComplete = GameManager::ActivePlanetID();
    GameWorld::DeleteWorld(GameWorld::ELeaveReason::MissionComplete);
    ScreenSystem::SwitchToScreen(ScreenSystem::ScreenId::SpaceMap);
    // Last, because the steps above still use the panel's members.
    Object()->Destroy();
}
