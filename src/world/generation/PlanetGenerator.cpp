/*
 * Turns a blank grid into a planet in four steps: features scattered by chance far out, then the
 * sea, then the artifact, then counted features in the rings round the base. The steps share no
 * state but the regions themselves, so each reads what the earlier ones have put down. One table
 * of features drives both the scatter and the ring counts by pointing into the parameters and the
 * ring setups. Whatever is placed from that table is also entered in the planet's record.
 */
#include "world/generation/PlanetGenerator.h"

#include "foundation/Database.h"
#include "platform/scene/Maths.h"
#include "platform/scene/Random.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"
#include "world/boosts/ArtifactEffects.h"

namespace {

/// The sea keeps out of this many rings round the base.
constexpr int DRY_RINGS = 2;
/// At full frequency there is one ocean for this many regions.
constexpr float REGIONS_PER_OCEAN = 60;
/// The chance in percent that the sea takes a neighbour, for each wave of its growth.
constexpr std::array OCEAN_WAVES{80, 45, 10};
/// Later sectors ignore the hand-set rings.
constexpr int LAST_HAND_SET_SECTOR = 3;
// Draws spent on finding one region, so that a nearly full ring cannot hold up the generation.
constexpr int PICKS_PER_FEATURE = 50;

bool IsSea(const LandscapeTile* region) {
    return region->GetTerrainType() == ETerrainType::Sea;
}

// The list must not be empty, as there would be no index to draw.
LandscapeTile* Pick(const QList<LandscapeTile*>& regions) {
    return regions.at(Random::Range(0, static_cast<int>(regions.size())));
}

// Tries at random instead of listing what is free, so null means that no draw hit plain land, not
// that none is left. With 2 plain regions among 12 a draw misses in 10 of 12 cases, and 50 misses
// in a row come about once in nine thousand times.
LandscapeTile* PickPlainLand(const QList<LandscapeTile*>& regions) {
    for (int pick = 0; pick < PICKS_PER_FEATURE; ++pick) {
        LandscapeTile* region = Pick(regions);
        if (!region->IsSpecialRegion() && region->GetResourceType() == EResourceType::None) {
            return region;
        }
    }
    return nullptr;
}

}  // namespace

// In the order in which they are placed in a ring.
const std::array<PlanetGenerator::Feature, 5> PlanetGenerator::FEATURES{{
    {ETerrainType::Normal, EResourceType::Ore, &PlanetGenerationParams::m_Ore, &RingSetup::m_OreCount},
    {ETerrainType::Normal, EResourceType::Gas, &PlanetGenerationParams::m_Gas, &RingSetup::m_GasCount},
    {ETerrainType::Normal, EResourceType::Crystals, &PlanetGenerationParams::m_Crystals,
     &RingSetup::m_CrystalCount},
    {ETerrainType::Lake, EResourceType::None, &PlanetGenerationParams::m_Lakes, &RingSetup::m_LakeCount},
    {ETerrainType::Mountain, EResourceType::None, &PlanetGenerationParams::m_Mountains,
     &RingSetup::m_MountainCount},
}};

// The grid must already hold its regions, since the rings are looked up once, here. Index 0 is
// ring 1, and the base's own region is in none of them. The parameters are a copy, which FillRings
// can change without touching the caller's.
PlanetGenerator::PlanetGenerator(GameWorld& world, const PlanetGenerationParams& params)
    : m_World(world), m_Params(params) {
    for (int ring = 1; ring <= PlanetGenerationTable::RING_COUNT; ++ring) {
        m_Rings.append(world.GetRingAroundTile(world.m_CenterX, world.m_CenterY, ring, false));
    }
}

// The scatter has to come first because it resets every region to normal terrain, which would wipe
// out sea and artifact. The sea comes before the artifact and the rings, as both leave flooded
// regions out of their choice.
void PlanetGenerator::Generate() {
    ScatterOuterRegions();
    GenerateOceans();
    GenerateArtifact();
    FillRings();
}

