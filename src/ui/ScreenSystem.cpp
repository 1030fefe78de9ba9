// The manager's start, its full screens and the display.

#include "ui/ScreenSystem.h"

#include <QQmlProperty>

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/SaveGame.h"
#include "online/GameAnalytics.h"
#include "platform/device/Device.h"
#include "platform/device/Display.h"
#include "platform/scene/Scene.h"
#include "space/map/SpaceMap.h"
#include "space/ship/ColonyShipManager.h"
#include "ui/GameScreen.h"
#include "ui/InterfaceLog.h"
#include "world/GameWorld.h"

namespace {

using ScreenId = ScreenSystem::ScreenId;

const std::map<ScreenId, QString> SCREEN_TEMPLATES = {
    {ScreenId::Main, "Screen_MainMenu"},
    {ScreenId::GameWorld, "Screen_GameWorld"},
    {ScreenId::SpaceMap, "Screen_SpaceMap"},
    {ScreenId::ResearchTree, "Screen_ResearchTree"},
    {ScreenId::ColonyShip, "Screen_ColonyShip"},
    {ScreenId::Bridge, "Screen_Bridge"},
    {ScreenId::None, ""},
};

}  // namespace

void ScreenSystem::OnStart() {
    if (Instance) {
        Object()->Destroy();
        return;
    }
    Instance = this;
    m_CurrentScreen.clear();
    CreateBackdrops();
    if (m_UseReducedResolution) {
        SetReducedResolution();
    }
    CheckOrientation();
    StartTask(CreateWindowsInTurn());
    Ormlyn_AccessibilityManager::RegisterOnBackCallback(this, &ScreenSystem::OnAccessibilityBack);
    SwitchToScreen(ScreenId::Main);
}

void ScreenSystem::OnFrame() {
    CheckOrientation();
    CheckBackKey();
}

void ScreenSystem::OnDestroy() {
    Ormlyn_AccessibilityManager::UnregisterOnBackCallback(this);
    if (Instance == this) {
        Instance.clear();
    }
}

void ScreenSystem::SwitchToScreen(ScreenId screen, SceneObject* prevScreen) {
    if (!Instance) {
        return;
    }
    if (m_CurrentScreen && GetCurrentScreenID() == screen) {
        INTERFACE_LOG.Warning(
            QString("Trying to switch from screen '%1' to screen '%1'! Probably by mistake.")
                .arg(EnumName(screen)));
    } else if (m_CurrentScreen) {
        LastScreenID = GetCurrentScreenID();
    }
    if (screen != ScreenId::Main) {
        // The game's screens reach the windows and the bottom menu directly.
        EnsureWindows();
    }
    EnableAllUserInput(false);
    if (m_PreviousScreen && m_PreviousScreen != prevScreen) {
        m_PreviousScreen->Destroy();
    }
    m_PreviousScreen = prevScreen;
    if (prevScreen) {
        prevScreen->SetActive(false);
        m_CurrentScreen.clear();
    } else {
        CloseCurrentScreen();
    }
    // A switch that is still waiting would otherwise open its screen at the next one.
    Instance->m_OpeningTask.Stop();
    Instance->m_OpeningTask = Instance->StartTask(Instance->OpenScreen(screen));
}

Task ScreenSystem::OpenScreen(ScreenId screen) {
    co_await Until([] { return !m_CurrentScreen; });
    // Releasing and making a screen each take a good part of a frame. Behind the loading picture nobody sees
    // the release come a frame late, so there the two take a frame each.
    const bool releases = m_ScreenToUnload != ScreenId::None;
    const bool releasesLater = releases && IsLoadingWindowOpen();
    if (releases && !releasesLater) {
        Scene::ReleaseUnusedAssets();
    }
    const QString name = SCREEN_TEMPLATES.at(screen);
    m_CurrentScreen = Scene::Instantiate("UIElements/Screens/" + name, m_UIRoot);
    if (GameScreen* gameScreen = CurrentGameScreen()) {
        gameScreen->m_ScreenId = screen;
        gameScreen->Open();
    } else if (m_CurrentScreen) {
        INTERFACE_LOG.Error("The template " + name + " has no screen component");
    }
    EnableAllUserInput(true);
    GameAnalytics::SetScreenName(name);
    if (releasesLater) {
        co_await NextFrame();
        Scene::ReleaseUnusedAssets();
    }
}

void ScreenSystem::ReturnOrSwitchToScreen(ScreenId screen) {
    if (!m_PreviousScreen) {
        SwitchToScreen(screen);
        return;
    }
    CloseCurrentScreen();
    m_CurrentScreen = std::exchange(m_PreviousScreen, nullptr);
    m_CurrentScreen->SetActive(true);
    if (GameScreen* gameScreen = CurrentGameScreen()) {
        gameScreen->Resume();
    }
}

void ScreenSystem::CloseCurrentScreen() {
    if (GameScreen* screen = CurrentGameScreen()) {
        if (!std::exchange(screen->m_IsClosing, true)) {
            m_ScreenToUnload = screen->m_ScreenId;
            screen->Close();
        }
    } else if (m_CurrentScreen) {
        m_CurrentScreen->Destroy();
    }
}

