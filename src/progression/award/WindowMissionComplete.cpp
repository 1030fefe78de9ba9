/*
 * Lists the mission's rewards in a window and, a second after it closes, saves and moves on to the
 * space map.
 */
#include "progression/award/WindowMissionComplete.h"

#include "foundation/GameManager.h"
#include "foundation/GameSettings.h"
#include "platform/widgets/Label.h"
#include "progression/missions/MissionGoals.h"
#include "space/hud/SpaceMapScreen.h"
#include "ui/ScreenSystem.h"
#include "world/GameWorld.h"

void WindowMissionComplete::Open() {
    GameWindow::Open();
    QStringList lines = {"Mission Rewards:"};
    const MissionGoals* mission = GameWorld::Instance ? GameWorld::Instance->GetMissionGoals() : nullptr;
    // Without a world or a mission the list is just its heading.
    for (int index = 0; mission && index < mission->GetMissionRewardsCount(); ++index) {
        lines << mission->GetMissionRewardDescription(index);
    }
    m_RewardLabel->SetText(lines.join('\n'));
}

void WindowMissionComplete::CloseWindow() {
    GameWindow::CloseWindow();
    ScreenSystem::ShowLoadingWindow(true, true);
    // LeavePlanet is static and uses no member, so the delayed call needs nothing from the closed
    // window.
    CallAfter(1, LeavePlanet);
}

void WindowMissionComplete::LeavePlanet() {
    GameSettings::SaveSettings();
    GameManager::SaveGame_Full();
    // The save and the planet's ID both come before the world is deleted.
    SpaceMapScreen::m_SpaceObjectToComplete = GameManager::ActivePlanetID();
    GameWorld::DeleteWorld(GameWorld::ELeaveReason::MissionComplete);
    ScreenSystem::SwitchToScreen(ScreenSystem::ScreenId::SpaceMap);
}