// The count starts at the innermost ring and must not exceed the number of rings held. The centre
// is tested by itself because m_Rings leaves it out.
bool PlanetGenerator::IsWithinRings(const LandscapeTile& region, int ringCount) const {
    return &region == m_World.GetCenterTile() ||
           std::any_of(m_Rings.begin(), m_Rings.begin() + ringCount,
                       [&](const Regions& ring) { return ring.contains(&region); });
}

// The terrain goes first because SetTerrainResource looks at it before it keeps a deposit.
void PlanetGenerator::Place(const Feature& feature, LandscapeTile& region) {
    region.SetTerrainType(feature.terrain);
    region.SetTerrainResource(feature.resource);
    PlanetSave::UltraLowFrequency()->AddResourceTile(feature.resource, region.TileIndex());
}

void PlanetGenerator::ScatterOuterRegions() {
    const PlanetGenerationTable& table = Database::GetPlanetGenerationTable();
    // Each feature takes the draws below its limit that the features before it have left.
    std::array<int, FEATURES.size()> limits{};
    int total = 0;
    for (size_t index = 0; index < FEATURES.size(); ++index) {
        const Feature& feature = FEATURES[index];
        const EResourcePrevalence prevalence = m_Params.*feature.prevalence;
        total += feature.resource != EResourceType::None
                     ? table.GetResourceProbability(feature.resource, prevalence)
                     : table.GetTerrainProbability(feature.terrain, prevalence);
        // Running sums: shares of 10, 5, 5, 8 and 7 give the limits 10, 15, 20, 28 and 35. A share
        // of 0 repeats the limit before it and is never drawn.
        limits[index] = total;
    }
    // At least half of the land stays plain.
    const int range = std::max(100, 2 * total);
    for (LandscapeTile* region : m_World.GetAllTiles()) {
        // Done for the rings too, so that the later steps find them plain.
        region->SetTerrainType(ETerrainType::Normal);
        if (IsWithinRings(*region, PlanetGenerationTable::RING_COUNT)) {
            continue;
        }
        // Finds the first limit above the draw. With the limits 10, 15, 20, 28 and 35, a draw of
        // 12 stops at 15 and gives the second feature, while 35 or more leaves the region plain.
        if (const auto drawn = std::ranges::upper_bound(limits, Random::Range(0, range));
            drawn != limits.end()) {
            Place(FEATURES[drawn - limits.begin()], *region);
        }
    }
}

// Beyond the dry rings a lake, a mountain or a deposit may be flooded.
bool PlanetGenerator::CanBecomeSea(const LandscapeTile& region) const {
    return !IsSea(&region) && !IsWithinRings(region, DRY_RINGS);
}

void PlanetGenerator::GenerateOceans() {
    const Regions& all = m_World.GetAllTiles();
    const float frequency = static_cast<float>(std::min(m_Params.m_OceanFrequency, 100));
    // On 2400 regions a frequency of 50 gives 0.5 / 60 * 2400 = 20 seeds.
    const int seeds = RoundToInt(frequency / 100 / REGIONS_PER_OCEAN * static_cast<float>(all.size()));
    WORLD_LOG.Info(
        QString("Creating %1 oceans on map, ocean frequency: %2%").arg(seeds).arg(frequency, 0, 'f', 2));
    Regions front;
    // A seed that falls on a dry ring or on sea is dropped and not drawn again, so the number is
    // an upper limit.
    for (int seed = 0; seed < seeds; ++seed) {
        if (LandscapeTile* region = Pick(all); CanBecomeSea(*region)) {
            region->SetTerrainType(ETerrainType::Sea);
            front.append(region);
        }
    }
    // Only the regions flooded by one wave spread in the next, so an ocean reaches at most three
    // steps from its seed.
    for (const int chance : OCEAN_WAVES) {
        front = GrowOceans(front, chance);
    }
}

PlanetGenerator::Regions PlanetGenerator::GrowOceans(const Regions& front, int chance) {
    Regions flooded;
    for (const LandscapeTile* sea : front) {
        for (LandscapeTile* neighbour : m_World.GetDirectNeighbors(sea->xPos, sea->yPos)) {
            if (CanBecomeSea(*neighbour) && Random::Range(0, 100) <= chance) {
                // Changed at once, so that a region touched from two sides enters the new front
                // only once.
                neighbour->SetTerrainType(ETerrainType::Sea);
                flooded.append(neighbour);
            }
        }
    }
    return flooded;
}

