/*
 * Builds a playable sector on the graph of a template. Generate checks the template, saves the
 * state of the shared random source and hands over to Build, which seeds that source and then
 * draws everything in a fixed order. Each object gets its name, place and kind in turn, and a
 * planet also its surface and mission; rewards and requirements follow, since they need the final
 * number of planets. Every draw moves the source on, so adding, dropping or reordering one changes
 * what a given seed yields. The sector index and the mission templates open to the player shape
 * the result as well.
 */
#include "space/sector/SectorGenerator.h"

#include <QScopeGuard>

#include "foundation/GameManager.h"
#include "platform/scene/Random.h"
#include "progression/missions/MissionGoalGenerator.h"
#include "space/SpaceSupport.h"
#include "space/objects/Deposit.h"
#include "ui/ListExtension.h"

using namespace space;
using enum EMissionRewardType;

namespace {

constexpr int SEED_COUNT = 50000;
constexpr float MIN_DISTANCE = 3.5f;
// The limit for each axis, so a diagonal shift can be longer: 4 on both axes is about 5.7 in all.
constexpr float MAX_SHIFT = 4;
constexpr int PLACEMENT_TRIES = 10;
constexpr int ASTEROID_FIELD_PERCENT = 10;
constexpr int BONUS_CELLS_PERCENT = 30;
constexpr int LARGE_SECTOR_PLANETS = 7;
constexpr float REQUIRED_PLANET_SHARE = 0.8f;
constexpr int MIN_SECTOR_CELLS = 10;

// Gives 0 to 99, as the upper end is left out for whole numbers. A test of "< 30" thus holds for
// exactly 30 of 100 values.
int Percentile() {
    return Random::Range(0, 100);
}

EResourcePrevalence GetWeightedRandomPrevalence() {
    using enum EResourcePrevalence;
    // One draw is compared with running totals: 0-39 is Low, 40-79 Medium, 80-89 High and 90-99
    // None. A draw of 85 fails the first two tests and gives High.
    const int draw = Percentile();
    return draw < 40 ? Low : draw < 80 ? Medium : draw < 90 ? High : None;
}

// Leaves out None, so each deposit is present on a generated planet, if only at Low.
EResourcePrevalence DrawDepositPrevalence() {
    using enum EResourcePrevalence;
    return ListExtension::PickRandom(std::array{Low, Medium, High});
}

void DrawSurface(PlanetGenerationParams& params) {
    params.m_Climate = ListExtension::PickRandom(
        std::array{EPlanetClimate::Tropical, EPlanetClimate::Desert, EPlanetClimate::Ice});
    params.m_OceanFrequency = Percentile();
    params.m_Mountains = GetWeightedRandomPrevalence();
    params.m_Lakes = GetWeightedRandomPrevalence();
    for (const Deposit& deposit : DEPOSITS) {
        params.*deposit.prevalence = DrawDepositPrevalence();
    }
    // Clears the flags that the template's entry may carry, so that they cannot override the
    // values drawn above.
    params.m_NoLakes = params.m_NoMountains = params.m_ForceOre = params.m_ForceLake = false;
    params.m_Ring01.m_Generated = params.m_Ring02.m_Generated = true;
}

/// A scarce deposit that the mission digs for becomes common; one that it only uses gets a second draw.
void SupplyMission(PlanetGenerationParams& params, const MissionTasks& tasks) {
    // Needs the deposits from DrawSurface and the tasks from GiveMission, so it has to run after
    // both. The building is tested first: a mission that needs both the extractor and its product
    // gets a certain Medium, while the product alone gets a draw that may come out Low again.
    for (const Deposit& deposit : DEPOSITS) {
        EResourcePrevalence& prevalence = params.*deposit.prevalence;
        if (prevalence > EResourcePrevalence::Low) {
            continue;
        }
        if (MissionGoalGenerator::RequiresBuilding(tasks, deposit.extractor)) {
            prevalence = EResourcePrevalence::Medium;
        } else if (MissionGoalGenerator::RequiresResource(tasks, deposit.product)) {
            prevalence = DrawDepositPrevalence();
        }
    }
}

QList<const MissionGoalTemplate*> UsableMissionTemplates() {
    QList<const MissionGoalTemplate*> templates = MissionGoalGenerator::GetAllAvailableMissionTemplates();
    if (templates.isEmpty()) {
        LOG.Error(QString("[Missions] No mission templates found for which requirements are met. "
                          "Player Level %1 and Sector %2")
                      .arg(GameManager::GetPlayerLevelInfo().m_Level)
                      .arg(MapRecord().m_CurrentSectorIndex));
        // Falls back on a template whose requirements may not be met, rather than leave the
        // planets without missions. If there is not even one, the list stays empty and GiveMission
        // gives nothing.
        if (const MissionGoalTemplate* any = MissionGoalGenerator::GetRandomMissionTemplate()) {
            templates.append(any);
        }
    }
    return templates;
}

// Holds at least as many pairs as there are planets, so GiveRewards can remove one for each
// without running out. With 5 planets there are three fixed pairs and two drawn ones; with 7 there
// are four fixed and three drawn. With fewer than three planets some fixed pairs are left over.
QList<MissionRewards> BuildRewardPool(int planetCount, int sectorIndex) {
    QList<MissionRewards> pool{{{ResearchBoost_Medium, 1}, {CashContainer, 1}},
                               {{UpgradeKitLarge, 1}, {TimeOrb, 1}},
                               {{UpgradeKitMedium, 1}, {XPBoost, 1}}};
    if (planetCount >= LARGE_SECTOR_PLANETS) {
        pool.append(MissionRewards{{UpgradeKitMedium, 1}, {VirtualCurrency, 1}});
    }
    while (pool.size() < planetCount) {
        MissionRewards& pair = pool.emplace_back();
        pair.m_Reward1 = {
            ListExtension::PickRandom(std::array{CashContainer, XPBoost, TimeOrb, UpgradeKitSmall}), 1};
        if (Percentile() < BONUS_CELLS_PERCENT) {
            // The bonus grows by one possible cell every ten sectors. For sector 25 the range is 0
            // to 2, so the reward is 1 to 3 cells; below sector 10 it is exactly 1.
            pair.m_Reward2 = {VirtualCurrency, 1 + Random::Range(0, sectorIndex / 10 + 1)};
        }
    }
    return pool;
}

}  // namespace

