#pragma once

#include "foundation/types/BuildingTypes.h"
#include "foundation/types/PlanetTypes.h"
#include "planet_ui/BottomMenuPage.h"
#include "world/buildings/Building.h"
#include "world/regions/LandscapeTile.h"

class BoostContainer;
class Button;
class InstaCompleteButton;
class Label;
class LinksPanel;
class ProductionRing;
class TroubleNote;
class Sprite;
class WorkerWidget;

/// The menu of the selected region: a sheet that shows one page at a time, with the widgets that the pages
/// share around it. Every change of page hides all those widgets, and the new page shows the ones it wants.
///
/// The screen manager makes the one menu at start-up; it outlives every planet.
class BottomMenu : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using EPageID = BottomMenuPage::EPageID;

    /// All that is seen of the menu; it also keeps touches from the planet behind it.
    SCENE_REF(SceneObject, m_MainContainer)
    SCENE_REF(Label, m_HeaderLabel)
    SCENE_REF(Button, m_CloseButton)
    SCENE_REF(SceneObject, m_RegionalPropertiesContainer)
    SCENE_REF(Button, m_UpgradeButton)
    /// Only with the screen reader on, which has no finger to hold on a building.
    SCENE_REF(Button, m_DemolishButton)
    SCENE_REF(Sprite, m_UpgradeLevelSprite)
    SCENE_REF(WorkerWidget, m_WorkerSettingContainer)
    SCENE_REF(ProductionRing, m_ProductionCircle)
    SCENE_REF(BoostContainer, m_BoostContainer)
    SCENE_REF(LinksPanel, m_ConnectionContainer)
    SCENE_REF(Button, m_ConnectionButton)
    SCENE_REF(InstaCompleteButton, m_InstaCompleteButton)
    SCENE_REF(SceneObject, m_BoostFX)
    SCENE_REF(TroubleNote, m_TroubleNote)

    static inline QPointer<BottomMenu> Instance;
    /// The region and the building last shown. They keep their values while the menu is hidden.
    static inline QPointer<LandscapeTile> m_CurrentTile;
    static inline QPointer<Building> m_CurrentBuilding;

    // The frame (menu/BottomMenu.cpp).
    void Init();
    /// Showing opens no page: `UpdateContent` or `GoToPage` follows. Hiding also deselects the region.
    static void Show(bool bShow);
    static bool IsOpen() { return Instance && Instance->m_IsVisible; }
    /// Whether the note at the top of the open page tells what keeps its building from working. The page's
    /// own error lines, which would say it again, then keep quiet.
    static bool IsTroubleTold();
    /// Stops the menu's frame step too, until it is shown again.
    static void DisableCompletely();
    Q_INVOKABLE void CloseWindow() { Show(false); }
    Q_INVOKABLE void OpenHelpWindow();
    static void SetHeader(const QString& text);
    /// The share of the production tick that has passed, rising from 0 to 1.
    static float GetTickProgress();
    /// True for the one frame in which a production tick has run.
    static bool IsTickComplete() { return Instance->m_TickComplete; }

    /// None unless the building on the region is of that class.
    template <class Kind>
    static Kind* CurrentBuildingAs() {
        return qobject_cast<Kind*>(m_CurrentBuilding.data());
    }

    // The pages (menu/BottomMenuNavigation.cpp).
    static BottomMenuPage* GetCurrentPage() { return Instance ? Instance->m_CurrentPage : nullptr; }
    static bool IsPageOpen(EPageID pageID);
    /// The one page of that class, open or not.
    template <class PageClass>
    static PageClass* Page() {
        return Instance ? Instance->Object()->GetComponentInChildren<PageClass>() : nullptr;
    }
    /// Opens the page that fits the selected region.
    void UpdateContent();
    /// Chooses the page anew if the region has changed under it. Answers whether the open page still stands.
    bool FollowRegion();
    static void GoToPage(EPageID pageID);
    static void GoBackOrClose();
    Q_INVOKABLE void GoBack() { GoBackOrClose(); }
    /// Opens the own page of the current building.
    static void ShowBuildingPage();
    /// The same, except that an accepted product leads to its details.
    void OnGotoPreviousPage();
    Q_INVOKABLE void ShowMissionProgress() { GoToPage(EPageID::MissionProgress); }
    Q_INVOKABLE void ShowResearchTasks() { GoToPage(EPageID::ResearchTasks); }
    Q_INVOKABLE void ShowBuildMenu() { GoToPage(EPageID::BuildMenu); }
    Q_INVOKABLE void ShowWorkerDistributionMenu() { GoToPage(EPageID::WorkerDistribution); }
    Q_INVOKABLE void ShowUpgradeInfoMenu() { GoToPage(EPageID::UpgradeBuilding); }
    Q_INVOKABLE void GoToResidentialBuildingsPage() { ShowBuildingList(EBuildingCategory::Residential); }
    Q_INVOKABLE void GoToCommercialBuildingsPage() { ShowBuildingList(EBuildingCategory::Commercial); }
    Q_INVOKABLE void GoToIndustrialBuildingsPage() { ShowBuildingList(EBuildingCategory::Industrial); }
    /// Opens the details of the current building, or the choice of what it should make.
    Q_INVOKABLE void ShowProductionDetails();
    Q_INVOKABLE void ProductSelectionClicked();
    /// Offers the boosts of the current building, or asks whether to cancel the one that runs.
    Q_INVOKABLE void GoToBoostSelectionPage();

    // The shared widgets (menu/BottomMenuWidgets.cpp). Upgrades, boosts and links stay hidden until unlocked.
    static ProductionRing& Ring();
    static LinksPanel& Links();
    static void ShowRegionalProperties(bool show);
    /// The buttons of a building's own page: upgrade and, with the screen reader on, demolish.
    static void ShowUpgradeButtons(bool show);
    static void ShowWorkerSettings(bool show);
    static void ShowBoostSelectionContainer(bool show);
    static void ShowConnectionContainer(bool show, bool needsIncoming, bool needsOutgoing);
    static void UpdateConnectionContainer();
    static void ShowInstaCompleteButton(bool show);
    static void ShowProductionStats(const Building& building, float perTickOutput, bool errorActive);
    Q_INVOKABLE void EnterConnectionMode();
    /// Asks whether to tear down the current building, as holding a finger on it does.
    Q_INVOKABLE void DemolishCurrentBuilding();
    static void UpgradeSelectedBuilding(Building* building, int newLevel);

