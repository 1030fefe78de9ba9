/*
 * Shows the active research task with its remaining time and sells two ways to shorten it. While
 * the window is open, every frame refreshes the time and the offers, except where a running
 * coroutine is writing the same label. Either purchase goes from a button handler through
 * BeginPurchase to the backend, and the answer comes back through ReceiveAnswer to OnBoosterResult
 * or OnBuyoutResult. m_IsAttemptingPurchase ties these steps together: it refuses further taps and
 * the back key, freezes the price, and must be cleared on each way out.
 */
#include "progression/research/WindowResearchBoosterConfirmation.h"

#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "online/GameAnalytics.h"
#include "online/OnlineServices.h"
#include "platform/audio/Audio.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"
#include "progression/ProgressionSupport.h"
#include "progression/inventory/Inventory.h"
#include "progression/research/QuestButton.h"
#include "progression/research/ResearchTaskButtonViz.h"
#include "progression/research/ResearchTreeScreen.h"
#include "windows/shop/WindowShop.h"

using namespace progression;

namespace {

constexpr EITemType BOOSTER = EITemType::ResearchBoost_Medium;
constexpr float COUNT_DOWN_DURATION = 1.5f;
constexpr float DOT_INTERVAL = 0.5f;
constexpr int SHOP_PAGE_ENERGY_CELLS = 0;
constexpr int SHOP_PAGE_BOOSTERS = 1;

float RemainingTime() {
    return static_cast<float>(ResearchManager::GetActiveTaskRemainingTime());
}

// The count-down passes interpolated fractions of a second, so the value is rounded before it is
// formatted.
QString DurationText(float seconds) {
    return ResearchTreeScreen::FormatResearchTimerAsString(RoundToInt(seconds), true, true);
}

// Gives the refusal as an announcement, an animation and a sound. It runs before BeginPurchase, so
// there is no lock to release afterwards.
void Refuse(const QString& reasonKey, const std::vector<SceneRef<Tween>>& tweens) {
    Announce(Localization::Get(reasonKey));
    for (Tween* tween : tweens) {
        tween->Restart();
    }
    Audio::Play("error_01");
}

}  // namespace

void WindowResearchBoosterConfirmation::Open() {
    GameWindow::Open();
    // CloseWindow turns this back on, so the two calls must stay paired.
    ResearchTreeScreen::ShowActiveTaskOnBottom(false);
    if (const ResearchTaskData* task = ResearchManager::instance->GetActiveResearchTaskData()) {
        m_TaskRewardLabel->SetText(task->GetRewardDescription());
        m_TaskSprite->SetSpriteName(task->m_MainSpriteName);
    }
    const int hours = Inventory::GetItemValue(BOOSTER);
    m_BoostAmountLabel->SetText(
        Grouped(hours) + " " +
        Localization::Plural(IsScreenReaderOn() ? "@A_Hours" : "@G_HoursShort", hours));
    // A count-down that reached zero leaves the label green, so each opening starts from white
    // again.
    m_TaskTimeRemaingingLabel->SetColor(Qt::white);
    ShowTime(RemainingTime());
    ShowOffers();
}

void WindowResearchBoosterConfirmation::OnFrame() {
    GameWindow::OnFrame();
    if (!IsActiveAndEnabled() || IsWindowClosing()) {
        return;
    }
    // CountDownFrom writes the same label with interpolated values, and the true time would
    // overwrite them in every frame.
    if (!m_CountDown.IsRunning()) {
        ShowTime(RemainingTime());
    }
    // ShowOffers rewrites both button labels and would wipe out the dots. Once the dots stop, the
    // next frame restores the caption here.
    if (!m_WaitingDots.IsRunning()) {
        ShowOffers();
    }
}

void WindowResearchBoosterConfirmation::ShowTime(float seconds) {
    m_TaskTimeRemaingingLabel->SetText(DurationText(seconds));
}

// Reads the stock, the balance and the price afresh, so it also picks up what the player bought in
// the shop. Both buttons go dead when no time remains, since there is nothing left to shorten.
void WindowResearchBoosterConfirmation::ShowOffers() {
    const int remaining = ResearchManager::GetActiveTaskRemainingTime();
    // The price stands while a purchase is under way, which includes the count-down after a booster.
    if (!m_IsAttemptingPurchase) {
        m_BuyOutCost = ResearchManager::CalculateBuyoutCost(remaining);
        m_ECCostToFinishLabel->SetText(Grouped(m_BuyOutCost));
    }
    m_CurrentBoostersLabel->SetText(Grouped(Inventory::GetItemCountOfTypeInInventory(BOOSTER)));
    m_CurrentEnergyCellsLabel->SetText(Grouped(OnlineServices::GetVirtualCurrencyAmount()));
    m_UseResearchBooosterButtonLabel->SetText(UpperText("@R_UseBooster"));
    m_BuyOutButtonLabel->SetText(UpperText("@R_BoostFinishTaskNow"));
    m_UseResearchBooosterButton->SetInteractable(remaining > 0);
    m_BuyOutButton->SetInteractable(remaining > 0);
}

