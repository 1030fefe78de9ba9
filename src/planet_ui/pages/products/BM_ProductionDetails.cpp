/*
 * Shows what the current building yielded in the last tick beside the colony's yield of the same
 * product, both turned into rates per minute by one helper. The colony's rate goes by product but
 * the count by building type, so the two need not cover the same buildings.
 */
#include "planet_ui/pages/products/BM_ProductionDetails.h"

#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/SpriteManager.h"
#include "world/GameWorld.h"

void BM_ProductionDetails::UpdateUIElements() {
    const Building& building = *BottomMenu::m_CurrentBuilding;
    const GameWorld& world = *GameWorld::Instance;
    const auto rate = [](float perTick) {
        return MenuText::TightRate(NumberFormat::Format(MenuText::PerMinute(perTick), "N1"));
    };
    m_BuildingProduction->SetText(rate(building.m_ProducedLastTick));
    m_GlobalProduction->SetText(rate(world.GetProductionLastTick(building.GetProductType())));
    m_BuildingSprite->SetSpriteName(SpriteManager::GetSpriteName(building.GetBuildingType()));
    m_NumBuildings->SetText(QString::number(world.GetBuildingsOfType(building.GetBuildingType()).size()) +
                            ' ' + Localization::Get("@G_BuildingsInColony"));
}