// Chooses from rings 4 and 5, which hold nothing but plain land and sea at this point. If the sea
// has taken both, no artifact is placed and no effect is drawn.
void PlanetGenerator::GenerateArtifact() {
    Regions candidates = m_Rings.at(3) + m_Rings.at(4);
    candidates.removeIf(IsSea);
    if (!candidates.isEmpty()) {
        Pick(candidates)->SetTerrainType(ETerrainType::Artifact);
        PlanetSave::UltraLowFrequency()->m_ArtifactEffect = ArtifactEffects::GetRandomArtifactEffect();
    }
}

void PlanetGenerator::FillRings() {
    int firstTableRing = 0;
    if (PlanetSave::Space().m_CurrentSectorIndex <= LAST_HAND_SET_SECTOR) {
        for (const auto& [index, setup] : {std::pair(0, m_Params.m_Ring01), {1, m_Params.m_Ring02}}) {
            if (!setup.m_Generated) {
                // These two rings are passed on unfiltered because the sea never reaches them.
                CreateResourcesAndTerrainInTiles(setup, m_Rings.at(index));
                firstTableRing = index + 1;
            }
        }
    }
    // Every planet has some of each deposit within reach.
    for (EResourcePrevalence* prevalence : {&m_Params.m_Ore, &m_Params.m_Crystals, &m_Params.m_Gas}) {
        *prevalence = std::max(*prevalence, EResourcePrevalence::Low);
    }
    // The raised prevalences count only from here on: the outer regions were scattered with the
    // values as given, and hand-set rings bring their own counts.
    for (int index = firstTableRing; index < m_Rings.size(); ++index) {
        Regions land = m_Rings.at(index);
        land.removeIf(IsSea);
        const float landShare =
            static_cast<float>(land.size()) / static_cast<float>(m_Rings.at(index).size());
        CreateResourcesAndTerrainInTiles(CountsFromTable(index, landShare), land);
    }
}

RingSetup PlanetGenerator::CountsFromTable(int ringIndex, float landShare) const {
    const PlanetGenerationTable& table = Database::GetPlanetGenerationTable();
    RingSetup counts;
    for (const Feature& feature : FEATURES) {
        const EResourcePrevalence prevalence = m_Params.*feature.prevalence;
        const int count = feature.resource != EResourceType::None
                              ? table.GetResourceCountInRing(feature.resource, ringIndex, prevalence)
                              : table.GetTerrainCountInRing(feature.terrain, ringIndex, prevalence);
        // Scaled to the dry part of the ring and rounded up: with 18 of 24 regions dry, a count of
        // 3 becomes 2.25 and then 3. A count above zero thus stays at least 1 while the ring has
        // any land.
        counts.*feature.count = CeilToInt(landShare * static_cast<float>(count));
    }
    return counts;
}

void PlanetGenerator::CreateResourcesAndTerrainInTiles(const RingSetup& counts, const Regions& ring) {
    for (const Feature& feature : FEATURES) {
        CreateInTiles(feature, counts.*feature.count, ring);
    }
}

void PlanetGenerator::CreateInTiles(const Feature& feature, int count, const Regions& ring) {
    const QString kind =
        feature.resource != EResourceType::None ? EnumName(feature.resource) : EnumName(feature.terrain);
    if (count > ring.size()) {
        WORLD_LOG.Warning(QString("Invalid parameters. Cannot create %1 %2 when there are only %3 tiles.")
                              .arg(count)
                              .arg(kind)
                              .arg(ring.size()));
        count = static_cast<int>(ring.size());
    }
    for (; count > 0; --count) {
        LandscapeTile* region = PickPlainLand(ring);
        if (!region) {
            WORLD_LOG.Warning("Couldn't create enough " + kind + " tiles. No valid tiles left to occupy");
            // Gives up the rest of the count as well, since the next picks would face the same
            // odds.
            return;
        }
        Place(feature, *region);
    }
}
