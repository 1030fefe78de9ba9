/*
 * Carries one region of the planet through its states: unexplored, in exploration, explored, and
 * under construction until it is explored land with a building. One timer serves exploration,
 * construction and the wait of a trade port; it runs while the region is subscribed to the world's
 * updates, and the state decides what happens when it ends. Changes that matter later are written
 * by SaveTile, which holds back until the world has finished loading. Loading rebuilds the region
 * from its record through the same helpers.
 */
#include "world/regions/LandscapeTile.h"

#include "tutorials/Pellarin.h"
#include "tutorials/TutorialSystem.h"
#include "ui/ScreenSystem.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"
#include "world/buildings/MainBase.h"
#include "world/regions/HexGrid.h"
#include "world/view/PlanetView.h"

// The region is a child object of the world. Its index is fixed here and serves as the key of its
// saved record.
LandscapeTile::LandscapeTile(GameWorld& world, int x, int y)
    : QObject(&world), xPos(x), yPos(y), m_TileIndex(world.GetIndexFromXY(x, y)), m_World(world) {}

QVector3D LandscapeTile::GetWorldPosition() const {
    return HexGrid::WorldPosition(xPos, yPos);
}

void LandscapeTile::SetTerrainType(ETerrainType type) {
    m_TerrainType = type;
    // Puts the deposit through the sea check again, so that a region turned into sea loses it.
    SetTerrainResource(m_TerrainResource);
}

// On sea the deposit is dropped, not hidden: turning the region back into land does not restore
// it.
void LandscapeTile::SetTerrainResource(EResourceType resource) {
    m_TerrainResource = m_TerrainType == ETerrainType::Sea ? EResourceType::None : resource;
    UpdateTileModel();
}

bool LandscapeTile::IsOnMapBorder() const {
    return xPos == 0 || yPos == 0 || xPos == m_World.m_MapSizeX - 1 || yPos == m_World.m_MapSizeY - 1;
}

// The sea can be seen before it is explored, so all sea next to a region is visible sea.
bool LandscapeTile::IsTileAdjacentToOcean() const {
    return std::ranges::any_of(m_World.GetDirectNeighbors(xPos, yPos), [](const LandscapeTile* neighbour) {
        return neighbour->m_TerrainType == ETerrainType::Sea;
    });
}

EBuildingType LandscapeTile::GetBuildingType() const {
    return m_Building ? m_Building->GetBuildingType() : EBuildingType::None;
}

// A deposit is no obstacle here; whether a building suits it is asked by the overload with a type.
// A region under construction is refused because it already has its building.
bool LandscapeTile::CanBuildBuilding() const {
    return IsExplored() && !m_Building && m_TerrainType == ETerrainType::Normal;
}

// A type without an entry among the building kinds is refused.
bool LandscapeTile::CanBuildBuilding(EBuildingType type) const {
    const BuildingKind* kind = BuildingKinds().Find(type);
    return CanBuildBuilding() && kind && SuitsSite(kind->site);
}

// A building that suits anywhere may also stand on a deposit, which is then built over.
bool LandscapeTile::SuitsSite(ESite site) const {
    switch (site) {
        case ESite::Ore: return m_TerrainResource == EResourceType::Ore;
        case ESite::Crystals: return m_TerrainResource == EResourceType::Crystals;
        case ESite::Gas: return m_TerrainResource == EResourceType::Gas;
        case ESite::BySea: return IsTileAdjacentToOcean();
        case ESite::Anywhere: break;
    }
    return true;
}

int LandscapeTile::GetUpgradeLevel() const {
    return m_Building ? m_Building->GetUpgradeLevel() : 0;
}

// Also true without a building, which lets UpgradeBuilding make do with this one test before it
// uses m_Building.
bool LandscapeTile::IsMaxedUpgraded() const {
    return !m_Building || m_Building->IsMaxedUpgraded();
}

int LandscapeTile::SupportedOutgoingConnections() const {
    return m_Building ? m_Building->SupportedOutgoingConnections() : 0;
}

int LandscapeTile::SupportedIncomingConnections() const {
    return m_Building ? m_Building->SupportedIncomingConnections() : 0;
}

// Links region and building both ways, but neither sets a state nor saves; that is left to the
// callers.
void LandscapeTile::PlaceBuilding(Building* building) {
    m_Building = building;
    building->SetLandscapeTile(this);
    UpdateTileModel();
}

// Ends the hold of ForceEmptyTile, then reports the base as finished without any construction
// time.
void LandscapeTile::MakeMainBase(Building* building) {
    m_ForceEmptyTile = false;
    PlaceBuilding(building);
    m_World.BuildingConstructionFinished(*this);
}

