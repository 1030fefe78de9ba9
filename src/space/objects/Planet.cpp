/*
 * Builds a planet from its sector record: it copies the generation parameters and the mission,
 * puts up the model that fits the climate, and fills in tasks or rewards that the record lacks.
 * The base class calls in here during loading, after the name is set and before it attaches reader
 * elements to the model, so the model must exist on return.
 */
#include "space/objects/Planet.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Tween.h"
#include "progression/missions/MissionGoalGenerator.h"
#include "space/SpaceSupport.h"
#include "ui/ListExtension.h"

using namespace space;

namespace {

constexpr int SHORTEST_DAY = 80;
constexpr int LONGEST_DAY = 119;
constexpr RewardData FALLBACK_REWARD{EMissionRewardType::CashContainer, 2};

const std::map<EPlanetClimate, QString> BIOME_WORDS{{EPlanetClimate::Tropical, "@G_BiomeJungle"},
                                                    {EPlanetClimate::Desert, "@G_BiomeDesert"},
                                                    {EPlanetClimate::Ice, "@G_BiomeIce"}};

void StartSpinning(TweenRotation& spin) {
    // Random start angles and lengths keep the planets from turning in step; a full 360 degrees
    // ends where it began, so the turn can repeat without a jump.
    spin.from = QVector3D(0, static_cast<float>(Random::Range(0, 360)), 0);
    spin.to = spin.from + QVector3D(0, 360, 0);
    spin.duration = static_cast<float>(Random::Range(SHORTEST_DAY, LONGEST_DAY + 1));
}

}  // namespace

void Planet::OnLoadFromSObjData(const SectorData::SObjData& data) {
    m_GenerationParams = data.generationParams;
    m_MissionTasks = data.missionTasks;
    m_MissionRewards = data.missionRewards;
    SwitchPlanetType(Climate());
    // Either mark is enough to tell a camera helper record, which gets no mission made for it.
    if (data.objNameIndices != SectorData::CAMERA_HELPER_NAME && data.objName != SectorData::CAMERA_HELPER) {
        EnsureMission();
    }
}

void Planet::SwitchPlanetType(EPlanetClimate climate) {
    // The check relies on Tropical being the first and Volcano the last real climate in the enum.
    if (climate < EPlanetClimate::Tropical || climate > EPlanetClimate::Volcano) {
        LOG.Warning("Climate type of planet it None! Defaulting to Tropical Jungle planet!");
        climate = EPlanetClimate::Tropical;
    }
    // The corrected value is stored, so Climate() agrees with the model on show.
    m_GenerationParams.m_Climate = climate;
    // The model's path is built from the enum's name, so renaming a climate means renaming its
    // model too.
    m_SpaceObjModelRef =
        Scene::Instantiate("SpaceMap/SpaceObjects/Planets/" + EnumName(climate) + "_Planet", Object());

    auto* spin = m_SpaceObjModelRef->GetComponentInChildren<TweenRotation>();
    StartSpinning(*spin);
    // The number in its name picks the continents, so that a planet always looks the same.
    spin->GetComponent<MeshRenderer>()->shaderData.setX(static_cast<float>(GetSpaceObjectNameIndices().z));
}

void Planet::EnsureMission() {
    if (!m_MissionTasks.HasValidTask()) {
        LOG.Error("[MISSION] No mission found. Generating one. Planet: " + GetSpaceObjectName());
        if (const auto* pattern =
                ListExtension::PickRandom(MissionGoalGenerator::GetAllAvailableMissionTemplates())) {
            // The sector index of the saved map goes into the generated mission. If no template
            // was picked, the tasks stay as loaded.
            m_MissionTasks = pattern->GenerateMissionForSectorIndex(MapRecord().m_CurrentSectorIndex);
        }
    }
    if (m_MissionRewards.GetRewardsCount() == 0) {
        LOG.Error("[MISSION] No rewards for mission. Generating some. Planet: " + GetSpaceObjectName());
        m_MissionRewards = {FALLBACK_REWARD, {}};
    }
}

QString Planet::GetSpokenDescription() const {
    // A climate without an entry in the table is read out without a biome word.
    const QString biome = BIOME_WORDS.contains(Climate()) ? Text(BIOME_WORDS.at(Climate())) : QString();
    // Completion is tested first, so a completed planet that still has an active save is read as
    // colonized.
    const char* state = IsCompleted()      ? "@S_Colonized"
                        : IsActivePlanet() ? "@A_ActiveColony"
                                           : "@S_NotColonized";
    return biome + " " + GetSpaceObjectName() + ", " + Text(state);
}
