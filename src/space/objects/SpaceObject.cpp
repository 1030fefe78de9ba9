/*
 * Carries the state of an object on the space map from hidden through undiscovered and discovered
 * to completed, and keeps its models, collider, selector, lanes and spoken text in line with it.
 * Loading must come first, since it creates the parts that a state change touches; LoadData then
 * restores a saved state. Discovery and completion also reveal the neighbours and raise events,
 * while a restored state does neither. Taps and screen reader activation both end in OnClick,
 * which passes the object to the map's selection.
 */
#include "space/objects/SpaceObject.h"

#include "accessibility/AccessibleButton_3D.h"
#include "platform/render/SceneCamera.h"
#include "platform/render/SphereCollider.h"
#include "platform/render/Transform.h"
#include "platform/scene/Scene.h"
#include "space/SpaceSupport.h"
#include "space/map/SpaceMap.h"
#include "space/objects/SpaceObjectSelector.h"
#include "space/sector/LineConnector.h"
#include "space/sector/Sector.h"
#include "space/ship/ColonyShip.h"
#include "tutorials/TutorialHighlightObject.h"

using namespace space;

namespace {

constexpr int READING_PLACES_PER_OBJECT = 10;
// Caps the index before it is multiplied: the highest order is 1,000,000, well within an int.
constexpr int LAST_NAV_INDEX = 100000;

}  // namespace

void SpaceObject::LoadFromSObjData(Sector* sector, const SectorData::SObjData& data) {
    m_Sector = sector;
    m_UniqueID = data.uniqueID;
    m_ForceTutorialOnArrival = data.forceTutorialOnArrival;
    m_AccessibilityNavIndex = data.accessibilityNavIndex;
    // No name has the words of index 0, so an object whose record names them gets a made name, as one
    // whose record names none does.
    SetSpaceObjectNameIndices(data.objNameIndices == NameIndices()
                                  ? Database::GenerateSpaceObjectNameIndices()
                                  : data.objNameIndices);
    Transform(this).SetLocalPosition(QVector3D(data.transformPos.toVector2D()));
    // The subclass hook comes after the name, whose indices a planet uses to pick its continents,
    // and before the reader elements, which need the model that the hook creates.
    OnLoadFromSObjData(data);

    auto* tutorialTarget = Object()->AddComponent<TutorialHighlightObject3D>(m_UniqueID);
    tutorialTarget->m_CameraRenderingThisObject = SpaceMap::GetPlanetCamera();
    // Brings the object into view when a tutorial points at it while it sits at the edge.
    tutorialTarget->OnPointedAt.Subscribe(this, [this](bool isAtEdge) {
        if (isAtEdge) {
            SpaceMap::CenterCameraOnSpaceObject(this);
        }
    });
    m_UndiscoveredPrefab = Scene::Instantiate("SpaceMap/Undiscovered_Object", Object());
    m_UndiscoveredElement = AddReaderElement(m_UndiscoveredPrefab);
    // A subclass that returns an empty description gets no reader element for its model, and
    // UpdateSpokenText copes with that.
    if (!GetSpokenDescription().isEmpty()) {
        m_ReaderElement = AddReaderElement(m_SpaceObjModelRef);
    }
    // Every place is said from where the ship is.
    ColonyShip::EventDestinationArrival.Subscribe(this, [this](SpaceObject*) { UpdateSpokenText(); });
    UpdateSpokenText();
    // The selector hangs under the map's panel layer and not under this object, which is why
    // OnDestroy has to remove it separately.
    m_Selector = Scene::Instantiate<SpaceObjectSelector>("SpaceMap/SpaceObject_Selector",
                                                         SpaceMap::Instance->m_Panels);
    m_Selector->SetSpaceObject(this);
}

void SpaceObject::OnDestroy() {
    if (m_Selector) {
        m_Selector->Object()->Destroy();
    }
}

