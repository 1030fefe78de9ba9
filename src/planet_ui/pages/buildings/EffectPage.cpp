/*
 * Fills the page of a building that only has an effect to show, and holds the effect text of five
 * such buildings. Open sets what depends on the building type, while UpdateUIElements rewrites the
 * effect line from the building's current level through the virtual DescribeEffect. Three of the
 * pages look their figure up by that level, and two ignore it and ask GameWorld.
 */
#include "planet_ui/pages/buildings/EffectPage.h"

#include "foundation/Database.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/pages/buildings/BM_AtmosphericProcessor.h"
#include "planet_ui/pages/buildings/BM_CommunityPark.h"
#include "planet_ui/pages/buildings/BM_Hospital.h"
#include "planet_ui/pages/buildings/BM_SalineFiltrationPlant.h"
#include "planet_ui/pages/buildings/BM_SensorArray.h"
#include "platform/text/Localization.h"
#include "platform/text/NumberFormat.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/SpriteManager.h"
#include "world/GameWorld.h"
#include "world/buildings/SensorArray.h"

void EffectPage::Open() {
    BottomMenuPage::Open();
    const EBuildingType type = BottomMenu::m_CurrentBuilding->GetBuildingType();
    m_BuildingSprite->SetSpriteName(SpriteManager::GetSpriteName(type));
    m_DescriptionLabel->SetText(Database::GetBuildingDescription(type));
    BottomMenu::ShowRegionalProperties(true);
    BottomMenu::ShowUpgradeButtons(true);
}

void EffectPage::UpdateUIElements() {
    m_EffectLabel->SetText(DescribeEffect(BottomMenu::m_CurrentBuilding->m_UpgradeLevel));
}

QString BM_CommunityPark::DescribeEffect(int upgradeLevel) const {
    return Localization::Get("@M_ShortDesc_BuildingCapacity") + ": " +
           NumberFormat::Format(Database::GetCommunityParkModifierValue(upgradeLevel), "G") + '%';
}

QString BM_Hospital::DescribeEffect(int /*upgradeLevel*/) const {
    // The bonus is a growth factor, so 1.15 becomes 15. The format keeps one decimal at most and
    // drops a zero.
    const float percent = (GameWorld::Instance->GetHospitalGrowthBonus() - 1) * 100;
    return Localization::Get("@M_Desc_ColonistGrowthRate")
        .replace("XX", NumberFormat::Format(percent, "0.#"));
}

QString BM_SalineFiltrationPlant::DescribeEffect(int upgradeLevel) const {
    // The table value is shown as a percentage as it stands, with no factor to convert.
    return Localization::Get("@M_ShortDesc_BuildingProductionEfficiency_Farm") + ": " +
           NumberFormat::Format(Database::GetSalineFiltrationPlantModifierValue(upgradeLevel), "0") + '%';
}

QString BM_SensorArray::DescribeEffect(int upgradeLevel) const {
    // Also a factor: 1.25 reads as 25.
    const float percent = (SensorArray::GetExplorationModifier(upgradeLevel) - 1) * 100;
    return Localization::Get("@M_ExplorationBonus").replace("XX", NumberFormat::Format(percent, "0.#"));
}

QString BM_AtmosphericProcessor::DescribeEffect(int /*upgradeLevel*/) const {
    // The bonus is already in percent, and one decimal is always shown, so 2 reads as "+2.0%".
    return '+' + NumberFormat::Format(GameWorld::Instance->GetAtmosphericProcessorFlatBonus(), "0.0") + "% " +
           Localization::Get("@G_BiomeEffect");
}
