/*
 * Answers questions about one ship class from its catalogue entry, asking ColonyShipManager only
 * for ownership and paint names.
 */
#include "space/ship/ColonyShipData.h"

#include "foundation/GameManager.h"
#include "space/SpaceSupport.h"
#include "space/ship/ColonyShipManager.h"

namespace {
constexpr float SPEED_PER_POINT = 0.25f;
}  // namespace

QString ColonyShipData::GetShipName(EShipTypes type) {
    return space::Text("@S_ShipName_" + EnumName(type));
}

float ColonyShipData::GetSpeedModifier() const {
    // No points give 1, three points 1.75, so the base speed is never reduced by a valid rating.
    return 1 + SPEED_PER_POINT * static_cast<float>(m_SpeedPoints);
}

EShipTypeStatus ColonyShipData::GetShipStatus() const {
    // Ownership comes first: an owned ship stays owned even below its unlock level.
    if (ColonyShipManager::GetShipTypeStatus(m_ShipType) == EShipTypeStatus::Owned) {
        return EShipTypeStatus::Owned;
    }
    return GameManager::GetPlayerLevelInfo().m_Level >= m_UnlockLevel ? EShipTypeStatus::Discovered
                                                                      : EShipTypeStatus::Undiscovered;
}

ShipSkinData ColonyShipData::GetShipSkin(EShipSkins skin) const {
    // Neither value names a real paint, so both are looked up as the default one.
    if (skin == EShipSkins::NotSet || skin == EShipSkins::MAX) {
        skin = EShipSkins::Default;
    }
    if (const auto found = std::ranges::find(m_ShipSkins, skin, &ShipSkinData::m_ShipSkinType);
        found != m_ShipSkins.end()) {
        return *found;
    }
    space::LOG.Warning(QString("Could not find ship skin %1 (%2) for ship type %3")
                           .arg(EnumName(skin), ColonyShipManager::GetShipSkinName(skin), GetShipName()));
    // A class without paints yields an empty record, with no material.
    return m_ShipSkins.empty() ? ShipSkinData() : m_ShipSkins.front();
}
