/*
 * Chooses the page that the bottom menu shows and moves between pages. UpdateContent picks a page
 * from the state of the selected region and records that region and its building. The calls that
 * follow the player's choices mostly work from that recorded building and the page names in its
 * record. Page changes go through SwitchTo, which notes the way back, closes the old page, then
 * opens and fills the new one. The focus is put in place some frames later, by OnFrame.
 */
#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/types/BuildingKinds.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/PlanetUiLog.h"
#include "planet_ui/boosts/BoostContainer.h"
#include "planet_ui/pages/regions/BM_SelectBuildingPage.h"
#include "platform/scene/Event.h"
#include "platform/text/EnumNames.h"
#include "tutorials/TutorialSystem.h"
#include "ui/ConfirmationWindow.h"
#include "ui/ScreenSystem.h"
#include "world/GameWorld.h"
#include "world/boosts/Boost.h"

namespace {

using EPageID = BottomMenuPage::EPageID;

/// The screen reader needs a frame to find the elements of a new page.
constexpr int FRAMES_UNTIL_FOCUS_RESET = 2;

struct BuildingPages {
    EPageID own;
    EPageID details = EPageID::None;
    /// Opened in place of the details while the building has no product.
    EPageID productChoice = EPageID::None;
};

// A record may name fewer than three pages: a missing index yields an empty string, and a name
// that matches no page id yields None, which callers treat as "no such page".
EPageID PageNamed(const QStringList& pages, qsizetype index) {
    return EnumFromName<EPageID>(pages.value(index)).value_or(EPageID::None);
}

/// The pages that the building's record names.
BuildingPages PagesOf(const Building& building) {
    const QStringList& pages = building.Kind().pages;
    return {PageNamed(pages, 0), PageNamed(pages, 1), PageNamed(pages, 2)};
}

// The order of the tests matters, as the first match wins: an unexplored region gets its own page
// whatever else is true of it, and the terrain only decides once nothing can be built, stands or
// is under construction there.
EPageID PageOfRegion(const LandscapeTile& tile) {
    if (!tile.IsExplored()) {
        return EPageID::UnexploredRegion;
    }
    if (tile.CanBuildBuilding()) {
        return EPageID::BuildMenu;
    }
    if (tile.HasBuilding()) {
        return PagesOf(*tile.m_Building).own;
    }
    if (tile.m_LandscapeState == ELandscapeState::UnderConstruction) {
        return EPageID::UnderConstruction;
    }
    return tile.m_TerrainType == ETerrainType::Artifact ? EPageID::AlienArtifact : EPageID::SpecialRegion;
}

}  // namespace

BottomMenuPage* BottomMenu::FindPage(EPageID pageID) const {
    const auto found = std::ranges::find(m_AllPages, pageID, &BottomMenuPage::m_PageID);
    return found == m_AllPages.end() ? nullptr : *found;
}

bool BottomMenu::IsOwnPageOpen(const Building& building) const {
    return m_CurrentPage && m_CurrentPage->m_PageID == PagesOf(building).own;
}

bool BottomMenu::IsPageOpen(EPageID pageID) {
    const BottomMenuPage* page = Instance ? Instance->FindPage(pageID) : nullptr;
    return page && page->IsOpen();
}

// Keeps the region's state and building type next to the region itself, because FollowRegion
// compares all three with the live values to notice that the page no longer fits.
void BottomMenu::UpdateContent() {
    m_CurrentTile = GameWorld::GetSelectedTile();
    if (!m_CurrentTile) {
        return;
    }
    m_CurrentTileState = m_CurrentTile->m_LandscapeState;
    m_CurrentBuildingType = m_CurrentTile->GetBuildingType();
    m_CurrentBuilding = m_CurrentTile->m_Building;
    // A region's own page starts a new way through the menu.
    m_WayBack.clear();
    SwitchTo(PageOfRegion(*m_CurrentTile));
}

// A request by id is not always taken literally. The building list needs a category, which only
// ShowBuildingList supplies, so its id opens the build menu instead, and both details ids let the
// building's record decide.
void BottomMenu::GoToPage(EPageID pageID) {
    switch (pageID) {
        case EPageID::None: return;
        case EPageID::BoostSelection: return Instance->GoToBoostSelectionPage();
        case EPageID::SelectBuildingPage: return Instance->SwitchTo(EPageID::BuildMenu);
        case EPageID::ProductionDetails:
        case EPageID::ResidentialDetails: return Instance->ShowProductionDetails();
        default: break;
    }
    // SwitchTo uses the page it finds without a null check, so an id without a page has to be
    // stopped here.
    if (pageID == EPageID::SelectCommercialTask || !Instance->FindPage(pageID)) {
        PLANET_UI_LOG.Warning("Trying to go to page " + EnumName(pageID) +
                              " but this is unhandled. Closing BM instead.");
        Show(false);
        return;
    }
    Instance->SwitchTo(pageID);
}

