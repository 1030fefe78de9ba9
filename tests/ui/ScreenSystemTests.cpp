/*
 * Drives the game through the static calls of ScreenSystem and checks what then stands on the
 * screen: game screens, windows, dialogs, the loading overlay, the blur and floating texts. The
 * fixture loads the main scene at a fixed portrait size and lets a second pass, so a test starts
 * from a menu at rest. Many requests take hold only in a later frame, so a test asks, steps frames
 * and then reads the state, and the frame count is often what is checked. Tests that change the
 * display size or the language set them back.
 */
#include <QJSEngine>
#include <QQmlEngine>
#include <QQuickWindow>

#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "platform/device/Display.h"
#include "platform/device/KeyValueStore.h"
#include "platform/text/Localization.h"
#include "platform/widgets/AnimatedText.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Curtain.h"
#include "platform/widgets/PaintOrder.h"
#include "platform/widgets/Placement.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"
#include "space/map/SpaceMap.h"
#include "space/windows/WindowSpaceObject.h"
#include "tests/support/SceneTest.h"
#include "tutorials/TutorialWindow.h"
#include "ui/GameScreen.h"
#include "ui/LoadingWindow.h"
#include "ui/dialogs/DialogContent.h"
#include "ui/overlays/OverlayPieces.h"
#include "world/GameWorld.h"

using Dialog = ConfirmationWindow::ConfirmationId;
using Screen = ScreenSystem::ScreenId;
using Window = GameWindow::WindowId;

/// The whole game, resting on the main menu.
class ScreenSystemTest : public SceneTest {
protected:
    ScreenSystemTest() {
        // The size and the stored flag are set before the load, so they already hold when the
        // objects of the scene start.
        Display::SetSize({540, 960});
        KeyValueStore::SetInt("Menu_WasAskedToRecoverAccount", 1);
        Scene::Load("Main");
        RunSeconds(1);
    }

    static OverlayPieces& Pieces() { return *ScreenSystem::Instance->m_Overlays; }
    static ConfirmationWindow& Confirmation() { return *ScreenSystem::Instance->m_ConfirmationWindow; }
    static bool IsBlurred() { return Pieces().m_BlurEffectFast->IsActiveSelf(); }

    // Presses back and waits long enough for one layer to close. A test that looks at the moments
    // in between calls OnAccessibilityBack itself.
    void GoBack() {
        ScreenSystem::OnAccessibilityBack();
        RunSeconds(0.6f);
    }
};

TEST_F(ScreenSystemTest, OfTwoQuickSwitchesOnlyTheLastOpensAScreen) {
    ScreenSystem::SwitchToScreen(Screen::ResearchTree);
    ScreenSystem::SwitchToScreen(Screen::Main);
    // Input goes off with the request itself, before any frame runs, and comes back once the new
    // screen stands. A tap in between therefore cannot reach the old map.
    EXPECT_FALSE(SpaceMap::sAllowUserInput);
    RunFrames(2);
    EXPECT_EQ(ScreenSystem::GetCurrentScreenID(), Screen::Main);
    EXPECT_TRUE(SpaceMap::sAllowUserInput);

    ScreenSystem::FadeToBlack();
    // Main is already the current screen, yet asking for it again must go through a full switch,
    // or the picture would stay black. The count of one shows that the old screen is gone and none
    // was added.
    ScreenSystem::SwitchToScreen(Screen::Main);
    RunSeconds(1);
    EXPECT_EQ(ScreenSystem::GetCurrentScreenID(), Screen::Main);
    EXPECT_EQ(ScreenSystem::GetUIRoot()->GetComponentsInChildren<GameScreen>().size(), 1u);
    EXPECT_FALSE(Pieces().m_FadeToBlack->Object()->IsActiveSelf()) << "a new screen lifts the fade";
}