void LandscapeTile::BuildBuilding(Building* building, float duration) {
    PlaceBuilding(building);
    m_LandscapeState = ELandscapeState::UnderConstruction;
    StartTimer(duration);
    m_World.PlaySound("building_construction_01");
    // Saved last, so that the record gets the building, the state and the running timer together.
    SaveTile();
}

void LandscapeTile::FinishBuilding() {
    // Before the building hears of it: a new trade port may start its wait on the same timer.
    StopTimer();
    m_LandscapeState = ELandscapeState::Explored;
    m_Building->SetConstruction(false);
    PushAdjacencyEffectToNeighbours(false);
    UpdateTileModel();
    SaveTile();
    GameWorld::SaveLowFrequencyPlanetData_NextUpdate();
    // Read before the world hears of it, so that the tutorial and the event name the building that
    // was finished.
    const EBuildingType type = GetBuildingType();
    m_World.BuildingConstructionFinished(*this);
    TutorialSystem::OnBuildingConstructed(type);
    Pellarin::SendGamePlayEvent("Building Constructed", EnumName(type));
}

void LandscapeTile::DestroyBuilding() {
    if (!m_Building) {
        return;
    }
    // Torn down while it still belongs to the region. The exchange then clears m_Building before
    // the world removes the building, so a look at this region during the removal finds none.
    m_Building->TearDownBuilding();
    m_World.RemoveBuilding(std::exchange(m_Building, nullptr));
    m_LandscapeState = ELandscapeState::Explored;
    // The building may have been under construction, or a trade port in its wait.
    StopTimer();
    PushAdjacencyEffectToNeighbours(false);
    UpdateTileModel();
    SaveTile();
    GameWorld::SaveLowFrequencyPlanetData_NextUpdate();

    ScreenSystem::ShowBottomMenu(false);
    m_World.PlaySound("building_destruction");
    m_World.ShowEffect("Particles/FX_BuildingDestruction", GetWorldPosition());
    m_World.DeselectTile(true);
}

void LandscapeTile::UpgradeBuilding(int newLevel) {
    if (!IsMaxedUpgraded()) {
        m_Building->UpgradeBuilding(newLevel);
    }
}

void LandscapeTile::OnUpgradeBuildingComplete() {
    PushAdjacencyEffectToNeighbours(false);
    SaveTile();
    Pellarin::SendGamePlayEvent("Building Upgraded", EnumName(GetBuildingType()));
}

bool LandscapeTile::IsInProgress() const {
    return m_LandscapeState == ELandscapeState::InExploration ||
           m_LandscapeState == ELandscapeState::UnderConstruction;
}

// A trade port waits while its region is in the Explored state, so the state alone does not tell.
bool LandscapeTile::HasTimer() const {
    return IsInProgress() || IsRunBy(GetBuildingType(), EBehaviour::TradePort);
}

float LandscapeTile::GetRemainingTimer() const {
    return HasTimer() ? m_StateTimer : 0;
}

// StopTimer leaves the duration as it was, so without the test a region at rest would show an old
// one.
float LandscapeTile::GetDuration() const {
    return HasTimer() ? m_StateTimerDuration : 0;
}

void LandscapeTile::StartTimer(float duration) {
    m_StateTimer = duration;
    m_StateTimerDuration = duration;
    m_World.SubscribeToUpdate(this, true);
}

void LandscapeTile::StopTimer() {
    m_StateTimer = 0;
    m_World.SubscribeToUpdate(this, false);
}

void LandscapeTile::UpdateTileTimers(float deltaTime) {
    // Zero still counts as running: half a second less a tick of 0.5 ends only with the next tick.
    if ((m_StateTimer -= deltaTime) >= 0) {
        return;
    }
    if (m_LandscapeState == ELandscapeState::UnderConstruction) {
        FinishBuilding();
    } else if (m_LandscapeState == ELandscapeState::InExploration) {
        FinishExploration(false);
    } else {
        // A trade port's wait ends here: its region has no state to leave, so only the timer
        // stops.
        StopTimer();
    }
}

// Leaves up to one second instead of finishing here, so that the end comes through
// UpdateTileTimers like any other. A timer at 0.4 is not lengthened. The wait of a trade port
// cannot be cut short this way, as it is not a state in progress.
void LandscapeTile::InstaCompleteCurrentTimer() {
    if (IsInProgress()) {
        m_StateTimer = std::min(m_StateTimer, 1.0f);
        m_World.ShowEffect("Particles/FX_InstaComplete", GetWorldPosition());
        m_World.PlaySound("boost_activated");
    }
}

void LandscapeTile::StartTradePortTimer(float duration) {
    StartTimer(duration);
    SaveTile();
}