// The page must exist. The way back is noted first, since closing the old page clears
// m_CurrentPage and resets the focus, and both are needed for the note.
void BottomMenu::SwitchTo(EPageID pageID) {
    RememberTheWayTo(pageID);
    CloseCurrentPage();
    m_CurrentPage = FindPage(pageID);
    m_CurrentPage->Show(true);
    m_CurrentPage->Open();
    m_CurrentPage->UpdateUIElements();
    OnBottomMenuPageChanged();
}

void BottomMenu::RememberTheWayTo(EPageID pageID) {
    m_FocusAfterReset.clear();
    // Going to a page that is already on the way back counts as returning. After A, B, C the way
    // holds A and B; opening A takes the focus kept for A and drops both entries, while opening a
    // new page D would add C.
    const auto back = std::ranges::find(m_WayBack, pageID, &WayBack::m_Page);
    if (back != m_WayBack.end()) {
        m_FocusAfterReset = back->m_Opener;
        m_WayBack.erase(back, m_WayBack.end());
    } else if (m_CurrentPage) {
        m_WayBack.push_back({m_CurrentPage->m_PageID, Ormlyn_AccessibilityManager::GetCurrentFocusObject()});
    }
}

// m_CurrentPage is emptied before the page is hidden, so a nested call finds nothing left to
// close. Shared widgets go too, which means that each page has to show the ones it wants again.
void BottomMenu::CloseCurrentPage() {
    if (BottomMenuPage* page = std::exchange(m_CurrentPage, nullptr)) {
        Ormlyn_AccessibilityManager::ResetCurrentContainerFocus();
        page->Show(false);
        HideSharedWidgets();
        GameWorld::ShowBuildingPreview(false, EBuildingType::None);
    }
}

// Starts the countdown that OnFrame runs down before it moves the focus. Hide sets it back to 0
// after calling this, so a closed menu does not grab the focus.
void BottomMenu::OnBottomMenuPageChanged() {
    TutorialSystem::OnSomethingOnScreenChanged();
    UpdateUIElements();
    m_ResetToTop = FRAMES_UNTIL_FOCUS_RESET;
}

void BottomMenu::GoBackOrClose() {
    if (BottomMenuPage* page = GetCurrentPage()) {
        page->GoBack();
    }
}

// The category is set before the switch because SwitchTo opens and updates the page at once.
void BottomMenu::ShowBuildingList(EBuildingCategory category) {
    Page<BM_SelectBuildingPage>()->m_BuildingCategory = category;
    SwitchTo(EPageID::SelectBuildingPage);
}

void BottomMenu::ShowBuildingPage() {
    if (m_CurrentBuilding) {
        Instance->SwitchTo(PagesOf(*m_CurrentBuilding).own);
    } else {
        Show(false);
    }
}

void BottomMenu::OnGotoPreviousPage() {
    if (m_CurrentBuilding && IsPageOpen(PagesOf(*m_CurrentBuilding).productChoice)) {
        ShowProductionDetails();
    } else {
        ShowBuildingPage();
    }
}

void BottomMenu::ShowProductionDetails() {
    if (!m_CurrentBuilding || m_CurrentBuilding->m_UnderConstruction) {
        return;
    }
    const BuildingPages& pages = PagesOf(*m_CurrentBuilding);
    // A building without a product is sent to the choice page if its record names one. If the
    // record names neither a choice nor a details page, nothing happens and the current page
    // stays.
    if (pages.productChoice != EPageID::None && m_CurrentBuilding->GetProductType() == EResourceType::None) {
        SwitchTo(pages.productChoice);
    } else if (pages.details != EPageID::None) {
        SwitchTo(pages.details);
    }
}

void BottomMenu::ProductSelectionClicked() {
    if (IsPageOpen(EPageID::StorageFacility)) {
        SwitchTo(EPageID::SelectStorageProduct);
    } else {
        ShowProductionDetails();
    }
}

// With a boost already running, the same call offers to cancel it instead of opening the
// selection.
void BottomMenu::GoToBoostSelectionPage() {
    if (!m_CurrentBuilding || m_BoostContainer->IsWaiting()) {
        return;
    }
    const Boost* boost = m_CurrentBuilding->GetBuildingBoost();
    if (!boost) {
        SwitchTo(EPageID::BoostSelection);
        return;
    }
    ScreenSystem::OpenConfirmationWindow(
        ConfirmationWindow::ConfirmationId::BoostCancellation, Guarded(this, &BottomMenu::CancelActiveBoost),
        {}, {}, Boost::GetBoostDescription(boost->m_BoostType, m_CurrentBuilding->GetBuildingType()), -1,
        true);
}

void BottomMenu::CancelActiveBoost() {
    // The answer comes after the question was asked, so the building and its boost are looked up
    // again.
    if (m_CurrentBuilding && m_CurrentBuilding->HasBoost()) {
        m_CurrentBuilding->CancelBuildingBoost();
        UpdateUIElements();
    }
}
