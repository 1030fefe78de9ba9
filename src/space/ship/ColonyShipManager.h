#pragma once

#include "online/OnlineCallbacks.h"
#include "platform/scene/Component.h"
#include "space/ship/ColonyShipData.h"

/// The catalogue of ship classes, and which of them the player flies. Where there is no such class, or no
/// catalogue, the lookups answer a default class of the type NotSet.
class ColonyShipManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using EShipTypes = ::EShipTypes;
    using EShipTypeStatus = ::EShipTypeStatus;
    using EShipSkins = ::EShipSkins;
    using EShipDecals = ::EShipDecals;

    static inline QPointer<ColonyShipManager> instance;

    static int GetShipTypeCount();
    static EShipTypes GetShipType(int index);
    static const ColonyShipData& GetColonyShipDataByIndex(int index);
    static const ColonyShipData& GetColonyShipDataByID(EShipTypes type);
    /// A new player is given the first class here.
    static const ColonyShipData& GetSelectedColonyShipData();
    static EShipTypeStatus GetShipTypeStatus(EShipTypes type);

    static EShipSkins GetSelectedSkin();
    static QString GetShipSkinName(EShipSkins skin);
    static QString GetShipSkinDescription(EShipSkins skin);
    /// The selected class and its paint: "Galaxy Standard".
    static QString GetSelectedShipTitle();
    /// Each paint has a sound of its own.
    static void PlaySelectionSound();

    /// Pays for the class and makes it the player's, also if whoever asked is gone by then. One class is
    /// built at a time: while an answer is awaited nothing is sent.
    static void BuildShip(const ColonyShipData& ship,
                          std::function<void(OnlineServices_ErrorCodes)> onResult);

    static bool IsBuildingShip() { return instance && instance->m_IsBuilding; }

private:
    void OnCreate() override;

    std::vector<ColonyShipData> m_AllColonyShipClasses;
    bool m_IsBuilding = false;
};
