/*
 * Draws a lane between two space objects and derives its look from what is known of both ends.
 * Connect stores the ends, lays out the line and picks its material, so it comes before any other
 * call. In travel mode the material changes to the animated one and OnFrame shifts the pattern
 * until the mode ends; then UpdateLineStatus works out the normal look again.
 */
#include "space/sector/LineConnector.h"

#include "platform/render/LineRenderer.h"
#include "platform/render/Math3D.h"
#include "space/hud/SpaceMapScreen.h"
#include "space/map/SpaceMap.h"
#include "space/objects/SpaceObject.h"
#include "space/ship/ColonyShip.h"

namespace {

constexpr float GAP_AT_OBJECT = 6.1605f;
constexpr float PATTERN_STEP = 0.01f;

// An asteroid field needs to be discovered for this, while other kinds must be completed or be the
// active planet.
bool OpensItsLanes(const SpaceObject& object) {
    return object.IsCompleted() || object.IsActivePlanet() ||
           (object.GetSpaceObjectType() == ESpaceObjectTypes::AsteroidField && object.IsDiscovered());
}

}  // namespace

void LineConnector::Connect(SpaceObject* start, SpaceObject* end) {
    m_StartTarget = start;
    m_EndTarget = end;
    Object()->SetName("Line_" + start->m_UniqueID + "_" + end->m_UniqueID);
    SetLinePositions();
    UpdateLineStatus();
}

void LineConnector::ReplaceTarget(const SpaceObject* previous, SpaceObject* replacement) {
    // The replacement keeps the role of the old end, start or end. An object that is not the start
    // is taken for the end, so previous must be one of the two.
    const bool isStart = m_StartTarget == previous;
    Connect(isStart ? replacement : m_StartTarget, isStart ? m_EndTarget : replacement);
}

bool LineConnector::ConnectsSpaceObject(const SpaceObject* object) const {
    return object == m_StartTarget || object == m_EndTarget;
}

SpaceObject* LineConnector::GetOtherConnectedObject(const SpaceObject* object) const {
    return object == m_StartTarget ? m_EndTarget : m_StartTarget;
}

void LineConnector::SetLinePositions() {
    QVector3D start = m_StartTarget->GetPosition();
    QVector3D end = m_EndTarget->GetPosition();
    // Both ends are pulled in so that the line stops short of the objects. For objects 20 apart,
    // 7.679 of line remain, and a pattern length of 2 gives a texture scale of about 3.84. This
    // runs only on Connect, so a later move of an object does not shift the line.
    start += Vector::Normalized(end - start) * GAP_AT_OBJECT;
    end += Vector::Normalized(start - end) * GAP_AT_OBJECT;
    m_thisLine->SetPoints({start, end});
    m_thisLine->textureScale = start.distanceToPoint(end) / m_PatternLength;
}

bool LineConnector::CheckLineTraversable() const {
    return (m_StartTarget->IsDiscovered() && m_EndTarget->IsDiscovered()) || OpensItsLanes(*m_StartTarget) ||
           OpensItsLanes(*m_EndTarget);
}

void LineConnector::UpdateLineStatus() {
    // A colony shows every lane that leaves it, even into what is still hidden.
    const bool fromColony = m_StartTarget->IsActivePlanet();
    // Outside a colony, neither end may be hidden and one must be discovered. If the other is
    // merely not hidden, the lane shows in the undiscovered material unless one end opens its
    // lanes.
    const bool isKnown = fromColony || (!m_StartTarget->IsHidden() && !m_EndTarget->IsHidden() &&
                                        (m_StartTarget->IsDiscovered() || m_EndTarget->IsDiscovered()));
    m_thisLine->SetEnabled(isKnown);
    m_thisLine->SetMaterial(fromColony || CheckLineTraversable() ? m_DefaultMaterial
                                                                 : m_UndiscoveredMaterial);
}

void LineConnector::StartAnimatingValidPaths() {
    // The current material tells whether the lane is open, so UpdateLineStatus must have run since
    // the last change of state.
    if (!m_thisLine->IsEnabled() || m_thisLine->material == m_UndiscoveredMaterial) {
        return;
    }
    m_thisLine->SetMaterial(m_AnimatedPathMaterial);
    // The pattern's sign depends on which end the ship is at, since the line itself has a fixed
    // start and end.
    const bool endsAtShip = m_EndTarget == SpaceMap::GetColonyShip()->m_CurrLocation;
    m_AnimationDirection = endsAtShip ? PATTERN_STEP : -PATTERN_STEP;
}

void LineConnector::StopAnimiatingValidPaths() {
    m_AnimationDirection = 0;
    UpdateLineStatus();
}

void LineConnector::OnFrame() {
    if (m_AnimationDirection == 0) {
        return;
    }
    if (SpaceMapScreen::IsTravelModeActive()) {
        m_thisLine->textureOffset += m_AnimationDirection;
    } else {
        StopAnimiatingValidPaths();
    }
}
