/*
 * Keeps a map from target names to a region and the highlight object that stands on it. The
 * placing methods choose a region and hand it to Place, which creates the object or moves it. The
 * free region takes the most care: it follows the guide's coming steps, prefers land within reach
 * of the buildings to be linked, and falls back to the next free land. When the selection changes,
 * ReportSelection passes the news to the objects on the regions concerned.
 */
#include "world/view/PlanetTutorialTargets.h"

#include <algorithm>

#include "foundation/Database.h"
#include "planet_ui/BottomMenu.h"
#include "platform/render/SceneCamera.h"
#include "platform/render/Transform.h"
#include "platform/text/EnumNames.h"
#include "platform/text/Localization.h"
#include "tutorials/Pellarin.h"
#include "tutorials/TutorialHighlightObject.h"
#include "ui/ScreenSystem.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"
#include "world/buildings/Building.h"
#include "world/view/FreeLandInReach.h"
#include "world/view/GuideBuildAhead.h"
#include "world/view/PlanetView.h"

namespace {

/// Only a region out of sight is brought into view: a map that moves while the player aims would put the
/// finger on another region.
void BringIntoView(const LandscapeTile& region, bool isOutOfSight) {
    if (isOutOfSight) {
        GameWorld::Instance->CenterCameraOnTile(region.xPos, region.yPos, BottomMenu::IsOpen());
    }
}

const QString FREE_REGION = "Free Region";
const QString ORE_STORAGE = "Building Helper";

}  // namespace

// Callers may pass the result of a search straight in: with no region, neither the map nor an
// existing target changes.
void PlanetTutorialTargets::Place(const QString& name, const LandscapeTile* region) {
    if (!region) {
        return;
    }
    GameWorldHighlightHelper& target = m_HighlightHelpers[name];
    // The pointer is a guarded one, so a highlight object destroyed elsewhere reads as null and is
    // made anew at the next placing.
    if (!target.helper) {
        target.helper = m_Planet.CreateNode("Tutorial Highlight Helper " + name, {})
                            ->AddComponent<TutorialHighlightObject3D>(name);
        target.helper->m_CameraRenderingThisObject = GameWorld::GetGameCamera();
    }
    target.tile = region;
    // The callback holds the region it was made for. Without clearing, a target that has moved
    // would still answer for its former region and could send the camera there.
    target.helper->OnPointedAt.Clear();
    target.helper->OnPointedAt.Subscribe(region, [this, region, name](bool isOutOfSight) {
        BringIntoView(*region, isOutOfSight);
        // Told as the arrow comes to the land, once the guide's page has been read.
        if (name == FREE_REGION && !m_FreeRegionNotice.isEmpty()) {
            // The exchange empties the notice as it is shown, so pointing at the same land again
            // does not repeat it.
            ScreenSystem::ShowNoticeText(std::exchange(m_FreeRegionNotice, {}));
        }
    });
    Transform(target.helper).SetPosition(region->GetWorldPosition());
}

const LandscapeTile* PlanetTutorialTargets::RegionOf(const QString& name) const {
    // This name begins with "Building " as well, so it has to be handled before the prefix is cut
    // off below and the rest read as a building type.
    if (name == ORE_STORAGE) {
        const QList<Building*>& storages = GameWorld::Instance->GetBuildingsOfType(EBuildingType::Storage);
        const auto storage = std::ranges::find(storages, EResourceType::Ore, &Building::GetProductType);
        return storage != storages.end() ? (*storage)->m_LandscapeTile : nullptr;
    }
    if (const auto target = m_HighlightHelpers.find(name); target != m_HighlightHelpers.end()) {
        return target->second.tile;
    }
    // A building's target is placed once it is finished; until then the latest of its kind stands for it.
    const std::optional<EBuildingType> kind =
        name.startsWith("Building ") ? EnumFromName<EBuildingType>(name.mid(9)) : std::nullopt;
    // A name that yields no building type leads to an empty list and so to null, as does a type of
    // which nothing has been built.
    const QList<Building*> buildings =
        kind ? GameWorld::Instance->GetBuildingsOfType(*kind) : QList<Building*>();
    return buildings.isEmpty() ? nullptr : buildings.last()->m_LandscapeTile;
}

// Tries land that reaches the guide's partners first, then the next free land without a resource.
// Partners that have no region yet are left out, and with none left the first attempt is skipped.
void PlanetTutorialTargets::PlaceFreeRegion() {
    const std::optional<GuideBuildAhead> build = GuideBuildAhead::Of(Pellarin::StepsAhead());
    QList<const LandscapeTile*> ends;
    for (const QString& name : build ? build->partners : QStringList()) {
        if (const LandscapeTile* end = RegionOf(name)) {
            ends.append(end);
        }
    }
    if (!ends.isEmpty() && PlaceFreeRegionInReach(build->kind, ends)) {
        return;
    }
    m_FreeRegionEnds = ends;
    // Counts as reaching, so that a later placement out of reach is announced even if the ends are
    // the same as now.
    m_FreeRegionReachesEnds = true;
    m_FreeRegionNotice.clear();
    const QString& name = FREE_REGION;
    const auto current = m_HighlightHelpers.find(name);
    // A deposit is given up as soon as plain land comes into reach.
    if (current != m_HighlightHelpers.end() && current->second.tile->CanBuildBuilding() &&
        current->second.tile->GetResourceType() == EResourceType::None) {
        return;
    }
    if (const LandscapeTile* next = GameWorld::GetNextFreeTile(EResourceType::None)) {
        Place(name, next);
    } else if (current != m_HighlightHelpers.end()) {
        // With no free land left the object is destroyed before its entry goes, since the entry
        // holds the pointer to it.
        current->second.helper->Object()->DestroyNow();
        m_HighlightHelpers.erase(current);
    }
}