TEST_F(ScreenSystemTest, BehindTheLoadingPictureWhatTheLastScreenLeftIsReleasedInTheFrameAfterTheNewOne) {
    // Something that only the script engine holds, and nothing there refers to: a release deletes it.
    const auto garbage = [] {
        auto* object = new QObject;
        // Script ownership allows the collector to delete the object. The wrapper made in the next
        // line is not kept, so nothing reachable refers to it, and the QPointer tells when it has
        // been deleted.
        QJSEngine::setObjectOwnership(object, QJSEngine::JavaScriptOwnership);
        Scene::Engine().newQObject(object);
        return QPointer<QObject>(object);
    };
    const auto isReleased = [](const QPointer<QObject>& object) {
        // Collected objects may be deleted through deleteLater, so pending deletions are carried
        // out here. Otherwise a released object could still read as alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return object.isNull();
    };
    const auto framesUntil = [this](Screen screen) {
        ScreenSystem::SwitchToScreen(screen);
        int frames = 0;
        // The limit of ten keeps a switch that never happens from hanging the test. The count is
        // then 10 and the comparison or the release check can still report.
        for (; ScreenSystem::GetCurrentScreenID() != screen && frames < 10; ++frames) {
            RunFrames(1);
        }
        return frames;
    };
    const QPointer<QObject> inSight = garbage();
    const int framesInSight = framesUntil(Screen::ResearchTree);
    EXPECT_TRUE(isReleased(inSight)) << "in sight the release comes before the new screen";

    ScreenSystem::ShowLoadingWindow(true, false, true);
    RunFrames(1);
    // This object is made only after the overlay has had a frame, so a release made on opening the
    // overlay cannot be mistaken for the one that belongs to the switch.
    const QPointer<QObject> covered = garbage();
    EXPECT_EQ(framesUntil(Screen::Main), framesInSight) << "the new screen comes no later";
    EXPECT_FALSE(isReleased(covered));
    RunFrames(1);
    EXPECT_TRUE(isReleased(covered));
}

TEST_F(ScreenSystemTest, AMissingTemplateLeavesInputOnAndAParkedScreenCanBeReturnedTo) {
    SceneObject* menu = ScreenSystem::GetCurrentScreen();
    // Handing over the menu parks it: it is switched off but not destroyed. None has no template
    // to open, which must give exactly one error and leave input on, or the player would be locked
    // out.
    ScreenSystem::SwitchToScreen(Screen::None, menu);
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_FALSE(menu->IsActiveSelf());
    EXPECT_TRUE(GameWorld::sAllowUserInput);

    // The parked menu takes precedence over the screen that is named here, so SpaceMap is not
    // opened and the same object becomes active again.
    ScreenSystem::ReturnOrSwitchToScreen(Screen::SpaceMap);
    EXPECT_EQ(ScreenSystem::GetCurrentScreen(), menu);
    EXPECT_TRUE(menu->IsActiveSelf());
}

TEST_F(ScreenSystemTest, OneWindowIsOpenAtATimeAndShutsThePlanet) {
    ScreenSystem::ShowWindow(Window::Settings, true, true);
    const GameWindow* settings = ScreenSystem::GetWindow(Window::Settings);
    // ToggleWindow returns whether the window is now open: true here, false at the second call.
    // Opening the shop also puts the settings away, which is checked after a second so that their
    // closing has finished.
    EXPECT_TRUE(ScreenSystem::ToggleWindow(Window::Shop, true));
    RunSeconds(1);
    EXPECT_FALSE(settings->Object()->IsActiveSelf());
    EXPECT_TRUE(IsBlurred());
    EXPECT_FALSE(GameWorld::sAllowUserInput);

    EXPECT_FALSE(ScreenSystem::ToggleWindow(Window::Shop, true));
    // No frame runs between the call and these checks, so closing the last window must lift the
    // blur and free the input at once.
    EXPECT_FALSE(IsBlurred());
    EXPECT_TRUE(GameWorld::sAllowUserInput);
}

TEST_F(ScreenSystemTest, AWindowReopenedWhileItSlidesOutStaysAndHearsTheBackKey) {
    ScreenSystem::ShowWindow(Window::Settings, true);
    const GameWindow* settings = ScreenSystem::GetWindow(Window::Settings);
    RunSeconds(1);
    ScreenSystem::ShowWindow(Window::Settings, false);
    RunFrames(2);
    // Two frames into the slide out the window is asked for again. If the first slide were left
    // running, its end would switch the window off or leave it off its place, so both are checked
    // a second later.
    ScreenSystem::ShowWindow(Window::Settings, true);
    RunSeconds(1);
    EXPECT_TRUE(settings->Object()->IsActiveSelf());
    EXPECT_EQ(Placement::Offset(settings->m_Background->Item()), QVector2D());
    GoBack();
    EXPECT_FALSE(ScreenSystem::IsAnyWindowOpen());
}

