#include "world/view/PlanetTutorialTargets.h"

#include <algorithm>

#include "planet_ui/BottomMenu.h"
#include "platform/render/SceneCamera.h"
#include "platform/render/Transform.h"
#include "tutorials/TutorialHighlightObject.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"
#include "world/buildings/Building.h"
#include "world/view/PlanetView.h"

namespace {

/// Only a region out of sight is brought into view: a map that moves while the player aims would put the
/// finger on another region.
void BringIntoView(const LandscapeTile& region, bool isOutOfSight) {
    if (isOutOfSight) {
        GameWorld::Instance->CenterCameraOnTile(region.xPos, region.yPos, BottomMenu::IsOpen());
    }
}

}  // namespace

void PlanetTutorialTargets::Place(const QString& name, const LandscapeTile* region) {
    if (!region) {
        return;
    }
    GameWorldHighlightHelper& target = m_HighlightHelpers[name];
    if (!target.helper) {
        target.helper = m_Planet.CreateNode("Tutorial Highlight Helper " + name, {})
                            ->AddComponent<TutorialHighlightObject3D>(name);
        target.helper->m_CameraRenderingThisObject = GameWorld::GetGameCamera();
    }
    target.tile = region;
    target.helper->OnPointedAt.Clear();
    target.helper->OnPointedAt.Subscribe(
        region, [region](bool isOutOfSight) { BringIntoView(*region, isOutOfSight); });
    Transform(target.helper).SetPosition(region->GetWorldPosition());
}

void PlanetTutorialTargets::PlaceFreeRegion() {
    const QString name = "Free Region";
    const auto current = m_HighlightHelpers.find(name);
    // A deposit is given up as soon as plain land comes into reach.
    if (current != m_HighlightHelpers.end() && current->second.tile->CanBuildBuilding() &&
        current->second.tile->GetResourceType() == EResourceType::None) {
        return;
    }
    if (const LandscapeTile* next = GameWorld::GetNextFreeTile(EResourceType::None)) {
        Place(name, next);
    } else if (current != m_HighlightHelpers.end()) {
        current->second.helper->Object()->DestroyNow();
        m_HighlightHelpers.erase(current);
    }
}

void PlanetTutorialTargets::PlaceOreRegion() {
    Place("Ore Region", GameWorld::GetNextFreeTile(EResourceType::Ore));
}

void PlanetTutorialTargets::PlaceOreStorage() {
    const QList<Building*>& storages = GameWorld::Instance->GetBuildingsOfType(EBuildingType::Storage);
    const auto storage = std::ranges::find(storages, EResourceType::Ore, &Building::GetProductType);
    Place("Building Helper", storage != storages.end() ? (*storage)->m_LandscapeTile : nullptr);
}

void PlanetTutorialTargets::PlaceUnexploredRegion() {
    if (const auto* record = PlanetSave::LowFrequency()) {
        Place("Unexplored Region",
              GameWorld::Instance->GetAllTiles().value(record->GetUnexploredAdjoiningTiles().value(0, -1)));
    }
}

void PlanetTutorialTargets::PlaceBuilding(const LandscapeTile& region) {
    Place("Building " + EnumName(region.GetBuildingType()), &region);
}

void PlanetTutorialTargets::PreferUnlinkedBuildings() {
    const auto isLinked = [](const Building& building) {
        return !building.GetSuppliers().isEmpty() || !building.GetReceivers().isEmpty();
    };
    for (const auto& [name, target] : m_HighlightHelpers) {
        const Building* marked = target.tile ? target.tile->GetBuilding() : nullptr;
        if (!marked || name != "Building " + EnumName(marked->GetBuildingType()) || !isLinked(*marked)) {
            continue;
        }
        const QList<Building*> kind =
            GameWorld::Instance->GetConstructedBuildingsOfType(marked->GetBuildingType());
        const auto unlinked = std::find_if(kind.rbegin(), kind.rend(),
                                           [&](const Building* building) { return !isLinked(*building); });
        if (unlinked != kind.rend()) {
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
                target.helper->ObjectSelected(region == selected);
            }
        }
    }
}
