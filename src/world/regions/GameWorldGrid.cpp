/*
 * Builds the planet's grid of regions, answers lookups in it and spreads the effects that regions
 * and climate give. PrepareMap has to run first, as it replaces every region and fixes the centre;
 * once terrain and base are in place, FinishMapBuilding works out the effects. Lookups by index,
 * by cell and by ring read the same list, and a place outside the map gives null or is left out.
 */
#include "planet_ui/GameWorldScreen.h"
#include "platform/scene/Maths.h"
#include "progression/skills/ModifierEffectManager.h"
#include "tutorials/TutorialSystem.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"
#include "world/regions/HexGrid.h"
#include "world/view/PlanetView.h"

namespace {

/// Tutorials look for a free region within this many rings of the base.
constexpr int FREE_REGION_RINGS = 3;

// Null stands for a climate without an effect, and both callers test for it.
const char* ClimateEffectID(EPlanetClimate climate) {
    switch (climate) {
        case EPlanetClimate::Tropical: return "JungleClimateEffect_IncreasedFoodProduction";
        case EPlanetClimate::Desert: return "DesertClimateEffect_IncreasedMiningProduction";
        case EPlanetClimate::Ice: return "IceClimateEffect_IncreasedFactoryProduction";
        default: return nullptr;
    }
}

}  // namespace

void GameWorld::PrepareMap() {
    m_MissionalGoalsReached = false;
    m_Ticking = false;
    TutorialSystem::EndAllHighlighting();

    // The selection and the lists point at the old regions, so they are emptied before those are
    // deleted.
    m_SelectedTile = nullptr;
    for (QList<LandscapeTile*>* list : {&m_TilesSubscribedToUpdate, &m_UnsubscribeFromUpdate,
                                        &m_ExploredTiles, &m_TilesInExploration, &m_DiscoveredOceanTiles}) {
        list->clear();
    }
    std::ranges::fill(m_BuildingBoosts, std::nullopt);
    ResetBuildingList();
    // The member is emptied before the first region dies, so that a lookup in the meantime finds
    // nothing instead of a deleted region.
    qDeleteAll(std::exchange(m_GeneratedMap, {}));
    // Row by row, which puts a region at y * m_MapSizeX + x in the list. GetIndexFromXY has to
    // agree with this.
    for (int y = 0; y < m_MapSizeY; ++y) {
        for (int x = 0; x < m_MapSizeX; ++x) {
            m_GeneratedMap.append(new LandscapeTile(*this, x, y));
        }
    }
    m_CenterX = RoundToInt(m_MapSizeX * 0.5);
    m_CenterY = RoundToInt(m_MapSizeY * 0.5);
    // The centre region receives the base later, through MakeMainBase, when the ship lands or the
    // planet is loaded.
    CreateMainBase();

    if (m_View) {
        m_View->OnMapPrepared();
    }
    sAllowUserInput = true;
}

void GameWorld::FinishMapBuilding() {
    DeselectTile(true);
    UpdateAdjacencyEffectsForAllTiles();
    UpdateTutorialHelperForUnexploredRegion();
    if (GameWorldScreen::Instance) {
        GameWorldScreen::Instance->UpdateBoosts();
    }
}

// Expects a valid index: a wrong one is logged, whereas a cell off the map quietly gives null in
// the overload below.
LandscapeTile* GameWorld::GetTile(int index) const {
    LandscapeTile* region = m_GeneratedMap.value(index);
    if (!region) {
        WORLD_LOG.Error("No tile with index " + QString::number(index));
    }
    return region;
}

LandscapeTile* GameWorld::GetTile(int x, int y) const {
    // Checked by column and row because an index alone would wrap: on a map 40 wide, cell (40, 0)
    // would become index 40, which is the region at (0, 1).
    const bool isInside = x >= 0 && x < m_MapSizeX && y >= 0 && y < m_MapSizeY;
    return isInside ? m_GeneratedMap.value(GetIndexFromXY(x, y)) : nullptr;
}

