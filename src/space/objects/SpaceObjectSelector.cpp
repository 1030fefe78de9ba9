/*
 * Keeps one panel in step with its space object and carries out what the panel's buttons ask for.
 * SetSpaceObject ties the two together and makes the rings and tutorial helpers; after that
 * SetSelectionState is the single way to redraw. It stores the selection, clears the panel, lets
 * DrawUnknown or DrawDiscovered switch on what fits the object's state, and then moves the screen
 * reader's focus if the selection changed. The button handlers act on the map and the ship and end
 * the selection through SpaceMap. The debug handlers change the object's state directly.
 */
#include "space/objects/SpaceObjectSelector.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_BaseElement.h"
#include "foundation/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/UIFollowTarget.h"
#include "platform/scene/Maths.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"
#include "progression/missions/MissionGoals.h"
#include "space/SpaceSupport.h"
#include "space/hud/SpaceMapScreen.h"
#include "space/hud/SpaceObjectInformation.h"
#include "space/map/SpaceMap.h"
#include "space/map/SpaceMapCamera.h"
#include "space/objects/Planet.h"
#include "space/objects/SelectorRings.h"
#include "space/objects/Wormhole.h"
#include "space/ship/ColonyShip.h"
#include "tutorials/Pellarin.h"
#include "tutorials/TutorialHighlightObject.h"
#include "tutorials/TutorialSystem.h"

using namespace space;

namespace {

const QColor COMPLETED_COLOR = QColor::fromRgbF(0, 1, 0);
const QColor ACTIVE_COLOR = QColor::fromRgbF(1, 0.92156863f, 0.015686275f);
const QColor PLAIN_COLOR = Qt::white;

/// Does for the developers what finishing the planet's mission would.
void CreditPlanet(const Planet& planet) {
    // Sector index 0 gives 65 points, index 2 gives 65 + 80 = 145.
    const int xp = 65 + 40 * MapRecord().m_CurrentSectorIndex;
    // Nothing was really built here, so the figures that DrawPlanet later shows for the completed
    // planet are drawn at random.
    const auto draw = [](int min, int max) { return static_cast<quint32>(Random::Range(min, max)); };
    MissionGoals::CreateMissionGoals(&planet).AwardRewards(false);
    GameManager::AddPlayerXP(xp);
    MapRecord().SetCompletedPlanetStats(planet.m_UniqueID, {.xpGained = static_cast<quint32>(xp),
                                                            .buildingCount = draw(10, 40),
                                                            .regionCount = draw(40, 80),
                                                            .colonistCount = draw(100, 1000)});
    // A planet with a colony in progress has a save of its own; it goes once the final figures are
    // in the map record.
    if (planet.IsActivePlanet()) {
        GameManager::DeletePlanetSaveGameSecurely(planet.m_UniqueID);
    }
    // Raised before SavePlayerData, so that the new count is there when the save is made.
    ++PlayerRecord().m_CompletedPlanets;
    GameManager::SavePlayerData();
    TutorialSystem::OnSpaceMap_PlanetCompleted(planet.m_UniqueID);
    Pellarin::SendGamePlayEvent("Planet Completed", planet.m_UniqueID);
    // A planet that is really completed is marked so as the map opens again.
    Pellarin::SendGamePlayEvent("SpaceMap Opened");
}

// Offers the focus to one active element after another and stops at the first that takes it. The
// result is false if none does, or if there are none; FocusOnceShown uses that as its sign to try
// again.
bool FocusFirstControl(const SceneObject& root) {
    return std::ranges::any_of(root.GetComponentsInChildren<Ormlyn_BaseElement>(Include::ActiveOnly),
                               [](Ormlyn_BaseElement* element) { return element->SelectItem(false); });
}

/// A far object's buttons appear only once the camera has brought it into view.
Task FocusOnceShown(const SceneObject* button) {
    // One try per frame, the first at once: about two seconds at 60 frames a second. After that it
    // gives up and the focus stays where it was.
    constexpr int PATIENCE_IN_FRAMES = 120;
    for (int frame = 0; frame < PATIENCE_IN_FRAMES && !FocusFirstControl(*button); ++frame) {
        co_await NextFrame();
    }
}

}  // namespace

