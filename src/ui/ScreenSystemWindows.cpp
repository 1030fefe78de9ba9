// The manager's windows and dialogs, the back key and the input gate.

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_BackCloseEventListener.h"
#include "foundation/GameManager.h"
#include "planet_ui/BottomMenu.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Layer.h"
#include "platform/widgets/Placement.h"
#include "space/map/SpaceMap.h"
#include "space/windows/WindowSpaceObject.h"
#include "tutorials/TutorialWindow.h"
#include "ui/GameScreen.h"
#include "ui/InterfaceLog.h"
#include "ui/LoadingWindow.h"
#include "ui/ScreenSystem.h"
#include "world/GameWorld.h"

namespace {

using WindowId = GameWindow::WindowId;

/// The templates in UIElements/Windows/.
constexpr std::pair<WindowId, const char*> WINDOW_TEMPLATES[] = {
    {WindowId::Settings, "WindowSettings"},
    {WindowId::SpaceObject, "WindowSpaceObject"},
    {WindowId::Storage, "WindowStorage"},
    {WindowId::Help, "WindowHelp"},
    {WindowId::ResearchBoosterConfirmation, "WindowResearchBoosterConfirmation"},
    {WindowId::ResearchUnlock, "WindowResearchTreeUnlock"},
    {WindowId::AdOffer, "WindowAdOffer"},
    {WindowId::Character, "WindowCharacter"},
    {WindowId::Cargo, "WindowCargo"},
    {WindowId::Shop, "WindowShop"},
    {WindowId::WelcomeBack, "WindowWelcomeBack"},
    {WindowId::DailyRewards, "WindowDailyReward"},
    {WindowId::TimeOrb, "WindowTimeOrb"},
    {WindowId::ShipInfo, "WindowShipInfo"},
    {WindowId::RateGame, "WindowRateGame"},
};

// A window that has not been made yet counts as not shown.
bool IsShown(const Component* component) {
    return component && component->Object()->IsActiveSelf();
}

// Serves the three ShowTutorialWindow overloads, whose pages differ in type. When hiding, the
// pages and onClose are ignored, and onClose is dropped without being called here.
template <class Pages>
void ShowTutorialPages(bool show, const Pages& pages, std::function<void()> onClose) {
    // The tutorial window may still be waiting in the queue of makers, so the queue is emptied
    // before the pointer is read.
    ScreenSystem::EnsureWindows();
    TutorialWindow* window =
        ScreenSystem::Instance ? ScreenSystem::Instance->m_TutorialWindow.get() : nullptr;
    if (window && show) {
        window->Init(pages, std::move(onClose));
    } else if (window) {
        window->Close();
    }
}

}  // namespace

/// What the main menu may open first comes first.
QList<std::function<void()>> ScreenSystem::WindowMakers() {
    // Each maker captures the manager and runs later, so the manager must outlive the queue. The
    // order matters beyond the first three, as a later step reads a window that an earlier one
    // made. The queue holds 3 makers here, 15 from the templates, the bottom menu and the help
    // arrow: 20 in all, or 21 with the developer tools. At one a frame they take at least 20
    // frames.
    QList<std::function<void()>> makers{
        [this] {
            m_LoadingWindow =
                Scene::Instantiate<LoadingWindow>("UIElements/Windows/LoadingWindow", m_LoadingScreenCamera);
        },
        [this] {
            m_ConfirmationWindow =
                Scene::Instantiate<ConfirmationWindow>("UIElements/Windows/ConfirmationWindow", m_OverlayUI);
        },
        [this] {
            m_TutorialWindow =
                Scene::Instantiate<TutorialWindow>("UIElements/TutorialWindow", m_TutorialCamera);
        },
    };
    for (const auto& [id, name] : WINDOW_TEMPLATES) {
        makers.append([this, id, name] { CreateWindow(id, name); });
    }
    makers.append([this] {
        // Must run after the template makers, since it reads the entry that CreateWindow stored
        // for SpaceObject.
        m_WindowSpaceObject.SetUntyped(m_Windows[WindowId::SpaceObject]);
        m_BottomMenu = Scene::Instantiate<BottomMenu>("UIElements/Windows/BottomMenu", m_UIRoot);
        if (m_BottomMenu) {
            // Screens are added later and must not cover it.
            m_BottomMenu->Object()->Item()->setZ(1);
            m_BottomMenu->Init();
        }
    });
    makers.append([this] { Scene::Instantiate("UIElements/HelpArrow", m_OverlayUI); });
    if (!GameManager::IsRelease()) {
        makers.append([this] { CreateDeveloperTools(); });
    }
    return makers;
}

