/*
 * Answers a script's questions about a planet and its regions, pans the map to a region by
 * dragging as a finger would, and prepares a planet before one is loaded. Queries on a single
 * region turn two arguments into a tile through RegionAt, which throws StepFailure if there is
 * none; the broader reports on the planet and the land in view give a short or empty answer
 * instead when no planet is loaded. Screen positions come from the game camera, so commands that
 * return a point for a named region first step the game until the camera rests. The prepare
 * commands must run before a planet is loaded, since they leave data for that load to pick up.
 */
#include <QJsonDocument>

#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "foundation/GameSettings.h"
#include "planet_ui/GameWorldScreen.h"
#include "planet_ui/links/ConnectionPopup.h"
#include "platform/device/Display.h"
#include "platform/device/KeyValueStore.h"
#include "platform/render/SceneCamera.h"
#include "platform/render/UIFollowTarget.h"
#include "platform/scene/Scene.h"
#include "platform/text/Content.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Widget.h"
#include "tools/colony/ColonyPlan.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/DriverCommands.h"
#include "ui/ScreenSystem.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"
#include "world/buildings/Housing.h"
#include "world/buildings/ProcessingBuilding.h"
#include "world/buildings/Storage.h"
#include "world/buildings/TradePort.h"
#include "world/regions/HexGrid.h"
#include "world/view/RegionSpeech.h"

