/*
 * Gives scripts commands for the space map: one drags an object to where it can be tapped, one
 * tells where the ship stands, and one writes a partly played sector into the save. The first two
 * work on the map that is loaded, while the last changes the stored records and settings for a
 * later start. An object that is missing or cannot be reached ends the command with a StepFailure.
 */
#include <QJsonDocument>

#include "foundation/GameManager.h"
#include "foundation/GameSettings.h"
#include "foundation/SaveGame.h"
#include "platform/device/Display.h"
#include "platform/render/SceneCamera.h"
#include "platform/text/Content.h"
#include "platform/widgets/Widget.h"
#include "space/jump/SectorJump.h"
#include "space/map/SpaceMap.h"
#include "space/sector/SpaceMapEditorTools.h"
#include "space/ship/ColonyShip.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/DriverCommands.h"

namespace {

// With the pause after each drag, the search gives up after about 30 × 0.7 = 21 seconds of
// waiting, plus the drags themselves.
constexpr int MOST_DRAGS = 30;
constexpr double SETTLE_SECONDS = 0.7;

// Throws for an unknown, hidden or inactive object, so callers get a reference that needs no null
// check.
SpaceObject& VisibleObject(const QString& id) {
    SpaceObject* object = SpaceMap::GetSpaceObjectByID(id);
    if (!object || object->IsHidden() || !object->IsActiveAndEnabled()) {
        throw StepFailure(QString("the space object '%1' is not on the map").arg(id));
    }
    return *object;
}

// Answers in window coordinates, the ones that the caller compares and drags in; IsFree converts
// them back, since widgets are looked up in screen coordinates.
QPointF PlaceOnScreen(const SpaceObject& object) {
    return Display::ToWindow(SpaceMap::GetPlanetCamera()->WorldToScreen(object.GetPosition()).toVector2D());
}

bool IsFree(QPointF point) {
    return !Widget::At(Display::ToScreen(point));
}

/// Drags the map until the object is clear of the screen's edges and of the interface.
QVariant PanToSpaceObject(DrivenGame& game, const QVariantList& arguments) {
    const SpaceObject& object = VisibleObject(arguments.value(0).toString());
    const QSizeF screen(Display::Width(), Display::Height());
    // Leaves a tenth of the screen free on every side: on 1000 × 600 it spans x 100 to 900 and y
    // 60 to 540.
    const QRectF inner(QPointF(screen.width(), screen.height()) * 0.1, screen * 0.8);
    // Above the middle, where a selected object's card never is.
    const QPointF grip(screen.width() * 0.45, screen.height() * 0.4);
    for (int drags = 0; drags < MOST_DRAGS; ++drags) {
        const QPointF place = PlaceOnScreen(object);
        // A covered place is accepted if the grip is covered too, because a drag from there would
        // land on the interface and not on the map.
        if (inner.contains(place) && (IsFree(place) || !IsFree(grip))) {
            return QVariantList{place.x(), place.y()};
        }
        const QPointF wanted = grip - place;
        // The clamp keeps the drag's end on the screen. On 1000 × 600 the grip is (450, 240); an
        // object at x = 1400 wants -950 but gets -360, so the finger stops at x = 90 and the next
        // round drags on.
        game.Hand().Drag(grip, grip + QPointF(std::clamp(wanted.x(), -grip.x() * 0.8, grip.x() * 0.8),
                                              std::clamp(wanted.y(), -grip.y() * 0.8, grip.y() * 0.8)));
        game.Wait(SETTLE_SECONDS);
    }
    throw StepFailure(QString("the space object '%1' cannot be brought into view").arg(object.m_UniqueID));
}

/// The id of the object that the ship stands at; empty while it travels or jumps.
QVariant ShipLocation(DrivenGame& /*game*/, const QVariantList& /*arguments*/) {
    const ColonyShip* ship = SpaceMap::GetColonyShip();
    // The ship is tested first, as the later conditions use it; with no ship the answer is an
    // empty id as well.
    const bool stands = ship && !SectorJump::m_SectorTransitionActive && !ship->IsJumping() &&
                        SpaceMap::IsColonyShipAtObject(ship->m_CurrLocation);
    return stands ? ship->m_CurrLocation->m_UniqueID : QString();
}

/// A player who has come some way through a sector.
struct SpacePlan {
    int sector = 0;
    // The id of an object, stored as the ship's location without a check that the sector contains
    // it.
    QString at;
    QStringList completed;
    QStringList discovered;

