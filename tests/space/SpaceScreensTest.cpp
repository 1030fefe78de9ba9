/*
 * Loads the game's main scene and checks what no scripted play-through covers: the map, hangar,
 * prospecting view, countdowns and cameras. Each test starts with the space map open, fetches live
 * objects from the screens' static instances and makes the calls a tap or button would make. Time
 * moves only when a test runs frames, so a flight, build or glide must be stepped past its end
 * before its result is checked.
 */
#include "foundation/GameManager.h"
#include "online/OnlineServices.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SceneCamera.h"
#include "platform/render/Transform.h"
#include "platform/text/Content.h"
#include "platform/widgets/Label.h"
#include "space/SpaceSupport.h"
#include "space/hangar/ColonyShipScreen.h"
#include "space/hangar/ColonyShipView.h"
#include "space/hangar/ShipListTab.h"
#include "space/hud/ResearchStatusLine.h"
#include "space/hud/ShipTravelTimer.h"
#include "space/hud/SpaceMapScreen.h"
#include "space/map/SpaceMap.h"
#include "space/map/SpaceMapCamera.h"
#include "space/objects/AsteroidField.h"
#include "space/objects/SpaceObjectSelector.h"
#include "space/prospecting/AsteroidProspectingDisplay.h"
#include "space/sector/LineConnector.h"
#include "space/ship/ColonyShip.h"
#include "space/ship/ColonyShipManager.h"
#include "tests/support/SceneTest.h"
#include "tutorials/Pellarin.h"
#include "tutorials/timeline/TutorialsCollection.h"

using ScreenId = ScreenSystem::ScreenId;

namespace {

/// The whole game, for what a played script cannot reach or cannot time.
class SpaceScreens : public SceneTest {
protected:
    // The order matters: the scene runs for 30 simulated frames before the confirmation window is
    // closed and the save is changed, and the tutorial and ship flags are set before the map is
    // shown, so the map opens with them in place.
    SpaceScreens() {
        Scene::Load("Main");
        RunSeconds(1);
        ScreenSystem::CloseConfirmationWindow();
        GameManager::SkipTutorialsMode = true;
        SaveGame::saveGame->generalData->m_InitialShipJumpedIn = 1;
        Show(ScreenId::SpaceMap);
    }

    void Show(ScreenId screen) {
        ScreenSystem::SwitchToScreen(screen);
        // A second of frames lets the switch finish before a test reaches into the new screen.
        RunSeconds(1);
    }
};

TEST_F(SpaceScreens, InTravelModeTheNextObjectTappedIsTheDestination) {
    SpaceObject* planet = SpaceMap::GetSpaceObjectByID("FirstPlanetSector1");
    // The planet must have at least one outgoing line, since the result of first() is dereferenced
    // here.
    const LineConnector& lane = *planet->GetOutGoingLines().first();
    SpaceMap::SelectColonyShip(true);
    RunFrames(2);
    EXPECT_EQ(lane.m_thisLine->material, lane.m_AnimatedPathMaterial);

    // With the ship selected, the click makes the planet the ship's target and must not select the
    // planet as well.
    planet->OnClick();
    EXPECT_EQ(SpaceMap::GetColonyShip()->GetTarget(), planet);
    EXPECT_FALSE(SpaceMap::GetSelectedSpaceObject());
    // Twelve seconds, or 360 frames, let travel mode end by itself, after which the lane is back
    // to its default material.
    RunSeconds(12);
    EXPECT_FALSE(SpaceMapScreen::IsTravelModeActive());
    EXPECT_EQ(lane.m_thisLine->material, lane.m_DefaultMaterial);
}

TEST_F(SpaceScreens, TheDevelopersCompletionTellsTheLessonsWhatAReturnToTheMapWould) {
    // The step waits for "SpaceMap Opened" in a lesson that starts on "Planet Completed", so
    // "Heard" is sent only if both events arrive in that order.
    constexpr const char* LESSON = R"({
      "m_UniqueID": "developers", "m_GamePlayEvents": ["Planet Completed", "SpaceMap Opened"],
      "m_Timeline": [{
        "m_StartConditions": {"TriggerEvent": {"EventName": "Planet Completed"}},
        "m_TutorialSteps": [{
          "m_FullfillmentCondition": {"TriggerEvent": {"EventName": "SpaceMap Opened"}},
          "m_SendTutorialEventOnComplete": [{"EventName": "Heard"}] }] }] })";
    Pellarin::ReplaceTutorialCollection(
        0, std::make_shared<TutorialsCollection>(
               Content::Read<TutorialsCollection>(ParseJson(LESSON).value(), "the test")));
    // Errors logged up to here are dropped, since one left in the list would fail the test in the
    // fixture's destructor.
    TakeErrors();
    Pellarin::ResetAll();
    Pellarin::StartOrResumeTutorials();
    QStringList heard;
    QObject listener;
    Pellarin::TutorialEventsListeners.Subscribe(
        &listener, [&heard](const QString& name, const auto&) { heard << name; });

    SpaceMap::GetSpaceObjectByID("FirstPlanetSector1")->GetSelector()->DebugColonize();
    RunFrames(2);
    // Comparing the whole list also proves that nothing else was sent and that the event came
    // once.
    EXPECT_EQ(heard, QStringList{"Heard"});
}

