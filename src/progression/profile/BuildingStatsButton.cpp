/*
 * Turns one reusable button into the choice of a given building. Init stores the building together
 * with the callback that ButtonClicked later passes it to, so Init must run before the first
 * click.
 */
#include "progression/profile/BuildingStatsButton.h"

#include "accessibility/Ormlyn_BaseElement.h"
#include "foundation/Database.h"
#include "platform/widgets/Sprite.h"
#include "progression/ProgressionSupport.h"
#include "progression/profile/BuildingStats.h"
#include "ui/SpriteManager.h"

using namespace progression;

void BuildingStatsButton::Init(ClickCallback callback, EBuildingType buildingType) {
    m_ClickCallback = std::move(callback);
    m_BuildingType = buildingType;
    Object()->SetName("Stats_" + EnumName(buildingType));
    Object()->SetActive(buildingType != EBuildingType::None);
    // A hidden button keeps its earlier icon and spoken text, as None needs neither.
    if (buildingType != EBuildingType::None) {
        m_BuildingIcon->SetSpriteName(SpriteManager::GetSpriteName(buildingType));
        ReaderOf(this).SetCustomText(BuildingStats::SpokenSummary(buildingType));
    }
}

void BuildingStatsButton::ButtonClicked() {
    Announce(Database::GetBuildingDescription(m_BuildingType));
    m_ClickCallback(m_BuildingType);
}
