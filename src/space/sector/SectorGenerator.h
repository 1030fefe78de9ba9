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

private:
    SectorGenerator(SectorData layout, int sectorIndex);

    void Build(int seed);
    const SectorData::SObjData* ChooseStation() const;
    void SpreadOut(SectorData::SObjData& object) const;
    float DistanceToNearestOther(const SectorData::SObjData& object, QVector3D position) const;
    ESpaceObjectTypes ChooseKind(bool isLastObject);
    void GiveMission(SectorData::SObjData& planet);
    void GiveRewards();

    SectorData m_Sector;
    const int m_SectorIndex;
    int m_AsteroidFieldCount = 0;
    QList<const MissionGoalTemplate*> m_MissionTemplates;
};
