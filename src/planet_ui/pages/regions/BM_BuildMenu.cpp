/*
 * Opens the choice of building categories for a free region and leads back to the region's own
 * page. The header text is shared with BM_EmptyRegion.
 */
#include "planet_ui/pages/regions/BM_BuildMenu.h"

#include "planet_ui/BottomMenu.h"
#include "planet_ui/PlanetUiLog.h"
#include "planet_ui/pages/regions/BM_EmptyRegion.h"
#include "platform/text/EnumNames.h"
#include "platform/widgets/Button.h"

void BM_BuildMenu::Open() {
    BottomMenuPage::Open();
    BottomMenu::ShowRegionalProperties(true);
    BM_EmptyRegion::SpeakRegionInHeader();
}

void BM_BuildMenu::GoBack() {
    BottomMenu::GoToPage(EPageID::EmptyRegion);
}

Button* BM_BuildMenu::GetButtonForCategory(EBuildingCategory category) const {
    switch (category) {
        case EBuildingCategory::Residential: return m_HousingButton;
        case EBuildingCategory::Commercial: return m_CommercialButton;
        case EBuildingCategory::Industrial: return m_IndustrialButton;
        // Any other category, None included, is logged and falls back to the housing button rather
        // than to null.
        default:
            PLANET_UI_LOG.Warning("Not a valid building category: " + EnumName(category));
            return m_HousingButton;
    }
}
