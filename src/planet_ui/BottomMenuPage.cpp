/*
 * Fills the menu's header when a page opens, then counts down in each frame to the next refresh of
 * the page's texts; animation runs in every frame that still has a region to follow.
 */
#include "planet_ui/BottomMenuPage.h"

#include "foundation/Database.h"
#include "planet_ui/BottomMenu.h"
#include "platform/scene/FrameClock.h"
#include "platform/text/Localization.h"

namespace {

constexpr float REFRESH_INTERVAL = 0.2f;

}  // namespace

void BottomMenuPage::Open() {
    const Building* building = BottomMenu::m_CurrentBuilding;
    if (!m_HeaderKey.isEmpty()) {
        BottomMenu::SetHeader(Localization::Get(m_HeaderKey));
    } else if (building) {
        BottomMenu::SetHeader(Database::GetBuildingName(building->GetBuildingType()));
    }
    m_UIRefreshTimer = REFRESH_INTERVAL;
}

void BottomMenuPage::GoBack() {
    BottomMenu::Show(false);
}

void BottomMenuPage::Show(bool bShow) {
    Object()->SetActive(bShow);
}

bool BottomMenuPage::IsOpen() const {
    return Object()->IsActiveInHierarchy();
}

void BottomMenuPage::OnFrame() {
    // Whatever has run earlier in this frame may have taken the page's subject away.
    if (!BottomMenu::Instance->FollowRegion()) {
        return;
    }
    // The timer starts again from the full interval and not from the overshoot, so one long frame
    // gives a single refresh and no burst.
    m_UIRefreshTimer -= FrameClock::Delta();
    if (m_UIRefreshTimer < 0) {
        m_UIRefreshTimer = REFRESH_INTERVAL;
        UpdateUIElements();
    }
    Animate();
}
