/*
 * Turns the state of a region into the names of the models that show it, and draws nothing itself.
 * Names are put together from a folder, a prefix for the climate and a part chosen by building,
 * terrain or resource; variants follow from the coordinates, so a region looks the same each time
 * it is asked about. An empty name means that there is nothing to show. OrStandIn and PreviewMesh
 * replace a name that has no model behind it, while GetTileName decides whether a region shows
 * anything yet.
 */
#include "world/view/RegionModels.h"

#include "foundation/types/BuildingKinds.h"
#include "platform/render/Models.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"

namespace {

const QString FOLDER = "BakedTiles/";
/// Level 4 shows the model of this level, with a glow.
constexpr int GRANDEST_MODEL = 3;

/// Six kinds of plain land, by x and y modulo 5, laid out so that neighbours seldom look alike.
constexpr int EMPTY_VARIANTS[5][5] = {
    {2, 4, 1, 6, 5}, {3, 6, 5, 4, 2}, {6, 3, 2, 1, 4}, {2, 3, 4, 6, 5}, {6, 5, 2, 4, 1}};

/// By product.
constexpr std::array<const char*, 10> PRODUCT_PLATES{nullptr,
                                                     "Product_Food_Plate",
                                                     "Product_Ore_Plate",
                                                     "Product_Crystals_Plate",
                                                     "Product_Gas_Plate02",
                                                     "Product_ConstructionMaterials_Plate",
                                                     "Product_ComputerParts_Plate",
                                                     "Product_Batteries_Plate",
                                                     "Product_Drones_Plate",
                                                     "Product_FusionEngine_Plate"};

const BuildingKind* FindLook(EBuildingType type) {
    return BuildingKinds().Find(type);
}

QString ClimatePrefix() {
    const EPlanetClimate climate = GameWorld::GetCurrentClimate();
    // The comparison relies on the order of the enum: the climates from Desert to Volcano have
    // models under their own names. Tropical uses the Jungle models, and so does an unknown
    // climate, after an error in the log.
    if (climate >= EPlanetClimate::Desert && climate <= EPlanetClimate::Volcano) {
        return EnumName(climate) + '_';
    }
    if (climate != EPlanetClimate::Tropical) {
        WORLD_LOG.Error("Climate " + EnumName(climate) + " unknown!");
    }
    return "Jungle_";
}

/// Mountains, lakes and artifacts come in two shapes.
int Shape(const LandscapeTile& region) {
    // An even x gives 1 and an odd x gives 2, so x = 4 takes the first shape and x = 7 the second.
    // This holds for coordinates from zero up.
    return region.xPos % 2 + 1;
}

QString NormalLand(const LandscapeTile& region) {
    // A building site hides the resource beneath it, so it is checked first.
    if (region.GetLandscapeState() == ELandscapeState::UnderConstruction) {
        return "Construction";
    }
    switch (region.GetResourceType()) {
        case EResourceType::Gas: return "Gas_01";
        case EResourceType::Crystals: return "Crystals_01";
        case EResourceType::Ore: return "Minerals_01";
        // For x = 7 and y = 3 the table is read at row 2, column 3, which holds 1, and the name
        // ends in "Empty_01".
        default: return "Empty_0" + QString::number(EMPTY_VARIANTS[region.xPos % 5][region.yPos % 5]);
    }
}

}  // namespace

// Goes by what stands on the region before its terrain: the main base, then a building, then the
// land itself. Whether the region has been explored is not asked here; GetTileName does that.
QString RegionModels::Ground(const LandscapeTile& region) {
    const QString stem = FOLDER + ClimatePrefix();
    if (region.IsMainBase()) {
        return MainBase();
    }
    if (region.HasBuilding()) {
        // Levels 1 to 3 have models of their own, while level 4 is held at 3 and so ends in "_L3".
        const int level = std::min(region.GetUpgradeLevel(), GRANDEST_MODEL);
        return stem + FindLook(region.GetBuildingType())->model + "_L" + QString::number(level);
    }
    switch (region.GetTerrainType()) {
        case ETerrainType::Normal: return stem + NormalLand(region);
        case ETerrainType::Mountain: return stem + "Mountain_" + QString::number(Shape(region));
        case ETerrainType::Lake: return stem + "Lake_0" + QString::number(Shape(region));
        case ETerrainType::Artifact: return stem + "Artifact_0" + QString::number(Shape(region));
        // The sea has one model for all climates, so the climate's prefix is left out.
        case ETerrainType::Sea: return FOLDER + "Jungle_Ocean";
        case ETerrainType::Invalid: break;
    }
    // Reached for an invalid terrain; the empty name returned after it passes through OrStandIn
    // unchanged.
    WORLD_LOG.Error("[GetTileName] Trying to load geometry for an invalid tile type");
    return {};
}

