/*
 * Brings the state of the running planet into its save records and builds the planet up again from
 * them. Small changes just flag a record, and WriteFlaggedRecords saves it later; the full save
 * and the quick save go through all regions and the counters. Loading runs from StartLoading,
 * which checks the landscape, through LoadGameWorld, which fills the regions in batches over
 * several frames, to FinishLoading, which starts the ticking. m_IsLoading keeps a half-loaded
 * planet out of both saves, and m_NeedToCatchup protects the time stamp until the absence has been
 * replayed.
 */
#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "foundation/TimeCheatPrevention.h"
#include "foundation/save/SaveKeys.h"
#include "planet_ui/GameWorldScreen.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/Random.h"
#include "platform/text/Localization.h"
#include "platform/text/NumberFormat.h"
#include "progression/missions/MissionGoals.h"
#include "space/sector/SectorData.h"
#include "tutorials/Pellarin.h"
#include "ui/ScreenSystem.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"
#include "world/save/LandscapeText.h"
#include "world/view/PlanetView.h"

namespace {

constexpr int SMALLEST_MAP = 3;
constexpr int LARGEST_MAP = 100;
/// The regions load in this many batches, one a frame.
constexpr int LOADING_BATCHES = 14;

// Shares of the loading bar; the catch-up fills the rest.
constexpr float PREPARATION_PROGRESS = 0.08f;
constexpr float REGIONS_PROGRESS = 0.5f;
constexpr float LINKS_PROGRESS = 0.05f;

// digitValue() gives -1 for a character that is not a digit. Invalid is refused although it is a
// member of the enum.
bool IsTerrainDigit(QChar digit) {
    const std::optional<ETerrainType> terrain = EnumFromNumber<ETerrainType>(digit.digitValue());
    return terrain && *terrain != ETerrainType::Invalid;
}

/// Empty for a record that does not describe a whole map.
QString ReadLandscape(const SaveGame::PlanetData_UltraLowFrequency& planet) {
    // The smaller side is held against the lower limit and the larger against the upper, which
    // covers both sides with two tests.
    const auto [shortSide, longSide] = std::minmax(planet.m_MapSizeX, planet.m_MapSizeY);
    if (shortSide < SMALLEST_MAP || longSide > LARGEST_MAP) {
        return {};
    }
    // At most 100 * 100 = 10000 after the check above, so a damaged record cannot ask for a huge
    // text.
    const int regionCount = shortSide * longSide;
    const QString landscape =
        LandscapeText::Expand(planet.m_CompressedLandscape, regionCount).left(regionCount);
    // A text that is too long has been cut to the map's size and passes; one that is too short, or
    // holds a single bad digit, rejects the whole landscape.
    return landscape.size() == regionCount && std::ranges::all_of(landscape, IsTerrainDigit) ? landscape
                                                                                             : QString();
}

/// A region that is on several of the lists gets one of them by lot.
EResourceType ReadResource(const SaveGame::PlanetData_UltraLowFrequency& planet, int index) {
    EResourceType found = EResourceType::None;
    for (const auto& [resource, regions] : {std::pair(EResourceType::Ore, &planet.m_Ore),
                                            {EResourceType::Gas, &planet.m_Gas},
                                            {EResourceType::Crystals, &planet.m_Crystals}}) {
        // The first list that names the region is taken without a draw. A later list replaces it
        // only when the draw gives 0, so a region on one list keeps its resource for certain.
        if (regions->contains(index) && (found == EResourceType::None || Random::Range(0, 2) == 0)) {
            found = resource;
        }
    }
    return found;
}

/// The records go with the planet, but a copy of each stays, whatever could be read of it.
void KeepCopiesOfPlanet(const QString& planetID) {
    for (const QString& key : save_keys::PlanetRecordKeys(planetID)) {
        if (KeyValueStore::HasKey(key)) {
            save_records::KeepAside(key, KeyValueStore::GetAsText(key));
        }
    }
}

}  // namespace

// Just sets a flag, so that many changes in a row cost one write. Without a world the request is
// dropped.
void GameWorld::SaveLowFrequencyPlanetData_NextUpdate() {
    if (Instance) {
        Instance->m_SaveLFPlanetData = true;
    }
}

void GameWorld::SaveHighFrequencyPlanetData_NextUpdate() {
    if (Instance) {
        Instance->m_SaveHFPlanetData = true;
    }
}

void GameWorld::WriteFlaggedRecords() {
    // The flag is cleared before the save, so a request that comes in during the save is kept for
    // the next round.
    if (std::exchange(m_SaveLFPlanetData, false)) {
        PlanetSave::LowFrequency()->Save();
    }
    if (std::exchange(m_SaveHFPlanetData, false)) {
        PlanetSave::HighFrequency()->Save();
    }
}

