/*
 * Shows the page that fits the selected map object and starts what can be done there: colonize,
 * jump or prospect. Open resets m_HasBeenUsed, and the actions test it through CanAct and set it,
 * so one opening leads to one action at most. Jumping and prospecting leave through HandOver and
 * go on as tasks. A purchase has to wait for its answer, and m_IsBuying keeps a second one from
 * starting meanwhile.
 */
#include "space/windows/WindowSpaceObject.h"

#include "foundation/GameManager.h"
#include "online/OnlineServices.h"
#include "platform/widgets/Label.h"
#include "space/SpaceSupport.h"
#include "space/hud/SpaceMapScreen.h"
#include "space/map/SpaceMap.h"
#include "space/objects/AsteroidField.h"
#include "space/objects/Planet.h"
#include "space/objects/Wormhole.h"
#include "space/prospecting/AsteroidProspecting.h"
#include "space/ship/ColonyShip.h"
#include "space/widgets/PriceTag.h"
#include "space/windows/AsteroidFieldPage.h"
#include "space/windows/CompletedPlanetPage.h"
#include "space/windows/PlanetPage.h"
#include "space/windows/WormholePage.h"
#include "tutorials/Pellarin.h"
#include "tutorials/TutorialSystem.h"

using namespace space;

namespace {
constexpr float FADE_DURATION = 1;
constexpr float SCENE_SETTLE_TIME = 0.25f;
}  // namespace

void WindowSpaceObject::Open() {
    GameWindow::Open();
    m_SpaceObject = SpaceMap::GetSelectedSpaceObject();
    // Without this reset, an action from an earlier opening would block the buttons for good.
    m_HasBeenUsed = false;
    if (!m_SpaceObject) {
        LOG.Error("No Space Object Selected!");
        return;
    }
    if (auto* planet = qobject_cast<Planet*>(m_SpaceObject)) {
        ShowPlanet(planet);
    } else if (const auto* wormhole = qobject_cast<Wormhole*>(m_SpaceObject)) {
        ShowPage(m_ContainerWormhole, Text("@S_Wormhole"));
        m_ContainerWormhole->Show(*wormhole);
    } else if (qobject_cast<AsteroidField*>(m_SpaceObject)) {
        ShowPage(m_ContainerAsteroidField, Text("@S_AsteroidField"));
        m_ContainerAsteroidField->Show(*m_SpaceObject);
    } else {
        // Any other kind of object has no page here, so the colony ship's screen takes over.
        ScreenSystem::SwitchToScreen(ScreenSystem::ScreenId::ColonyShip);
    }
    m_IsOpen = true;
    TutorialSystem::OnSpaceObjectWindowShown(true);
}

void WindowSpaceObject::CloseWindow() {
    // Takes away the waiting screen of a running purchase, but leaves m_IsBuying set until the
    // answer comes. Reopening the window therefore cannot start a second purchase.
    if (m_IsBuying) {
        ScreenSystem::ShowWaitingScreen(false);
    }
    GameWindow::CloseWindow();
    m_IsOpen = false;
    TutorialSystem::OnSpaceObjectWindowShown(false);
}

void WindowSpaceObject::ShowPage(const Component* page, const QString& header) {
    m_HeaderLabel->SetText(header);
    for (const Component* candidate : std::initializer_list<const Component*>{
             m_ContainerPlanet, m_ContainerComplete, m_ContainerWormhole, m_ContainerAsteroidField}) {
        candidate->Object()->SetActive(candidate == page);
    }
}

void WindowSpaceObject::ShowPlanet(Planet* planet) {
    // In debug mode a completed planet gets the ordinary page with its colonize button instead of
    // the summary.
    if (planet->IsCompleted() && !SpaceMap::IsInDebugMode()) {
        ShowPage(m_ContainerComplete, planet->GetSpaceObjectName());
        m_ContainerComplete->Show(*planet);
        return;
    }
    ShowPage(m_ContainerPlanet, Text("@S_Planet") + " " + planet->GetSpaceObjectName());
    m_ContainerPlanet->Show(planet);
    // Taken after Show, which clamps the deposits in these parameters, so the values here match
    // the bars on the page.
    m_CurrentPlanetParams = planet->m_GenerationParams;
}

bool WindowSpaceObject::CanAct() const {
    return !m_HasBeenUsed && SpaceMap::IsColonyShipAtObject(m_SpaceObject);
}

void WindowSpaceObject::ColonizePlanet() {
    if (!CanAct()) {
        return;
    }
    // Set before the rest, so that a second click ends at CanAct. HandOver is not used here, as
    // the map screen takes over the departure.
    m_HasBeenUsed = true;
    TutorialSystem::OnStartColonyOnPlanet(m_SpaceObject->m_UniqueID);
    Pellarin::SendGamePlayEvent("Start Colony", m_SpaceObject->m_UniqueID);
    SpaceMapScreen::Instance->OnGoToPlanet(m_SpaceObject);
}