TEST_F(SpaceScreens, OneShipIsBuiltAtATimeAndIsOwnedEvenIfTheHangarIsGone) {
    GameManager::SetPlayerLevel(20);
    OnlineServices::CallCloudScript("DEBUG_Grant", {}, true, {{"Amount", 90}});
    SpaceMap::Show(false);
    Show(ScreenId::ColonyShip);
    // Read after the grant, so that the difference checked at the end is the purchase alone.
    const quint32 cells = OnlineServices::GetVirtualCurrencyAmount();
    const ColonyShipData& orion = ColonyShipManager::GetColonyShipDataByID(EShipTypes::Ship02);

    ShipListTab& list = *ColonyShipScreen::Instance->m_ShipListContainer;
    list.UpdateChosenShip(orion);
    list.SwitchToSelectedShip();
    // The second call follows with no frame in between. It must buy nothing, because the balance
    // may fall by one price only.
    list.SwitchToSelectedShip();
    // The hangar goes before a single frame has passed since the purchase, so the ownership
    // checked below cannot depend on the screen being alive.
    ColonyShipScreen::Instance->Object()->DestroyNow();
    RunSeconds(2);
    EXPECT_EQ(orion.GetShipStatus(), EShipTypeStatus::Owned);
    EXPECT_EQ(OnlineServices::GetVirtualCurrencyAmount(), cells - static_cast<quint32>(orion.m_Price));
}

TEST_F(SpaceScreens, AContainerThatCannotBeOpenedLeavesTheFieldUnprospected) {
    auto* field = qobject_cast<AsteroidField*>(SpaceMap::GetSpaceObjectByID("AsteroidFieldSector1"));
    ScreenSystem::ShowAsteroidProspectingObject(true, field);
    RunSeconds(1);
    TakeErrors();
    // An assertion that stops the test, because the next step presses OK in this window.
    ASSERT_TRUE(ScreenSystem::IsConfimartionWindowOpen());

    ScreenSystem::Instance->m_ConfirmationWindow->OnOk();
    RunFrames(2);
    // Confirming must leave the field as it was, remove the prospecting display and bring the map
    // back.
    EXPECT_FALSE(field->HasBeenProspected());
    EXPECT_FALSE(AsteroidProspectingDisplay::instance);
    EXPECT_TRUE(SpaceMap::Instance->IsActiveAndEnabled());
}