protected:
    void OnFrame() override;

private:
    void Hide();
    void TrackTick();
    void UpdateUIElements();
    static void HideSharedWidgets();
    /// Whether the open page is the building's own, where its trouble is told.
    bool IsOwnPageOpen(const Building& building) const;

    BottomMenuPage* FindPage(EPageID pageID) const;
    void SwitchTo(EPageID pageID);
    void ShowBuildingList(EBuildingCategory category);
    void RememberTheWayTo(EPageID pageID);
    void CloseCurrentPage();
    void OnBottomMenuPageChanged();
    void CancelActiveBoost();

    std::vector<BottomMenuPage*> m_AllPages;
    BottomMenuPage* m_CurrentPage = nullptr;
    bool m_IsVisible = false;
    // What stood on the region when its page was chosen.
    ELandscapeState m_CurrentTileState = ELandscapeState::Unexplored;
    EBuildingType m_CurrentBuildingType = EBuildingType::None;
    float m_TickProgress = 0;
    bool m_TickComplete = false;
    float m_UIRefreshTimer = 0;
    /// Frames until the screen reader's focus moves to the top of the page.
    int m_ResetToTop = 0;
    /// The pages that led to the current one, each with the control that the reader's focus was on there, so
    /// that going back to a page puts the focus on what opened the next.
    struct WayBack {
        EPageID m_Page;
        QPointer<SceneObject> m_Opener;
    };
    std::vector<WayBack> m_WayBack;
    QPointer<SceneObject> m_FocusAfterReset;
    /// The control that the reader's focus was on when the region's page changed by itself, as when a drone
    /// came back: where the new page has it too, the new page's reading ends there.
    QPointer<SceneObject> m_FocusKept;
};
