#include "foundation/GameManager.h"
#include "online/OnlineServices.h"
#include "platform/render/LineRenderer.h"
#include "space/SpaceSupport.h"
#include "space/hangar/ColonyShipScreen.h"
#include "space/hangar/ShipListTab.h"
#include "space/hud/ResearchStatusLine.h"
#include "space/hud/SpaceMapScreen.h"
#include "space/map/SpaceMap.h"
#include "space/objects/AsteroidField.h"
#include "space/prospecting/AsteroidProspectingDisplay.h"
#include "space/sector/LineConnector.h"
#include "space/ship/ColonyShip.h"
#include "space/ship/ColonyShipManager.h"
#include "tests/support/SceneTest.h"

using ScreenId = ScreenSystem::ScreenId;

namespace {

/// The whole game, for what a played script cannot reach or cannot time.
class SpaceScreens : public SceneTest {
protected:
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
        RunSeconds(1);
    }
};

TEST_F(SpaceScreens, InTravelModeTheNextObjectTappedIsTheDestination) {
    SpaceObject* planet = SpaceMap::GetSpaceObjectByID("FirstPlanetSector1");
    const LineConnector& lane = *planet->GetOutGoingLines().first();
    SpaceMap::SelectColonyShip(true);
    RunFrames(2);
    EXPECT_EQ(lane.m_thisLine->material, lane.m_AnimatedPathMaterial);

    planet->OnClick();
    EXPECT_EQ(SpaceMap::GetColonyShip()->GetTarget(), planet);
    EXPECT_FALSE(SpaceMap::GetSelectedSpaceObject());
    RunSeconds(12);
    EXPECT_FALSE(SpaceMapScreen::IsTravelModeActive());
    EXPECT_EQ(lane.m_thisLine->material, lane.m_DefaultMaterial);
}

TEST_F(SpaceScreens, OneShipIsBuiltAtATimeAndIsOwnedEvenIfTheHangarIsGone) {
    GameManager::SetPlayerLevel(20);
    OnlineServices::CallCloudScript("DEBUG_Grant", {}, true, {{"Amount", 90}});
    SpaceMap::Show(false);
    Show(ScreenId::ColonyShip);
    const quint32 cells = OnlineServices::GetVirtualCurrencyAmount();
    const ColonyShipData& orion = ColonyShipManager::GetColonyShipDataByID(EShipTypes::Ship02);

    ShipListTab& list = *ColonyShipScreen::Instance->m_ShipListContainer;
    list.UpdateChosenShip(orion);
    list.SwitchToSelectedShip();
    list.SwitchToSelectedShip();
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
    ASSERT_TRUE(ScreenSystem::IsConfimartionWindowOpen());

    ScreenSystem::Instance->m_ConfirmationWindow->OnOk();
    RunFrames(2);
    EXPECT_FALSE(field->HasBeenProspected());
    EXPECT_FALSE(AsteroidProspectingDisplay::instance);
    EXPECT_TRUE(SpaceMap::Instance->IsActiveAndEnabled());
}

TEST_F(SpaceScreens, TheResearchCountdownShowsItsTwoLargestUnits) {
    const QString minutes = space::Text("@G_MinutesShort");
    EXPECT_EQ(ResearchStatusLine::FormatRemainingTime(0), "");
    EXPECT_EQ(ResearchStatusLine::FormatRemainingTime(59), "0 " + minutes + " 59 s ");
    EXPECT_EQ(ResearchStatusLine::FormatRemainingTime(3600), "1 h 0 " + minutes + " ");
}

}  // namespace
