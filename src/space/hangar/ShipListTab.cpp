/*
 * Fills the list of ship classes and acts on the highlighted one. UpdateChosenShip keeps a copy of
 * that class and sets the controls from its status, and SwitchToSelectedShip later works on the
 * copy. An owned class is saved as the selection, while a discovered one goes to BuildChosenShip,
 * whose answer arrives in OnShipBuildPurchaseResult.
 */
#include "space/hangar/ShipListTab.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/GameManager.h"
#include "online/OnlineServices.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "space/SpaceSupport.h"
#include "space/hangar/ColonyShipScreen.h"
#include "space/hangar/ShipSelectionButton.h"
#include "space/ship/ColonyShipManager.h"
#include "space/widgets/PriceTag.h"

using namespace space;
using enum EShipTypeStatus;

void ShipListTab::Fill() {
    const ColonyShipData& selected = ColonyShipManager::GetSelectedColonyShipData();
    for (int index = 0; ShipSelectionButton * button : m_ShipSelectionButtons) {
        const ColonyShipData& ship = ColonyShipManager::GetColonyShipDataByIndex(index++);
        // Buttons and classes are paired by index; a button whose class is NotSet is hidden.
        button->Object()->SetActive(ship.m_ShipType != EShipTypes::NotSet);
        if (ship.m_ShipType != EShipTypes::NotSet) {
            button->UpdateButtonContent(ship);
            button->GetComponent<Toggle>()->SetCheckedSilently(ship.m_ShipType == selected.m_ShipType);
        }
    }
    UpdateChosenShip(selected);
}

// Owned shows an enabled select button, Undiscovered the same button disabled, and Discovered
// replaces it with the purchase controls. Purchasing is disabled while a ship is being built.
void ShipListTab::UpdateChosenShip(const ColonyShipData& ship) {
    m_HighlightedShip = ship;
    const EShipTypeStatus status = ship.GetShipStatus();
    m_ShipSelectionHeaderLabel->SetKey(status == Owned ? "@S_SelectShipToUse" : "@S_ConstructShip");
    m_SetActiveButton->SetActive(status != Discovered);
    ScreenSystem::EnableButton(m_SetActiveButton, status == Owned);
    m_StatusLabel->SetKey(status == Owned ? "@G_Select" : "@S_BlueprintNotAvailable");
    m_PurchaseControls->SetActive(status == Discovered);
    ScreenSystem::EnableButton(m_PurchaseButton, !ColonyShipManager::IsBuildingShip());
    m_BuildPrice->Show(ship.m_Price);
}

void ShipListTab::SwitchToSelectedShip() {
    const EShipTypeStatus status = m_HighlightedShip.GetShipStatus();
    // The class already in use needs no saving. An undiscovered one matches no branch and does
    // nothing.
    if (m_HighlightedShip.m_ShipType == ColonyShipManager::GetSelectedColonyShipData().m_ShipType) {
        m_ShipScreen->CloseTab();
    } else if (status == Owned) {
        PlayerRecord().m_SelectedShipData.m_ShipType = m_HighlightedShip.m_ShipType;
        GameManager::SavePlayerData();
        m_ShipScreen->CloseTab();
    } else if (status == Discovered) {
        BuildChosenShip();
    }
}

void ShipListTab::BuildChosenShip() {
    // The price is checked here before any request, yet the result can still report too little
    // money and is handled the same way.
    if (std::cmp_less(OnlineServices::GetVirtualCurrencyAmount(), m_HighlightedShip.m_Price)) {
        m_BuildPrice->HighlightTooHigh();
        return;
    }
    ColonyShipManager::BuildShip(
        m_HighlightedShip, Guarded(this, [this, ship = m_HighlightedShip](OnlineServices_ErrorCodes result) {
            OnShipBuildPurchaseResult(ship, result);
        }));
    UpdateChosenShip(m_HighlightedShip);
}

void ShipListTab::OnShipBuildPurchaseResult(const ColonyShipData& ship, OnlineServices_ErrorCodes result) {
    UpdateChosenShip(m_HighlightedShip);
    if (result == OnlineServices_ErrorCodes::VC_InsufficientFunds) {
        m_BuildPrice->HighlightTooHigh();
    } else if (result != OnlineServices_ErrorCodes::NoError) {
        ScreenSystem::OpenConfirmationWindow(ConfirmationWindow::ConfirmationId::None, {}, {},
                                             Text("@G_ShipConstructionFailed"),
                                             Text("@G_ShipConstructionFailedDesc"), -1, true);
    } else {
        // Switches to the new ship only if it is still the highlighted one; it is presented either
        // way.
        if (m_HighlightedShip.m_ShipType == ship.m_ShipType) {
            SwitchToSelectedShip();
        }
        // Comes after the switch, because closing the tab turns on the controls that the
        // presentation hides.
        m_ShipScreen->PresentBuiltShip(ship);
        Ormlyn_AccessibilityManager::Say(Text("@A_SpaceStationPurchasedShip"));
    }
}
