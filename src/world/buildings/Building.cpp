/*
 * Carries a building from construction through upgrades to demolition, and looks after its
 * workers, its status and its saved record. SetConstruction(false) and SetUpgradeLevel both derive
 * the worker capacity anew before they call the hooks of the derived class. Changes that affect
 * output or status raise flags, which the tick consumes later. An upgrade is paid for and saved
 * first, while the level itself changes at the end of a timed sequence. After LoadBuildingData the
 * links are still tile indices, and ConnectSupplyPorts has to turn them into pointers.
 */
#include "world/buildings/Building.h"

#include "foundation/Database.h"
#include "foundation/types/BuildingKinds.h"
#include "platform/scene/Maths.h"
#include "ui/ScreenSystem.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"
#include "world/boosts/BoostManagement.h"
#include "world/buildings/BuildingTrouble.h"

namespace {

struct UpgradeShow {
    const char* effect;
    GameWorld::EShake shake;
};

/// For the levels 2 to 4.
constexpr std::array<UpgradeShow, 3> UPGRADE_SHOWS{{
    {"Particles/FX_BuildingUpgrade_Superior", GameWorld::EShake::LongLight},
    {"Particles/FX_BuildingUpgrade_Rare", GameWorld::EShake::LongMedium},
    {"Particles/FX_BuildingUpgrade_Epic", GameWorld::EShake::LongHard},
}};

constexpr float UPGRADE_EFFECT_DELAY = 0.5f;
constexpr float UPGRADE_SHAKE_DELAY = 0.4f;
constexpr float UPGRADE_MODEL_DELAY = 0.15f;

/// It ends with the building, which owns it.
Task UpgradeBuildingToNextLevel(const GameWorld* world, Building* building, int level) {
    // Level 2 takes entry 0 and level 4 entry 2; at() throws for a level outside 2 to 4.
    const UpgradeShow& show = UPGRADE_SHOWS.at(level - 2);
    co_await Seconds(UPGRADE_EFFECT_DELAY);
    world->ShowEffect(show.effect, building->m_LandscapeTile->GetWorldPosition());
    world->PlaySound("building_finished");
    co_await Seconds(UPGRADE_SHAKE_DELAY);
    // The shake and the text need a world that is on view; the level change below happens either
    // way.
    if (world->View()) {
        GameWorld::ShakeCamera(show.shake);
        ScreenSystem::ShowBuildingUpgradeText(level);
    }
    co_await Seconds(UPGRADE_MODEL_DELAY);
    // Only now, 0.5 + 0.4 + 0.15 = 1.05 seconds after the start, do capacity and output follow the
    // new level.
    building->SetUpgradeLevel(level);
    building->m_LandscapeTile->OnUpgradeBuildingComplete();
}

}  // namespace

Building::Building(GameWorld& world, EBuildingType type, EResourceType product)
    : QObject(&world),
      m_World(world),
      m_Product(product),
      m_BuildingType(type),
      m_Behaviour(Kind().behaviour) {}

const BuildingKind& Building::Kind() const {
    // Static, because the method returns a reference that must outlive the call when the type has
    // no record.
    static const BuildingKind NONE;
    return BuildingKinds().Get(m_BuildingType, NONE);
}

void Building::UpdateView() {
    if (m_LandscapeTile) {
        m_LandscapeTile->UpdateTileModel();
    }
}

quint32 Building::GetNumberOfBuildingsOfSameTypeAdjacentToThisOne() const {
    if (m_UnderConstruction) {
        return 0;
    }
    return std::ranges::count_if(m_World.GetDirectNeighbors(m_LandscapeTile->xPos, m_LandscapeTile->yPos),
                                 [this](const LandscapeTile* neighbour) {
                                     return neighbour->HasBuilding() &&
                                            neighbour->GetBuildingType() == m_BuildingType;
                                 });
}

void Building::SetConstruction(bool state) {
    m_UnderConstruction = state;
    if (!state) {
        // The capacity comes first, so that the hook already finds the places of the finished
        // building.
        UpdateWorkerCapacity();
        OnConstructionFinished();
    }
}

