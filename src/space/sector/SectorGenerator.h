#pragma once

#include "space/sector/SectorData.h"

struct MissionGoalTemplate;

/// Turns a template into a sector. The template gives the graph and the wormholes; the seed decides names,
/// kinds, planets, missions and rewards.
class SectorGenerator {
public:
    static constexpr int m_MaximumAsteroidsAllowed = 2;

    /// None for a template without a planet or a starting wormhole. A negative `seedOverride` has the seed
    /// drawn at random. The shared random source is left as it was found.
    static std::optional<SectorData> Generate(SectorData layout, int sectorIndex, int seedOverride);

    /// Draws from the shared random source as it stands.
    static SectorRequirements GenerateSectorRequirements(const SectorData& sector, int sectorIndex);

    struct Room {
        /// Every other object is at least the distance away.
        bool hasMinDistance = true;
        /// -1 and an empty name when there is no other object.
        float closestDistance = -1;
        QString closestObjectName;
    };
    /// How much room `position` leaves to every object of `sector` but the one at `skipIndex`, measured in
    /// three dimensions.
    static Room HasMinDistance(const SectorData& sector, int skipIndex, QVector3D position,
                               float minDistance);

private:
    SectorGenerator(SectorData layout, int sectorIndex);

    void Build(int seed);
    const SectorData::SObjData* ChooseStation() const;
    void SpreadOut(SectorData::SObjData& object) const;
    ESpaceObjectTypes ChooseKind(bool isLastObject);
    void GiveMission(SectorData::SObjData& planet);
    void GiveRewards();

    SectorData m_Sector;
    const int m_SectorIndex;
    int m_AsteroidFieldCount = 0;
    QList<const MissionGoalTemplate*> m_MissionTemplates;
};
