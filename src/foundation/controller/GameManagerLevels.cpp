// Experience, levels and skill points.

#include <numeric>

#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "online/OnlineServices.h"
#include "platform/device/StoreTransaction.h"
#include "platform/scene/Maths.h"

namespace {

/// Each level above this one gives a skill point.
constexpr int LAST_LEVEL_WITHOUT_SKILL_POINT = 4;
constexpr int HIGHEST_DEVELOPER_LEVEL = 200;

// The XP needed grows by one BASEINCREASE more with each level: level 1 starts at 0, level 2 at 1,
// level 3 at 3 and level 4 at 6 times BASEINCREASE. It is reckoned in 64 bits, since high levels
// could overflow an int.
qint64 XPAtStartOf(qint64 level) {
    return GameManager::BASEINCREASE * level * (level - 1) / 2;
}

int ToInt(qint64 value) {
    return SaturateToInt(static_cast<double>(value));
}

// Climbs from level 1 while the next level's start is within reach. XP exactly at a start already
// belongs to that level, and negative XP stays at level 1.
GameManager::PlayerXPLevelInfo LevelInfoOf(int xp) {
    int level = 1;
    while (XPAtStartOf(level + 1) <= xp) {
        ++level;
    }
    return {level, xp, ToInt(XPAtStartOf(level)), ToInt(XPAtStartOf(level + 1))};
}

SaveGame::PlayerData& Player() {
    return *SaveGame::saveGame->playerData;
}

}  // namespace

// The share of the way from this level's start to the next one's: level 3 runs from 3 to 6 times
// BASEINCREASE, so 4.5 times gives 0.5.
float GameManager::PlayerXPLevelInfo::GetLevelProgress() const {
    return Clamp01(static_cast<float>(m_XP - m_CurrentLevelXPRequirement) /
                   static_cast<float>(m_NextLevelXPRequirement - m_CurrentLevelXPRequirement));
}

int GameManager::GetPlayerXP() {
    return SaveGame::saveGame ? Player().m_XP : 0;
}

GameManager::PlayerXPLevelInfo GameManager::GetPlayerLevelInfo() {
    return LevelInfoOf(GetPlayerXP());
}

int GameManager::CalculateLevelFromXP(int xp, float& levelProgress) {
    const PlayerXPLevelInfo info = LevelInfoOf(xp);
    levelProgress = info.GetLevelProgress();
    return info.m_Level;
}

quint32 GameManager::GetLevelXPRequirement(quint32 level) {
    // A curve of its own, which LevelInfoOf does not use: level 2 gives 20 + 10 = 30, level 3
    // gives 30 + 40 = 70. The division leaves no remainder, as one of three consecutive numbers is
    // a multiple of 3.
    return level < 2 ? 0 : 10 * level + 5 * (level - 1) * level * (level + 1) / 3;
}

bool GameManager::AddPlayerXP(int XPGained) {
    // The level and the boxes it earns reach the disk together.
    const StoreTransaction transaction;
    const int levelBefore = GetPlayerLevelInfo().m_Level;
    // The sum is made in 64 bits, so that a large gain cannot overflow before ToInt narrows it.
    Player().m_XP = ToInt(qint64{Player().m_XP} + XPGained);
    const int level = GetPlayerLevelInfo().m_Level;
    if (level != levelBefore) {
        OnlineServices::GrantThroughCloudScript("OnPlayerLevelUp", {},
                                                {{"Count", level - levelBefore}, {"NewLevel", level}});
        // Going from level 3 to 7 gives 7 - max(3, 4) = 3 points, for levels 5, 6 and 7. A level
        // that falls takes no points back.
        Player().m_AvailableSkillPoints +=
            std::max(level - std::max(levelBefore, LAST_LEVEL_WITHOUT_SKILL_POINT), 0);
        CreateCloudBackupSoon();
    }
    SavePlayerData();
    OnlineServices::OnPlayerScoreUpdated();
    return level != levelBefore;
}

void GameManager::SetPlayerLevel(int newLevel) {
    if (newLevel >= 1 && newLevel <= HIGHEST_DEVELOPER_LEVEL) {
        // Both start from zero so that AddPlayerXP sees a climb from level 1 and grants the points
        // again: level 10 gives 6.
        Player().m_AvailableSkillPoints = 0;
        Player().m_XP = 0;
        AddPlayerXP(ToInt(XPAtStartOf(newLevel)));
    }
}

int GameManager::GetAvailableSkillPoints() {
    return SaveGame::saveGame ? Player().m_AvailableSkillPoints : 0;
}

int GameManager::GetSpentSkillPoints() {
    return SaveGame::saveGame ? std::reduce(Player().m_SkillUpgrades.begin(), Player().m_SkillUpgrades.end())
                              : 0;
}

int GameManager::GetSkillPointsEarnedUpTo(int level) {
    return std::max(level - LAST_LEVEL_WITHOUT_SKILL_POINT, 0);
}

void GameManager::SpendSkillPoints(int amount) {
    // Spending more than there is leaves 0, not a debt.
    Player().m_AvailableSkillPoints = std::max(Player().m_AvailableSkillPoints - amount, 0);
    SavePlayerData();
}

void GameManager::TrackItemGain(EITemType foundItem, int amount) {
    // Relies on the boosters standing together in EITemType, from small to large.
    if (foundItem >= EITemType::ResearchBoost_Small && foundItem <= EITemType::ResearchBoost_Large) {
        Player().m_ResearchBoosterGained += amount;
        SavePlayerData();
    }
}