void Building::OnConstructionFinished() {
    m_DetermineErrorStatus = true;
    m_RecalculateProduction = true;
    m_World.ShowEffect("Particles/FX_BuildingFinished", m_LandscapeTile->GetWorldPosition());
    m_World.PlaySound("building_finished");
    // A producer's tick ignores receivers under construction, so the suppliers may be able to
    // deliver from now on.
    for (Building* supplier : GetSuppliers()) {
        supplier->ReEvaluateProduction();
    }
}

// The unlock value needs only to reach the present level: at level 2, a value of 2 opens level 3.
bool Building::IsNextUpgradeUnlocked() const {
    return !IsMaxedUpgraded() &&
           PlanetSave::Unlocks().GetBuildingUpgradeability(m_BuildingType) >= m_UpgradeLevel;
}

void Building::UpgradeBuilding(int newLevel) {
    newLevel = std::min(newLevel, GetMaxUpgradeLevel());
    // Compares with the paid level, not the active one, so a second request for the same level
    // during the sequence does not start it again.
    if (newLevel <= m_PaidUpgradeLevel) {
        return;
    }
    m_PaidUpgradeLevel = newLevel;
    // Saved before the sequence starts: the record holds the paid level, so loading in the middle
    // of the sequence still yields the upgrade.
    SaveBuildingData(m_LandscapeTile->TileIndex());
    Tasks::Run(UpgradeBuildingToNextLevel(&m_World, this, newLevel), this);
}

void Building::SetUpgradeLevel(int level) {
    if (level == m_UpgradeLevel) {
        return;
    }
    m_UpgradeLevel = level;
    // Keeps the paid level from falling behind when the level is set directly, as in loading;
    // otherwise the next save would write the lower one.
    m_PaidUpgradeLevel = std::max(m_PaidUpgradeLevel, level);
    UpdateWorkerCapacity();
    OnUpgraded();
    m_RecalculateProduction = true;
    UpdateView();
}

void Building::TearDownBuilding() {
    // The records hold copies of the links, so every supplier hands its own over again.
    while (!m_Suppliers.isEmpty()) {
        // RemoveOutgoingPort also takes the supplier out of this building's own list. That is what
        // ends the loop, and why it picks the last entry afresh instead of iterating.
        Building* supplier = m_Suppliers.last();
        supplier->RemoveOutgoingPort(this);
        supplier->SaveBuildingData(supplier->m_LandscapeTile->TileIndex());
    }
    while (!m_Receivers.isEmpty()) {
        RemoveOutgoingPort(m_Receivers.first());
    }
    PlanetSave::HighFrequency()->RemoveBuildingData(m_LandscapeTile->TileIndex());
    GameWorld::SaveHighFrequencyPlanetData_NextUpdate();
    if (m_UnderConstruction) {
        return;
    }
    // The count is zeroed before the world gets the workers, so OnTearDownBuilding sees an empty
    // building. A building still under construction has returned above and skips both steps.
    m_World.MakeColonistsUnemployed(std::exchange(m_WorkerCount, 0));
    OnTearDownBuilding();
}

void Building::UpdateWorkerCapacity() {
    // The modifier is a number of places saved, hence the subtraction: 10 places with a modifier
    // of 2 leave 8, and the result never drops below 0.
    const float saved = BoostManagement::GetFlatModifier(EModifierBoostEffect::BuildingWorkerCapacity,
                                                         static_cast<int>(m_BuildingType));
    m_WorkerCapacity =
        std::max(0, Database::GetWorkerCapacity(m_BuildingType, m_UpgradeLevel) - RoundToInt(saved));
    m_WorkerTargetCount = RoundToInt(m_WorkerTarget * static_cast<float>(m_WorkerCapacity));
    // Setting the same target again sends the surplus away. If the capacity falls from 10 to 8
    // with 10 workers and a target of 1, two of them leave.
    if (m_WorkerCount > m_WorkerCapacity) {
        SetWorkerTarget(m_WorkerTarget);
    }
}

void Building::SetWorkerTarget(float target) {
    m_WorkerTarget = Clamp01(target);
    m_WorkerTargetCount = RoundToInt(m_WorkerTarget * static_cast<float>(m_WorkerCapacity));
    m_DetermineErrorStatus = true;
    // Only a surplus is handled here; a higher target merely makes IsLookingForWorkers true. Both
    // calls are needed, since one lowers this building's count and the other returns the colonists
    // to the world.
    if (const int excess = m_WorkerCount - m_WorkerTargetCount; excess > 0) {
        RemoveWorkers(excess);
        m_World.MakeColonistsUnemployed(excess);
    }
}

