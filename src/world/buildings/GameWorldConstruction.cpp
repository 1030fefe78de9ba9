/*
 * Takes buildings from the offer on the build page to their demolition. The table of kinds
 * supplies the offers, and FindRefusal gives each its verdict. BuildOnSelected works out the
 * duration, lets CreateBuildingOfType make and register the object, and hands both to the tile.
 * Each building carries a number within its type; while a planet loads it may stay 0 until
 * NumberLoadedBuildings fills it in. GameManager::FastAndCheapMode loosens the refusals and cuts
 * prices and build times.
 */
#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "foundation/types/BuildingKinds.h"
#include "platform/scene/Random.h"
#include "tutorials/TutorialSystem.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"
#include "world/boosts/ArtifactEffects.h"
#include "world/boosts/BoostManagement.h"
#include "world/buildings/AllBuildings.h"

namespace {

using EReason = GameWorld::EReason;

constexpr int CHEAP_PRICE = 10;
constexpr float SHORT_BUILD_TIME = 5;
/// Until this many planets are completed, building in the first sector takes the short time.
constexpr int BEGINNER_PLANETS = 4;
constexpr QVector3D DUST_OFFSET(0, 5.5f, 0);

// Gives every building class the same signature, so that plain function pointers can stand in the
// table of Behaviours.
template <class Class>
Building* Make(GameWorld& world, EBuildingType type) {
    return new Class(world, type);
}

/// The classes that run the buildings, by the behaviour that a record names.
const std::map<EBehaviour, Building* (*)(GameWorld&, EBuildingType)>& Behaviours() {
    // A behaviour without an entry here makes CreateBuildingOfType return null, so a new building
    // class has to be added to this table.
    static const std::map<EBehaviour, Building* (*)(GameWorld&, EBuildingType)> MAKERS = {
        {EBehaviour::Housing, Make<Housing>},
        {EBehaviour::CommunityPark, Make<CommunityPark>},
        {EBehaviour::Hospital, Make<Hospital>},
        {EBehaviour::SensorArray, Make<SensorArray>},
        {EBehaviour::AtmosphericProcessor, Make<AtmosphericProcessor>},
        {EBehaviour::Storage, Make<Storage>},
        {EBehaviour::CommercialComplex, Make<CommercialComplex>},
        {EBehaviour::TradePort, Make<TradePort>},
        {EBehaviour::GalacticRevenueService, Make<GalacticRevenueService>},
        {EBehaviour::Farm, Make<Farm>},
        {EBehaviour::Mine, Make<Mine>},
        {EBehaviour::Factory, Make<Factory>},
        {EBehaviour::CrystalExtractor, Make<CrystalExtractor>},
        {EBehaviour::GasHarvester, Make<GasHarvester>},
        {EBehaviour::RoboticsCenter, Make<RoboticsCenter>},
        {EBehaviour::SalineFiltrationPlant, Make<SalineFiltrationPlant>},
    };
    return MAKERS;
}

/// The kinds that the build page offers, in its order.
const QList<const BuildingKind*>& Offered() {
    // Gathered and sorted once, on first use. The pointers refer to rows of BuildingKinds(), which
    // must stay in place as long as this list is used.
    static const QList<const BuildingKind*> OFFERED = [] {
        QList<const BuildingKind*> kinds;
        for (const auto& entry : BuildingKinds().Entries()) {
            // A build order of 0 or less keeps a kind off the page.
            if (entry.row.buildOrder > 0) {
                kinds.append(&entry.row);
            }
        }
        // The category comes first and the build order second; kinds that tie on both keep their
        // order from the table.
        std::ranges::stable_sort(
            kinds, {}, [](const BuildingKind* kind) { return std::pair(kind->category, kind->buildOrder); });
        return kinds;
    }();
    return OFFERED;
}

/// The refusal for a region that lacks what the building stands on.
EReason RefusalOfSite(ESite site) {
    switch (site) {
        case ESite::Ore: return EReason::NeedsOreInRegion;
        case ESite::Crystals: return EReason::NeedsCrystalInRegion;
        case ESite::Gas: return EReason::NeedsGasInRegion;
        case ESite::BySea: return EReason::NeedsAdjacentSea;
        // Such a building needs nothing from its region, so it leaves the switch and gets None.
        case ESite::Anywhere: break;
    }
    return EReason::None;
}

bool IsUnlocked(const BuildingKind& kind) {
    // From the second version of the tutorials on, the first planet already has some buildings built.
    const bool isTaughtFromTheStart =
        kind.taughtFromTheStart && SaveGame::saveGame->generalData->m_TutorialVersion >= 2;
    return kind.alwaysOffered || isTaughtFromTheStart || PlanetSave::Unlocks().IsBuildingUnlocked(kind.kind);
}

// The first refusal found wins: a unique building that already exists is reported before a missing
// unlock, and that before an unsuitable site.
EReason FindRefusal(const GameWorld& world, const LandscapeTile& tile, const BuildingKind& kind) {
    // A building is in the list from its creation, so one still under construction also counts as
    // taken.
    const bool isTaken = kind.unique && !world.GetBuildingsOfType(kind.kind).isEmpty();
    // This mode skips the unlock and the site. Only a unique building of the Commercial category
    // is still refused a second time.
    if (GameManager::FastAndCheapMode) {
        const bool isCommercial = kind.category == EBuildingCategory::Commercial;
        return isTaken && isCommercial ? EReason::UniqueAlreadyBuilt : EReason::None;
    }
    if (isTaken) {
        return EReason::UniqueAlreadyBuilt;
    }
    if (!IsUnlocked(kind)) {
        return EReason::NotUnlocked;
    }
    return tile.SuitsSite(kind.site) ? EReason::None : RefusalOfSite(kind.site);
}

}  // namespace