TEST_F(ScreenSystemTest, BackTakesOneLayerAtATimeFromTheTop) {
    bool wasAnswered = false;
    // The same function serves as both answers, so the flag would show if back had confirmed or
    // cancelled the dialog through its callbacks.
    const auto answer = [&] { wasAnswered = true; };
    ScreenSystem::ShowTutorialWindow(true, QString("Page"));
    ScreenSystem::OpenConfirmationWindow(Dialog::None, answer, answer, "Header", "Text");
    ScreenSystem::OnAccessibilityBack();
    RunFrames(1);
    EXPECT_FALSE(ScreenSystem::IsTutorialWindowOpen());
    // This gesture comes one frame after the first. It is neither dropped nor carried out at once:
    // 0.4 s later the dialog still stands, and after 1.2 s it is closed.
    ScreenSystem::OnAccessibilityBack();
    RunSeconds(0.4f);
    EXPECT_TRUE(ScreenSystem::IsConfimartionWindowOpen());
    RunSeconds(0.8f);
    EXPECT_FALSE(ScreenSystem::IsConfimartionWindowOpen()) << "a gesture made during the wait is kept";
    EXPECT_FALSE(wasAnswered);

    // Her page waits for a window or a dialog that the player opened, and comes once they are closed.
    ScreenSystem::ShowWindow(Window::Settings, true, true);
    ScreenSystem::OpenConfirmationWindow(Dialog::None, answer, answer, "Header", "Text");
    ScreenSystem::ShowTutorialWindow(true, QString("Page"));
    RunSeconds(1);
    EXPECT_FALSE(ScreenSystem::IsTutorialWindowOpen());
    // From here each step removes one layer: the dialog, the settings, then the page that appears
    // in their place. With nothing left, back asks whether to quit.
    GoBack();
    EXPECT_FALSE(ScreenSystem::IsConfimartionWindowOpen());
    EXPECT_TRUE(IsBlurred() && !GameWorld::sAllowUserInput) << "the settings are still open";
    EXPECT_FALSE(ScreenSystem::IsTutorialWindowOpen());
    GoBack();
    EXPECT_FALSE(ScreenSystem::IsAnyWindowOpen());
    EXPECT_TRUE(ScreenSystem::IsTutorialWindowOpen());
    GoBack();
    EXPECT_FALSE(ScreenSystem::IsTutorialWindowOpen());
    GoBack();
    EXPECT_EQ(Confirmation().m_HeaderText->Text(), Localization::Get("@G_QuitGame"));
}

TEST_F(ScreenSystemTest, AnAnswerMayOpenTheDialogAgain) {
    QString trace;
    // The callback opens the same dialog while it is itself being run from it. Its captured mark
    // is read after that call, so the running function must stay alive even though the dialog has
    // been given new ones. OnOk must also not close the dialog that was opened meanwhile.
    const auto askAgain = [&, mark = QString("first ")] {
        ScreenSystem::OpenConfirmationWindow(Dialog::None, {}, [&] { trace += "second"; });
        trace += mark;
    };
    ScreenSystem::OpenConfirmationWindow(Dialog::None, askAgain);
    Confirmation().OnOk();
    EXPECT_TRUE(ScreenSystem::IsConfimartionWindowOpen());
    Confirmation().OnCancel();
    EXPECT_EQ(trace, "first second");
}