// Has to run before the panel can be drawn: SetSelectionState does nothing without an object, and
// with one it uses the rings and both helpers unchecked. The object's m_UniqueID must be final by
// now, because the names of the tutorial helpers are built from it just once.
void SpaceObjectSelector::SetSpaceObject(SpaceObject* object) {
    m_SpaceObject = object;
    m_Rings = Scene::Instantiate<SelectorRings>("SpaceMap/SpaceObject_Rings", object->Object());
    for (UIFollowTarget* follower : Object()->GetComponentsInChildren<UIFollowTarget>()) {
        follower->target = object->Object();
    }
    m_TutorialHighlightHelper_Travel = m_TravelButton->AddComponent<TutorialHighlightObject2D>(
        "SpaceObjectSelector_Travel_" + object->m_UniqueID);
    m_TutorialHighlightHelper_Info = m_InfoButton->AddComponent<TutorialHighlightObject2D>(
        "SpaceObjectSelector_Info_" + object->m_UniqueID);
    SetUpScreenReader();
}

void SpaceObjectSelector::SetUpScreenReader() {
    // With an order of 8 the travel button gets 9, the info button 10 and the colony figures 11.
    // An object whose order is -1 leaves the three as they are.
    if (int order = m_SpaceObject->GetReadingOrder(); order >= 0) {
        for (const SceneObject* stop : {m_TravelButton.get(), m_InfoButton.get(), m_ObjectInfoText.get()}) {
            auto* element = stop->GetComponent<Ormlyn_BaseElement>();
            element->m_ManualPositionParent = m_SpaceObject->Object();
            element->m_ManualPositionOrder = ++order;
        }
    }
    auto* travel = m_TravelButton->GetComponent<Ormlyn_BaseElement>();
    // The text is put together afresh each time the button gains the focus, as the offer depends
    // on where the ship is at that moment.
    travel->m_CallbackOnHighlight.Subscribe(this, [this, travel](bool hasFocus, auto /*source*/) {
        if (hasFocus) {
            travel->SetCustomText(Text("@A_TravelHere") + ", " + GetSpokenTravelOffer());
        }
    });
}

QString SpaceObjectSelector::GetSpokenTravelOffer() const {
    if (SpaceMap::IsColonyShipAtObject(m_SpaceObject)) {
        return Text("@A_AlreadyAtLocation");
    }
    // Rounded up, so 12.3 seconds are read as 13 and a flight of 0.4 as 1, not 0. The plural form
    // is chosen from the same rounded number.
    const int seconds =
        CeilToInt(SpaceMap::GetColonyShip()->GetEstimatedTravelTimeToSpaceObject(m_SpaceObject));
    return QString("%1 %2 %3")
        .arg(Text("@A_Duration"), QString::number(seconds), Localization::Plural("@G_SecondsLong", seconds));
}

// Passing the present selection back in makes this a mere redraw: nothing counts as changed, so
// the focus stays put, and the tutorial is not told.
void SpaceObjectSelector::OnStart() {
    // What can be reached is known only once the ship stands in the sector.
    SetSelectionState(m_SelectionState, false);
}

// Also serves as a refresh when called with the value it already has: the whole panel is drawn
// again from the object's present state, but the focus moves only on a real change.
void SpaceObjectSelector::SetSelectionState(bool selected, bool sendTutorialUpdates) {
    if (!m_SpaceObject) {
        return;
    }
    // The new value is stored before anything is drawn, since DrawUnknown and DrawPlanet read
    // m_SelectionState; the old one is needed only for this comparison.
    const bool hasChanged = std::exchange(m_SelectionState, selected) != selected;
    // Taken before the panel is redrawn, so that the test further down is about where the reader
    // stood beforehand, perhaps on a button that is now hidden.
    const SceneObject* focus = Ormlyn_AccessibilityManager::GetCurrentFocusObject();
    if (!selected) {
        m_TutorialHighlightHelper_Travel->ObjectSelected(false);
        m_TutorialHighlightHelper_Info->ObjectSelected(false);
    }
    SetShipIsHere(SpaceMap::IsColonyShipAtObject(m_SpaceObject));
    // From a cleared panel each draw method needs to switch on only what applies. The travel
    // button and the name are not cleared, so both DrawUnknown and DrawDiscovered must set them.
    HideEverything();
    if (m_SpaceObject->IsDiscovered()) {
        DrawDiscovered();
    } else if (!m_SpaceObject->IsHidden()) {
        DrawUnknown();
    }
    m_Rings->Object()->SetActive(!m_SpaceObject->IsHidden());
    m_Rings->m_InnerRing_Selected->SetActive(selected);
    m_DebugButtons->SetActive(SpaceMap::IsInDebugMode());
    m_ButtonPanel->SetActive(selected);
    // Lifts the selected panel above its siblings, so that a neighbouring panel does not cover its
    // buttons.
    Object()->Item()->setZ(selected ? 1 : 0);
    // The reader goes to the buttons as they appear, and back to the object when they go.
    if (hasChanged && focus && selected) {
        const bool isHere = SpaceMap::IsColonyShipAtObject(m_SpaceObject);
        // The redraw above has just settled this: HideEverything switched the info button off, and
        // only OfferAction switches it on again.
        if (isHere && !m_InfoButton->IsActiveSelf()) {
            // Where the ship is and nothing can be done, as at the wormhole it came in by, Enter is not left
            // unanswered.
            Ormlyn_AccessibilityManager::Say(Text("@A_NothingToDoHere"));
        } else {
            // At the ship's own place the action comes first, elsewhere the flight. The focus is
            // given by a task because the button may not be able to take it yet.
            StartTask(FocusOnceShown(isHere ? m_InfoButton.get() : m_TravelButton.get()));
        }
    } else if (hasChanged && focus && focus->IsSelfOrChildOf(m_ButtonPanel)) {
        // The reader was on a button that has just gone with the panel, so the object itself gets
        // the focus. A focus anywhere else is left alone.
        FocusFirstControl(*m_SpaceObject->Object());
    }
    if (sendTutorialUpdates) {
        TutorialSystem::UpdateHighlighting();
    }
}