/// The main menu's first frame is drawn without them; they follow one a frame.
Task ScreenSystem::CreateWindowsInTurn() {
    // The queue is a member and not a local, so that EnsureWindows can finish the work while this
    // task waits between frames.
    m_WindowsToMake = WindowMakers();
    while (!m_WindowsToMake.isEmpty()) {
        co_await NextFrame();
        // Checked again because EnsureWindows may have emptied the queue during the wait, and
        // takeFirst must not be called on an empty list.
        if (!m_WindowsToMake.isEmpty()) {
            m_WindowsToMake.takeFirst()();
        }
    }
}

// Makes all the remaining windows at once, for callers that need one now. The task above then
// finds the queue empty and ends. Before the task has filled the queue there is nothing to make,
// so windows can still be missing after this call.
void ScreenSystem::EnsureWindows() {
    if (Instance) {
        while (!Instance->m_WindowsToMake.isEmpty()) {
            // The maker leaves the queue before it runs, so a nested call cannot run the same one
            // twice.
            Instance->m_WindowsToMake.takeFirst()();
        }
    }
}

void ScreenSystem::CreateWindow(WindowId windowId, const QString& name) {
    if (auto* window = Scene::Instantiate<GameWindow>("UIElements/Windows/" + name, m_OverlayUI)) {
        // GetWindow compares this id, so it has to be set before the window can be opened. If the
        // template cannot be made, no window is stored and OpenWindow finds null.
        window->m_WindowId = windowId;
        m_Windows[windowId] = window;
    }
}

void ScreenSystem::CreateDeveloperTools() {
    CreateWindow(WindowId::Debug, "WindowDebug");
    Scene::Instantiate("UIElements/Developer/Console", m_OverlayUI);
    Input::OnKeyPressed.Subscribe(this, [](Qt::Key key) {
        if (key == Qt::Key_F12) {
            ToggleWindow(WindowId::Debug, true);
        }
    });
}

// The blur flag matters only for opening; CloseWindow clears the blur in any case.
void ScreenSystem::ShowWindow(WindowId windowId, bool bShow, bool bBlur) {
    EnsureWindows();
    if (Instance && bShow) {
        Instance->OpenWindow(windowId, bBlur);
    } else if (Instance) {
        Instance->CloseWindow(windowId);
    }
}

void ScreenSystem::OpenWindow(WindowId windowId, bool blur) {
    // A window that is already open is left as it is: no second sound, no change to the blur and
    // no other window closed.
    if (GetWindow(windowId)) {
        return;
    }
    // Must come before the lines below, because it ends by allowing world input again and would
    // undo the block they set.
    CloseAllOpenWindows();
    if (windowId != WindowId::BottomMenu) {
        GameWorld::sAllowUserInput = false;
    }
    if (blur) {
        BlurScreen(true);
    }
    if (GameWindow* window = m_Windows[windowId]) {
        // Listed before Open runs, so GetWindow already finds the window while it is opening.
        m_OpenWindows.append(window);
        window->Open();
    }
    Audio::Play("window_opening");
}

void ScreenSystem::CloseWindow(WindowId windowId) {
    if (!m_OpenWindows.isEmpty()) {
        Audio::Play("window_closing");
    }
    GameWindow* window = GetWindow(windowId);
    if (!window) {
        return;
    }
    // Taken off the list before Close, so from here on GetWindow and IsAnyWindowOpen no longer
    // count it.
    m_OpenWindows.removeOne(window);
    window->Close();
    // Input and blur are reset without looking for other open windows. That fits OpenWindow, which
    // closes the others before it adds one.
    GameWorld::sAllowUserInput = true;
    BlurScreen(false);
}

bool ScreenSystem::ToggleWindow(WindowId windowId, bool bBlur) {
    // Read before ShowWindow, which changes the list. The result is the state that was asked for:
    // true for opening, false for closing.
    const bool show = !GetWindow(windowId);
    ShowWindow(windowId, show, bBlur);
    return show;
}

