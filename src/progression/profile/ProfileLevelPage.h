/*
 * Declares a page that redraws itself on a timer from OnFrame and can also be redrawn at once
 * through UpdateContent. The private const methods each redraw one part of it, and the two after
 * them finish an account link.
 */
#pragma once

#include "platform/scene/Component.h"

class Button;
class Label;
class ProgressBar;
class Sprite;

/// The first tab of the profile: level and experience, the daily reward, and the player's places on the
/// leaderboards, which ask for a game-services account.
class ProfileLevelPage : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_PlayerLevel)
    SCENE_REF(Label, m_PlayerXP)
    SCENE_REF(Label, m_PlayerXPPercentage)
    SCENE_REF(ProgressBar, m_LevelBar)
    SCENE_REF(SceneObject, m_LevelUpHighlightTexture)
    SCENE_REF(SceneObject, m_LevelUpRewardButton)

    SCENE_REF(Label, m_CurrentDaysLabel)
    SCENE_REF(Label, m_RewardTimerLabel)
    SCENE_REF(Sprite, m_TrophySprite)
    SCENE_REF(SceneObject, m_HighlightTexture)
    SCENE_REF(Button, m_RewardButton)
    SCENE_REF(Label, m_DailyRewardButtonLabel)

    SCENE_REF(SceneObject, m_LeaderboardButtons)
    SCENE_REF(Label, m_AllTimePositionLabel)
    SCENE_REF(Label, m_AllTimeThisWeekLabel)
    SCENE_REF(Label, m_AllTimeFriendsLabel)
    SCENE_REF(SceneObject, m_BlockerConnectToGameServices)
    SCENE_REF(SceneObject, m_BlockerPleaseWait)

    void UpdateContent();
    Q_INVOKABLE void OnConnectToGameServices();

protected:
    void OnFrame() override;

private:
    void ShowLevel() const;
    void CheckIfLevelUpAvailable() const;
    void CheckIfRewardIsReady() const;
    void ShowRanks() const;
    void LoginWithGoogleOrGameCenterCallback(bool success, const QString& errorMessage);
    void EndLinking();

    // Seconds until the next refresh. It starts at 0, so the first frame that takes any time
    // redraws the page.
    float m_RefreshTimer = 0;
    // True from the request to connect until the link fails or the delay after a success is over.
    bool m_IsLinking = false;
};