    JSON_FIELDS(sector, at, completed, discovered)
};

// Marks the objects one line away from what has been reached as Undiscovered. With lines A-B and
// B-C and only A reached, B is marked and C is left alone, as the list does not grow in the loop.
// Lines with both ends reached are skipped, which keeps the states already written for them.
void RevealNeighbours(SaveGame::SpaceMap_Data& record, QStringList reached) {
    const std::optional<SectorData> sector = SectorData::LoadFromString(record.m_CurrentSectorAsString);
    // The starting wormhole counts as reached, so even a plan without any objects reveals its
    // neighbours. The record must already hold the text of a sector that has one.
    reached << std::ranges::find(sector->m_SpaceObjectListMaster, true,
                                 &SectorData::SObjData::startingWormhole)
                   ->uniqueID;
    for (const auto& [start, end] : sector->m_LineConnectorsMaster) {
        if (reached.contains(start) != reached.contains(end)) {
            record.SetSpaceObjectData(reached.contains(start) ? end : start,
                                      static_cast<int>(ESpaceObjectState::Undiscovered));
        }
    }
}

/// Writes the plan into the data folder, with the tutorials off. The game has it after its next start.
void PrepareSpace(DrivenGame& game, const QVariantList& arguments) {
    game.Step();
    const QString text = QJsonDocument::fromVariant(arguments.value(0).toMap()).toJson();
    // Without an argument the plan keeps its defaults: sector 0 and empty lists.
    const auto plan = Content::Read<SpacePlan>(ParseJson(text).value_or(Json::object()), "the space plan");
    SaveGame& save = *SaveGame::saveGame;
    SaveGame::SpaceMap_Data& record = *save.spaceMapData;
    record.m_CurrentSectorIndex = plan.sector;
    // Made from the same index as the line above, so that the two agree; RevealNeighbours reads
    // the lines between objects from this text.
    record.m_CurrentSectorAsString = SpaceMapEditorTools::MakeSectorText(plan.sector);
    record.m_ShipLocation = plan.at;
    // Clears the states of earlier play before the plan's own are written; a later reset would
    // wipe them.
    record.ResetSpaceObjectData();
    for (const QString& id : plan.discovered) {
        record.SetSpaceObjectData(id, static_cast<int>(ESpaceObjectState::Discovered));
    }
    // Comes after the discovered ones, so an id in both lists has its completed stats written
    // last.
    for (const QString& id : plan.completed) {
        record.SetCompletedPlanetStats(
            id, {.xpGained = 66, .buildingCount = 12, .regionCount = 19, .colonistCount = 240});
    }
    RevealNeighbours(record, plan.completed + plan.discovered);
    // Counts list entries, so an id given twice counts twice.
    save.playerData->m_CompletedPlanets = static_cast<int>(plan.completed.size());
    save.generalData->m_InitialShipJumpedIn = 1;
    save.SaveAll();
    GameManager::SkipTutorialsMode = true;
    GameSettings::SaveSettings();
}

// The first two return a value and are entered directly; PrepareSpace returns nothing and is
// wrapped by Do.
const DriverCommands COMMANDS{{"spaceObject", PanToSpaceObject},
                              {"shipLocation", ShipLocation},
                              {"prepareSpace", DriverCommands::Do(PrepareSpace)}};

}  // namespace