void WindowSpaceObject::HandOver() {
    m_HasBeenUsed = true;
    // Ends only the map's selection. m_SpaceObject stays set, and ProspectingSequence still reads
    // it after the window has gone.
    SpaceMap::CancelSelection();
    ScreenSystem::ShowWindow(WindowId::SpaceObject, false);
    SpaceMapScreen::BeginHandOver();
}

void WindowSpaceObject::JumpThroughWormhole() {
    const auto* wormhole = qobject_cast<Wormhole*>(m_SpaceObject);
    // An empty obstacle text means that nothing stands in the way of the jump.
    if (!CanAct() || !wormhole || !WormholePage::GetObstacle(*wormhole).isEmpty()) {
        return;
    }
    HandOver();
    TutorialSystem::EndAllHighlighting();
    Pellarin::SendGamePlayEvent("Use Wormhole", wormhole->m_UniqueID);
    StartTask(SectorEndSequence());
    // The backup is asked for without waiting for the jump sequence to end.
    GameManager::CreateCloudBackupSoon();
}

Task WindowSpaceObject::SectorEndSequence() {
    co_await SpaceMap::GetColonyShip()->StartOutgoingJumpEffect();
    co_await Seconds(FADE_DURATION);
    // The map and its controls go only after the ship's jump effect and one more second, so the
    // departure is still seen before the sector animation starts.
    SpaceMap::Show(false);
    SpaceMapScreen::EnableUI(false);
    ScreenSystem::PlaySectorJumpAnimation();
}

void WindowSpaceObject::ShowAsteroidProspectingObject() {
    // m_HasBeenUsed is not set until prospecting begins, so the wait for a purchase needs a test
    // of its own.
    if (!CanAct() || m_IsBuying) {
        return;
    }
    const qint64 price = OnlineServices::GetVirtualCurrencyPriceForItem(AsteroidProspecting::CONTAINER_ID);
    // Comes before the look at the balance, so a player with a container in hand can prospect
    // without any energy cells.
    if (AsteroidFieldPage::IsPaidFor()) {
        StartProspecting();
    } else if (OnlineServices::GetVirtualCurrencyAmount() < price) {
        m_ContainerAsteroidField->m_EnergyCellCostLabel->HighlightTooHigh();
    } else {
        m_IsBuying = true;
        ScreenSystem::ShowWaitingScreen(true);
        // The answer can come after the player has closed the window or moved on, which is why
        // AsteroidProspectingStartResult checks the situation anew.
        OnlineServices::PurchaseItemForVirtualCurrency(
            AsteroidProspecting::CONTAINER_ID, OnlineServices::ENERGY_CELLS,
            Guarded(this, [this](const QString& /*item*/, OnlineServices_ErrorCodes result,
                                 const QString& /*message*/) {
                AsteroidProspectingStartResult(result == OnlineServices_ErrorCodes::NoError);
            }));
    }
}

void WindowSpaceObject::AsteroidProspectingStartResult(bool succeeded) {
    // Cleared for either outcome. After a failure m_HasBeenUsed is still false, so the player can
    // try again.
    m_IsBuying = false;
    ScreenSystem::ShowWaitingScreen(false);
    if (!succeeded) {
        ScreenSystem::OpenConfirmationWindow(ConfirmationWindow::ConfirmationId::None, {}, {},
                                             Text("@S_ProspectingFailedHeader"),
                                             Text("@G_Error_CouldNotConnectLong"), -1, true);
        return;
    }
    // Counted and saved once the payment has gone through, even if the field is not prospected
    // now.
    ++PlayerRecord().m_AsteroidsMined;
    GameManager::SavePlayerData();
    // A player who has walked away meanwhile keeps the container, and prospects for free later.
    if (m_IsOpen && CanAct() && qobject_cast<AsteroidField*>(m_SpaceObject)) {
        StartProspecting();
    }
}

void WindowSpaceObject::StartProspecting() {
    HandOver();
    ScreenSystem::FadeToBlack();
    StartTask(ProspectingSequence());
}

Task WindowSpaceObject::ProspectingSequence() {
    co_await Seconds(FADE_DURATION);
    // Checked again after the wait. If there is no field any more, the sequence still goes on, so
    // the screen does not stay black and input comes back.
    if (auto* field = qobject_cast<AsteroidField*>(m_SpaceObject)) {
        ScreenSystem::ShowAsteroidProspectingObject(true, field);
    }
    // Gives the new scene a quarter of a second behind the black screen before it is revealed.
    co_await Seconds(SCENE_SETTLE_TIME);
    ScreenSystem::FadeFromBlack();
    ScreenSystem::EnableAllUserInput(true);
}

void WindowSpaceObject::OpenShopScreen() {
    // The selection goes first, as in HandOver, so no object stays selected on the map behind the
    // shop.
    SpaceMap::CancelSelection();
    ScreenSystem::ShowWindow(WindowId::Shop, true);
}
