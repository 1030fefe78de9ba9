#pragma once

#include <QList>

#include "foundation/types/BuildingTypes.h"
#include "space/objects/PlanetGenerationParams.h"

class GameWorld;
class LandscapeTile;

/// Lays out the terrain and the deposits of a new planet on a blank grid. The seven rings round the base get
/// counted amounts, so that every planet can be played; beyond them chance rules.
class PlanetGenerator {
public:
    PlanetGenerator(GameWorld& world, const PlanetGenerationParams& params);

    void Generate();

private:
    using Regions = QList<LandscapeTile*>;

    /// A deposit on normal land, or a special terrain.
    struct Feature {
        ETerrainType terrain;
        EResourceType resource;
        EResourcePrevalence PlanetGenerationParams::*prevalence;
        int RingSetup::*count;
    };

    static const std::array<Feature, 5> FEATURES;

    void ScatterOuterRegions();
    void GenerateOceans();
    Regions GrowOceans(const Regions& front, int chance);
    bool CanBecomeSea(const LandscapeTile& region) const;
    void GenerateArtifact();
    void FillRings();
    RingSetup CountsFromTable(int ringIndex, float landShare) const;
    void CreateResourcesAndTerrainInTiles(const RingSetup& counts, const Regions& ring);
    void CreateInTiles(const Feature& feature, int count, const Regions& ring);
    void Place(const Feature& feature, LandscapeTile& region);
    bool IsWithinRings(const LandscapeTile& region, int ringCount) const;

    GameWorld& m_World;
    PlanetGenerationParams m_Params;
    /// The innermost first.
    QList<Regions> m_Rings;
};