TEST_F(SpaceScreens, TheResearchCountdownShowsItsTwoLargestUnits) {
    const QString minutes = space::Text("@G_MinutesShort");
    EXPECT_EQ(ResearchStatusLine::FormatRemainingTime(0), "");
    // The smaller unit stays even at zero, as in "1 h 0", and so do the minutes when only seconds
    // are left. Each unit ends with a space, while no time at all gives an empty text.
    EXPECT_EQ(ResearchStatusLine::FormatRemainingTime(59), "0 " + minutes + " 59 s ");
    EXPECT_EQ(ResearchStatusLine::FormatRemainingTime(3600), "1 h 0 " + minutes + " ");
}

TEST_F(SpaceScreens, TheTravelCountdownRunsBetweenTheShipsReports) {
    SpaceMapScreen::ShowTravelTimer(true);
    RunFrames(1);
    ShipTravelTimer& timer = *SpaceMapScreen::Instance->m_TravelTimer;
    // The one report of this test: from here the timer must count down without another.
    ShipTravelTimer::SetRemainingTime(10);
    RunSeconds(2);
    EXPECT_EQ(timer.m_Label->Text(), "00:08");
    // Eleven seconds have now passed since a report of ten, so the countdown must have stopped at
    // zero instead of going negative.
    RunSeconds(9);
    EXPECT_EQ(timer.m_Label->Text(), "00:00");
    EXPECT_EQ(timer.RemainingTime(), 0);
}

TEST_F(SpaceScreens, ZoomMovesOnlyTheCamerasDepthOrResizesAnOrthographicView) {
    SpaceMapCamera& rig = *SpaceMap::Instance->m_Camera;
    SceneCamera& camera = *rig.m_PlanetCamera;
    // Portrait and landscape get equal limits, so the result does not depend on the shape of the
    // test window.
    rig.m_PlanetCamMaxDist_Portrait = rig.m_PlanetCamMaxDist_Landscape = 10;
    rig.m_PlanetCamMinDist_Portrait = rig.m_PlanetCamMinDist_Landscape = -5;
    rig.m_PlanetCamMinZoom_Portrait = rig.m_PlanetCamMinZoom_Landscape = 8;
    rig.m_PlanetCamMaxZoom_Portrait = rig.m_PlanetCamMaxZoom_Landscape = 14;
    Transform(&camera).SetLocalPosition({1, 2, 3});
    // Level 0 is the greatest distance and level 1 the smallest: 10 + 0.5 * (-5 - 10) = 2.5. X and
    // y must keep their 1 and 2.
    rig.SetZoomLevel(0.5F);
    EXPECT_EQ(Transform(&camera).LocalPosition().toVector2D(), QVector2D(1, 2));
    EXPECT_FLOAT_EQ(Transform(&camera).LocalPosition().z(), 2.5F) << "halfway from 10 to -5";

    camera.orthographic = true;
    // An orthographic view runs the other way, from the minimum at level 0 upwards: 8 + 0.25 * (14
    // - 8) = 9.5.
    rig.SetZoomLevel(0.25F);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 9.5F) << "a quarter of the way from 8 to 14";
    camera.orthographic = false;
}

TEST_F(SpaceScreens, TheHangarsCameraMakesRoomForAPanelAtOnceOrByGliding) {
    SpaceMap::Show(false);
    Show(ScreenId::ColonyShip);
    const auto height = [] {
        return Transform(ColonyShipView::Instance->m_CameraTiltPivot).LocalPosition().y();
    };
    // With the second argument true, the pivot is at its new height before any frame runs.
    ColonyShipView::OnBottomMenuOpen(true, true);
    EXPECT_EQ(height(), -5);
    ColonyShipView::OnBottomMenuOpen(false);
    RunFrames(2);
    // Without that argument the pivot glides: after two frames it is still below -1, and half a
    // second later it rests at exactly 0.
    EXPECT_LT(height(), -1);
    RunSeconds(0.5F);
    EXPECT_EQ(height(), 0);
}

}  // namespace