void WindowResearchBoosterConfirmation::OnUseResearchBooster() {
    if (m_IsAttemptingPurchase) {
        return;
    }
    // An empty ID means that the player owns no booster, so nothing is sent to the backend.
    const QString instanceID = Inventory::GetItemInstanceIDOfType(BOOSTER);
    if (instanceID.isEmpty()) {
        Refuse("@A_NoResearchBoosters", m_NoBoostersTweens);
        return;
    }
    // The lock and the dots come before the request, so that ReceiveAnswer finds both in place
    // however soon the answer arrives.
    BeginPurchase(m_UseResearchBooosterButtonLabel);
    OnlineServices::UseInventoryItem(instanceID,
                                     Guarded(this, &WindowResearchBoosterConfirmation::OnBoosterResult));
}

void WindowResearchBoosterConfirmation::OnFinishNow() {
    if (m_IsAttemptingPurchase) {
        return;
    }
    // Works out the price for this moment, so that the label, the check below and the amount spent
    // all agree. From BeginPurchase on, the price no longer changes.
    ShowOffers();
    // std::cmp_less compares by value even if the two integer types differ in sign.
    if (std::cmp_less(OnlineServices::GetVirtualCurrencyAmount(), m_BuyOutCost)) {
        Refuse("@A_NotEnoughEnergyCells", m_NoECTweens);
        return;
    }
    BeginPurchase(m_BuyOutButtonLabel);
    OnlineServices::SpendEnergyCells(
        "CompleteResearch", Guarded(this, &WindowResearchBoosterConfirmation::OnBuyoutResult), m_BuyOutCost);
}

void WindowResearchBoosterConfirmation::BeginPurchase(Label* buttonLabel) {
    SetAttemptingPurchase(true);
    m_WaitingDots = StartTask(AnimateWaitingDots(buttonLabel));
}

// Has no end of its own: ReceiveAnswer stops it through m_WaitingDots. It does not restore the
// caption either, which is left to ShowOffers.
Task WindowResearchBoosterConfirmation::AnimateWaitingDots(Label* buttonLabel) {
    // The count runs 1, 2, 3 and back to 1, because 3 % 3 + 1 is 1.
    for (int dots = 1;; dots = dots % 3 + 1) {
        buttonLabel->SetText(QString(dots, '.'));
        co_await Seconds(DOT_INTERVAL);
    }
}

// The flag, the blocker and the input gate change together, so every call with true needs a later
// one with false, or the player stays locked out.
void WindowResearchBoosterConfirmation::SetAttemptingPurchase(bool attempting) {
    m_IsAttemptingPurchase = attempting;
    m_PurchaseBlocker->SetActive(attempting);
    ScreenSystem::EnableAllUserInput(!attempting);
}

// Releases the lock only on failure. After a success the caller still holds it: OnBuyoutResult
// lets go once the task is dealt with, while a booster keeps it until the count-down ends.
bool WindowResearchBoosterConfirmation::ReceiveAnswer(OnlineServices_ErrorCodes result) {
    m_WaitingDots.Stop();
    if (result != OnlineServices_ErrorCodes::NoError) {
        SetAttemptingPurchase(false);
        ShowConnectionError();
    }
    return result == OnlineServices_ErrorCodes::NoError;
}

bool WindowResearchBoosterConfirmation::OnBoosterResult(OnlineServices_ErrorCodes result, const QString&) {
    if (!ReceiveAnswer(result)) {
        return false;
    }
    GameAnalytics::LogEvent(GameAnalytics::GameAnalyticsEvent::ResearchBoosterUsed);
    ++SaveGame::saveGame->playerData->m_ResearchBoostersUsed;
    GameManager::SavePlayerData();

    // The count-down must take its starting time before the boost is applied. Afterwards
    // RemainingTime() already gives the shortened time, and there would be no difference to
    // animate.
    m_CountDown = StartTask(CountDownFrom(RemainingTime()));
    ResearchManager::instance->ApplyResearchBoost(BOOSTER);
    if (IsScreenReaderOn()) {
        AnnounceBoost();
    }
    return true;
}

