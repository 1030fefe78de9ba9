#pragma once

#include <QList>
#include <QString>

#include "foundation/types/BuildingTypes.h"
#include "foundation/types/PlanetTypes.h"

/// A timed bonus for all buildings of one kind.
class Boost {
public:
    using EBoostType = ::EBoostType;

    static constexpr float PRODUCTION_BONUS = 1.5f;
    static constexpr float FACTORY_PRODUCTION_BONUS = 1.5f;
    static constexpr float GROWTH_BONUS = 2;
    static constexpr float CONSTRUCTION_BONUS = 0.75f;
    static constexpr float FOODCONSUMPTION_BONUS = 0.75f;
    static constexpr float EXPLORATIONCOST_BONUS = 0.75f;

    explicit Boost(EBoostType type);

    /// A boost with its full duration ahead of it.
    static Boost CreateBoost(EBoostType type);
    static QList<EBoostType> GetAvailableBoostsForBuilding(EBuildingType buildingType);
    static QString GetBoostDescription(EBoostType type, EBuildingType buildingType);

    EBoostType BoostType() const { return m_BoostType; }
    float Value() const { return m_Value; }
    /// Whether the boosted buildings must recalculate their production when it starts or ends.
    bool AffectsProductionData() const;

    EBoostType m_BoostType;
    float m_Value;
    /// Real seconds: the time orb does not shorten a boost.
    float m_RemainingTime = -1;
};