namespace {

// Bounds the loop in Region, so that a region which cannot be reached ends in a StepFailure
// instead of endless dragging. With the wait after each drag, that is at most 30 * 0.7 = 21
// seconds of waiting, besides the steps spent settling.
constexpr int MOST_DRAGS = 30;
constexpr double GLIDE_SECONDS = 0.7;

// Turns a missing planet into a StepFailure, so that callers can use the reference without a null
// check of their own.
GameWorld& World() {
    if (!GameWorld::Instance) {
        throw StepFailure("no planet is loaded");
    }
    return *GameWorld::Instance;
}

// Reads the region's x and y from the first two arguments. An argument that is missing or not a
// number converts to 0, so a call without arguments asks for the region at 0, 0.
const LandscapeTile& RegionAt(const QVariantList& arguments) {
    const LandscapeTile* region = World().GetTile(arguments.value(0).toInt(), arguments.value(1).toInt());
    if (!region) {
        throw StepFailure("there is no such region");
    }
    return *region;
}

/// The part of the window that neither the HUD nor the bottom menu ever covers.
QRectF OpenArea() {
    // Fractions of the window's width and height, as x, y, width, height. In a portrait window of
    // 1000 by 2000, the area runs from 180 to 820 across and from 440 to 1040 down, with its
    // centre at (500, 740).
    const QRectF share =
        Display::IsPortrait() ? QRectF(0.18, 0.22, 0.64, 0.3) : QRectF(0.53, 0.25, 0.33, 0.5);
    return {share.x() * Display::Width(), share.y() * Display::Height(), share.width() * Display::Width(),
            share.height() * Display::Height()};
}

// The result is in window coordinates, the same units as OpenArea. It may lie outside the window,
// as nothing here clips it.
QPointF PointOf(const LandscapeTile& region) {
    return Display::ToWindow(
        GameWorld::GetGameCamera()->WorldToScreen(region.GetWorldPosition()).toVector2D());
}

/// Where the region is once the camera has stopped gliding.
QPointF SettledPointOf(DrivenGame& game, const LandscapeTile& region) {
    // The comma makes each test step the game first and then compare, so at least one step passes
    // even when the camera is still. Movement of half a unit or less, across and down added
    // together, counts as rest. The loop has no limit of its own: it lasts as long as the point
    // keeps moving.
    for (QPointF before = PointOf(region); game.Step(), (PointOf(region) - before).manhattanLength() > 0.5;) {
        before = PointOf(region);
    }
    return PointOf(region);
}

// Pans the map until the region lies in the open area, then returns its point in the window. Each
// round measures the point afresh, so a drag that moves the map too far or too little is corrected
// by the next one.
QVariant Region(DrivenGame& game, const QVariantList& arguments) {
    const LandscapeTile& region = RegionAt(arguments);
    const QRectF area = OpenArea();
    for (int drags = 0; drags < MOST_DRAGS; ++drags) {
        const QPointF point = SettledPointOf(game, region);
        if (area.contains(point)) {
            return QVariantList{point.x(), point.y()};
        }
        // The map moves further than the finger, so half the way is dragged.
        const QPointF way = (area.center() - point) / 2;
        // Keeps both ends of the drag inside the open area, so the finger does not run onto the
        // interface. With the centre at (500, 740) and an area 640 wide, a region at (1300, 740)
        // asks for -400, which is cut to -320, and the finger goes from x 500 to 180.
        const QPointF step(std::clamp(way.x(), -area.width() / 2, area.width() / 2),
                           std::clamp(way.y(), -area.height() / 2, area.height() / 2));
        game.Hand().Drag(area.center(), area.center() + step);
        game.Wait(GLIDE_SECONDS);
    }
    throw StepFailure("the region cannot be panned into view");
}

// Unlike Region, this leaves the map where it is, so the point may be off the window or under the
// interface.
QVariant RegionPoint(DrivenGame& game, const QVariantList& arguments) {
    const QPointF point = SettledPointOf(game, RegionAt(arguments));
    return QVariantList{point.x(), point.y()};
}

/// The link and unlink markers that the connection mode shows, each by the region that it stands over.
QHash<const SceneObject*, QString> MarkersShown() {
    // Keyed by the scene object that a marker follows, which LandInView matches against each
    // region's attach point. If two visible markers follow the same object, the later one replaces
    // the earlier.
    QHash<const SceneObject*, QString> shown;
    for (const ConnectionPopup* marker : Scene::Root()->GetComponentsInChildren<ConnectionPopup>()) {
        if (marker->Object()->IsActiveInHierarchy() && marker->m_FollowTarget->IsVisible()) {
            shown.insert(marker->m_FollowTarget->target.get(), marker->m_OverlaySprite->SpriteName());
        }
    }
    return shown;
}

/// The regions that a player sees on the screen, where no part of the interface lies over them: the point of
/// each, and the words that the game gives a finger there, without the steps from the base that a listener
/// counts by. While the connection mode is on, also whether the region lies inside the outline of the link's
/// reach, and the marker that stands over it. None while no planet is shown.
QVariant LandInView(DrivenGame& /*game*/, const QVariantList& /*arguments*/) {
    const QRectF window(0, 0, Display::Width(), Display::Height());
    QVariantList seen;
    const SceneCamera* camera = GameWorld::GetGameCamera();
    // Must come before World() is called below, which would throw where this command promises an
    // empty list.
    if (!GameWorld::Instance || !camera || !camera->Object()->IsActiveInHierarchy()) {
        return seen;
    }
    // Stays null outside the connection mode, and then the answers carry no "lit" at all, rather
    // than a false one.
    const LandscapeTile* supplier =
        GameWorldScreen::Instance && GameWorldScreen::Instance->GetConnectionModeStatus()
            ? GameWorld::GetSelectedTile()
            : nullptr;
    const QHash<const SceneObject*, QString> markers = MarkersShown();
    for (const LandscapeTile* region : World().GetAllTiles()) {
        if (!region->CanBeSelected() || region->GetTileName(false).isEmpty()) {
            continue;
        }
        const QPointF point = PointOf(*region);
        // The point is in window coordinates, so it is turned back into screen coordinates for the
        // widget lookup. A widget found there hides the region from the list.
        if (!window.contains(point) || Widget::At(Display::ToScreen(point), Widget::Probe::Swipe)) {
            continue;
        }
        QString words = RegionSpeech::Describe(*region);
        if (const QString place = RegionSpeech::Place(*region); !place.isEmpty()) {
            // Cuts the place off the end together with the two characters that join it to the
            // rest: a place of 7 characters takes 9 away. This relies on Describe ending with the
            // same text that Place returns; a change to that wording must keep both in step.
            // Without the check for an empty place, two characters of the description itself would
            // be lost.
            words.chop(place.size() + 2);
        }
        QVariantMap sight{{"words", words}, {"at", QVariantList{point.x(), point.y()}}};
        if (supplier) {
            // A region exactly at the connection range still counts as lit.
            sight.insert("lit",
                         HexGrid::Distance({supplier->xPos, supplier->yPos}, {region->xPos, region->yPos}) <=
                             GameWorld::GetBuildingConnectionRange());
        }
        if (const QString marker = markers.value(region->GetPivotAttachPoint()); !marker.isEmpty()) {
            sight.insert("marker", marker);
        }
        seen.append(sight);
    }
    return seen;
}

QVariantList CellOf(const LandscapeTile& region) {
    return {region.xPos, region.yPos};
}

/// The names of what moves or glows on the region; "working" follows the name of parts that are in motion.
QStringList AttachmentsOf(const LandscapeTile& region) {
    // Stays empty when the region has no "Attachments" object or that object is switched off. Each
    // entry is the part's name, then " working" if that property is true, then the mesh if one is
    // set: a part "Arm" in motion with the mesh "Fan" reads "Arm working Fan".
    QStringList names;
    const SceneObject* holder = region.GetPivotAttachPoint()->Find("Attachments");
    for (const SceneObject* part :
         holder && holder->IsActiveSelf() ? holder->Children() : std::vector<SceneObject*>()) {
        const QString sign = part->GetHost()->property("mesh").toString();
        names.append(part->Name() + (part->GetHost()->property("working").toBool() ? " working" : "") +
                     (sign.isEmpty() ? "" : " " + sign));
    }
    return names;
}

QVariant RegionState(DrivenGame& /*game*/, const QVariantList& arguments) {
    const LandscapeTile& region = RegionAt(arguments);
    QVariantMap state{{"state", EnumName(region.GetLandscapeState())},
                      {"terrain", EnumName(region.GetTerrainType())},
                      {"deposit", EnumName(region.GetResourceType())},
                      {"explorable", region.CanBeExplored()},
                      {"building", EnumName(region.GetBuildingType())},
                      {"model", region.GetTileName(false)},
                      {"shows", AttachmentsOf(region)},
                      {"selected", region.IsSelected()},
                      {"timer", region.GetRemainingTimer()}};
    // Without a building the answer ends here, so keys such as "level" and "links" are absent
    // rather than zero.
    const Building* building = region.GetBuilding();
    if (!building) {
        return state;
    }
    QVariantList links;
    for (const Building* receiver : building->GetReceivers()) {
        // The QVariant wrapper keeps each cell as a list of its own. Appending the bare list would
        // join its elements on: links to (3, 4) and (5, 6) would become 3, 4, 5, 6 instead of two
        // pairs.
        links.append(QVariant(CellOf(*receiver->m_LandscapeTile)));
    }
    state.insert({{"level", building->GetUpgradeLevel()},
                  {"product", EnumName(building->GetProductType())},
                  {"status", EnumName(building->GetErrorStatus())},
                  {"workers", building->GetCurrentWorkerCount()},
                  {"links", links}});
    if (const auto* storage = qobject_cast<const Storage*>(building)) {
        state["stock"] = storage->GetProductCount();
    }
    if (const auto* house = qobject_cast<const Housing*>(building)) {
        state["colonists"] = house->GetColonistsLivingHereCount();
    }
    if (const auto* port = qobject_cast<const TradePort*>(building)) {
        QVariantMap held;
        // Products with an amount of zero are left out here, whereas the ingredients below are
        // listed even at zero.
        for (int product = 0; product < RESOURCE_TYPE_COUNT; ++product) {
            if (const int amount = port->GetProductAmountInInternalStorage(EResourceType(product))) {
                held[EnumName(EResourceType(product))] = amount;
            }
        }
        state["held"] = held;
    }
    if (qobject_cast<const ProcessingBuilding*>(building)) {
        QVariantMap ingredients;
        for (const EResourceType ingredient :
             Database::GetIngredientsForProduct(building->GetProductType())) {
            ingredients[EnumName(ingredient)] = building->GetIngredientAmountInInternalStorage(ingredient);
        }
        state["ingredients"] = ingredients;
    }
    return state;
}

QVariant PlanetState(DrivenGame& /*game*/, const QVariantList& /*arguments*/) {
    const GameWorld* world = GameWorld::Instance;
    // The save is checked as well as the world because the money is read from it below. A script
    // has to look at "playing" before it counts on the other keys, as this answer has no others.
    if (!world || !PlanetSave::HighFrequency()) {
        return QVariantMap{{"playing", false}};
    }
    const bool isBusy =
        GameWorld::IsLoading() || GameWorld::IsCatchingUp() || ScreenSystem::IsLoadingWindowOpen();
    const SceneCamera* camera = GameWorld::GetGameCamera();
    QVariantMap stored;
    for (int product = 0; product < RESOURCE_TYPE_COUNT; ++product) {
        if (const quint32 count = world->GetProductCountInStorage(EResourceType(product))) {
            stored[EnumName(EResourceType(product))] = count;
        }
    }
    // "playing" is true only when the world ticks and no loading, catching up or loading window is
    // in the way, so a script can wait on this one value.
    return QVariantMap{{"playing", world->IsTicking() && !isBusy},
                       {"stored", stored},
                       {"loading", GameWorld::IsLoading()},
                       {"catchingUp", GameWorld::IsCatchingUp()},
                       {"id", GameManager::ActivePlanetID()},
                       {"climate", EnumName(GameWorld::GetCurrentClimate())},
                       {"money", PlanetSave::HighFrequency()->m_Accounts.value(0)},
                       {"colonists", world->GetColonistCount()},
                       {"unemployed", world->GetColonistsUnemployedCount()},
                       {"buildings", world->GetTotalBuildingCount()},
                       {"explored", world->GetExploredTileCount()},
                       {"cameraOn", camera && camera->Object()->IsActiveSelf()}};
}

/// Reads a script's description of a planet, and gets the newcomer's questions and lessons out of the way.
template <class Description>
Description BeginPreparing(const QVariantList& arguments) {
    // Comes before the settings are touched, so a refused call changes nothing.
    if (GameWorld::Instance) {
        throw StepFailure("a planet can be prepared only while none is loaded");
    }
    GameManager::SkipTutorialsMode = true;
    KeyValueStore::SetInt("Menu_WasAskedToRecoverAccount", 1);
    GameSettings::SaveSettings();
    // Passes through JSON text to get from Qt's variants to the Json type that Content reads. An
    // argument that is missing or not a map becomes an empty object, and so does text that fails
    // to parse.
    const QString text = QJsonDocument::fromVariant(arguments.value(0).toMap()).toJson();
    return Content::Read<Description>(ParseJson(text).value_or(Json::object()), "the script's planet");
}

void PrepareColony(DrivenGame& /*game*/, const QVariantList& arguments) {
    BeginPreparing<ColonyPlan>(arguments).Write();
}

/// Hands a planet over as the space map would, so that Play lands on it. It does not outlast a restart.
void PrepareLanding(DrivenGame& /*game*/, const QVariantList& arguments) {
    // BeginPreparing throws while a planet is loaded, and as it runs before the assignment, the
    // parameters and missions then keep their old values.
    GameWorld::sPlanetGenerationParams = BeginPreparing<PlanetGenerationParams>(arguments);
    // Only the id is set, so the tasks and rewards handed over below are the plan's defaults; the
    // script's description supplies the generation parameters alone.
    const ColonyPlan plan{.id = "SecondPlanetSector1"};
    plan.WritePlayer();
    GameWorld::sMissionTasks = plan.tasks;
    GameWorld::sMissionRewards = plan.rewards;
}

// Functions that return a QVariant are listed as they are, while those that return nothing go
// through DriverCommands::Do.
const DriverCommands COMMANDS{
    {"region", Region},
    {"regionPoint", RegionPoint},
    {"regionState", RegionState},
    {"landInView", LandInView},
    {"planet", PlanetState},
    {"prepareColony", DriverCommands::Do(PrepareColony)},
    {"prepareLanding", DriverCommands::Do(PrepareLanding)},
};

}  // namespace