// Runs the label from the old time to the new one. The target is read again in each frame because
// the research goes on meanwhile. From 7200 seconds down to about 3600, the label shows about 5400
// after 0.75 of the 1.5 seconds.
Task WindowResearchBoosterConfirmation::CountDownFrom(float seconds) {
    m_TimeAnimationTween->Restart();
    for (float elapsed = 0; elapsed < COUNT_DOWN_DURATION; elapsed += FrameClock::Delta()) {
        ShowTime(Lerp(seconds, RemainingTime(), elapsed / COUNT_DOWN_DURATION));
        co_await NextFrame();
    }
    m_TimeAnimationTween->Stop();
    m_TimeAnimationTween->ResetToBeginning();
    // Only now may the player buy again, and ShowOffers works out a new price for the shortened
    // time.
    SetAttemptingPurchase(false);
    if (RemainingTime() <= 0) {
        m_TaskTimeRemaingingLabel->SetColor(Qt::green);
        // The delay leaves the green time on view for a moment before the window goes.
        CallAfter(1, [this] { CloseWindow(); });
    }
}

// Must run after the boost is applied, since it speaks the time that is left. It does not wait for
// the count-down, whose label still shows older values.
void WindowResearchBoosterConfirmation::AnnounceBoost() const {
    Audio::Play("accessibility_ticking");
    const QString boosted = Localization::Get("@G_Boosted") + " ";
    if (RemainingTime() <= 0) {
        Audio::Play("building_finished");
        Announce(boosted + Localization::Get("@R_ReadyToClaim"));
    } else {
        Announce(boosted + DurationText(RemainingTime()) + " " + Localization::Get("@A_Remaining"));
    }
    // The tree's selected button describes the task too, so its spoken text has to follow the new
    // time.
    if (const ResearchTreeScreen* screen = ResearchTreeScreen::Instance; screen && screen->m_SelectedButton) {
        screen->m_SelectedButton->m_ButtonVisuals->UpdateAccessibleDescription();
    }
}

bool WindowResearchBoosterConfirmation::OnBuyoutResult(OnlineServices_ErrorCodes result, const QString&) {
    if (!ReceiveAnswer(result)) {
        return false;
    }
    // The manager may be gone by the time the answer arrives. Without a completed task, nothing is
    // logged or claimed, but the window still unlocks and closes.
    const bool isCompleted =
        ResearchManager::instance && ResearchManager::instance->InstantCompleteActiveResearch();
    if (isCompleted) {
        GameAnalytics::LogEvent(GameAnalytics::GameAnalyticsEvent::ResearchTaskBuyout);
        // The price has stood since the tap, so this is the amount that was spent.
        GameAnalytics::LogVCSpendingEvent("Research_Complete", "EnergyCells", m_BuyOutCost);
    }
    SetAttemptingPurchase(false);
    CloseWindow();
    // The claim follows CloseWindow, which turns the running task's overlay and bottom display
    // back on. In the other order, those calls would come after the claim.
    if (isCompleted && ResearchTreeScreen::Instance) {
        ResearchTreeScreen::Instance->ClaimReward();
    }
    return isCompleted;
}

void WindowResearchBoosterConfirmation::OnGoToShopResearchBooster() {
    GotoShop(SHOP_PAGE_BOOSTERS);
}

void WindowResearchBoosterConfirmation::OnGoToShopEnergyCells() {
    GotoShop(SHOP_PAGE_ENERGY_CELLS);
}

void WindowResearchBoosterConfirmation::GotoShop(int page) {
    // The page is chosen before the shop is shown, so that it is in place when the window opens.
    WindowShop::m_InitialPage = page;
    ResearchTreeScreen::ShowUI(false);
    ScreenSystem::ShowWindow(WindowId::Shop, true, false);
}

// The back key is swallowed during a purchase, so the window stays until the answer has been
// handled.
void WindowResearchBoosterConfirmation::HandleSystemKey(const QString& key) {
    if (!m_IsAttemptingPurchase) {
        GameWindow::HandleSystemKey(key);
    }
}

// Drops pending calls first, among them the delayed close after a count-down, so that it cannot
// fire on a window that was closed by hand. Input is enabled whatever the state, since a closed
// window could no longer lift its own lock.
void WindowResearchBoosterConfirmation::CloseWindow() {
    CancelAllCalls();
    ScreenSystem::EnableAllUserInput(true);
    ResearchTreeScreen::ShowActiveTaskOnBottom(true);
    GameWindow::CloseWindow();
    if (ResearchTreeScreen::Instance) {
        ResearchTreeScreen::Instance->SetRunningTaskOverlay(true);
    }
}