void PlanetTutorialTargets::FollowGuide() {
    // The address of the first step ahead stands for the step. It is compared and not read, so
    // calling this in each frame costs little while the guide stays put.
    const TutorialStep* step = Pellarin::StepsAhead().data();
    if (std::exchange(m_GuideStep, step) != step) {
        PlaceFreeRegion();
    }
}

bool PlanetTutorialTargets::PlaceFreeRegionInReach(EBuildingType kind,
                                                   const QList<const LandscapeTile*>& ends) {
    const auto current = m_HighlightHelpers.find(FREE_REGION);
    const LandscapeTile* placed = current != m_HighlightHelpers.end() ? current->second.tile : nullptr;
    // Stores the new ends while comparing them with the old, so a second call with the same list
    // counts as not new.
    const bool isNew = ends != std::exchange(m_FreeRegionEnds, ends);
    // The target stays put while its land is free, plain and in reach of the ends. If one end is
    // out of reach the search runs again at each call, and the target moves once better land turns
    // up.
    if (!isNew && placed && placed->CanBuildBuilding(kind) &&
        !FreeLandInReach::EndOutOfReach(*placed, ends) && placed->GetResourceType() == EResourceType::None) {
        return true;
    }
    const LandscapeTile* region = FreeLandInReach::Find(kind, ends);
    if (!region) {
        return false;
    }
    const LandscapeTile* far = FreeLandInReach::EndOutOfReach(*region, ends);
    if (!far) {
        // The notice names the building that can't be reached. If B is out of reach of the land
        // found for A and B, the first call sets the notice; the next call with the same ends
        // leaves it alone, so a notice already shown does not return.
        m_FreeRegionNotice.clear();
    } else if (isNew || m_FreeRegionReachesEnds) {
        m_FreeRegionNotice = Localization::Get("@T_NoFreeLandInReach")
                                 .replace("XX", Database::GetBuildingName(far->GetBuildingType()));
    }
    m_FreeRegionReachesEnds = !far;
    Place(FREE_REGION, region);
    return true;
}

void PlanetTutorialTargets::PlaceOreRegion() {
    Place("Ore Region", GameWorld::GetNextFreeTile(EResourceType::Ore));
}

void PlanetTutorialTargets::PlaceOreStorage() {
    Place(ORE_STORAGE, RegionOf(ORE_STORAGE));
}

void PlanetTutorialTargets::PlaceUnexploredRegion() {
    if (const auto* record = PlanetSave::LowFrequency()) {
        // With no adjoining region on record the index becomes -1, for which value() gives null,
        // and Place then leaves the target as it is.
        Place("Unexplored Region",
              GameWorld::Instance->GetAllTiles().value(record->GetUnexploredAdjoiningTiles().value(0, -1)));
    }
}

void PlanetTutorialTargets::PlaceBuilding(const LandscapeTile& region) {
    // The name depends on the type alone, so a second building of a type takes the target over
    // from the first.
    Place("Building " + EnumName(region.GetBuildingType()), &region);
}

void PlanetTutorialTargets::PreferUnlinkedBuildings() {
    const auto isLinked = [](const Building& building) {
        return !building.GetSuppliers().isEmpty() || !building.GetReceivers().isEmpty();
    };
    for (const auto& [name, target] : m_HighlightHelpers) {
        const Building* marked = target.tile ? target.tile->GetBuilding() : nullptr;
        // The comparison of names leaves out targets such as the ore storage, which can stand on a
        // building without standing for its type.
        if (!marked || name != "Building " + EnumName(marked->GetBuildingType()) || !isLinked(*marked)) {
            continue;
        }
        const QList<Building*> kind =
            GameWorld::Instance->GetConstructedBuildingsOfType(marked->GetBuildingType());
        // Searched from the back, where the latest building stands. If the whole type is linked,
        // the target remains where it is.
        const auto unlinked = std::find_if(kind.rbegin(), kind.rend(),
                                           [&](const Building* building) { return !isLinked(*building); });
        if (unlinked != kind.rend()) {
            // The name is already a key of the map, so this changes an entry without adding one,
            // and the loop over the map stays valid.
            Place(name, (*unlinked)->m_LandscapeTile);
        }
    }
}

void PlanetTutorialTargets::ReportSelection(const LandscapeTile* previous,
                                            const LandscapeTile* selected) const {
    // A tutorial that hears of it may move the targets, so they are noted first.
    const auto targets = m_HighlightHelpers;
    for (const LandscapeTile* region : {previous, selected}) {
        for (const auto& [name, target] : targets) {
            if (target.tile == region && target.helper) {
                // Moving the selection from A to B tells the target on A false and the one on B
                // true. A null region matches no target.
                target.helper->ObjectSelected(region == selected);
            }
        }
    }
}