QList<GameWorld::SConstructionInformation> GameWorld::GetAvailableBuildingsForTileOfCategory(
    const LandscapeTile* tile, EBuildingCategory category, bool ignoreUnavailable) const {
    QList<SConstructionInformation> offers;
    if (!tile || !tile->CanBuildBuilding()) {
        return offers;
    }
    for (const BuildingKind* kind : Offered()) {
        // With ignoreUnavailable, only an unsuitable site takes a kind off the list. One that is
        // locked or already taken stays, with its refusal.
        const bool isListed =
            !ignoreUnavailable || GameManager::FastAndCheapMode || tile->SuitsSite(kind->site);
        if (isListed && kind->category == category) {
            const EReason refusal = FindRefusal(*this, *tile, *kind);
            offers.append({kind->kind, refusal == EReason::None, refusal});
        }
    }
    return offers;
}

QList<GameWorld::SConstructionInformation> GameWorld::GetAvailableBuildingsForSelectedTileOfType(
    EBuildingCategory category) const {
    return GetAvailableBuildingsForTileOfCategory(m_SelectedTile, category, false);
}

int GameWorld::GetBuildingPrice(EBuildingType type) const {
    // The price depends on how many of the type exist, unfinished ones included.
    return GameManager::FastAndCheapMode ? CHEAP_PRICE
                                         : Database::GetBuildingPrice(type, GetBuildingCount(type, false));
}

// The shortcuts are tried in turn: the artifact's 1 second beats the 5 seconds for beginners and
// the cheap mode, and boosts matter only when neither applies.
float GameWorld::GetBuildDuration(EBuildingType type) const {
    if (ArtifactEffects::IsActive(EArtifactEffect::InstantBuildAndExplore)) {
        return 1;
    }
    // In the sector with index 0, a player with 3 completed planets still counts as a beginner,
    // and one with 4 does not.
    const bool isBeginner = PlanetSave::Space().m_CurrentSectorIndex == 0 &&
                            PlanetSave::Player().m_CompletedPlanets < BEGINNER_PLANETS;
    if (isBeginner || GameManager::FastAndCheapMode) {
        return SHORT_BUILD_TIME;
    }
    const auto category = static_cast<int>(Database::GetBuildingCategoryOfBuilding(type));
    // The modifiers multiply: a base time of 100 seconds with factors of 0.8 and 0.5 would come to
    // 40 seconds.
    return static_cast<float>(Database::GetBuildTimeInSeconds(GetBuildingCount(type, false), type)) *
           BoostManagement::GetPercentageModifier(EModifierBoostEffect::ConstructionSpeedBuilding,
                                                  static_cast<int>(type)) *
           BoostManagement::GetPercentageModifier(EModifierBoostEffect::ConstructionSpeedCategory, category);
}

void GameWorld::BuildOnSelected(EBuildingType type) {
    if (!m_SelectedTile || !m_SelectedTile->CanBuildBuilding()) {
        return;
    }
    // Taken first: the duration must not count the new building.
    const float duration = GetBuildDuration(type);
    Building* building = CreateBuildingOfType(type);
    if (!building) {
        WORLD_LOG.Error("[ERROR] GameWorld couldn't add a component for building type " + EnumName(type));
        return;
    }
    ShakeCamera(EShake::ShortLight);
    ShowEffect("Particles/FX_ConstructionDust", m_SelectedTile->GetWorldPosition() + DUST_OFFSET);
    m_SelectedTile->BuildBuilding(building, duration);
    TutorialSystem::OnBuildingConstructionStarted(type);
}

// Makes the building and enters it in the list of its type, but leaves it to the caller to put it
// on a tile. A number that is taken, or is 0 or less, is replaced. On a null result nothing has
// been registered.
Building* GameWorld::CreateBuildingOfType(EBuildingType type, int number) {
    const BuildingKind* kind = BuildingKinds().Find(type);
    // An unknown type ends up at the same end iterator as an unknown behaviour, so the one test
    // below covers both.
    const auto behaviour = kind ? Behaviours().find(kind->behaviour) : Behaviours().end();
    if (behaviour == Behaviours().end()) {
        return nullptr;
    }
    Building* building = behaviour->second(*this, type);
    QList<Building*>& registry = m_Buildings[static_cast<size_t>(type)];
    if (number <= 0 || IsBuildingNumberTaken(type, number)) {
        // While a planet loads, the numbers stored with its buildings are not all known yet: a building
        // without one is numbered once they are, so that it never takes a number that a later one keeps.
        number = m_IsLoading ? 0 : LowestFreeBuildingNumber(type);
    }
    // Appended only after the number is chosen, so the search for a free one does not come across
    // the new building itself.
    registry.append(building);
    building->Acc_SetBuildingNameIndex(number);
    return building;
}