ELandscapeState GameWorld::GetTileState(int x, int y) const {
    const LandscapeTile* region = GetTile(x, y);
    return region ? region->GetLandscapeState() : ELandscapeState::Unexplored;
}

// A full ring has 6 * ring cells, 12 for ring 2, but those off the map are missing, so callers
// must not count on the size. The centre, ring 0, is kept even if it is sea.
QList<LandscapeTile*> GameWorld::GetRingAroundTile(int x, int y, int ring, bool excludeOcean) const {
    QList<LandscapeTile*> regions;
    for (const QPoint cell : HexGrid::Ring({x, y}, ring)) {
        LandscapeTile* region = GetTile(cell.x(), cell.y());
        if (region && !(excludeOcean && ring > 0 && region->GetTerrainType() == ETerrainType::Sea)) {
            regions.append(region);
        }
    }
    return regions;
}

LandscapeTile* GameWorld::GetNextFreeTile(EResourceType requiredResource) {
    // Tutorials send the player here, and should not have a deposit built over while there is plain land.
    LandscapeTile* lastResort = nullptr;
    for (int ring = 1; Instance && ring <= FREE_REGION_RINGS; ++ring) {
        for (LandscapeTile* region :
             Instance->GetRingAroundTile(Instance->m_CenterX, Instance->m_CenterY, ring, false)) {
            if (!region->CanBuildBuilding()) {
                continue;
            }
            if (region->GetResourceType() == requiredResource) {
                return region;
            }
            // Only a request for plain land falls back on a deposit. One for a certain resource
            // ends in null when no such region is free.
            if (!lastResort && requiredResource == EResourceType::None) {
                lastResort = region;
            }
        }
    }
    return lastResort;
}

// Unsubscribing only notes the region and leaves the subscribers as they are, so a timer that runs
// out can stop itself from within UpdateTileTimers. Subscribing again withdraws the note, and
// neither list gets a region twice.
void GameWorld::SubscribeToUpdate(LandscapeTile* region, bool subscribe) {
    m_UnsubscribeFromUpdate.removeOne(region);
    if (!subscribe) {
        m_UnsubscribeFromUpdate.append(region);
    } else if (!m_TilesSubscribedToUpdate.contains(region)) {
        m_TilesSubscribedToUpdate.append(region);
    }
}

EPlanetClimate GameWorld::GetCurrentClimate() {
    const auto* planet = PlanetSave::UltraLowFrequency();
    return Instance && planet ? planet->m_Climate : EPlanetClimate::None;
}

std::optional<GameWorld::SClimateModifierEffects> GameWorld::GetCurrentClimateModiferEffects() const {
    const char* id = ClimateEffectID(GetCurrentClimate());
    if (!id) {
        return std::nullopt;
    }
    // The effect stays with the manager; only its address is handed on.
    return SClimateModifierEffects{&ModifierEffectManager::instance->GetModifierEffectByID(id)};
}

void GameWorld::GiveTileClimateEffects(LandscapeTile& region) const {
    if (const char* id = ClimateEffectID(GetCurrentClimate()); id && !region.IsSpecialRegion()) {
        region.GiveModifierEffect(id, LandscapeTile::EOutgoingEffectOrigin::Climate, true);
    }
}

void GameWorld::UpdateAdjacencyEffectsForAllTiles() {
    m_RebuildingEffects = true;
    for (LandscapeTile* region : GetAllTiles()) {
        if (region->IsExplored()) {
            region->PushAdjacencyEffectToNeighbours(true);
        }
        // Unexplored regions get the climate's effect too.
        GiveTileClimateEffects(*region);
    }
    m_RebuildingEffects = false;
    // Told once at the end, when the regions have the effects of all their neighbours; during the
    // loop a building could see only some of them.
    ForEachBuilding([](Building& building) { building.TileModifierEffectsChanged(); });
}
