/*
 * Asks for a rating and leads to the store page of the running platform. Agreeing is stored just
 * like refusing, so either answer ends the asking, while postponing stores nothing.
 */
#include "windows/info/WindowRateGame.h"

#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "platform/device/Device.h"
#include "windows/WindowSupport.h"

namespace {

QString StorePage() {
    const WebLinks links = WebLinks::Get();
    switch (Device::Platform()) {
        case PlatformKind::Android: return links.storeAndroid;
        case PlatformKind::Ios: return links.storeIos;
        // Desktop leaves the switch and gets the web store's address.
        case PlatformKind::Desktop: break;
    }
    return links.storeWeb;
}

}  // namespace

bool WindowRateGame::IsThereAStorePage() {
    return !StorePage().isEmpty();
}

void WindowRateGame::Open() {
    SetHasStorePage(IsThereAStorePage());
    GameWindow::Open();
}

void WindowRateGame::LetsDoItButton() {
    // The choice is saved before the player leaves for the store, so it holds even if the game is
    // not resumed.
    DontAskAgainButton();
    Device::OpenUrl(StorePage());
}

void WindowRateGame::DontAskAgainButton() {
    SaveGame::saveGame->generalData->m_AllowRateGameWindow = false;
    SaveGame::saveGame->generalData->Save();
    GameManager::SavePreferencesSoon();
    CloseWindow();
}