std::optional<SectorData> SectorGenerator::Generate(SectorData layout, int sectorIndex, int seedOverride) {
    // Build relies on both: ChooseStation picks from the planets and needs at least one, and
    // wormholes are only taken over from the template, never made here.
    if (layout.GetObjectOfTypeCount(ESpaceObjectTypes::Planet) == 0 || !layout.HasStartingWormhole()) {
        return std::nullopt;
    }
    // The state is captured before the seed is drawn, so that draw is undone too. The guard
    // restores it on leaving the function, whatever Build has drawn.
    const auto restoreRandom = qScopeGuard([state = Random::GetState()] { Random::SetState(state); });
    SectorGenerator generator(std::move(layout), sectorIndex);
    generator.Build(seedOverride >= 0 ? seedOverride : Random::Range(0, SEED_COUNT));
    return generator.m_Sector;
}

SectorRequirements SectorGenerator::GenerateSectorRequirements(const SectorData& sector, int sectorIndex) {
    const int planets = sector.GetObjectOfTypeCount(ESpaceObjectTypes::Planet);
    SectorRequirements requirements;
    requirements.m_TaskType = SectorRequirements::ESectorRequirements::CompletedPlanetCount;
    // The smaller of 80 percent, rounded down, and all but two. For 6 planets that is min(4, 4) =
    // 4, and for 12 it is min(9, 10) = 9. Up to 10 planets the second limit decides, above that
    // the share does.
    requirements.m_TaskValue =
        std::min(static_cast<int>(static_cast<float>(planets) * REQUIRED_PLANET_SHARE), planets - 2);
    // Half the sector index, but at least 10: sector 12 gives 10 and sector 30 gives 15.
    requirements.m_SectorRewards[0] = {VirtualCurrency, std::max(sectorIndex / 2, MIN_SECTOR_CELLS)};
    requirements.m_SectorRewards[1] = {
        ListExtension::PickRandom(std::array{UpgradeKitMedium, TimeOrb, XPBoost, CashContainer}), 2};
    return requirements;
}

