/*
 * Shows the regional properties of a free region and, for the screen reader, puts its resource
 * into the menu header.
 */
#include "planet_ui/pages/regions/BM_EmptyRegion.h"

#include "foundation/Database.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuText.h"

void BM_EmptyRegion::Open() {
    BottomMenuPage::Open();
    BottomMenu::ShowRegionalProperties(true);
    SpeakRegionInHeader();
}

void BM_EmptyRegion::SpeakRegionInHeader() {
    // Without speech the header is left as it stands.
    if (!MenuText::IsSpoken()) {
        return;
    }
    QString header = Localization::Get("@G_EmptyRegionHeader");
    // A region without a resource gets the plain header, with no trailing comma.
    if (const EResourceType resource = BottomMenu::m_CurrentTile->m_TerrainResource;
        resource != EResourceType::None) {
        header += ", " + Database::GetProductName(resource);
    }
    BottomMenu::SetHeader(header);
}
