/*
 * Works out what prospecting would cost the player now, and lets the button work only while the
 * ship is at the field. The same price goes to the price tag and into the sentence below it.
 */
#include "space/windows/AsteroidFieldPage.h"

#include "foundation/GameSettings.h"
#include "online/OnlineServices.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "progression/inventory/Inventory.h"
#include "space/SpaceSupport.h"
#include "space/map/SpaceMap.h"
#include "space/prospecting/AsteroidProspecting.h"
#include "space/widgets/PriceTag.h"
#include "ui/ScreenSystem.h"

using namespace space;

namespace {
/// Shown while the catalog has not arrived.
constexpr int USUAL_PRICE = 5;
}  // namespace

void AsteroidFieldPage::Show(const SpaceObject& field) {
    const int listed = OnlineServices::GetVirtualCurrencyPriceForItem(AsteroidProspecting::CONTAINER_ID);
    // A container already held makes the price 0, whatever is listed. Otherwise a negative listing
    // means that there is no price yet and 5 is shown, while a listed 0 stays 0.
    const int price = IsPaidFor() ? 0 : listed < 0 ? USUAL_PRICE : listed;
    m_EnergyCellCostLabel->Show(price);
    // PP in the translated text stands for the currency, whose name goes in with the highlight
    // colour; "[-]" ends that colour.
    m_ProspectingCostInfoLabel->SetText(
        Text("@S_AsteroidFieldProspectCost", Grouped(price))
            .replace("PP", GameSettings::HIGHLIGHTCOLOR + Text("@G_VirtualCurrency") + "[-]"));

    const bool isHere = SpaceMap::IsColonyShipAtObject(&field);
    m_ProspectTravelWarningJumpLabel->SetActive(!isHere);
    ScreenSystem::EnableButton(m_ProspectButton, isHere);
}

bool AsteroidFieldPage::IsPaidFor() {
    return Inventory::GetItemCountOfTypeInInventory(EITemType::MinedAsteroidContainer) != 0;
}