SectorGenerator::SectorGenerator(SectorData layout, int sectorIndex)
    : m_Sector(std::move(layout)), m_SectorIndex(sectorIndex) {}

void SectorGenerator::Build(int seed) {
    Random::Seed(static_cast<quint32>(seed));
    // After the seed: when no template is usable, the one taken in their place is drawn too.
    m_MissionTemplates = UsableMissionTemplates();
    // The seed in hexadecimal, so the id tells which seed to pass as the override: 255 becomes
    // RAND_FF.
    m_Sector.m_SectorID = "RAND_" + QString::number(seed, 16).toUpper();
    m_Sector.m_SectorNameIndices = Database::GenerateSectorNameIndices(m_SectorIndex);

    // Chosen before the loop, while the kinds are still those of the template. The pointer stays
    // valid because the loop changes objects in place and never adds or removes one.
    const SectorData::SObjData* station = ChooseStation();
    for (SectorData::SObjData& object : m_Sector.m_SpaceObjectListMaster) {
        // Comes before SpreadOut, which names the object in the log when it finds no room.
        object.objNameIndices = Database::GenerateSpaceObjectNameIndices(m_Sector.m_SectorNameIndices);
        // Objects earlier in the list already stand at their new places, later ones still at those
        // of the template, so the order of the list affects the outcome.
        SpreadOut(object);
        if (&object == station) {
            object.sObjType = ESpaceObjectTypes::SpaceStation;
        } else if (object.sObjType != ESpaceObjectTypes::Wormhole) {
            // Planets and asteroid fields of the template are both decided anew; only wormholes
            // keep their kind.
            object.sObjType = ChooseKind(&object == &m_Sector.m_SpaceObjectListMaster.back());
        }
        if (object.sObjType == ESpaceObjectTypes::Planet) {
            DrawSurface(object.generationParams);
            GiveMission(object);
            SupplyMission(object.generationParams, object.missionTasks);
        }
    }
    GiveRewards();
    m_Sector.m_Requirements = GenerateSectorRequirements(m_Sector, m_SectorIndex);
}

const SectorData::SObjData* SectorGenerator::ChooseStation() const {
    QList<const SectorData::SObjData*> planets;
    for (const SectorData::SObjData& object : m_Sector.m_SpaceObjectListMaster) {
        if (object.sObjType == ESpaceObjectTypes::Planet) {
            planets.append(&object);
        }
    }
    return ListExtension::PickRandom(planets);
}

/// Tries random spots nearby until one has room, and takes the roomiest seen.
void SectorGenerator::SpreadOut(SectorData::SObjData& object) const {
    // The index comes from the address, so the object must be an element of this sector's own list
    // and not a copy.
    const int index = static_cast<int>(&object - m_Sector.m_SpaceObjectListMaster.data());
    QVector3D best = object.transformPos;
    float bestDistance = HasMinDistance(m_Sector, index, best, MIN_DISTANCE).closestDistance;
    for (int attempt = 0; attempt < PLACEMENT_TRIES; ++attempt) {
        // The braces guarantee that x is drawn before y, which a function call would not. Depth
        // stays as the template has it.
        const QVector3D shift{Random::Range(-MAX_SHIFT, MAX_SHIFT), Random::Range(-MAX_SHIFT, MAX_SHIFT), 0};
        // Each shift starts from the original place, so the tries do not add up and carry the
        // object away from its spot in the graph.
        const Room room = HasMinDistance(m_Sector, index, object.transformPos + shift, MIN_DISTANCE);
        if (room.closestDistance > bestDistance) {
            best = object.transformPos + shift;
            bestDistance = room.closestDistance;
        }
        // The first spot with enough room ends the search, but the roomiest one seen is used. If
        // the object stood 6 from its nearest neighbour and the try gives 4, it stays where it
        // was.
        if (room.hasMinDistance) {
            object.transformPos = best;
            return;
        }
    }
    LOG.Info(QString("Minimum Distance position couldn't be found for %1 furthest distance: %2")
                 .arg(Database::GetSpaceObjectNameFromIndices(object.objNameIndices),
                      NumberFormat::Format(bestDistance, "0.###")));
}

