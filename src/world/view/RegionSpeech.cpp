/*
 * Turns a map region into the words, the sort number and the sound that the screen reader uses for
 * it. Describe picks the wording of the building or of the land and then wraps it: the exploration
 * state in front, the remaining time and the place behind. Place and ReadingOrder both measure
 * from the world's centre tile and fall back to an empty text and to 0 while there is no world or
 * no such tile. No state is kept here, so an answer is as fresh as the region at the moment of the
 * call.
 */
#include "world/view/RegionSpeech.h"

#include "foundation/Database.h"
#include "platform/audio/Audio.h"
#include "platform/text/Localization.h"
#include "world/GameWorld.h"
#include "world/buildings/BuildingTrouble.h"
#include "world/regions/HexGrid.h"

namespace {

bool IsBuildingSite(const LandscapeTile& region) {
    return region.GetLandscapeState() == ELandscapeState::UnderConstruction;
}

// HasBuilding stands first because the right side dereferences the building.
bool HasProblem(const LandscapeTile& region) {
    return region.HasBuilding() && !BuildingTrouble::Of(*region.GetBuilding()).IsNone();
}

// Needs a region whose GetBuilding is not null, which Describe checks. After the name and perhaps
// the product comes exactly one of building site, trouble or upgrade level, in that order of
// precedence.
QString DescribeBuilding(const LandscapeTile& region) {
    const Building& building = *region.GetBuilding();
    QStringList parts{GameWorld::Acc_GetBuildingName(&building)};
    const QString trouble = HasProblem(region) ? BuildingTrouble::Of(building).Title() : QString();
    const QString noProduct = Localization::Get("@G_NoProductSelected");
    if (building.RequiresValidProduct() && building.GetProductType() != EResourceType::None) {
        parts += Database::GetProductName(building.GetProductType());
    } else if (building.RequiresValidProduct() && !IsBuildingSite(region) &&
               trouble.compare(noProduct, Qt::CaseInsensitive) != 0) {
        // Where that is the trouble, the trouble says it.
        parts += noProduct;
    }
    if (IsBuildingSite(region)) {
        parts += Localization::Get("@A_UnderConstruction");
    } else if (!trouble.isEmpty()) {
        parts += Localization::Get("@G_Error") + ": " + trouble;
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
    if (const QString place = Place(region); !place.isEmpty()) {
        text += ", " + place;
    }
    return text;
}

QString RegionSpeech::Place(const LandscapeTile& region) {
    const LandscapeTile* base = GameWorld::Instance ? GameWorld::Instance->GetCenterTile() : nullptr;
    if (!base) {
        return {};
    }
    // Positive x lies to the right and positive y lies up: with the base at (5, 5), a region at
    // (7, 4) gives 2 and -1, told as two right and one down.
    const int across = region.xPos - base->xPos;
    const int along = region.yPos - base->yPos;
    const auto counted = [](const QString& key, int count) {
        return Localization::Plural(key, count).replace("XX", QString::number(count));
    };
    QStringList steps;
    if (across != 0) {
        steps += counted(across > 0 ? "@A_PlaceRight" : "@A_PlaceLeft", std::abs(across));
    }
    if (along != 0) {
        steps += counted(along > 0 ? "@A_PlaceUp" : "@A_PlaceDown", std::abs(along));
    }
    return steps.join(", ");
}

int RegionSpeech::ReadingOrder(const LandscapeTile& region) {
    const LandscapeTile* base = GameWorld::Instance ? GameWorld::Instance->GetCenterTile() : nullptr;
    if (!base) {
        return 0;
    }
    const QPoint center(base->xPos, base->yPos);
    const QPoint cell(region.xPos, region.yPos);
    const int ring = HexGrid::Distance(center, cell);
    // A ring holds six regions for each step outwards.
    constexpr int RING_SPACING = 1000;
    // The second region of ring 3 gets 3001. Ring n holds 6n regions, so the numbers of
    // neighbouring rings stay apart up to ring 166, whose last index is 995.
    return ring * RING_SPACING + static_cast<int>(HexGrid::Ring(center, ring).indexOf(cell));
}

void RegionSpeech::PlayCue(const LandscapeTile& region) {
    // The site is tested first, so a site with a problem sounds only as a site; other regions stay
    // silent.
    if (IsBuildingSite(region)) {
        Audio::Play("building_construction_short");
    } else if (HasProblem(region)) {
        Audio::Play("error_01");
    }
}
