#pragma once

#include <QStringList>
#include <map>

#include "platform/scene/Component.h"
#include "ui/ConfirmationWindow.h"
#include "ui/GameWindow.h"

class AsteroidField;
class BottomMenu;
class Button;
class CharacterWindowBackground;
class GameScreen;
class LoadingWindow;
class OverlayPieces;
class ResearchUnlockBackground;
class SceneCamera;
class ShipUnlockBackground;
class TutorialWindow;
class WindowSpaceObject;
struct TutorialData;

/// The manager of the interface. It builds every window once, just after start, keeps one full screen current
/// and at most one window open, routes the back key, and owns the overlays. Without a manager its operations
/// do nothing and answer neutral values, so the rules run with no interface loaded.
class ScreenSystem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class ScreenId { Main, GameWorld, SpaceMap, ResearchTree, ColonyShip, Bridge, None };
    Q_ENUM(ScreenId)

    /// The four layers of the interface, from the bottom up. The first is the one that the input gate shuts.
    SCENE_REF(SceneObject, m_2DUICamera)
    SCENE_REF(SceneObject, m_OverlayCamera)
    SCENE_REF(SceneObject, m_TutorialCamera)
    SCENE_REF(SceneObject, m_LoadingScreenCamera)
    /// The parent of full screens and the bottom menu.
    SCENE_REF(SceneObject, m_UIRoot)
    /// The parent of windows and dialogs.
    SCENE_REF(SceneObject, m_OverlayUI)
    SCENE_REF(OverlayPieces, m_Overlays)
    SCENE_FIELD(bool, m_UseReducedResolution, true)

    static inline QPointer<ScreenSystem> Instance;
    static inline QPointer<SceneObject> m_CurrentScreen;
    /// The screen that was current before the last switch.
    static inline ScreenId LastScreenID = ScreenId::None;

    SceneRef<BottomMenu> m_BottomMenu;
    SceneRef<TutorialWindow> m_TutorialWindow;
    SceneRef<WindowSpaceObject> m_WindowSpaceObject;
    SceneRef<ConfirmationWindow> m_ConfirmationWindow;
    SceneRef<LoadingWindow> m_LoadingWindow;

    // Full screens

    /// Closes the current screen, or parks `prevScreen`, and opens the new one as soon as the old one is
    /// gone.
    static void SwitchToScreen(ScreenId screen, SceneObject* prevScreen = nullptr);
    /// Goes back to the parked screen if there is one.
    static void ReturnOrSwitchToScreen(ScreenId screen);
    static void CloseCurrentScreen();
    static SceneObject* GetCurrentScreen() { return m_CurrentScreen; }
    static SceneObject* GetPreviousScreen() { return m_PreviousScreen; }
    static ScreenId GetCurrentScreenID();
    static void DisableCurrentScreen();
    static void EnableCurrentScreen();
    /// Where the game goes on: the player's planet if there is one, otherwise the space map.
    static ScreenId FirstGameScreen();
    static Task GotToFirstScreen();
    static void EnsureUnlockedSpaceShip();
    static bool IsFirstStart();
    static void SetFirstStart(bool firstStart);

    // The display

    static SceneObject* GetUIRoot();
    static SceneObject* GetUICamera();
    static SceneCamera* GetCurrentGameCamera();
    static bool IsInPortraitOrientation();
    /// In interface units.
    static int GetActualScreenHeight();
    static int GetActualScreenWidth();
    /// As fractions of the screen.
    static QRectF GetSafeArea();
    static void ApplySafeAreaToCamera(SceneObject* camera, bool apply);
    static void DisplayForNotch(bool bUseNotch, SceneObject* camera);
    /// For the screen layer and the overlay layer, as every screen wants it when it opens.
    static void DisplayForNotch(bool bUseNotch);
    static void SetReducedResolution();

    // Windows and input

    /// Makes at once whatever window is still to be made. Start-up makes them in the frames after the first,
    /// and every operation here that reaches a window calls this first.
    static void EnsureWindows();
    static void ShowWindow(GameWindow::WindowId windowId, bool bShow, bool bBlur = false);
    /// Answers whether the window is open now.
    static bool ToggleWindow(GameWindow::WindowId windowId, bool bBlur = false);
    static void CloseAllOpenWindows();
    static bool IsAnyWindowOpen();
    static bool IsAnyWindowClosing();
    /// None unless that window is open.
    static GameWindow* GetWindow(GameWindow::WindowId windowId);
    static void ShowBottomMenu(bool bShow);
    /// The gate before the screen layer, the planet and the space map. Windows and dialogs are above it.
    static void EnableAllUserInput(bool enable);
    static void OnAccessibilityBack();
    static void BackgroundClicked();
    static void EnableButton(Button* button, bool bEnable);
    /// Makes the widget a child of the target, filling it.
    static void RepositionWidget(QQuickItem* widget, QQuickItem* targetWidget);

    // The dialog, the tutorial's pages and the loading overlay

    static void OpenConfirmationWindow(ConfirmationWindow::ConfirmationId windowID,
                                       ConfirmationWindow::OkCallback okCallback = {},
                                       ConfirmationWindow::CancelCallback cancelCallback = {},
                                       const QString& headerText = {}, const QString& labelText = {},
                                       int iValue = -1, bool blur = false);
    static void CloseConfirmationWindow();
    static bool IsConfimartionWindowOpen();

    static void ShowTutorialWindow(bool bShow, const TutorialData& tutorialData,
                                   std::function<void()> onClose = {});
    static void ShowTutorialWindow(bool bShow, const QString& tutorialPage,
                                   std::function<void()> onClose = {});
    static void ShowTutorialWindow(bool bShow, const QStringList& tutorialPages,
                                   std::function<void()> onClose = {});
    /// Closes the tutorial's pages without calling their closing action.
    static void AbortDialog();
    static bool IsTutorialWindowOpen();

    static void ShowLoadingWindow(bool bShow, bool instant = false, bool manuallyUpdate = false);
    static bool IsLoadingWindowOpen();

    // Overlays

    static void FadeToBlack();
    Q_INVOKABLE static void FadeFromBlackDone();
    static void FadeFromBlack();
    static bool WasFadedToBlack();
    static void FadeToWhite();
    static void FadeFromWhite();
    Q_INVOKABLE static void FadeFromWhiteDone();
    static bool WasFadedToWhite();
    static void BlurScreen(bool bShow);
    static void DarkenScreen(bool bDarken);
    /// Blocks all input while the backend is asked.
    static void ShowWaitingScreen(bool bShow);
    static void ShowPopUpText(bool bShow, const QString& sText = {});

    // Backdrops and effects

    static void ShowMenuBackground(bool bShow);
    static void ShowResearchTreeUnlockBackground(bool bShow);
    static void ShowShopWindowBackground(bool bShow);
    static void ShowShipUnlockBackground(bool bShow);
    static void ShowCharacterWindowBackground(bool bShow);
    static void ShowDailyRewardBackground(bool bShow);
    static ShipUnlockBackground* GetShipUnlockBackground();
    static CharacterWindowBackground* GetCharacterWindowBackground();
    static ResearchUnlockBackground* GetResearchUnlockBackground();
    static void PlaySectorJumpAnimation();
    static void ShowAsteroidProspectingObject(bool bShow, AsteroidField* asteroidField = nullptr);

    // Floating texts

    static void ShowBoostText();
    static void ShowBuildingConnectionText(bool bConnect);
    static void ShowArtifactExplorationText(const QString& sArtifactName);
    static void ShowResearchStartedPopupText();
    static void ShowBuildingUpgradeText(int iNewLevel);
    static void ShowPlanetCompletedPopupText();
    /// News that the player did not ask for, such as a change in income: shown for a few seconds, and spoken
    /// once what is being read has been read.
    static void ShowNoticeText(const QString& sText);

    // Other resources

    /// The template of the research tree's task button, for Scene::Instantiate.
    static QString GetTaskButtongPrefab() { return "UIElements/QuestTree/ResearchTaskButton"; }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    static constexpr float BACK_KEY_WAIT = 0.5f;

    void CreateBackdrops();
    QList<std::function<void()>> WindowMakers();
    Task CreateWindowsInTurn();
    void CreateWindow(GameWindow::WindowId windowId, const QString& name);
    void CreateDeveloperTools();
    void CheckOrientation();
    Task AnnounceOrientation();
    Task OpenScreen(ScreenId screen);
    static GameScreen* CurrentGameScreen();

    void OpenWindow(GameWindow::WindowId windowId, bool blur);
    void CloseWindow(GameWindow::WindowId windowId);
    void CheckBackKey();
    void RouteBackKey();

    static void ShowPresentationBackdrop(QPointer<SceneObject> ScreenSystem::*backdrop, bool show);

    static inline QPointer<SceneObject> m_PreviousScreen;
    /// The kind of screen last closed; once one has been, each opening frees what it left behind.
    static inline ScreenId m_ScreenToUnload = ScreenId::None;

    std::map<GameWindow::WindowId, QPointer<GameWindow>> m_Windows;
    QList<QPointer<GameWindow>> m_OpenWindows;

    QPointer<SceneObject> m_MenuBackground;
    QPointer<SceneObject> m_ResearchTreeUnlockBackground;
    QPointer<SceneObject> m_ShopWindowBackground;
    QPointer<SceneObject> m_ShipUnlockBackground;
    QPointer<SceneObject> m_CharacterWindowBackground;
    QPointer<SceneObject> m_DailyRewardBackground;
    QPointer<SceneObject> m_SectorJumpObject;
    QPointer<SceneObject> m_AsteroidProspectingObject;

    TaskHandle m_OpeningTask;
    QList<std::function<void()>> m_WindowsToMake;
    float m_TimeOut = BACK_KEY_WAIT;
    bool m_AccessibilityBackRegistered = false;
    bool m_PortraitMode = true;
    bool m_PreviousPortraitMode = false;
    bool m_FirstStart = true;
    bool m_FadeToBlackActive = false;
    bool m_FadeToWhiteActive = false;
};