void LandscapeTile::StopTradePortTimer() {
    StopTimer();
    SaveTile();
}

void LandscapeTile::SaveTile() {
    auto* record = PlanetSave::LowFrequency();
    if (!m_World.FinishedLoading() || !record) {
        return;
    }
    // An unexplored region gets no record of its own, and LoadTile takes the lack of one as the
    // sign of that state. Only the fact that it adjoins is noted.
    if (m_LandscapeState == ELandscapeState::Unexplored) {
        if (m_IsAdjoining) {
            record->AddUnexploredAdjoiningTile(m_TileIndex);
        }
        return;
    }
    // The record tells an exploration by its cost, so a free one must not be written as 0.
    const int cost = std::max(1, static_cast<int>(m_ExplorationCost));
    record->AddOrUpdateTileData(m_TileIndex, m_StateTimer, m_StateTimerDuration, GetBuildingType(),
                                m_LandscapeState, cost,
                                m_Building ? m_Building->Acc_GetBuildingNameIndex() : 0);
    if (m_Building) {
        m_Building->SaveBuildingData(m_TileIndex);
    }
}

// Writes just the timer and the building's own data; state and building type are left to SaveTile.
void LandscapeTile::QuickSaveOnFocusLost() {
    if (HasTimer()) {
        PlanetSave::LowFrequency()->UpdateTileTimer(m_TileIndex, m_StateTimer);
    }
    if (m_Building) {
        m_Building->SaveBuildingData(m_TileIndex);
    }
}

void LandscapeTile::LoadTile(ETerrainType terrain, EResourceType resource) {
    // Set directly, because SetTerrainType would first put the old deposit through. The next call
    // does the sea check and marks the view once.
    m_TerrainType = terrain;
    SetTerrainResource(resource);
    auto* planet = PlanetSave::LowFrequency();
    const SaveGame::Tile_Data* record = planet->GetTileData(m_TileIndex);
    // Asked before the record, because the base is not made from one: the world already holds it.
    if (this == m_World.GetCenterTile()) {
        UncoverTileFromLoad();
        MakeMainBase(m_World.m_MainBase);
        m_Building->LoadBuildingData(m_TileIndex);
    } else if (!record) {
        m_IsAdjoining = planet->IsUnexploredTileAdjoining(m_TileIndex);
    } else if (record->GetLandscapeState() == ELandscapeState::InExploration) {
        m_ExplorationCost = record->GetExplorationCost();
        // Starts again with the time that was left, so the full duration has to be put back
        // afterwards.
        StartExploration(record->GetTimer(), 0);
        m_StateTimerDuration = std::max(record->GetDuration(), m_StateTimer);
    } else {
        // Has to come before LoadBuilding, which places nothing on a region that is not explored.
        UncoverTileFromLoad();
        LoadBuilding(*record);
    }
}

void LandscapeTile::LoadBuilding(const SaveGame::Tile_Data& record) {
    Building* building =
        CanBuildBuilding() ? m_World.CreateBuildingOfType(record.GetBuildingType(), record.n) : nullptr;
    if (!building) {
        return;
    }
    PlaceBuilding(building);
    if (record.GetLandscapeState() == ELandscapeState::UnderConstruction) {
        // Not reported as finished yet: FinishBuilding does that when the timer ends.
        m_LandscapeState = ELandscapeState::UnderConstruction;
    } else {
        building->LoadBuildingData(m_TileIndex);
        m_World.BuildingConstructionFinished(*this);
    }
    if (HasTimer()) {
        // A timer saved below zero is raised to 0 and so ends with the first tick.
        StartTimer(std::max(0.0f, record.GetTimer()));
        // StartTimer has taken the time left for the whole. With 20 of 60 seconds left the
        // duration goes back to 60, and it is never set below the time left.
        m_StateTimerDuration = std::max(record.GetDuration(), m_StateTimer);
    }
}

void LandscapeTile::UpdateTileModel() {
    // A region already marked is not marked again, however many changes come together. Without a
    // view there is nothing to mark.
    if (!m_ViewIsStale && m_World.View()) {
        m_World.View()->MarkStale(*this);
    }
}

void LandscapeTile::ForceEmptyTile() {
    // Stays set until MakeMainBase clears it.
    m_ForceEmptyTile = true;
    UpdateTileModel();
}

void LandscapeTile::ActivateArtifact() {
    UpdateTileModel();
}

void LandscapeTile::OnSelected(bool selected) {
    m_Selected = selected;
    UpdateTileModel();
}

// Null when the world runs without a view, so callers must check.
SceneObject* LandscapeTile::GetPivotAttachPoint() const {
    return m_World.View() ? m_World.View()->GetPivot(*this) : nullptr;
}