// Gives a model its button for the screen reader. The undiscovered marker and the real model each
// get one, with the same place in the reading order.
Ormlyn_BaseElement* SpaceObject::AddReaderElement(SceneObject* model) {
    using EHighlightSource = Ormlyn_BaseElement::EHighlightSource;
    auto* element = model->AddComponent<AccessibleButton_3D>();
    element->m_CameraRenderingThisObject = SpaceMap::GetPlanetCamera();
    element->m_ManualPositionOrder = GetReadingOrder();
    // Sent as a click on the object, so activation passes the same checks as a tap.
    element->m_OnInteractionStart.Subscribe(this, [this] { Object()->Send("OnClick"); });
    element->m_CallbackOnHighlight.Subscribe(this, [this](bool hasFocus, EHighlightSource source) {
        if (!hasFocus) {
            return;
        }
        // The text is made afresh on focus, so that it tells the present state and the ship's
        // present place.
        UpdateSpokenText();
        // Moving the map would take the object away from under the exploring finger.
        if (source != EHighlightSource::TouchExplore) {
            SpaceMap::CenterCameraOnSpaceObject(this);
        }
    });
    return element;
}

void SpaceObject::UpdateSpokenText() {
    // The ship's presence replaces the bearing, which would mean nothing at distance zero.
    const bool hasShip = SpaceMap::IsColonyShipAtObject(this);
    const QString place = SpokenPlace();
    const QString where = hasShip           ? ", " + Text("@A_YourColonyShipIsHere")
                          : place.isEmpty() ? QString()
                                            : ", " + place;
    if (m_ReaderElement) {
        m_ReaderElement->SetCustomText(GetSpokenDescription() + where);
    }
    if (m_UndiscoveredElement) {
        m_UndiscoveredElement->SetCustomText(Text("@A_UndiscoveredSpaceObject") + where);
    }
}

QString SpaceObject::SpokenPlace() const {
    ColonyShip* ship = SpaceMap::GetColonyShip();
    const SpaceObject* from = ship ? ship->m_CurrLocation.get() : nullptr;
    // Without a ship or a current location there is nothing to measure from, so no place is said.
    if (!from || from == this) {
        return {};
    }
    // Eight ways round, from up clockwise, as the map shows them with up at the top.
    static constexpr std::array<const char*, 8> BEARINGS{
        "@A_BearingUp",   "@A_BearingUpRight",  "@A_BearingRight", "@A_BearingDownRight",
        "@A_BearingDown", "@A_BearingDownLeft", "@A_BearingLeft",  "@A_BearingUpLeft"};
    const QVector3D offset = GetPosition() - from->GetPosition();
    // With x given before y the angle runs clockwise from up, in eighths of a circle. An offset
    // straight to the right gives 2, and one straight to the left gives -2.
    const double clockwise = std::atan2(offset.x(), offset.y()) * 4 / std::numbers::pi;
    // The added 8 is needed because the remainder of a negative number is negative in C++: -2
    // becomes 6, the entry for left.
    const auto sector = (static_cast<int>(std::lround(clockwise)) + 8) % 8;
    QStringList place{Text(BEARINGS[static_cast<size_t>(sector)])};
    // The lane count goes in front of the bearing; a count of zero means that the ship has no
    // route here.
    if (const qsizetype lanes = ship->CountLanesTo(const_cast<SpaceObject*>(this)); lanes > 0) {
        place.prepend(Localization::Plural("@A_LanesFromShip", lanes).replace("XX", QString::number(lanes)));
    } else {
        // No lane leads there yet: the reading says so, as the map's red ring does.
        place += Text("@S_OutOfReach");
    }
    return place.join(", ");
}

int SpaceObject::GetReadingOrder() const {
    // A negative index yields -1 whatever its size. Otherwise objects are ten places apart: index
    // 3 gives 30 and index 4 gives 40.
    return m_AccessibilityNavIndex < 0
               ? -1
               : std::min(m_AccessibilityNavIndex, LAST_NAV_INDEX) * READING_PLACES_PER_OBJECT;
}

QString SpaceObject::GetSpokenDescription() const {
    return Text("@S_" + EnumName(m_ObjectType)) + " " + GetSpaceObjectName();
}

void SpaceObject::SaveData() const {
    // The state is saved as its number, so reordering the enum's values would change the meaning
    // of existing saves.
    MapRecord().SetSpaceObjectData(m_UniqueID, static_cast<int>(m_State));
}

void SpaceObject::LoadData() {
    // A number that matches no state, or NotSet, leaves the object in the state it already has.
    const auto saved = EnumFromNumber<ESpaceObjectState>(MapRecord().GetSpaceObjectData(m_UniqueID).m_State);
    if (saved && saved != ESpaceObjectState::NotSet) {
        // Set directly and not through SetDiscovered or SetCompleted, so that loading plays no
        // effect and raises no event.
        m_State = *saved;
        UpdateObjectAndConnectionForState();
    }
}

