#pragma once

#include <vector>

#include "foundation/types/ShipTypes.h"
#include "platform/text/Json.h"

/// One paint of a ship class.
struct ShipSkinData {
    EShipSkins m_ShipSkinType = EShipSkins::Default;
    /// The palette in which the class's model is painted.
    QString m_Material;
    /// The template of a decoration that comes with the paint; empty for a plain one.
    QString m_SkinTemplate;

    JSON_FIELDS(m_ShipSkinType, m_Material, m_SkinTemplate)
};

/// One class of colony ship, as content/data/SpaceMap/Ships.json describes it.
struct ColonyShipData {
    /// Speed points and colony pods are shown out of this many.
    static constexpr int MAX_RATING = 5;

    static QString GetShipName(EShipTypes type);
    QString GetShipName() const { return GetShipName(m_ShipType); }
    float GetSpeedModifier() const;
    int GetLandingPodCount() const { return m_LandingPods; }
    /// Only ownership and the player's level decide.
    EShipTypeStatus GetShipStatus() const;
    /// The first paint stands in for one that the class does not offer.
    ShipSkinData GetShipSkin(EShipSkins skin) const;

    EShipTypes m_ShipType = EShipTypes::NotSet;
    /// In energy cells.
    int m_Price = 500;
    int m_UnlockLevel = 0;
    QString m_ColonyShipModel;
    QString m_ShipIcon;
    int m_SpeedPoints = 0;
    /// How many planets can be colonised at the same time.
    int m_LandingPods = 0;
    std::vector<ShipSkinData> m_ShipSkins;

    JSON_FIELDS(m_ShipType, m_Price, m_UnlockLevel, m_ColonyShipModel, m_ShipIcon, m_SpeedPoints,
                m_LandingPods, m_ShipSkins)
};
