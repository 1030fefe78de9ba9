#include "planet_ui/BottomMenu.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_BaseElement.h"
#include "platform/scene/FrameClock.h"
#include "platform/widgets/Label.h"
#include "ui/GameWindow.h"
#include "ui/ScreenSystem.h"
#include "world/GameWorld.h"

namespace {

constexpr float REFRESH_INTERVAL = 0.2f;

void FocusRegion(const LandscapeTile& tile) {
    const SceneObject* pivot = tile.GetPivotAttachPoint();
    if (auto* element = pivot ? pivot->GetComponentInParents<Ormlyn_BaseElement>() : nullptr) {
        element->SelectItem(false);
    }
}

}  // namespace

void BottomMenu::Init() {
    Instance = this;
    m_AllPages = Object()->GetComponentsInChildren<BottomMenuPage>();
    for (BottomMenuPage* page : m_AllPages) {
        page->Show(false);
    }
    HideSharedWidgets();
    Hide();
}

void BottomMenu::Show(bool bShow) {
    if (!Instance) {
        return;
    }
    if (!bShow) {
        Instance->Hide();
        return;
    }
    Instance->m_IsVisible = true;
    Instance->Object()->SetActive(true);
    Instance->m_MainContainer->SetActive(true);
}

void BottomMenu::Hide() {
    // Deselecting asks to hide the menu once more, and would step it back a page if it still counted as open.
    const bool wasVisible = std::exchange(m_IsVisible, false);
    if (GameWorld::GetSelectedTile()) {
        GameWorld::Instance->SelectTile(nullptr);
    }
    m_MainContainer->SetActive(false);
    m_WayBack.clear();
    CloseCurrentPage();
    OnBottomMenuPageChanged();
    m_ResetToTop = 0;
    if (wasVisible && m_CurrentTile && Ormlyn_AccessibilityManager::IsEnabled()) {
        FocusRegion(*m_CurrentTile);
    }
}

void BottomMenu::DisableCompletely() {
    if (Instance) {
        Instance->Object()->SetActive(false);
    }
}

void BottomMenu::OpenHelpWindow() {
    ScreenSystem::ShowWindow(GameWindow::WindowId::Help, true, true);
}

void BottomMenu::SetHeader(const QString& text) {
    Instance->m_HeaderLabel->SetText(text);
}

float BottomMenu::GetTickProgress() {
    return GameWorld::Instance ? 1 - GameWorld::Instance->GetTickProgressForUI() : 0;
}

void BottomMenu::OnFrame() {
    if (m_ResetToTop > 0 && --m_ResetToTop == 0) {
        // Back on a page, the focus returns to what led on from it; else the new page is read whole, from its
        // header on, and the focus rests on its first control.
        SceneObject* kept = std::exchange(m_FocusKept, nullptr);
        if (m_FocusAfterReset && m_FocusAfterReset->IsActiveInHierarchy()) {
            Ormlyn_AccessibilityManager::SelectElement(m_FocusAfterReset.data(), true);
        } else {
            Ormlyn_AccessibilityManager::ReadPageWhole(m_HeaderLabel->Object(),
                                                       kept && kept->IsActiveInHierarchy() ? kept : nullptr);
        }
    }
    TrackTick();
    if (!m_IsVisible || !FollowRegion()) {
        return;
    }
    m_UIRefreshTimer -= FrameClock::Delta();
    if (m_UIRefreshTimer < 0) {
        m_UIRefreshTimer = REFRESH_INTERVAL;
        UpdateUIElements();
    }
}

void BottomMenu::TrackTick() {
    const float progress = GetTickProgress();
    m_TickComplete = progress < std::exchange(m_TickProgress, progress);
}

bool BottomMenu::FollowRegion() {
    if (!GameWorld::Instance) {
        Hide();
        return false;
    }
    // The mission page is open without a selected region.
    const LandscapeTile* tile = GameWorld::GetSelectedTile();
    if (!tile || (tile == m_CurrentTile && tile->m_LandscapeState == m_CurrentTileState &&
                  tile->GetBuildingType() == m_CurrentBuildingType)) {
        return true;
    }
    // The player did not ask for the new page: a control that it shares with the old keeps the focus.
    const bool isSameRegion = tile == m_CurrentTile;
    QPointer<SceneObject> focus = Ormlyn_AccessibilityManager::GetCurrentFocusObject();
    UpdateContent();
    m_FocusKept = isSameRegion ? focus : nullptr;
    return false;
}
