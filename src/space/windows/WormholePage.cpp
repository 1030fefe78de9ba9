/*
 * Fills the wormhole page from the parent sector's requirements and rewards, then decides whether
 * the jump is open. Show uses the text from GetObstacle twice: as the warning and as the switch
 * for the button, so a disabled button comes with its reason.
 */
#include "space/windows/WormholePage.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "space/SpaceSupport.h"
#include "space/map/SpaceMap.h"
#include "space/objects/Wormhole.h"
#include "space/sector/Sector.h"
#include "space/widgets/RewardLine.h"
#include "space/widgets/SpokenText.h"
#include "ui/ScreenSystem.h"

using namespace space;

void WormholePage::Show(const Wormhole& wormhole) {
    const SectorRequirements& requirements = wormhole.GetParentSector()->m_SectorRequirements;
    QString progress = requirements.GetRequirementsDescription();
    m_SectorRequirement_01Label->SetText(progress);
    // The replacement changes progress itself, so the label above must get its text first. A
    // progress of "2/5" is spoken with the text of "@A_Of" in place of the slash.
    SetSpokenText(m_SectorRequirement_01Label,
                  progress.replace("/", Text("@A_Of")) + " " + Text("@G_Completed"));
    m_Requirement_01_Completed->SetActive(requirements.AreRequirementsMet());

    for (size_t row = 0; const auto& reward : requirements.GetSectorRewards()) {
        const bool announcesUnlock = reward.m_Reward == EMissionRewardType::UnlockCrystalExtractor &&
                                     Ormlyn_AccessibilityManager::IsEnabled();
        const QString prefix = announcesUnlock ? Text("@R_Task_RewardTypeUnlockBuilding") + " " : QString();
        // Rewards fill the rows in order, so the page needs at least as many rows as the sector
        // has rewards.
        m_SectorRewards.at(row++)->Show(reward.m_Reward, prefix + reward.GetDescription());
    }

    const QString obstacle = GetObstacle(wormhole);
    m_TravelWarningJumpLabel->SetText(obstacle);
    m_TravelWarningJumpLabel->SetActive(!obstacle.isEmpty());
    ScreenSystem::EnableButton(m_JumpButton, obstacle.isEmpty());
}

QString WormholePage::GetObstacle(const Wormhole& wormhole) {
    // Only the first obstacle is named. Debug mode skips these two checks, but the ship must still
    // be at the wormhole.
    if (!SpaceMap::IsInDebugMode()) {
        if (!wormhole.CanJumpThrough()) {
            return "The next sector is not yet available in this version of the game.";
        }
        if (!wormhole.GetParentSector()->m_SectorRequirements.AreRequirementsMet()) {
            return Text("@S_YouDontMeetRequirements");
        }
    }
    return SpaceMap::IsColonyShipAtObject(&wormhole) ? QString() : Text("@S_YouMustTravelFirst");
}