void ScreenSystem::CloseAllOpenWindows() {
    if (!Instance) {
        return;
    }
    // Each window takes itself off the list.
    for (GameWindow* window : QList(Instance->m_OpenWindows)) {
        window->CloseWindow();
    }
    // The tutorial window is not kept in m_OpenWindows, so the loop does not reach it. The
    // confirmation window is not on the list either, and is left open here.
    if (IsTutorialWindowOpen()) {
        Instance->m_TutorialWindow->Close();
    }
    GameWorld::sAllowUserInput = true;
}

bool ScreenSystem::IsAnyWindowOpen() {
    return Instance && !Instance->m_OpenWindows.isEmpty();
}

// Looks only at windows still on the list; one that CloseWindow has already removed does not
// count.
bool ScreenSystem::IsAnyWindowClosing() {
    return Instance && std::ranges::any_of(Instance->m_OpenWindows, [](const GameWindow* window) {
               return window->IsWindowClosing();
           });
}

// Searches the open windows, not all that were made, so null means that the window is not open.
// That is why callers also use it as a test. The const view keeps the Qt list from making a copy
// of its data during the loop.
GameWindow* ScreenSystem::GetWindow(WindowId windowId) {
    if (Instance) {
        for (GameWindow* window : std::as_const(Instance->m_OpenWindows)) {
            if (window->m_WindowId == windowId) {
                return window;
            }
        }
    }
    return nullptr;
}

void ScreenSystem::ShowBottomMenu(bool bShow) {
    EnsureWindows();
    BottomMenu::Show(bShow);
}

void ScreenSystem::EnableAllUserInput(bool enable) {
    if (Instance) {
        // Three gates move together: the 2D interface layer, the world and the space map. The
        // camera object must carry a Layer, as the result is used without a check.
        Instance->m_2DUICamera->GetComponent<Layer>()->SetInputEnabled(enable);
        GameWorld::sAllowUserInput = enable;
        SpaceMap::sAllowUserInput = enable;
    }
}

// Only sets a flag, which CheckBackKey picks up later. Several gestures before that check count as
// one.
void ScreenSystem::OnAccessibilityBack() {
    if (Instance) {
        Instance->m_AccessibilityBackRegistered = true;
    }
}

/// A key pressed during the wait is lost, but a gesture is kept until the wait is over.
void ScreenSystem::CheckBackKey() {
    // The wait runs down by the frame time, so this has to be called once a frame. The call that
    // brings it to zero or below only counts down; a press is looked at from the next call on.
    if (m_TimeOut > 0) {
        m_TimeOut -= FrameClock::Delta();
    } else if (IsAnyWindowClosing()) {
        // While a window on the list is closing, the wait is started again each time it runs out,
        // so back cannot act on a window that is already on its way out.
        m_TimeOut = BACK_KEY_WAIT;
    } else if (std::exchange(m_AccessibilityBackRegistered, false) || Input::WasBackPressed()) {
        // The exchange clears the gesture as it reads it, so one gesture causes one step back.
        RouteBackKey();
    }
}

// One press is handled by one taker, in a fixed order: the listener, then the tutorial, the
// confirmation, the open windows, the bottom menu and last the screen. A new kind of window has to
// be placed in this chain above whatever it covers.
void ScreenSystem::RouteBackKey() {
    if (Ormlyn_BackCloseEventListener::OfferBack()) {
        m_TimeOut = BACK_KEY_WAIT;
        return;
    }
    // A loading window that has not been made yet is treated like an open one. The press is
    // dropped, and no wait is set.
    if (!m_LoadingWindow || LoadingWindow::IsOpen()) {
        INTERFACE_LOG.Info("Loading window still open");
        return;
    }
    m_TimeOut = BACK_KEY_WAIT;
    if (IsTutorialWindowOpen()) {
        m_TutorialWindow->Close();
        // The guide's page may have been closed from elsewhere on the screen: the listener hears where they
        // are.
        if (!IsTutorialWindowOpen() && Ormlyn_AccessibilityManager::IsActive()) {
            Ormlyn_AccessibilityManager::SelectElement(Ormlyn_AccessibilityManager::GetCurrentFocusObject(),
                                                       true);
        }
    } else if (IsConfimartionWindowOpen()) {
        m_ConfirmationWindow->Close();
    } else if (IsAnyWindowOpen()) {
        // Goes through a copy, because a window that handles the key may close and change the list
        // during the loop.
        for (GameWindow* window : QList(m_OpenWindows)) {
            window->HandleSystemKey("back");
        }
    } else if (BottomMenu::IsOpen()) {
        BottomMenu::GoBackOrClose();
    } else if (GameScreen* screen = CurrentGameScreen()) {
        screen->HandleSystemKey("back");
    }
}

