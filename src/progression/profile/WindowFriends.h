#pragma once

#include "ui/GameWindow.h"

class LeaderboardPage;
class ProfileLevelPage;
class Label;

/// A short form of the profile, with only the level page and the all-time leaderboard. The screen manager
/// does not build it; a scene that wants it opens it itself.
class WindowFriends : public GameWindow {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(ProfileLevelPage, m_LevelInfoContainer)
    SCENE_REF(LeaderboardPage, m_LeaderboardContainer)
    SCENE_REF(Label, m_UpgradePoints)

    void Open() override;
    void CloseWindow() override;

    Q_INVOKABLE void OnTabLevel();
    Q_INVOKABLE void ShowAllTimeHighscores();
    Q_INVOKABLE void ClaimReward();
};