void GameWorld::SaveGameWorld_Full() {
    auto* planet = PlanetSave::UltraLowFrequency();
    // With no planet record there is nothing to save, and the player's record must not go on
    // naming a current planet.
    if (!planet) {
        PlanetSave::Player().m_CurrentPlanetID.clear();
        return;
    }
    // Half a planet would overwrite a whole one, or be taken for one at the next start.
    if (m_IsLoading || !m_MissionGoals || !GetCenterTile()->IsMainBase()) {
        return;
    }
    PlanetSave::Player().m_CurrentPlanetID = GameManager::ActivePlanetID();
    planet->m_MapSizeX = m_MapSizeX;
    planet->m_MapSizeY = m_MapSizeY;
    PlanetSave::LowFrequency()->PrepareSave();
    QString landscape;
    for (LandscapeTile* region : GetAllTiles()) {
        // One character for each region, which ReadLandscape turns back with digitValue(); this
        // holds while the terrain values lie between 0 and 9. The position in the text is the
        // region's index on loading, so the order of GetAllTiles() must match GetTile(index).
        landscape += QChar('0' + static_cast<int>(region->GetTerrainType()));
        region->SaveTile();
    }
    planet->m_CompressedLandscape = LandscapeText::Compress(landscape);
    m_MissionGoals->Save();
    SaveCounters();
}

void GameWorld::QuickSavePlanet() {
    if (!PlanetSave::LowFrequency()) {
        return;
    }
    // A planet that is still being created is not saved but deleted. Both tasks are stopped first,
    // so that neither goes on building a planet whose records are gone.
    if (IsCreatingPlanet()) {
        NewMapBuildingHandle.Stop();
        LandingSequenceHandle.Stop();
        GameManager::DeletePlanetSaveGameSecurely(GameManager::ActivePlanetID());
        return;
    }
    // While loading, the regions are not all filled yet, and writing them would replace good
    // records with empty ones.
    if (m_IsLoading || m_GeneratedMap.isEmpty()) {
        return;
    }
    for (LandscapeTile* region : GetAllTiles()) {
        region->QuickSaveOnFocusLost();
    }
    // Fills fields in both records, so it has to run before the two saves below.
    SaveCounters();
    PlanetSave::HighFrequency()->Save();
    PlanetSave::LowFrequency()->Save();
}

void GameWorld::SaveCounters() {
    if (!m_MissionGoals) {
        SAVE_LOG.Error(
            QString(
                "Mission Goals are NULL. This should not ever happen. Creating random mission goals to avoid "
                "failure. Sector: %1 Completed planets: %2")
                .arg(PlanetSave::Space().m_CurrentSectorIndex + 1)
                .arg(PlanetSave::Player().m_CompletedPlanets));
        // The progress written further down reads through this pointer, so it must not stay null.
        m_MissionGoals = std::make_unique<MissionGoals>(MissionGoals::CreateMissionGoals({}, {}, false));
    }
    SaveBoosts(false);
    SaveGame::PlanetData_LowFrequency& record = *PlanetSave::LowFrequency();
    record.m_CommercialCenterTaskIndex = m_CommercialCenterActiveTaskIndex;
    record.m_CommercialCenterRemainingDuration =
        SaveGame::FromFloat(static_cast<float>(m_CommercialCenterActiveTaskRemainingDuration));
    record.m_Colonists = static_cast<int>(m_CurrentColonistCount);
    record.m_Buildings = GetTotalBuildingCount();
    record.m_MissionProgress = SaveGame::FromFloat(m_MissionGoals->GetProgressOverallAsFloat());
    // An expired timer may stand below zero; it is stored as 0.
    PlanetSave::HighFrequency()->tR = SaveGame::FromFloat(std::max(0.0f, m_OrbTimer));
    // Until an absence has been replayed, the stamp must keep saying where it began.
    if (!m_NeedToCatchup) {
        record.m_LastSaveTimeStamp = TimeCheatPrevention::GetTimeStamp();
    }
}

void GameWorld::LoadCounters() {
    const SaveGame::PlanetData_LowFrequency& record = *PlanetSave::LowFrequency();
    LoadBoosts();
    m_OrbTimer = SaveGame::ToFloat(PlanetSave::HighFrequency()->tR);
    // Has to come before the remaining time is set, because the saved rest can only shorten what
    // stands there: 300 against a saved 120 gives 120, against a saved 900 it stays 300.
    ActivateCommercialCenterTask(record.m_CommercialCenterTaskIndex);
    m_CommercialCenterActiveTaskRemainingDuration =
        std::min(m_CommercialCenterActiveTaskRemainingDuration,
                 double{SaveGame::ToFloat(record.m_CommercialCenterRemainingDuration)});
    SetCurrentWorkerDistribution(
        static_cast<EWorkerDistributionPriority>(record.m_DistributionPriorityEnumIndex));
}

float GameWorld::GetLoadingProgress() {
    return Instance ? Instance->m_LoadingProgress : 0;
}

void GameWorld::IncreaseLoadingProgress(float amount) {
    // The shares of loading and catch-up can add up to slightly more than 1 (0.08 + 0.5 + 0.05 +
    // 0.1 + 0.3 = 1.03), and the catch-up ends by adding a full 1, so the sum is capped.
    m_LoadingProgress = std::min(1.0f, m_LoadingProgress + amount);
}