void SpaceObjectSelector::HideEverything() {
    for (SceneObject* part :
         {m_RingState->Object(), m_UndiscoveredText->Object(), m_StateBadge->Object(), m_ObjectInfoText.get(),
          m_InfoButton.get(), m_Rings->m_InnerRing_UnSelected.get()}) {
        part->SetActive(false);
    }
    // DrawUnknown may have turned the ring red; without this reset it would stay red after the
    // object became reachable or was discovered.
    m_Rings->m_OuterRing->SetColor(m_Rings->m_RingMaterial_Normal);
}

void SpaceObjectSelector::DrawUnknown() {
    // The second test lets the object where the ship stands count as reachable, whatever path is
    // returned for it.
    const bool isReachable = !SpaceMap::GetColonyShip()->GetPath(m_SpaceObject).isEmpty() ||
                             SpaceMap::IsColonyShipAtObject(m_SpaceObject);
    m_ObjectName->SetText(Text("@S_Unknown"));
    m_TravelButton->SetActive(isReachable);
    if (isReachable) {
        return;
    }
    m_Rings->m_OuterRing->SetColor(m_Rings->m_RingMaterial_Red);
    m_UndiscoveredText->SetActive(true);
    // Redraws also happen for objects that nobody has selected, and those must stay silent.
    if (m_SelectionState) {
        Ormlyn_AccessibilityManager::Say(Text("@A_CannotReach"));
    }
}

void SpaceObjectSelector::DrawDiscovered() {
    m_TravelButton->SetActive(true);
    m_ObjectName->SetText(m_SpaceObject->GetSpaceObjectName());
    switch (m_SpaceObject->GetSpaceObjectType()) {
        case ESpaceObjectTypes::Planet: DrawPlanet(); break;
        case ESpaceObjectTypes::SpaceStation:
            ShowState("@S_SpaceStation", PLAIN_COLOR);
            OfferAction("@S_Visit");
            break;
        case ESpaceObjectTypes::AsteroidField:
            ShowState("@S_AsteroidField", m_SpaceObject->IsCompleted() ? COMPLETED_COLOR : PLAIN_COLOR);
            m_StateBadge->UpdateContent(m_SpaceObject->GetSpaceObjectState());
            // A completed field keeps its state and badge, but there is nothing left to prospect,
            // so the info button stays hidden.
            if (!m_SpaceObject->IsCompleted()) {
                OfferAction("@S_Prospect");
            }
            break;
        // Whatever has no case above is taken for a wormhole and cast to one, so a new kind of
        // object needs its own case. The name set before the switch is replaced here.
        default:
            m_ObjectName->SetText(UpperText("@S_Wormhole"));
            // The wormhole that led into the sector offers no jump. Its info button therefore
            // stays hidden, which is what SetSelectionState looks for before it says that nothing
            // can be done here.
            if (!qobject_cast<Wormhole*>(m_SpaceObject)->m_StartingWormhole) {
                OfferAction("@S_Hyperjump");
            }
    }
}

