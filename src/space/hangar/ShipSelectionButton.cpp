/*
 * Shows one ship class in the list, on screen and as spoken text, and passes a press on to the
 * ShipListTab above it. UpdateButtonContent must run first, as it stores the class that the other
 * methods read. The status is asked for afresh each time, so a press acts on the class as it
 * stands then.
 */
#include "space/hangar/ShipSelectionButton.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_BaseElement.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "progression/inventory/Inventory.h"
#include "space/SpaceSupport.h"
#include "space/hangar/ShipListTab.h"
#include "space/widgets/RatingBar.h"

using namespace space;
using enum EShipTypeStatus;

void ShipSelectionButton::UpdateButtonContent(const ColonyShipData& ship) {
    // Stored before anything else, because GetSpokenText below reads it.
    m_ShipData = ship;
    const EShipTypeStatus status = ship.GetShipStatus();
    m_ShipTexture->SetSpriteName(ship.m_ShipIcon);
    m_ShipTexture->SetColor(status == Owned        ? m_FullyUnlockedIconColor
                            : status == Discovered ? QColor(Qt::white)
                                                   : m_DisabledIconColor);
    // An undiscovered class hides its name and ratings and shows the level that unlocks it.
    m_ShipName->SetText(status == Undiscovered ? "???" : ship.GetShipName());
    m_OwnedMark->SetActive(status == Owned);
    m_NotDiscoveredLabel->SetActive(status == Undiscovered);
    m_NotDiscoveredLabel->SetText(Text("@S_BlueprintUnlocked", Grouped(ship.m_UnlockLevel)));
    m_Ratings->SetActive(status != Undiscovered);
    m_SpeedProgressSprites->Show(ship.m_SpeedPoints);
    m_ColonyPodsProgressSprites->Show(ship.m_LandingPods);

    auto* element = GetComponent<Ormlyn_BaseElement>();
    element->SetCustomText(GetSpokenText());
    element->SetCustomHintText(status == Discovered ? "@A_SpaceStationPurchaseHint" : QString(),
                               status == Discovered);
}

// An undiscovered class gives away only its unlock level. Otherwise the parts are joined by
// commas, each figure as its label, a colon and the number; the cost is added only while the ship
// is still to be bought.
QString ShipSelectionButton::GetSpokenText() const {
    const EShipTypeStatus status = m_ShipData.GetShipStatus();
    if (status == Undiscovered) {
        return Text("@A_SpaceStationHiddenShip", Grouped(m_ShipData.m_UnlockLevel));
    }
    const auto figure = [](const char* key, int value) { return Text(key) + ": " + QString::number(value); };
    QStringList parts{Text("@A_SpaceStationShipClass", m_ShipData.GetShipName()),
                      Text(status == Owned ? "@A_SpaceStationDiscoveredAndPurchased"
                                           : "@A_SpaceStationDiscoveredButNotPurchased"),
                      figure("@A_SpaceStationShipSpeed", m_ShipData.m_SpeedPoints),
                      figure("@A_SpaceStationShipColonyPods", m_ShipData.m_LandingPods)};
    if (status == Discovered) {
        parts.append(figure("@A_SpaceStationShipCost", m_ShipData.m_Price) + " " +
                     Inventory::GetItemName(EITemType::VirtualCurrency, m_ShipData.m_Price));
    }
    return parts.join(", ");
}

void ShipSelectionButton::OnShipSelectedInList() {
    auto* list = Object()->GetComponentInParents<ShipListTab>();
    // The list must take this class first, since SwitchToSelectedShip acts on the highlighted one.
    list->UpdateChosenShip(m_ShipData);
    if (!Ormlyn_AccessibilityManager::IsEnabled()) {
        return;
    }
    switch (m_ShipData.GetShipStatus()) {
        case Owned:
            Ormlyn_AccessibilityManager::Say(Text("@A_SpaceStationCurrentShip", m_ShipData.GetShipName()));
            break;
        // With accessibility on, pressing a discovered class goes straight on to building it,
        // without the separate purchase button.
        case Discovered: list->SwitchToSelectedShip(); break;
        case Undiscovered: Ormlyn_AccessibilityManager::Say(GetSpokenText()); break;
    }
}
