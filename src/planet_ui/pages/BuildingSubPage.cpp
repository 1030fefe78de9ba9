/*
 * Leads back to the building's own page through the bottom menu.
 */
#include "planet_ui/pages/BuildingSubPage.h"

#include "planet_ui/BottomMenu.h"

void BuildingSubPage::GoBack() {
    BottomMenu::ShowBuildingPage();
}