void SpaceObjectSelector::DrawPlanet() {
    m_Rings->m_InnerRing_UnSelected->SetActive(!m_SelectionState);
    OfferAction("@S_Details");
    const QString& id = m_SpaceObject->m_UniqueID;
    // Asked first, so a finished planet shows the figures from the map record at 100 percent even
    // if a save for it still exists. A colony in progress shows those of its save; with neither,
    // the figures stay hidden.
    if (m_SpaceObject->IsCompleted()) {
        const SCompletedPlanetStats stats = MapRecord().GetCompletedPlanetStats(id);
        ShowState("@S_Colonized", COMPLETED_COLOR);
        DrawColony(COMPLETED_COLOR, 100, stats.buildingCount, stats.colonistCount);
    } else if (const auto* save = SaveGame::saveGame->GetActivePlanetSave(id)) {
        const auto& colony = save->dataLF;
        ShowState("@S_Active", ACTIVE_COLOR);
        DrawColony(ACTIVE_COLOR, colony.m_MissionProgress, colony.m_Buildings, colony.m_Colonists);
    } else {
        ShowState("@S_NotColonized", PLAIN_COLOR);
    }
}

void SpaceObjectSelector::DrawColony(const QColor& color, int progress, qint64 buildings, qint64 colonists) {
    m_ObjectInfoText->SetActive(true);
    m_ColonizationStateStatus->SetText(Grouped(progress) + " %");
    m_ColonizationStateStatus->SetColor(color);
    m_BuildingsStatus->SetText(Grouped(buildings));
    m_ColonistsStatus->SetText(Grouped(colonists));
}

void SpaceObjectSelector::ShowState(const QString& key, const QColor& color) {
    m_RingState->SetActive(true);
    m_RingState->SetText(UpperText(key));
    m_RingState->SetColor(color);
}

// The label is given the key itself, while ShowState hands over finished text in capitals.
void SpaceObjectSelector::OfferAction(const QString& key) {
    m_InfoButton->SetActive(true);
    m_ActionText->SetKey(key);
}

// Works on the map's selected object, not on m_SpaceObject, and does nothing while the map takes
// no input.
void SpaceObjectSelector::ActionButtonClicked() {
    const SpaceObject* selected = SpaceMap::GetSelectedSpaceObject();
    if (!SpaceMap::sAllowUserInput || !selected) {
        return;
    }
    m_TutorialHighlightHelper_Info->ObjectSelected(true);
    // A station has no window: it leads to the colony ship's screen, and only when the ship is
    // there. From afar the click just ends the selection.
    if (selected->GetSpaceObjectType() != ESpaceObjectTypes::SpaceStation) {
        SpaceMapScreen::OpenSpaceObjectWindow();
    } else if (SpaceMap::IsColonyShipAtObject(selected)) {
        SpaceMap::CancelSelection();
        SpaceMap::Show(false);
        TutorialSystem::EndAllHighlighting();
        ScreenSystem::SwitchToScreen(ScreenSystem::ScreenId::ColonyShip);
    }
    SpaceMap::CancelSelection();
}

void SpaceObjectSelector::TravelToSpaceObject() {
    if (!SpaceMap::sAllowUserInput) {
        return;
    }
    // The button can be used here too, so the player is told why no flight starts.
    if (SpaceMap::IsColonyShipAtObject(m_SpaceObject)) {
        Ormlyn_AccessibilityManager::Say(Text("@A_AlreadyAtLocation"));
    } else {
        m_TutorialHighlightHelper_Travel->ObjectSelected(true);
        SpaceMap::GetColonyShip()->TravelToPlanet(m_SpaceObject);
        SpaceMap::Instance->m_Camera->SetCameraFollowColonyShip(true);
        Audio::Play("planet_selected");
        // The flight takes a while; the arrival is announced too.
        Ormlyn_AccessibilityManager::Say(Text("@A_ShipOnTheWay", m_SpaceObject->GetSpaceObjectName()));
    }
    SpaceMap::CancelSelection();
}

void SpaceObjectSelector::DebugColonize() {
    SpaceMap::CancelSelection();
    // Tested before SetCompleted below, so that the rewards are given for a planet not yet
    // completed and a second press does not give them again. Other kinds of object are marked
    // completed without any reward.
    if (const auto* planet = qobject_cast<Planet*>(m_SpaceObject); planet && !planet->IsCompleted()) {
        CreditPlanet(*planet);
    }
    m_SpaceObject->SetCompleted();
    SpaceMap::Instance->SavePlayerData();
}

void SpaceObjectSelector::DebugDiscover() {
    SpaceMap::CancelSelection();
    m_SpaceObject->SetDiscovered(true);
}