SpaceObjectSelector* SpaceObject::GetSelector() const {
    return m_Selector;
}

QVector3D SpaceObject::GetPosition() const {
    return Transform(this).Position();
}

QString SpaceObject::GetSpaceObjectName() const {
    return Database::GetSpaceObjectNameFromIndices(m_SpaceObjectNameIndices);
}

void SpaceObject::SetSpaceObjectNameIndices(NameIndices indices) {
    m_SpaceObjectNameIndices = indices;
    // The scene object's name follows the indices, so change them through here.
    Object()->SetName(EnumName(m_ObjectType) + " " + GetSpaceObjectName());
}

QList<SpaceObject*> SpaceObject::GetConnectedSpaceObjects() const {
    return m_Sector->GetConnectedSpaceObjects(this);
}

QList<LineConnector*> SpaceObject::GetOutGoingLines() const {
    return m_Sector->GetConnectionsForSpaceObject(this);
}

bool SpaceObject::IsCompleted() const {
    // A space station has nothing to complete, so discovering it is enough.
    return m_State == ESpaceObjectState::Completed ||
           (m_ObjectType == ESpaceObjectTypes::SpaceStation && IsDiscovered());
}

bool SpaceObject::IsActivePlanet() const {
    return m_ObjectType == ESpaceObjectTypes::Planet && SaveGame::saveGame->HasActivePlanetSave(m_UniqueID);
}

void SpaceObject::SetDiscovered(bool discovered) {
    // False does not mean hidden: the object then shows on the map as the undiscovered marker.
    m_State = discovered ? ESpaceObjectState::Discovered : ESpaceObjectState::Undiscovered;
    UpdateObjectAndConnectionForState();
    if (discovered) {
        OnObjectDiscovered();
    }
}

void SpaceObject::SetCompleted() {
    m_State = ESpaceObjectState::Completed;
    // State and visuals are brought up to date before the neighbours and the event's subscribers
    // are told.
    UpdateObjectAndConnectionForState();
    OnObjectCompleted();
}

void SpaceObject::SetHidden() {
    m_State = ESpaceObjectState::Hidden;
    UpdateObjectAndConnectionForState();
}

void SpaceObject::OnObjectDiscovered() {
    SpaceMap::Instance->PlayDiscoveryEffect(this);
    RevealNeighbours();
    EventSpaceObjectDiscovered.Raise(this);
}

void SpaceObject::OnObjectCompleted() {
    RevealNeighbours();
    EventSpaceObjectCompleted.Raise(this);
}

void SpaceObject::RevealNeighbours() {
    for (SpaceObject* neighbour : GetConnectedSpaceObjects()) {
        // Neighbours already discovered are skipped, or they would fall back to undiscovered.
        if (!neighbour->IsDiscovered()) {
            // Passing false raises no discovery, so the reveal stops one lane away and does not
            // spread through the sector.
            neighbour->SetDiscovered(false);
        }
    }
}

void SpaceObject::UpdateObjectAndConnectionForState() {
    // The marker and the real model are switched here together; a hidden object shows neither of
    // them as undiscovered or discovered.
    m_UndiscoveredPrefab->SetActive(m_State == ESpaceObjectState::Undiscovered);
    m_SpaceObjModelRef->SetActive(IsDiscovered());
    if (m_SphereCollider) {
        // A hidden object must not catch taps, so its collider goes off with it.
        m_SphereCollider->SetEnabled(!IsHidden());
    }
    UpdateSpokenText();
    // Applies the present selection again, so the selector is refreshed for the new state.
    SelectSpaceObject(SpaceMap::GetSelectedSpaceObject() == this);
    for (LineConnector* line : GetOutGoingLines()) {
        line->UpdateLineStatus();
    }
}

void SpaceObject::SelectSpaceObject(bool selected) {
    m_Selector->SetSelectionState(selected, true);
}

void SpaceObject::OnClick() {
    // Clicks are ignored on hidden objects, while input is turned off and while the ship is
    // jumping, so the selection cannot change in the middle of a jump through this path.
    if (!IsHidden() && SpaceMap::sAllowUserInput && !SpaceMap::GetColonyShip()->IsJumping()) {
        SpaceMap::SelectSpaceObject(this);
    }
}