const Boost* Building::GetBuildingBoost() const {
    return m_World.GetBuildingBoost(m_BuildingType);
}

void Building::CancelBuildingBoost() {
    m_World.CancelBoost(m_BuildingType);
}

void Building::TileModifierEffectsChanged() {
    m_RecalculateProduction = true;
    OnTileModifierEffectsChanged();
}

void Building::UpdateErrorState() {
    // A standing error is checked at every call, so it can clear without anyone raising the flag;
    // a building without one waits for the flag.
    if (m_DetermineErrorStatus || m_ErrorStatus != BuildingErrorStatus::NoError) {
        CheckForErrors();
    }
}

void Building::ShowChangedTrouble() {
    if (BuildingTrouble trouble = BuildingTrouble::Of(*this); trouble.name != m_ShownTrouble) {
        m_ShownTrouble = std::move(trouble.name);
        UpdateView();
    }
}

void Building::CheckForErrors() {
    m_DetermineErrorStatus = false;
    SetStatusIndicator(FindError());
}

// The first match wins, so the order sets the priority: a building switched off by a target of 0
// reports that even if it also lacks a product or a link.
BuildingErrorStatus Building::FindError() const {
    if (m_UnderConstruction) {
        return BuildingErrorStatus::NoError;
    }
    if (m_WorkerCapacity > 0 && m_WorkerTarget == 0) {
        return BuildingErrorStatus::BuildingDisabled;
    }
    if (m_Product == EResourceType::None && RequiresValidProduct()) {
        return BuildingErrorStatus::NoProductSelected;
    }
    if (std::ranges::any_of(Kind().supplies, [](EBuildingType receiver) {
            return ::IsRunBy(receiver, EBehaviour::Storage);
        })) {
        if (m_Receivers.isEmpty()) {
            return BuildingErrorStatus::NotConnectedOutgoing;
        }
        // Unfinished and full receivers count as valid here, so only a link whose product doesn't
        // fit raises this error.
        if (!HasValidReceivers(true, true)) {
            return BuildingErrorStatus::NoValidReceivers;
        }
    }
    return FindOwnError();
}

void Building::SetStatusIndicator(BuildingErrorStatus status) {
    if (std::exchange(m_ErrorStatus, status) != status) {
        UpdateView();
    }
}

void Building::SaveBuildingData(int tileIndex) {
    Building_Data data;
    data.UpgradeLevel = m_PaidUpgradeLevel;
    for (const Building* receiver : GetReceivers()) {
        data.OutgoingTiles.append(receiver->m_LandscapeTile->TileIndex());
    }
    // Without places for workers, both fields keep the defaults of Building_Data.
    if (m_WorkerCapacity > 0) {
        data.ContentCount = m_WorkerCount;
        data.WorkerTarget = m_WorkerTarget;
    }
    OnBuildingSave(data);
    PlanetSave::HighFrequency()->SaveBuildingData(data, tileIndex, m_BuildingType);
}

void Building::LoadBuildingData(int tileIndex) {
    Building_Data data;
    PlanetSave::HighFrequency()->GetBuildingData(tileIndex, data, m_BuildingType);
    // The order matters: finishing construction and setting the level fix the capacity, against
    // which the worker count is then clamped. The count comes after the target, so that restoring
    // it makes nobody unemployed.
    SetConstruction(false);
    SetUpgradeLevel(std::clamp(data.UpgradeLevel, 1, GetMaxUpgradeLevel()));
    if (m_WorkerCapacity > 0) {
        SetWorkerTarget(data.WorkerTarget);
        m_WorkerCount = std::clamp(data.ContentCount, 0, m_WorkerCapacity);
    }
    // Don't call SaveBuildingData before ConnectSupplyPorts has run: it writes the links from
    // m_Receivers, which these indices have not reached yet.
    m_OutgoingPorts = data.OutgoingTiles;
    OnLoad(data);
}
