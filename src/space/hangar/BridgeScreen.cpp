/*
 * Refreshes every seat as the screen opens and sends a seat click to the friend window. Leaving
 * takes two steps: GoBackToColonyShipView only starts the fade, and GoToNextScreen makes the
 * actual switch.
 */
#include "space/hangar/BridgeScreen.h"

#include "platform/widgets/Tween.h"
#include "space/hangar/BridgeSeat.h"

void BridgeScreen::Open() {
    GameScreen::Open();
    std::ranges::for_each(Object()->GetComponentsInChildren<BridgeSeat>(), &BridgeSeat::UpdateSeat);
}

void BridgeScreen::HandleSystemKey(const QString& key) {
    if (key == "back") {
        GoBackToColonyShipView();
    }
}

void BridgeScreen::SeatClicked() {
    ScreenSystem::ShowWindow(GameWindow::WindowId::AssignFriend, true);
}

void BridgeScreen::GoBackToColonyShipView() {
    m_FadeOutTween->Restart();
}

void BridgeScreen::GoToNextScreen() {
    ScreenSystem::SwitchToScreen(ScreenSystem::ScreenId::ColonyShip);
}
