/*
 * Takes a region from unexplored, through a timed exploration, to explored, and passes each step
 * on to the fog, the neighbours and the save records. Explore either starts the timer or goes
 * straight to FinishExploration, which opens the neighbours for exploration and pushes the
 * region's effect to them. A loaded region takes the shorter way through UncoverTileFromLoad,
 * which shares MarkExplored but tells no neighbours.
 */
#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/Maths.h"
#include "tutorials/Pellarin.h"
#include "tutorials/TutorialSystem.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"
#include "world/boosts/ArtifactEffects.h"
#include "world/view/PlanetView.h"

namespace {

constexpr float BEGINNER_DURATION = 4;
/// Until this many planets of the first sector are completed, exploring takes the beginner's time.
constexpr int BEGINNER_PLANETS = 3;
constexpr float CHEAP_DURATION = 5;
/// The fog has cleared after this share of the exploration.
constexpr float FOG_SHARE = 0.75f;
constexpr QVector3D FINISH_EFFECT_OFFSET(0, 0.21f, 0);

}  // namespace

// The first case that applies wins, so the artifact's 1 second also beats the beginner's 4.
float LandscapeTile::GetExplorationDuration() const {
    if (ArtifactEffects::IsActive(EArtifactEffect::InstantBuildAndExplore)) {
        return 1;
    }
    const SaveGame::SpaceMap_Data& space = PlanetSave::Space();
    if (space.m_CurrentSectorIndex == 0 &&
        space.GetCompletedPlanetCountInCurrentSector() < BEGINNER_PLANETS) {
        return BEGINNER_DURATION;
    }
    if (GameManager::FastAndCheapMode) {
        return CHEAP_DURATION;
    }
    // The formula below depends on how many regions are explored or in exploration, and that count
    // moves on while this one runs. The stored duration keeps the answer steady.
    if (m_LandscapeState == ELandscapeState::InExploration) {
        return m_StateTimerDuration;
    }
    return static_cast<float>(
               Database::GetExplorationTimeInSeconds(GameWorld::GetExploredAndInExplorationTileCount())) *
           m_World.GetExplorationTimeModifier();
}

quint32 LandscapeTile::GetExplorationCost() const {
    return m_LandscapeState == ELandscapeState::InExploration ? m_ExplorationCost
                                                              : m_World.GetExplorationPrice();
}

float LandscapeTile::GetExplorationProgress() const {
    if (m_LandscapeState == ELandscapeState::InExploration) {
        // With 5 of 20 seconds left this is 1 - 0.25 = 0.75. The clamp holds the result at 1 when
        // the timer has run below zero.
        return Clamp01(1 - m_StateTimer / m_StateTimerDuration);
    }
    return IsExplored() ? 1 : 0;
}

// An instant exploration records no price, and it neither saves nor announces this region.
void LandscapeTile::Explore(bool instant, float time, float spread) {
    if (instant) {
        FinishExploration(true, time, spread);
        return;
    }
    // Has to come before the state changes: once the region is in exploration,
    // GetExplorationCost() answers with this very field. The duration below is likewise worked out
    // before StartExploration sets the new state.
    m_ExplorationCost = GetExplorationCost();
    StartExploration(GetExplorationDuration(), spread);
    m_World.PlaySound("exploration_started");
    SaveTile();
}

void LandscapeTile::StartExploration(float duration, float spread) {
    m_LandscapeState = ELandscapeState::InExploration;
    StartTimer(duration);
    m_World.AddTileInExploration(this);
    // An exploration of 8 seconds clears its fog in 6, so the land is in view before the timer
    // ends.
    FadeFog(FOG_SHARE * duration, spread);
    for (LandscapeTile* neighbour : m_World.GetDirectNeighbors(xPos, yPos)) {
        neighbour->OnNeighbourIsBeingExplored();
    }
    UpdateTileModel();
}

void LandscapeTile::FinishExploration(bool instant, float time, float spread) {
    FadeFog(time, spread);
    MarkExplored();
    StopTimer();
    for (LandscapeTile* neighbour : m_World.GetDirectNeighbors(xPos, yPos)) {
        neighbour->OnNeighbourWasExplored();
    }
    PlanetSave::LowFrequency()->RemoveAdjoiningTile(m_TileIndex);
    PushAdjacencyEffectToNeighbours(false);

    auto* planet = PlanetSave::UltraLowFrequency();
    // std::exchange sets the flag and returns its old value, so the save and the flush run just
    // once per planet, for an instant exploration too. On other terrain the first test fails and
    // the flag stays as it is.
    if (m_TerrainType == ETerrainType::Artifact && !std::exchange(planet->m_ArtifactFound, true)) {
        planet->Save();
        KeyValueStore::Flush();
    }
    if (!instant) {
        AnnounceExploration();
    }
}

void LandscapeTile::AnnounceExploration() {
    SaveTile();
    GameWorld::SaveLowFrequencyPlanetData_NextUpdate();
    TutorialSystem::OnPlanet_ExploreTileFinished(GameManager::ActivePlanetID());
    Pellarin::SendGamePlayEvent("Region Explored");
    m_World.ShowEffect("Particles/FX_RegionExplorationFinished", GetWorldPosition() + FINISH_EFFECT_OFFSET);
    m_World.PlaySound("exploration_complete");
    if (m_TerrainType == ETerrainType::Sea) {
        m_World.OnOceanTileExplored(*this);
    } else {
        m_World.OnTileExplored(*this);
    }
}

// Neither the neighbours nor the records hear of this, since the state comes from the records in
// the first place. The fog is lifted without a timed fade.
void LandscapeTile::UncoverTileFromLoad() {
    MarkExplored();
    if (PlanetView* view = m_World.View()) {
        view->Fog().LiftFogOfWar(GetWorldPosition());
    }
}

void LandscapeTile::MarkExplored() {
    m_LandscapeState = ELandscapeState::Explored;
    m_IsAdjoining = false;
    m_World.AddExploredTile(this);
    UpdateTileModel();
}

void LandscapeTile::FadeFog(float duration, float spread) const {
    if (PlanetView* view = m_World.View()) {
        view->Fog().AddTileToFogRemovalList(GetWorldPosition(), duration, spread);
    }
}

// Changes just what is shown. CanBeExplored() does not look at this flag, so the neighbour stays
// closed until the exploration has finished.
void LandscapeTile::OnNeighbourIsBeingExplored() {
    m_IsVisibleThroughOtherMeans = true;
    UpdateTileModel();
}

void LandscapeTile::OnNeighbourWasExplored() {
    // A region can border on several explored ones; the first of them opens it, and later calls
    // change and save nothing. Regions already in exploration or explored are passed over as well.
    if (m_LandscapeState == ELandscapeState::Unexplored && !m_IsAdjoining) {
        m_IsAdjoining = true;
        UpdateTileModel();
        SaveTile();
        GameWorld::SaveLowFrequencyPlanetData_NextUpdate();
    }
}