void ScreenSystem::BackgroundClicked() {
    if (GameScreen* screen = CurrentGameScreen()) {
        screen->BackgroundClicked();
    }
}

/// The kit's skins grey out the label and the icon of a button that is not interactable.
void ScreenSystem::EnableButton(Button* button, bool bEnable) {
    if (button) {
        button->SetInteractable(bEnable);
    }
}

void ScreenSystem::RepositionWidget(QQuickItem* widget, QQuickItem* targetWidget) {
    Placement::Fill(widget, targetWidget);
}

void ScreenSystem::OpenConfirmationWindow(ConfirmationWindow::ConfirmationId windowID,
                                          ConfirmationWindow::OkCallback okCallback,
                                          ConfirmationWindow::CancelCallback cancelCallback,
                                          const QString& headerText, const QString& labelText, int iValue,
                                          bool blur) {
    EnsureWindows();
    // Without a manager or a window the callbacks are dropped and neither is called, so a caller
    // must not count on an answer.
    if (Instance && Instance->m_ConfirmationWindow) {
        Instance->m_ConfirmationWindow->Open(windowID, std::move(okCallback), std::move(cancelCallback),
                                             headerText, labelText, iValue, blur);
    }
}

void ScreenSystem::CloseConfirmationWindow() {
    if (!Instance || !Instance->m_ConfirmationWindow) {
        return;
    }
    Instance->m_ConfirmationWindow->Close();
    // These values are set after Close so that they stand whatever it did to input and blur. The
    // research window needs only the block, while the next three also get their blur back. With
    // none of them open, nothing more is changed.
    if (GetWindow(WindowId::ResearchUnlock)) {
        GameWorld::sAllowUserInput = false;
    } else if (GetWindow(WindowId::Settings) || GetWindow(WindowId::Storage) ||
               GetWindow(WindowId::Friends)) {
        GameWorld::sAllowUserInput = false;
        BlurScreen(true);
    }
}

bool ScreenSystem::IsConfimartionWindowOpen() {
    return Instance && IsShown(Instance->m_ConfirmationWindow);
}

void ScreenSystem::ShowTutorialWindow(bool bShow, const TutorialData& tutorialData,
                                      std::function<void()> onClose) {
    ShowTutorialPages(bShow, tutorialData, std::move(onClose));
}

void ScreenSystem::ShowTutorialWindow(bool bShow, const QString& tutorialPage,
                                      std::function<void()> onClose) {
    // A single page becomes a list of one, so it takes the same path as several pages.
    ShowTutorialPages(bShow, QStringList{tutorialPage}, std::move(onClose));
}

void ScreenSystem::ShowTutorialWindow(bool bShow, const QStringList& tutorialPages,
                                      std::function<void()> onClose) {
    ShowTutorialPages(bShow, tutorialPages, std::move(onClose));
}

void ScreenSystem::AbortDialog() {
    if (Instance && Instance->m_TutorialWindow) {
        // The callback is removed first, so that Close has none left to run. This is the
        // difference from hiding the window through ShowTutorialWindow.
        Instance->m_TutorialWindow->RemoveCallback();
        Instance->m_TutorialWindow->Close();
    }
}

bool ScreenSystem::IsTutorialWindowOpen() {
    return Instance && IsShown(Instance->m_TutorialWindow);
}

void ScreenSystem::ShowLoadingWindow(bool bShow, bool instant, bool manuallyUpdate) {
    EnsureWindows();
    // Asking for the state the window already has does nothing, so repeated calls do not restart
    // it.
    if (!Instance || !Instance->m_LoadingWindow || bShow == LoadingWindow::IsOpen()) {
        return;
    }
    if (bShow) {
        Instance->m_LoadingWindow->Open(instant, manuallyUpdate);
    } else {
        // Hiding goes through WaitForClose and not a direct Close, so callers should ask
        // IsLoadingWindowOpen instead of taking the window to be gone.
        Instance->m_LoadingWindow->WaitForClose();
    }
}

bool ScreenSystem::IsLoadingWindowOpen() {
    return Instance && LoadingWindow::IsOpen();
}
