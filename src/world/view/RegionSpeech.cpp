#include "world/view/RegionSpeech.h"

#include "foundation/Database.h"
#include "platform/audio/Audio.h"
#include "platform/text/Localization.h"
#include "world/GameWorld.h"
#include "world/buildings/BuildingTrouble.h"

namespace {

bool IsBuildingSite(const LandscapeTile& region) {
    return region.GetLandscapeState() == ELandscapeState::UnderConstruction;
}

bool HasProblem(const LandscapeTile& region) {
    return region.HasBuilding() && !BuildingTrouble::Of(*region.GetBuilding()).IsNone();
}

QString DescribeBuilding(const LandscapeTile& region) {
    const Building& building = *region.GetBuilding();
    QStringList parts{GameWorld::Acc_GetBuildingName(&building)};
    if (building.RequiresValidProduct() && building.GetProductType() != EResourceType::None) {
        parts += Database::GetProductName(building.GetProductType());
    } else if (building.RequiresValidProduct() && !IsBuildingSite(region)) {
        parts += Localization::Get("@G_NoProductSelected");
    }
    if (IsBuildingSite(region)) {
        parts += Localization::Get("@A_UnderConstruction");
    } else if (HasProblem(region)) {
        parts += Localization::Get("@G_Error") + ": " + BuildingTrouble::Of(building).Title();
    } else {
        parts += Localization::Get("@A_UpgradeLevel") + ' ' + QString::number(building.GetUpgradeLevel());
    }
    return parts.join(", ");
}

QString DescribeLand(const LandscapeTile& region) {
    if (region.IsSpecialRegion()) {
        return Localization::Get("@G_" + EnumName(region.GetTerrainType()));
    }
    const bool hasDeposit = region.GetResourceType() != EResourceType::None;
    return hasDeposit ? Database::GetProductName(region.GetResourceType())
                      : Localization::Get("@G_EmptyRegionHeader");
}

}  // namespace

QString RegionSpeech::Describe(const LandscapeTile& region) {
    QString text = region.GetBuilding() ? DescribeBuilding(region) : DescribeLand(region);
    if (!region.IsExplored()) {
        text.prepend(Localization::Get(region.IsInProgress() ? "@G_Exploring" : "@G_Unexplored") + ' ');
    }
    if (region.IsInProgress()) {
        text += ", " + Database::FormatTimeString_Accessibility(region.GetRemainingTimer(), true) + ' ' +
                Localization::Get("@A_Remaining");
    }
    return text;
}

void RegionSpeech::PlayCue(const LandscapeTile& region) {
    if (IsBuildingSite(region)) {
        Audio::Play("building_construction_short");
    } else if (HasProblem(region)) {
        Audio::Play("error_01");
    }
}