void GameWorld::StartLoading() {
    m_IsLoading = true;
    m_LoadingProgress = 0;
    m_ColonistsWithoutRoomAtLoad = 0;
    const auto* planet = PlanetSave::UltraLowFrequency();
    const QString landscape = planet ? ReadLandscape(*planet) : QString();
    // A missing record and an unreadable one both end here as an empty text. The copies are made
    // first, because abandoning the planet deletes its world.
    if (landscape.isEmpty()) {
        const QString planetID = GameManager::ActivePlanetID();
        KeepCopiesOfPlanet(planetID);
        GameManager::TellPlayer("@G_SavePlanetLost", {PlanetSave::Space().GetPlanetName(planetID)});
        AbandonBrokenPlanet("Error Loading Landscape.");
        return;
    }
    // The record cannot be null at this point, since a null one gave an empty landscape above.
    m_MapSizeX = planet->m_MapSizeX;
    m_MapSizeY = planet->m_MapSizeY;
    StartTask(LoadGameWorld(landscape));
}

void GameWorld::AbandonBrokenPlanet(const QString& fault) {
    SAVE_LOG.Error(
        fault +
        " Savegame for this planet seems broken. Trying to throw you back into space in order to recover.");
    DeleteWorld(ELeaveReason::AbandonPlanet);
    GameManager::IsLoading = false;
    ScreenSystem::ShowLoadingWindow(false);
    ScreenSystem::SwitchToScreen(ScreenSystem::ScreenId::SpaceMap);
}

// The landscape is taken by value because the task goes on over several frames, long after the
// caller's own string is gone.
Task GameWorld::LoadGameWorld(QString landscape) {
    PrepareMap();
    if (m_View) {
        m_View->Fog().CoverEverythingWithFog();
    }
    // Stays set after m_IsLoading has been cleared, so a save between the end of loading and the
    // catch-up still keeps the old time stamp.
    m_NeedToCatchup = true;
    LoadCounters();
    IncreaseLoadingProgress(PREPARATION_PROGRESS);
    co_await NextFrame();

    // 100 regions make batches of 7: fourteen waits cover 98 of them and the last two follow
    // without one. The lower limit of 1 serves maps with fewer than 14 regions, where the division
    // gives 0.
    const qsizetype batchSize = std::max<qsizetype>(1, landscape.size() / LOADING_BATCHES);
    for (int index = 0; index < landscape.size(); ++index) {
        // Needs no check here, as ReadLandscape let through only digits that name a terrain.
        const auto terrain = static_cast<ETerrainType>(landscape.at(index).digitValue());
        GetTile(index)->LoadTile(terrain, ReadResource(*PlanetSave::UltraLowFrequency(), index));
        // Building a model takes most of a frame; other threads build them while the planet loads.
        if (m_View && GetTile(index)->m_LandscapeState != ELandscapeState::Unexplored) {
            m_View->PreloadTileModel(*GetTile(index));
        }
        if ((index + 1) % batchSize == 0) {
            IncreaseLoadingProgress(REGIONS_PROGRESS / LOADING_BATCHES);
            co_await NextFrame();
        }
    }
    NumberLoadedBuildings();
    FinishMapBuilding();
    // Waits until the loop is done, since a building can be linked to one in a region with a
    // higher index.
    ForEachBuilding([](Building& building) { building.ConnectSupplyPorts(); });
    if (m_View) {
        m_View->TutorialTargets().PreferUnlinkedBuildings();
    }
    CalculateColonistCapacity();
    IncreaseLoadingProgress(LINKS_PROGRESS);
    if (m_DebugLogOutput_Loading) {
        SAVE_LOG.Info(QString("Loaded %1 tiles and %2 buildings: %3")
                          .arg(landscape.size())
                          .arg(GetTotalBuildingCount())
                          .arg(landscape));
    }
    co_await NextFrame();
    FinishLoading();
}

void GameWorld::FinishLoading() {
    // The goals must exist before m_IsLoading is cleared below, because from then on a save reads
    // them.
    m_MissionGoals = std::make_unique<MissionGoals>(MissionGoals::Load());
    MissionGoalsSanityCheck();
    if (m_View) {
        m_View->Fog().FadeCover();
    }
    PlanetSave::Player().m_CurrentPlanetID = GameManager::ActivePlanetID();
    GameManager::SavePlayerData();
    Pellarin::StartOrResumeTutorials();
    m_Ticking = true;
    m_IsLoading = false;
    // StartLoading sets this count to 0, so the notice speaks of this planet alone. The XX in the
    // translated text is where the number goes.
    if (m_ColonistsWithoutRoomAtLoad > 0) {
        ScreenSystem::ShowNoticeText(
            Localization::Get("@G_ColonistsWithoutRoom")
                .replace("XX", NumberFormat::Format(m_ColonistsWithoutRoomAtLoad, "N0")));
    }
}