TEST_F(ScreenSystemTest, EachKindOfDialogHasItsContentAndButtons) {
    struct Case {
        Dialog kind;
        int value;
        bool isCancellable;
        QString header;
        QString sprite;
        bool showsCancel;
    };
    // "Given" marks the kinds that keep the caller's header, and the others put their own in its
    // place. The cases share one window, so the empty sprite for AbandonPlanet also shows that the
    // cloud icon of the case before it was cleared.
    const Case cases[] = {
        {Dialog::None, -1, false, "Given", "", false},
        {Dialog::None, -1, true, "Given", "", true},
        {Dialog::Quit, -1, false, "@G_QuitGame", "", true},
        {Dialog::CloudSaveConfirm, -1, true, "@G_CloudSave", "icon_cloud", true},
        {Dialog::CloudLoadConfirm, -1, false, "@G_LoadFromCloudHeader", "icon_cloud", true},
        {Dialog::AbandonPlanet, -1, false, "@G_AbandonPlanet", "", true},
        {Dialog::BoostCancellation, -1, false, "@G_CancelBoost", "icon_boost", true},
        {Dialog::PlanetResourcesInfo, int(EResourceType::Gas), false, "@PR_Product_Gas", "gas_container",
         false},
        {Dialog::PlanetInformation, -1, true, "Given", "icon_JunglePlanet", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.kind).toStdString());
        // An empty function means that the caller gave no cancel answer. That decides about the
        // button for None only: Quit shows it without an answer, and PlanetInformation hides it in
        // spite of one.
        ScreenSystem::OpenConfirmationWindow(c.kind, {}, c.isCancellable ? [] {} : std::function<void()>(),
                                             "Given", "Text", c.value);
        EXPECT_EQ(Confirmation().m_HeaderText->Text(), Localization::Get(c.header));
        EXPECT_EQ(Confirmation().m_Picture->SpriteName(), c.sprite);
        EXPECT_EQ(Confirmation().m_CancelButton->IsActive(), c.showsCancel);
        EXPECT_EQ(Confirmation().m_OKSingleButton->IsActive(), !c.showsCancel);
    }
}

TEST_F(ScreenSystemTest, TheWordForAResourceFollowsItsPrevalence) {
    PlanetGenerationParams& planet = WindowSpaceObject::m_CurrentPlanetParams;
    // Each resource gets a different level, so a mix-up between two of them would give the wrong
    // word.
    planet.m_Ore = EResourcePrevalence::High;
    planet.m_Crystals = EResourcePrevalence::Medium;
    planet.m_Gas = EResourcePrevalence::Low;
    for (const auto& [product, key] : {std::pair(EResourceType::Ore, "@S_ResourceRich"),
                                       std::pair(EResourceType::Crystals, "@S_ResourceCommon"),
                                       std::pair(EResourceType::Gas, "@S_ResourceRare")}) {
        const DialogContent content = DialogContent::For(Dialog::PlanetResourcesInfo, {}, {}, int(product));
        EXPECT_EQ(content.m_Detail, Localization::Get(key));
        EXPECT_TRUE(content.m_Text.contains(*content.m_Header));
    }
}

TEST_F(ScreenSystemTest, TheLoadingOverlayKeepsItsMinimumStayAndSwallowsBack) {
    const LoadingWindow& loading = *ScreenSystem::Instance->m_LoadingWindow;
    ScreenSystem::ShowLoadingWindow(true, false, true);
    LoadingWindow::UpdateProgressManually(0.42f);
    RunFrames(1);
    EXPECT_LT(loading.m_LoadingPercentage->Text().toInt(), 42) << "the bar fills, it does not jump";
    // Back is pressed while the overlay covers the menu, where it would otherwise bring up the
    // question about quitting. The 0.6 s that GoBack waits also let the bar reach 42.
    GoBack();
    EXPECT_FALSE(ScreenSystem::IsConfimartionWindowOpen());
    EXPECT_EQ(loading.m_LoadingPercentage->Text(), "42");

    ScreenSystem::ShowLoadingWindow(false);
    // The overlay has been open for a little over 0.6 s when it is told to close. The blocker is
    // still there at about 1.4 s and gone at about 1.6 s, while the window itself stays open until
    // its fade is over.
    RunSeconds(0.8f);
    EXPECT_TRUE(loading.m_Blocker->IsActiveInHierarchy());
    RunSeconds(0.2f);
    EXPECT_TRUE(!loading.m_Blocker->IsActiveSelf() && ScreenSystem::IsLoadingWindowOpen());
    RunSeconds(0.5f);
    EXPECT_FALSE(ScreenSystem::IsLoadingWindowOpen() || IsBlurred());
}