bool GameWorld::IsBuildingNumberTaken(EBuildingType type, int number) const {
    // A building is named by its number as long as it stands, so a number is never given to two at once.
    return std::ranges::count(m_Buildings[static_cast<size_t>(type)], number,
                              &Building::Acc_GetBuildingNameIndex) > 0;
}

// Fills gaps: with 1, 2 and 4 in use the result is 3. Buildings that still have 0 do not matter,
// because the search starts at 1.
int GameWorld::LowestFreeBuildingNumber(EBuildingType type) const {
    int number = 1;
    while (IsBuildingNumberTaken(type, number)) {
        ++number;
    }
    return number;
}

// Call it once all stored buildings exist. Each number is set before the next search, so with 1
// and 3 in use, two buildings without a number get 2 and 4.
void GameWorld::NumberLoadedBuildings() {
    auto* record = PlanetSave::LowFrequency();
    for (size_t type = 0; type < m_Buildings.size(); ++type) {
        for (Building* building : m_Buildings[type]) {
            if (building->Acc_GetBuildingNameIndex() > 0) {
                continue;
            }
            const int number = LowestFreeBuildingNumber(static_cast<EBuildingType>(type));
            building->Acc_SetBuildingNameIndex(number);
            // The number goes into the record at once, so that the next load keeps it.
            SaveGame::Tile_Data* tile = record && building->m_LandscapeTile
                                            ? record->GetTileData(building->m_LandscapeTile->TileIndex())
                                            : nullptr;
            // Without a record, or for a building that has no tile, the number is kept in the
            // building alone.
            if (tile) {
                tile->n = number;
            }
        }
    }
}

// The map's tiles must exist first, because the base goes on the centre one. ResetBuildingList
// deletes it separately from the other buildings.
void GameWorld::CreateMainBase() {
    m_MainBase = new MainBase(*this);
    m_MainBase->SetLandscapeTile(GetCenterTile());
}

void GameWorld::UpgradeTile(LandscapeTile* tile, int newLevel) {
    if (!tile) {
        WORLD_LOG.Warning("Cannot upgrade tile - passed null as a parameter");
        return;
    }
    if (tile->IsMaxedUpgraded()) {
        WORLD_LOG.Warning("Tile already upgraded to max level, cannot upgrade to desired level " +
                          QString::number(newLevel));
        return;
    }
    // Counted only after both checks, so a rejected call does not raise the total that
    // GetTotalBuildingsUpgradedCount reports.
    ++PlanetSave::LowFrequency()->m_BuildingsUpgraded;
    PlanetSave::LowFrequency()->Save();
    tile->UpgradeBuilding(newLevel);
    SaveHighFrequencyPlanetData_NextUpdate();
}

// Acts only on a tile that is under construction, so a finished building cannot be lost through
// it.
void GameWorld::CancelConstruction(LandscapeTile* tile) {
    if (Instance && tile && tile->GetLandscapeState() == ELandscapeState::UnderConstruction &&
        !tile->IsMainBase()) {
        tile->DestroyBuilding();
    }
}

void GameWorld::DestroyBuildingOnTile(LandscapeTile* tile) {
    if (Instance && tile && tile->GetBuilding() && !tile->IsMainBase()) {
        tile->DestroyBuilding();
        // Comes after the demolition, so that the remaining buildings are worked out without the
        // one that is gone.
        Instance->RecalculateAllProduction();
    }
}

// Makes up to 20 random attempts; one whose category has no offer for its tile builds nothing. The
// picks rely on Random::Range leaving out its upper bound, since a list's size is not a valid
// index.
void GameWorld::DEBUG_BuildOnMap() {
    constexpr int ATTEMPTS = 20;
    constexpr float BUILD_TIME = 0.1f;
    for (int attempt = 0; attempt < ATTEMPTS && !m_ExploredTiles.isEmpty(); ++attempt) {
        LandscapeTile* tile = m_ExploredTiles.at(Random::Range(0, static_cast<int>(m_ExploredTiles.size())));
        const auto category =
            static_cast<EBuildingCategory>(Random::Range(1, static_cast<int>(EBuildingCategory::MAX)));
        const QList<SConstructionInformation> offers =
            GetAvailableBuildingsForTileOfCategory(tile, category, true);
        if (!offers.isEmpty()) {
            // The refusal in the offer is not looked at, so kinds that are still locked can be
            // built here too.
            const EBuildingType type =
                offers.at(Random::Range(0, static_cast<int>(offers.size()))).m_Building;
            tile->BuildBuilding(CreateBuildingOfType(type), BUILD_TIME);
        }
    }
}
