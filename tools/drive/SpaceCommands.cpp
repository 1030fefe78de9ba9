#include "platform/device/Display.h"
#include "platform/render/SceneCamera.h"
#include "platform/widgets/Widget.h"
#include "space/map/SpaceMap.h"
#include "space/ship/ColonyShip.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/DriverCommands.h"

namespace {

constexpr int MOST_DRAGS = 30;
constexpr double SETTLE_SECONDS = 0.7;

SpaceObject& VisibleObject(const QString& id) {
    SpaceObject* object = SpaceMap::GetSpaceObjectByID(id);
    if (!object || object->IsHidden() || !object->IsActiveAndEnabled()) {
        throw StepFailure(QString("the space object '%1' is not on the map").arg(id));
    }
    return *object;
}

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
    const QRectF inner(QPointF(screen.width(), screen.height()) * 0.1, screen * 0.8);
    // Above the middle, where a selected object's card never is.
    const QPointF grip(screen.width() * 0.45, screen.height() * 0.4);
    for (int drags = 0; drags < MOST_DRAGS; ++drags) {
        const QPointF place = PlaceOnScreen(object);
        if (inner.contains(place) && (IsFree(place) || !IsFree(grip))) {
            return QVariantList{place.x(), place.y()};
        }
        const QPointF wanted = grip - place;
        game.Hand().Drag(grip, grip + QPointF(std::clamp(wanted.x(), -grip.x() * 0.8, grip.x() * 0.8),
                                              std::clamp(wanted.y(), -grip.y() * 0.8, grip.y() * 0.8)));
        game.Wait(SETTLE_SECONDS);
    }
    throw StepFailure(QString("the space object '%1' cannot be brought into view").arg(object.m_UniqueID));
}

/// The id of the object that the ship stands at; empty while it travels or jumps.
QVariant ShipLocation(DrivenGame& /*game*/, const QVariantList& /*arguments*/) {
    const ColonyShip* ship = SpaceMap::GetColonyShip();
    const bool stands = ship && !ship->IsJumping() && SpaceMap::IsColonyShipAtObject(ship->m_CurrLocation);
    return stands ? ship->m_CurrLocation->m_UniqueID : QString();
}

const DriverCommands COMMANDS{{"spaceObject", PanToSpaceObject}, {"shipLocation", ShipLocation}};

}  // namespace