SectorGenerator::Room SectorGenerator::HasMinDistance(const SectorData& sector, int skipIndex,
                                                      QVector3D position, float minDistance) {
    Room room;
    const std::vector<SectorData::SObjData>& objects = sector.m_SpaceObjectListMaster;
    for (int index = 0; index < static_cast<int>(objects.size()); ++index) {
        if (index == skipIndex) {
            continue;
        }
        const float distance = position.distanceToPoint(objects[index].transformPos);
        room.hasMinDistance = room.hasMinDistance && distance >= minDistance;
        // A negative distance means that nothing has been measured yet, so the first object is
        // taken whatever its distance.
        if (room.closestDistance < 0 || distance < room.closestDistance) {
            room.closestDistance = distance;
            room.closestObjectName = Database::GetSpaceObjectNameFromIndices(objects[index].objNameIndices);
        }
    }
    return room;
}

ESpaceObjectTypes SectorGenerator::ChooseKind(bool isLastObject) {
    // At the limit no number is drawn, so later draws for the same seed depend on how many fields
    // came before.
    if (m_AsteroidFieldCount >= m_MaximumAsteroidsAllowed) {
        return ESpaceObjectTypes::Planet;
    }
    if (Percentile() < 100 - ASTEROID_FIELD_PERCENT) {
        // A draw below 90 means a planet, except for the last object while there is no field yet:
        // that one falls through and becomes a field.
        if (m_AsteroidFieldCount > 0 || !isLastObject) {
            return ESpaceObjectTypes::Planet;
        }
        LOG.Info("Created asteroid field on last space object because we have to have at least one");
    }
    ++m_AsteroidFieldCount;
    return ESpaceObjectTypes::AsteroidField;
}

/// No mission template is used twice, until only one is left.
void SectorGenerator::GiveMission(SectorData::SObjData& planet) {
    // Removing the template is what prevents repeats. The last one stays in the list for all
    // remaining planets, and value(0) gives null when the list is empty.
    const MissionGoalTemplate* pattern = m_MissionTemplates.size() > 1
                                             ? ListExtension::RemoveRandom(m_MissionTemplates)
                                             : m_MissionTemplates.value(0);
    if (!pattern) {
        return;
    }
    const MissionTasks tasks = pattern->GenerateMissionForSectorIndex(m_SectorIndex);
    // Without a valid task the planet keeps the tasks it had from the template entry; the mission
    // template has been used up all the same.
    if (tasks.HasValidTask()) {
        planet.missionTasks = tasks;
    } else {
        LOG.Error("Mission could not be generated. No Valid Tasks    Template used: " + pattern->name);
    }
}

void SectorGenerator::GiveRewards() {
    QList<MissionRewards> pool =
        BuildRewardPool(m_Sector.GetObjectOfTypeCount(ESpaceObjectTypes::Planet), m_SectorIndex);
    for (SectorData::SObjData& object : m_Sector.m_SpaceObjectListMaster) {
        if (object.sObjType == ESpaceObjectTypes::Planet) {
            object.missionRewards = ListExtension::RemoveRandom(pool);
        }
    }
}