TEST_F(ScreenSystemTest, WhatLiesBeneathTheLoadingOverlayCatchesUpWhileItIsStillWholeAndThenItFades) {
    QQuickWindow window;
    window.resize(540, 960);
    // The curtain is asked about a real window, so the scene is hung into one for this test.
    Scene::Root()->Item()->setParentItem(window.contentItem());
    const LoadingWindow& loading = *ScreenSystem::Instance->m_LoadingWindow;
    const auto opacity = [&] { return loading.m_FullscreenContainer->Item()->opacity(); };
    ScreenSystem::ShowLoadingWindow(true, false, true);
    RunSeconds(2);
    EXPECT_TRUE(Curtain::IsDrawn(&window));
    // The order matters: the curtain must go first and the overlay keep full opacity for the
    // moment, or the player would see views that have not been drawn for a while.
    ScreenSystem::ShowLoadingWindow(false);
    EXPECT_FALSE(Curtain::IsDrawn(&window)) << "the views beneath draw in this frame";
    EXPECT_EQ(opacity(), 1) << "and nobody sees them yet";
    RunFrames(2);
    EXPECT_LT(opacity(), 1);
    RunSeconds(1);
    EXPECT_FALSE(ScreenSystem::IsLoadingWindowOpen());
    ScreenSystem::ShowLoadingWindow(true, false, true);
    RunFrames(1);
    EXPECT_TRUE(Curtain::IsDrawn(&window)) << "opened again, it hides what lies beneath";
    // The window is a local variable, so the root item is taken out of it before it is destroyed.
    Scene::Root()->Item()->setParentItem(nullptr);
}

TEST_F(ScreenSystemTest, AReloadUnderTheLoadingOverlayEndsOnAMenuThatReportsTheRestoredSave) {
    ScreenSystem::ShowLoadingWindow(true);
    KeyValueStore::SetInt("CloudSaveWasLoaded", 1);
    Scene::Reload();
    RunSeconds(1);
    EXPECT_EQ(Confirmation().m_SimpleText->Text(), Localization::Get("@G_CloudSaveWasLoaded"));
    // The flag is cleared once the message is shown, so the next start does not report the same
    // save again.
    EXPECT_EQ(KeyValueStore::GetInt("CloudSaveWasLoaded"), 0);
    // An overlay left open by the reload would swallow this gesture, so the closing of the dialog
    // also shows that it has gone.
    GoBack();
    EXPECT_FALSE(ScreenSystem::IsConfimartionWindowOpen());
}

TEST_F(ScreenSystemTest, FloatingTextsComeInTheirColoursAndOrder) {
    ScreenSystem::ShowBuildingConnectionText(false);
    ScreenSystem::ShowBuildingUpgradeText(3);
    // The upgrade text comes in two steps. After two frames only the first line stands, half a
    // second later the line for level 3 has joined it, and three seconds after that it is gone.
    RunFrames(2);
    EXPECT_EQ(Pieces().m_BuildingConnectionPopupText->Text(), Localization::Get("@B_BuildingDisconnected"));
    EXPECT_EQ(Pieces().m_BuildingConnectionPopupText->Color(), QColor(Qt::red));
    EXPECT_TRUE(Pieces().m_BuildingUpgradeText->IsActive());
    EXPECT_FALSE(Pieces().m_BuildingUpgradeLevelText->IsActive());
    RunSeconds(0.5f);
    EXPECT_EQ(Pieces().m_BuildingUpgradeLevelText->Text(), Localization::Get("@B_RareLevel").toUpper());
    RunSeconds(3);
    EXPECT_FALSE(Pieces().m_BuildingUpgradeLevelText->IsActive());
}

