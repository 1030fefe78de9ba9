/*
 * Puts the shared confirmation window into a few fixed forms: Inform passes no actions and Ask
 * passes two, and ReportNoConnection and AskToDestroy build on them. ReportTooFewCells opens no
 * window and answers with sound and speech alone.
 */
#include "planet_ui/MenuDialogs.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Event.h"
#include "platform/text/Localization.h"
#include "ui/ScreenSystem.h"
#include "world/GameWorld.h"
#include "world/regions/LandscapeTile.h"

namespace MenuDialogs {

void Inform(const QString& header, const QString& text) {
    ScreenSystem::OpenConfirmationWindow(ConfirmationWindow::ConfirmationId::None, {}, {}, header, text, -1,
                                         true);
}

void Ask(const QString& header, const QString& text, std::function<void()> onYes,
         std::function<void()> onNo) {
    // The dialog shows its second button only when that has an action.
    ScreenSystem::OpenConfirmationWindow(
        ConfirmationWindow::ConfirmationId::None, std::move(onYes), onNo ? std::move(onNo) : [] {}, header,
        text, -1, true);
}

void ReportNoConnection() {
    Inform(Localization::Get("@G_Error_CouldNotConnect"), Localization::Get("@G_Error_CouldNotConnectLong"));
}

void ReportTooFewCells() {
    Audio::Play("error_01");
    Ormlyn_AccessibilityManager::Say(Localization::Get("@G_VirtualCurrency_NotEnough"));
}

void AskToDestroy(LandscapeTile* region) {
    Ask(Localization::Get("@G_DestroyBuilding"), Localization::Get("@G_DestroyBuildingConfirmation"),
        Guarded(region, [region] {
            // The name has to be read before the destruction, while the building is still there to
            // be named.
            const QString name = GameWorld::Acc_GetBuildingName(region->GetBuilding());
            GameWorld::DestroyBuildingOnTile(region);
            // Looks at the region again instead of assuming success, so nothing is announced while
            // a building still stands there or when it had no name.
            if (!region->GetBuilding() && !name.isEmpty()) {
                Ormlyn_AccessibilityManager::Say(
                    Localization::Get("@A_BuildingDestroyed").replace("XX", name));
            }
        }));
}

}  // namespace MenuDialogs
