#pragma once

#include "ui/GameWindow.h"

class BuildingStatsPage;
class LeaderboardPage;
class LevelUpBoxPage;
class ParagonPage;
class ProfileLevelPage;
class SkillTreePage;
class Toggle;
enum class ELeaderboardType;

/// The player's profile: three tabs (level, skills, building statistics) and the pages that they lead to. The
/// window shows one page at a time; each page looks after its own content.
class WindowCharacter : public GameWindow {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(ProfileLevelPage, m_TabLevel)
    SCENE_REF(SkillTreePage, m_TabSkills)
    SCENE_REF(BuildingStatsPage, m_TabStats)
    SCENE_REF(LeaderboardPage, m_PageLeaderboards)
    SCENE_REF(ParagonPage, m_InfinitySkillsContainer)
    SCENE_REF(LevelUpBoxPage, m_ItemAnimationEffects)
    SCENE_REF(SceneObject, m_TabBar)
    SCENE_REF(Toggle, m_LevelToggle)
    SCENE_REF(Toggle, m_SkillToggle)
    SCENE_REF(Toggle, m_StatsToggle)

    /// Set when a skill is raised; closing the window then offers to rate the game.
    static inline bool sAskForRating = false;

    void Open() override;
    void CloseWindow() override;
    void HandleSystemKey(const QString& key) override;

    Q_INVOKABLE void OnTabLevel();
    Q_INVOKABLE void OnTabSkills();
    Q_INVOKABLE void OnTabStats();
    /// Opens the stamp card in place of this window.
    Q_INVOKABLE void ClaimReward();
    Q_INVOKABLE void ClaimLevelUpReward();
    Q_INVOKABLE void OnParagonButton();
    Q_INVOKABLE void ShowAllTimeHighscores();
    Q_INVOKABLE void ShowWeeklyLeaderboards();
    Q_INVOKABLE void ShowFriendsHighscores();

private:
    void ShowPage(const Component* page, Toggle* tab) const;
    void ShowLeaderboard(ELeaderboardType type) const;
    void OfferRating();
};