TEST_F(ScreenSystemTest, EachFloatingTextComesAtItsOwnMoment) {
    // framesBefore is an exact delay: the label must be hidden before each of those frames and
    // visible right after the last. With 0 it has to appear within the call itself.
    struct Row {
        std::function<void()> show;
        std::function<AnimatedText*()> label;
        QString text;
        int framesBefore;
    };
    const std::vector<Row> rows = {
        {[] { ScreenSystem::ShowPlanetCompletedPopupText(); },
         [] { return Pieces().m_PlanetCompletedPopupText.get(); }, Localization::Get("@S_PlanetCompleted"),
         0},
        {[] { ScreenSystem::ShowBoostText(); }, [] { return Pieces().m_BoostPopupText.get(); },
         Localization::Get("@G_Boosted"), 1},
        {[] { ScreenSystem::ShowArtifactExplorationText("@Not a key"); },
         [] { return Pieces().m_ArtifactPopupText.get(); }, "@Not a key", 1},
        {[] { ScreenSystem::ShowBuildingConnectionText(true); },
         [] { return Pieces().m_BuildingConnectionPopupText.get(); },
         Localization::Get("@B_BuildingConnected"), 1},
        {[] { ScreenSystem::ShowResearchStartedPopupText(); },
         [] { return Pieces().m_ResearchStartedPopupText.get(); }, Localization::Get("@R_ResearchStarted"),
         15},
    };
    for (const Row& row : rows) {
        AnimatedText* label = row.label();
        // A label that is still active from earlier would hide a late start, so it is switched off
        // first.
        label->Object()->SetActive(false);
        row.show();
        for (int frame = 0; frame < row.framesBefore; ++frame) {
            EXPECT_FALSE(label->IsActive()) << row.text.toStdString() << " at frame " << frame;
            RunFrames(1);
        }
        EXPECT_TRUE(label->IsActive()) << row.text.toStdString();
        EXPECT_EQ(label->Text(), row.text);
    }
    EXPECT_EQ(Pieces().m_BuildingConnectionPopupText->Color(), QColor(Qt::green));

    // Levels outside 2 to 4 have no line and leave its colour.
    const QColor before = Pieces().m_BuildingUpgradeLevelText->Color();
    ScreenSystem::ShowBuildingUpgradeText(5);
    // The level line comes later than the first one, so these checks wait 0.6 s before they read
    // it.
    RunSeconds(0.6f);
    EXPECT_EQ(Pieces().m_BuildingUpgradeLevelText->Text(), "");
    EXPECT_EQ(Pieces().m_BuildingUpgradeLevelText->Color(), before);
    for (const auto& [level, key, color] :
         {std::tuple(2, "@B_SuperiorLevel", QColor::fromRgbF(0.3146f, 0.9725f, 0.3529f)),
          {4, "@B_EpicLevel", QColor::fromRgbF(0.9176f, 0, 1)}}) {
        ScreenSystem::ShowBuildingUpgradeText(level);
        RunSeconds(0.6f);
        EXPECT_EQ(Pieces().m_BuildingUpgradeLevelText->Text(), Localization::Get(key).toUpper());
        EXPECT_EQ(Pieces().m_BuildingUpgradeLevelText->Color(), color);
    }

    // Capitals follow the language: a Turkish i keeps its dot.
    Localization::SetLanguage("Turkish");
    // QString::toUpper pays no heed to the language and would turn the i into a plain I. The
    // expected lines are therefore written out and not computed.
    for (const auto& [level, line] : {std::pair(3, u"NAD\u0130R"), {4, u"DESTANSI"}}) {
        ScreenSystem::ShowBuildingUpgradeText(level);
        RunSeconds(0.6f);
        EXPECT_EQ(Pieces().m_BuildingUpgradeLevelText->Text(), QString::fromUtf16(line));
    }
    Localization::SetLanguage("English");

    ScreenSystem::ShowPopUpText(true, "Hello");
    // Hiding ignores the text passed along, so the label still holds the earlier one.
    ScreenSystem::ShowPopUpText(false, "Ignored");
    EXPECT_FALSE(Pieces().m_TextLabel->IsActive());
    EXPECT_EQ(Pieces().m_TextLabel->Text(), "Hello");
}