GameScreen* ScreenSystem::CurrentGameScreen() {
    return m_CurrentScreen ? m_CurrentScreen->GetComponent<GameScreen>() : nullptr;
}

ScreenSystem::ScreenId ScreenSystem::GetCurrentScreenID() {
    const GameScreen* screen = CurrentGameScreen();
    return screen ? screen->m_ScreenId : ScreenId::None;
}

void ScreenSystem::DisableCurrentScreen() {
    if (m_CurrentScreen) {
        m_CurrentScreen->SetActive(false);
    }
}

void ScreenSystem::EnableCurrentScreen() {
    if (m_CurrentScreen) {
        m_CurrentScreen->SetActive(true);
    }
}

ScreenSystem::ScreenId ScreenSystem::FirstGameScreen() {
    return SaveGame::saveGame->playerData->m_CurrentPlanetID.isEmpty() ? ScreenId::SpaceMap
                                                                       : ScreenId::GameWorld;
}

Task ScreenSystem::GotToFirstScreen() {
    co_await NextFrame();
    ShowLoadingWindow(true);
    EnsureUnlockedSpaceShip();
    SwitchToScreen(FirstGameScreen());
}

void ScreenSystem::EnsureUnlockedSpaceShip() {
    SaveGame::saveGame->unlockData->SetShipTypeStatus(
        ColonyShipManager::GetSelectedColonyShipData().m_ShipType, EShipTypeStatus::Owned);
}

bool ScreenSystem::IsFirstStart() {
    return !Instance || Instance->m_FirstStart;
}

void ScreenSystem::SetFirstStart(bool firstStart) {
    if (Instance) {
        Instance->m_FirstStart = firstStart;
    }
}

SceneObject* ScreenSystem::GetUIRoot() {
    return Instance ? Instance->m_UIRoot.get() : nullptr;
}

SceneObject* ScreenSystem::GetUICamera() {
    return Instance ? Instance->m_2DUICamera.get() : nullptr;
}

SceneCamera* ScreenSystem::GetCurrentGameCamera() {
    switch (GetCurrentScreenID()) {
        case ScreenId::SpaceMap: return SpaceMap::GetPlanetCamera();
        case ScreenId::GameWorld: return GameWorld::GetGameCamera();
        default: return nullptr;
    }
}

bool ScreenSystem::IsInPortraitOrientation() {
    return !Instance || Instance->m_PortraitMode;
}

void ScreenSystem::CheckOrientation() {
    m_PortraitMode = Display::IsPortrait();
    if (std::exchange(m_PreviousPortraitMode, m_PortraitMode) != m_PortraitMode) {
        StartTask(AnnounceOrientation());
    }
}

Task ScreenSystem::AnnounceOrientation() {
    co_await NextFrame();
    Object()->Broadcast("OnOrientationChanged");
    GameWorld::OnOrientationChanged();
    SpaceMap::OnOrientationChanged();
}

int ScreenSystem::GetActualScreenHeight() {
    return static_cast<int>(Display::HeightInUnits());
}

int ScreenSystem::GetActualScreenWidth() {
    return static_cast<int>(Display::WidthInUnits());
}

QRectF ScreenSystem::GetSafeArea() {
    const QRectF area = Display::SafeArea();
    return {area.x() / Display::Width(), area.y() / Display::Height(), area.width() / Display::Width(),
            area.height() / Display::Height()};
}

void ScreenSystem::ApplySafeAreaToCamera(SceneObject* camera, bool apply) {
    if (!camera) {
        return;
    }
    const QRectF area =
        apply && Device::Platform() != PlatformKind::Android ? GetSafeArea() : QRectF(0, 0, 1, 1);
    const auto setMargin = [camera](const char* side, qreal margin) {
        QQmlProperty::write(camera->GetHost(), QString("anchors.%1Margin").arg(side), margin);
    };
    setMargin("left", area.x() * Display::WidthInUnits());
    setMargin("right", (1 - area.x() - area.width()) * Display::WidthInUnits());
    setMargin("bottom", area.y() * Display::HeightInUnits());
    setMargin("top", (1 - area.y() - area.height()) * Display::HeightInUnits());
}

void ScreenSystem::DisplayForNotch(bool bUseNotch, SceneObject* camera) {
    if (Instance) {
        ApplySafeAreaToCamera(camera, bUseNotch);
        ApplySafeAreaToCamera(Instance->m_TutorialCamera, true);
    }
}

void ScreenSystem::DisplayForNotch(bool bUseNotch) {
    if (Instance) {
        DisplayForNotch(bUseNotch, Instance->m_2DUICamera);
        DisplayForNotch(bUseNotch, Instance->m_OverlayCamera);
    }
}

void ScreenSystem::SetReducedResolution() {
    constexpr int LONGEST_FULL_SIDE = 1920;
    constexpr float REDUCED_SCALE = 0.75f;
    const int longSide = std::max(Display::Width(), Display::Height());
    if (Device::IsPhone() && longSide > LONGEST_FULL_SIDE) {
        Display::SetRenderScale(REDUCED_SCALE);
        INTERFACE_LOG.Info(QString("Resolution after: %1 x %2")
                               .arg(int(Display::Width() * REDUCED_SCALE))
                               .arg(int(Display::Height() * REDUCED_SCALE)));
    }
}
