/*
 * Shows the colonist summary and keeps it fresh while it is open. Open switches the background on
 * and plays the tween forward; Close only plays it in reverse, and TweenDone switches the
 * background off afterwards, so that the closing movement can be seen.
 */
#include "planet_ui/popups/PopulationPopUp.h"

#include "planet_ui/MenuText.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Tween.h"
#include "world/GameWorld.h"

namespace {

constexpr float REFRESH_INTERVAL = 0.2f;

}  // namespace

void PopulationPopUp::Open() {
    m_IsOpen = true;
    m_Background->SetActive(true);
    m_Tween->PlayForward();
    UpdateDisplay();
}

void PopulationPopUp::Close() {
    m_IsOpen = false;
    m_Tween->PlayReverse();
}

void PopulationPopUp::TweenDone() {
    // Suits either direction of the tween: the background stays after opening and goes after
    // closing.
    m_Background->SetActive(m_IsOpen);
}

void PopulationPopUp::OnFrame() {
    // The timer goes on falling while the summary is closed, which does not matter, as Open
    // refreshes at once and sets it again.
    m_UIRefreshTimer -= FrameClock::Delta();
    if (m_IsOpen && m_UIRefreshTimer < 0) {
        UpdateDisplay();
    }
}

void PopulationPopUp::UpdateDisplay() {
    // Set ahead of the check for a world, so that without one the next attempt also waits for the
    // interval.
    m_UIRefreshTimer = REFRESH_INTERVAL;
    const GameWorld* world = GameWorld::Instance;
    if (!world) {
        return;
    }
    const auto grouped = [](qint64 number) { return NumberFormat::Format(number, "N0"); };
    const int percent =
        RoundToInt(MenuText::Share(world->m_CurrentColonistCount, world->m_CurrentColonistCapacity) * 100);
    m_BonusText->SetText(MenuText::Fill(Localization::Get("@B_Menu_ColonistSummary"),
                                        {{"{0}", grouped(world->m_CurrentColonistCount)},
                                         {"{1}", grouped(world->m_CurrentColonistCapacity)},
                                         {"{2}", grouped(percent)},
                                         {"{3}", grouped(world->m_CurrentColonistsUnemployed)}}));
}