TEST_F(ScreenSystemTest, ANoticeIsReadAboveEveryWindowAndTheGuidesPage) {
    const std::vector<std::pair<std::function<void()>, std::function<const Component*()>>> openers = {
        {[] { ScreenSystem::ShowWindow(Window::Settings, true, true); },
         []() -> const Component* { return ScreenSystem::GetWindow(Window::Settings); }},
        {[] { ScreenSystem::ShowWindow(Window::Help, true, true); },
         []() -> const Component* { return ScreenSystem::GetWindow(Window::Help); }},
        {[] { ScreenSystem::ShowTutorialWindow(true, QString("Page")); },
         []() -> const Component* { return ScreenSystem::Instance->m_TutorialWindow.get(); }},
    };
    for (const auto& [open, opened] : openers) {
        open();
        RunSeconds(1);
        ScreenSystem::ShowNoticeText("The orb has run out");
        RunSeconds(1);
        // The window is looked up only after it was opened, and the assertion stops the test
        // before a missing one is used below.
        ASSERT_TRUE(opened() && opened()->Object()->IsActiveInHierarchy());
        EXPECT_TRUE(IsPaintedOver(Pieces().m_NoticePopupText.get(), opened()->Object()->Item()))
            << opened()->Object()->Path().toStdString();
        // The notice, the dialog and the windows of this round must be gone before the next one
        // starts, and the six seconds give them time for it.
        ScreenSystem::AbortDialog();
        ScreenSystem::CloseAllOpenWindows();
        RunSeconds(6);
    }
}

// Both orders are tried, so neither switching on nor switching off can simply take precedence.
// Each pair is followed by frames, because the requests are settled there.
TEST_F(ScreenSystemTest, TheLastOfTwoBlursInAFrameWins) {
    ScreenSystem::BlurScreen(true);
    ScreenSystem::BlurScreen(false);
    RunFrames(2);
    EXPECT_FALSE(IsBlurred());
    ScreenSystem::BlurScreen(false);
    ScreenSystem::BlurScreen(true);
    RunFrames(2);
    EXPECT_TRUE(IsBlurred());
    ScreenSystem::BlurScreen(false);
}

TEST_F(ScreenSystemTest, TheBlurIsAStillTakenAgainWhenTheScreenChangesSize) {
    // While "live" is true the source of the blur keeps following the views, and once it is false
    // the picture is frozen.
    const auto isLive = [] { return Pieces().m_BlurEffectFast->GetHost()->property("live").toBool(); };
    ScreenSystem::BlurScreen(true);
    RunFrames(2);
    EXPECT_FALSE(isLive());
    Display::SetSize({960, 540});
    RunFrames(1);
    EXPECT_TRUE(isLive()) << "the screens are laid out anew before the still is taken";
    RunFrames(2);
    EXPECT_FALSE(isLive());
    // Both calls are made without a frame after them, so a change of size must not bring back a
    // blur that has just been lifted.
    ScreenSystem::BlurScreen(false);
    Display::SetSize({540, 960});
    EXPECT_FALSE(isLive() || IsBlurred());
}

TEST_F(ScreenSystemTest, OnceTheBlurIsAStillTheViewsBeneathItDrawNothing) {
    QQuickWindow window;
    window.resize(540, 960);
    Scene::Root()->Item()->setParentItem(window.contentItem());
    RunFrames(1);
    EXPECT_FALSE(Curtain::IsDrawn(&window));
    // As a window that draws on demand: a picture is drawn only when asked for.
    const auto drawPicture = [&] { Q_EMIT window.beforeSynchronizing(); };
    ScreenSystem::BlurScreen(true);
    RunFrames(3);
    EXPECT_FALSE(Curtain::IsDrawn(&window)) << "the still is taken from the next picture that the views draw";
    drawPicture();
    RunFrames(1);
    EXPECT_TRUE(Curtain::IsDrawn(&window));
    window.resize(960, 540);
    Display::SetSize({960, 540});
    // This picture comes before any frame has run at the new size, so it still shows the old
    // layout. It must not count, and the curtain stays away until the picture after the three
    // frames.
    drawPicture();
    RunFrames(3);
    EXPECT_FALSE(Curtain::IsDrawn(&window))
        << "a still of the new size is taken once the screens have followed it, not from a picture before";
    drawPicture();
    RunFrames(1);
    EXPECT_TRUE(Curtain::IsDrawn(&window));
    ScreenSystem::BlurScreen(false);
    RunFrames(1);
    EXPECT_FALSE(Curtain::IsDrawn(&window));
    Display::SetSize({540, 960});
    Scene::Root()->Item()->setParentItem(nullptr);
}