QString RegionModels::Beach() {
    return "Coasts/" + ClimatePrefix() + "Beach";
}

QString RegionModels::BareLand() {
    return FOLDER + ClimatePrefix() + "Undiscovered";
}

QString RegionModels::MainBase() {
    return FOLDER + ClimatePrefix() + "HQ_L1";
}

QString RegionModels::Decoration(const LandscapeTile& region) {
    // Work in progress comes first, because it concerns unexplored regions too: there it means a
    // drone exploring, and on explored land a building site.
    if (region.IsInProgress()) {
        return region.IsExplored() ? "Construction_Dynamic" : "Drone_Exploration";
    }
    if (!region.IsExplored() || region.HasBuilding()) {
        return {};
    }
    // The second shape alone has moving parts, which means artifacts at an odd x.
    if (region.GetTerrainType() == ETerrainType::Artifact && Shape(region) == 2) {
        return "Artifact_02_Dynamic";
    }
    if (region.GetTerrainType() == ETerrainType::Lake &&
        GameWorld::GetCurrentClimate() == EPlanetClimate::Ice) {
        // Cuts the folder off the ground's name and adds the suffix, so the moving part matches
        // the lake's shape: "Lake_01" at an even x goes with "Lake_01_Dynamic".
        return Ground(region).mid(FOLDER.size()) + "_Dynamic";
    }
    return region.GetResourceType() == EResourceType::Gas ? "GasTile_Dynamic" : "";
}

QString RegionModels::Extras(EBuildingType type) {
    const BuildingKind* look = FindLook(type);
    return look ? look->extras : QString();
}

QString RegionModels::StatusMarker(const QString& trouble) {
    if (trouble.isEmpty()) {
        return {};
    }
    return trouble == "BuildingDisabled" ? "StatusIcons/Status_Disabled" : "StatusIcons/Status_Problem";
}

QString RegionModels::ProductPlate(EResourceType product) {
    const auto index = static_cast<size_t>(product);
    // The first entry is null and gives no plate. A value beyond the table gives none either, and
    // neither does a negative one, which the cast to an unsigned type makes very large.
    return index < PRODUCT_PLATES.size() && PRODUCT_PLATES[index] ? FOLDER + PRODUCT_PLATES[index]
                                                                  : QString();
}

QString RegionModels::PreviewMesh(EBuildingType type) {
    const BuildingKind* look = FindLook(type);
    // Holograms use the Jungle meshes in whatever climate the planet has.
    const QString mesh = look ? FOLDER + "Meshes/Jungle_" + look->preview + "-mesh" : QString();
    if (!look || !Models::Exists(mesh)) {
        WORLD_LOG.Error("There was is no holographic mesh assigned for " + EnumName(type));
        // The caller gets a mesh name in this case as well, so a building without a hologram still
        // shows a mark on its region.
        return FOLDER + "Meshes/MissingTile-mesh";
    }
    return mesh;
}

QString RegionModels::OrStandIn(const QString& model) {
    // An empty name is passed on as it is, since it stands for showing nothing and not for a lost
    // model.
    if (model.isEmpty() || Models::Exists(model)) {
        return model;
    }
    WORLD_LOG.Warning("Cannot find tile with the name " + model + ". Using whitebox tile as a replacement.");
    return FOLDER + "MissingTile";
}

// With assumeExplored it names the ground that exploring will reveal, which lets PreloadTileModel
// build the model ahead of time.
QString LandscapeTile::GetTileName(bool assumeExplored) const {
    if (assumeExplored) {
        return RegionModels::Ground(*this);
    }
    // An unexplored region has a model once it adjoins explored land or is visible by other means;
    // until then the name is empty.
    if (m_LandscapeState == ELandscapeState::Unexplored && !m_IsAdjoining && !m_IsVisibleThroughOtherMeans) {
        return {};
    }
    // The flag makes a region look bare whatever stands on it, but has no say when assumeExplored
    // is set.
    return m_ForceEmptyTile ? RegionModels::BareLand() : RegionModels::Ground(*this);
}
