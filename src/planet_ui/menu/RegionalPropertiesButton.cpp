/*
 * Fills and answers one button that may stand for the region's resource, its helping effects or
 * its harming effects. Init picks the case from m_PropertyType, hides a button with nothing to
 * tell, and takes its number from CountNeighbourEffects. A click opens a window for a resource, or
 * stickers on the map for effects.
 */
#include "planet_ui/menu/RegionalPropertiesButton.h"

#include "foundation/Database.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuText.h"
#include "planet_ui/popups/RegionInfoDisplay.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "progression/skills/ModifierEffectData.h"
#include "progression/skills/ModifierEffectManager.h"
#include "ui/ConfirmationWindow.h"
#include "ui/ScreenSystem.h"
#include "ui/SpriteManager.h"

// Helping effects are matched through RegionInfoDisplay::ActsOn, harming ones by the effect's own
// building type. Effects whose origin is the climate are left out of both counts.
int RegionalPropertiesButton::CountNeighbourEffects(const LandscapeTile& tile, bool bonuses) {
    const EBuildingType building = tile.GetBuildingType();
    return static_cast<int>(
        std::ranges::count_if(tile.GetModifierEffectsInfoList(bonuses), [&](const auto& info) {
            const ModifierEffectData& effect =
                ModifierEffectManager::instance->GetModifierEffectByID(info.m_ModifierEffectID);
            return info.m_ModifierOrigin != LandscapeTile::EOutgoingEffectOrigin::Climate &&
                   (bonuses ? RegionInfoDisplay::ActsOn(effect, building)
                            : effect.m_Effect.m_BuildingType == building);
        }));
}

void RegionalPropertiesButton::Init(const LandscapeTile& tile) {
    if (m_PropertyType == RegionPropertyType::Resource) {
        Object()->SetActive(tile.m_TerrainResource != EResourceType::None);
        m_ResourceIcon->SetSpriteName(SpriteManager::GetSpriteName(tile.m_TerrainResource));
        MenuText::Speak(this, Localization::Get("@A_Menu_Resource") + ", " +
                                  Database::GetProductName(tile.m_TerrainResource));
        // Leaves before the number label is touched, as that reference is optional and a resource
        // button may lack it.
        return;
    }
    const int count = CountNeighbourEffects(tile, m_PropertyType == RegionPropertyType::Bonus);
    Object()->SetActive(count > 0);
    m_BonusMalusNumber->SetText(QString::number(count));
}

void RegionalPropertiesButton::ButtonClicked() {
    if (m_PropertyType == RegionPropertyType::Resource) {
        ScreenSystem::OpenConfirmationWindow(ConfirmationWindow::ConfirmationId::RegionPropInfo, {}, {}, {},
                                             {}, -1, true);
    } else {
        // The tile is read from the menu at the time of the click; Init keeps no copy of its own.
        RegionInfoDisplay::ShowStickers(BottomMenu::m_CurrentTile,
                                        m_PropertyType == RegionPropertyType::Bonus);
    }
}
