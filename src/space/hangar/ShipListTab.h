#pragma once

#include "online/OnlineCallbacks.h"
#include "platform/scene/Component.h"
#include "space/ship/ColonyShipData.h"

class Button;
class ColonyShipScreen;
class Label;
class PriceTag;
class ShipSelectionButton;

/// The hangar's list of ship classes, where the player takes an owned one or has a new one built.
class ShipListTab : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(ColonyShipScreen, m_ShipScreen)
    SCENE_LIST(ShipSelectionButton, m_ShipSelectionButtons)
    SCENE_REF(Label, m_ShipSelectionHeaderLabel)
    SCENE_REF(Button, m_SetActiveButton)
    SCENE_REF(Label, m_StatusLabel)
    /// The purchase button and the way to the shop.
    SCENE_REF(SceneObject, m_PurchaseControls)
    SCENE_REF(Button, m_PurchaseButton)
    SCENE_REF(PriceTag, m_BuildPrice)

    /// Lists the classes, with the one in use chosen.
    void Fill();
    void UpdateChosenShip(const ColonyShipData& ship);
    /// Takes the chosen class if it is owned, and builds it if it can be built.
    Q_INVOKABLE void SwitchToSelectedShip();

private:
    void BuildChosenShip();
    void OnShipBuildPurchaseResult(const ColonyShipData& ship, OnlineServices_ErrorCodes result);

    ColonyShipData m_HighlightedShip;
};