TEST_F(ScreenSystemTest,
       AWindowThatDrawsEveryFrameTakesTheStillFromThePictureOfTheFrameInWhichTheBlurOpened) {
    QQuickWindow window;
    window.resize(540, 960);
    Scene::Root()->Item()->setParentItem(window.contentItem());
    RunFrames(1);
    ScreenSystem::BlurScreen(true);
    // Here the picture follows the request directly, before the next frame, whereas the test above
    // lets three frames pass first. One picture has to be enough in this order.
    Q_EMIT window.beforeSynchronizing();
    RunFrames(1);
    EXPECT_TRUE(Curtain::IsDrawn(&window)) << "the views beneath need draw no second picture for it";
    ScreenSystem::BlurScreen(false);
    Scene::Root()->Item()->setParentItem(nullptr);
}

TEST_F(ScreenSystemTest, TheWaitingPanelCoversAnOpenWindow) {
    ScreenSystem::ShowWindow(Window::Settings, true);
    RunSeconds(1);
    ScreenSystem::ShowWaitingScreen(true);
    // The point lies halfway across the 540 wide display. It is asked again after the panel is
    // hidden, to show that the panel no longer takes what is pressed there.
    EXPECT_EQ(Widget::At({270, 200})->Object(), Pieces().m_WaitingPanel.get());
    ScreenSystem::ShowWaitingScreen(false);
    EXPECT_NE(Widget::At({270, 200})->Object(), Pieces().m_WaitingPanel.get());
}

TEST_F(ScreenSystemTest, TheWindowsComeAfterTheFirstFrameAndAreThereForWhateverReachesForOne) {
    const auto windowCount = [] {
        return ScreenSystem::Instance->m_OverlayUI->GetComponentsInChildren<GameWindow>().size();
    };
    // The reload happens in a frame, and the new manager starts in the frame after.
    // The old manager is gone when its pointer reads as none; the new one may be made where it was.
    const auto startAgain = [this] {
        const QPointer<ScreenSystem> before = ScreenSystem::Instance.data();
        Scene::Reload();
        // The loop goes on until the new manager exists and the old one is deleted, for three
        // frames at most. Checking only the instance could accept the old one.
        for (int frame = 0; frame < 3 && (!ScreenSystem::Instance || before); ++frame) {
            RunFrames(1);
        }
        // A failed assertion in a lambda leaves only the lambda, so the test itself would go on
        // after it.
        ASSERT_TRUE(ScreenSystem::Instance && !before);
    };
    const size_t allWindows = windowCount();
    EXPECT_GE(allWindows, 15U);
    const std::vector<std::pair<const char*, std::function<bool()>>> reaches{
        {"a window",
         [] {
             ScreenSystem::ShowWindow(Window::Settings, true);
             return ScreenSystem::GetWindow(Window::Settings) != nullptr;
         }},
        {"the dialog",
         [] {
             ScreenSystem::OpenConfirmationWindow(Dialog::Quit);
             return ScreenSystem::IsConfimartionWindowOpen();
         }},
        {"the loading overlay",
         [] {
             ScreenSystem::ShowLoadingWindow(true, true);
             return ScreenSystem::IsLoadingWindowOpen();
         }},
        {"the tutorial's page",
         [] {
             ScreenSystem::ShowTutorialWindow(true, QString("Page"));
             return ScreenSystem::IsTutorialWindowOpen();
         }},
        {"a game screen",
         [] {
             ScreenSystem::SwitchToScreen(Screen::SpaceMap);
             return ScreenSystem::Instance->m_WindowSpaceObject != nullptr;
         }},
    };
    for (const auto& [name, reach] : reaches) {
        // Every request gets its own fresh start, since the first one to need a window brings in
        // the whole set. No frame runs between the request and the count, so the set must be
        // complete when the call returns.
        startAgain();
        EXPECT_EQ(windowCount(), 0U) << "the first frame is drawn without them";
        EXPECT_TRUE(reach()) << name;
        EXPECT_EQ(windowCount(), allWindows) << name;
    }
    startAgain();
    RunSeconds(1);
    EXPECT_EQ(windowCount(), allWindows) << "they follow by themselves";
}
