#pragma once

#include "online/AdSystem.h"
#include "progression/LevelRun.h"
#include "progression/missions/MissionGoals.h"
#include "world/GameWorld.h"

class AwardRewardSlot;
class AwardTexts;
class Label;
class MissionEndAward;
class ProgressBar;
class Sprite;
class Tween;

/// The panel of the award sequence: the experience bar, the rewards, the offer to double them, and OK.
/// Nothing is counted or awarded before LeavePlanet, so a game that is closed half way can turn the mission
/// in again.
class PlayerLevelUpDisplay : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(AwardTexts, m_Texts)
    SCENE_REF(SceneObject, m_MainContainer)
    SCENE_REF(ProgressBar, m_LevelProgressBar)
    SCENE_REF(SceneObject, m_ProgressParticles)
    SCENE_REF(Tween, m_LevelUpAnim)
    SCENE_REF(Label, m_UpgradePointLabel)
    SCENE_REF(Tween, m_UpgradePointLabelTween)
    /// Both panels fade in when they are shown.
    SCENE_REF(SceneObject, m_NewBuildingPanel)
    SCENE_REF(SceneObject, m_RewardPanel)
    SCENE_REF(Label, m_NewBuildingName)
    SCENE_REF(Label, m_NewBuildingDescriptionLabel)
    SCENE_REF(Sprite, m_NewBuildingSprite)
    SCENE_LIST(AwardRewardSlot, m_RewardSlots)
    SCENE_REF(SceneObject, m_WatchAdHint)
    SCENE_REF(SceneObject, m_OkButton)
    SCENE_REF(SceneObject, m_WatchButton)
    SCENE_REF(SceneObject, m_DontWatchButton)

    void InitMissionEndDisplay(const GameWorld& world, MissionEndAward* award);
    const MissionGoals& Mission() const { return m_Mission; }

    void ShowProgressBar();
    void FadeInNewBuilding();
    void FadeInMissionRewards();
    void ShowOkButton();

    Q_INVOKABLE void SkipAnimationsAndEnd();
    Q_INVOKABLE void WatchAd();
    Q_INVOKABLE void OnDontWatchAdButtonClick();
    Q_INVOKABLE void OnOkButtonClick();

private:
    void ReportCompletion() const;
    Task AnimateProgressBar();
    void ShowLevelUp();
    void ShowAdOffer(bool show);
    void OnAdWatchedCallback(AdSystem::VideoResultCodes result);
    Task AnimateDoubledRewards();
    void LeavePlanet();

    SceneRef<MissionEndAward> m_MissionEndAward;
    MissionGoals m_Mission;
    GameWorld::SXPRewards m_XPRewards;
    LevelRun m_LevelRun;
    int m_GainedSkillPoints = 0;
    bool m_PlayerWatchedAnAd = false;
    bool m_Quitting = false;
    bool bEndNow = false;
};
