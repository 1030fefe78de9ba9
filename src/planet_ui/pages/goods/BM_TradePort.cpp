/*
 * Runs the trade port's page, which is in one of two states: an offer stands, or the port waits
 * for the next one. Each refresh asks the port for its current quest and shows the matching half,
 * then the price of a new offer and the stock per product. Both purchases and deliveries are
 * asynchronous: a waiting screen goes up, the request is sent, and a callback takes the screen
 * down and handles the result. The page itself keeps only the list of stock buttons, found once in
 * OnCreate.
 */
#include "planet_ui/pages/goods/BM_TradePort.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/Database.h"
#include "online/GameAnalytics.h"
#include "online/OnlineServices.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuDialogs.h"
#include "planet_ui/MenuText.h"
#include "planet_ui/PlanetUiLog.h"
#include "planet_ui/pages/goods/TradePortStorageButton.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Event.h"
#include "platform/scene/Maths.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "progression/inventory/Inventory.h"
#include "ui/ScreenSystem.h"
#include "ui/SpriteManager.h"
#include "world/buildings/TradePort.h"

namespace {

constexpr int NEW_OFFER_PRICE = 5;
/// The freighter lifts off in this time, before its reward is opened.
constexpr float REWARD_DELAY = 2;

// A button has no product of its own, only its position: button 0 stands for resource number 1,
// button 1 for number 2. Icons and amounts both go through here, so reordering the buttons or the
// enumerators changes which product a button shows.
EResourceType ProductOfButton(size_t index) {
    return static_cast<EResourceType>(index + 1);
}

// Turns seconds into hours, minutes and seconds: 3725 becomes 01:02:05. Hours are not wrapped into
// days, so 90000 becomes 25:00:00.
QString Clock(int seconds) {
    const auto twoDigits = [](int number) { return NumberFormat::Format(number, "00"); };
    return twoDigits(seconds / 3600) + ':' + twoDigits(seconds / 60 % 60) + ':' + twoDigits(seconds % 60);
}

// A standing offer is replaced at the fixed price; during the wait the port names the price. The
// label and the purchase both ask here, so they follow the same rule.
int PriceOfNewQuest(TradePort& port) {
    return port.GetCurrentQuest() ? NEW_OFFER_PRICE : port.GetPriceToSkipWait();
}

// Too few cells is an ordinary outcome with its own dialog and leaves no log entry. Every other
// code is shown to the player as a lost connection, and its message goes to the log.
void ReportFailedPurchase(OnlineServices_ErrorCodes resultCode, const QString& errorMessage) {
    if (resultCode == OnlineServices_ErrorCodes::VC_InsufficientFunds) {
        MenuDialogs::ReportTooFewCells();
        return;
    }
    Audio::Play("error_01");
    MenuDialogs::ReportNoConnection();
    PLANET_UI_LOG.Error(errorMessage);
}

}  // namespace

void BM_TradePort::OnCreate() {
    m_InternalStorageButtons = Object()->GetComponentsInChildren<TradePortStorageButton>();
    for (size_t index = 0; index < m_InternalStorageButtons.size(); ++index) {
        m_InternalStorageButtons[index]->m_ProductSprite->SetSpriteName(
            SpriteManager::GetSpriteName(ProductOfButton(index)));
    }
}

void BM_TradePort::UpdateUIElements() {
    TradePort& port = *BottomMenu::CurrentBuildingAs<TradePort>();
    const TradePortQuest* quest = port.GetCurrentQuest();
    // The two labels exclude each other, and ShowOffer or ShowWait then fills just the one that is
    // visible.
    m_OfferAmountLabel->SetActive(quest != nullptr);
    m_WaitTimerLabel->SetActive(quest == nullptr);
    if (quest) {
        ShowOffer(port, *quest);
    } else {
        ShowWait(port);
    }
    m_DeliverOfferButton->SetInteractable(port.CanCompleteQuest());

    const QString price = QString::number(PriceOfNewQuest(port));
    m_EnergyCellAmountLabel->SetText(price);
    MenuText::Speak(m_SkipWaitButton,
                    MenuText::Fill(Localization::Get("@A_TradeportGetNewOffer"), {{"5", price}}));
    ShowStock(port);
}

void BM_TradePort::ShowOffer(const TradePort& port, const TradePortQuest& quest) {
    const QString held = NumberFormat::Format(port.GetProductAmountInInternalStorage(quest.product), "N0");
    const QString wanted = NumberFormat::Format(quest.amount, "N0");
    m_ProductSprite->SetSpriteName(SpriteManager::GetSpriteName(quest.product));
    m_OfferAmountLabel->SetText(held + " / " + wanted);
    m_SkipAndRefreshTextLabel->SetKey("@B_GetDifferentTradeportOffer");
    MenuText::Speak(
        m_OfferAmountLabel,
        MenuText::Fill(
            Localization::Get("@A_TradeportOfferText"),
            {{"5", wanted}, {"XX", Database::GetProductName(quest.product, quest.amount)}, {"6", held}}));
}

void BM_TradePort::ShowWait(const TradePort& port) {
    // Clamped at zero, so a wait that has run out never shows a negative time. Rounding up below
    // makes 0.2 seconds read as 00:00:01, and 00:00:00 appears only when nothing is left.
    const float remaining = std::max(port.GetRemainingSecondsUntilNextQuest(), 0.0f);
    m_ProductSprite->SetSpriteName(SpriteManager::GetSpriteName(EResourceType::None));
    m_WaitTimerLabel->SetText(Clock(CeilToInt(remaining)));
    m_SkipAndRefreshTextLabel->SetKey("@B_SkipTradePortWait");
    MenuText::Speak(m_WaitTimerLabel,
                    MenuText::Fill(Localization::Get("@A_TradeportTimeUntilNextOffer"),
                                   {{"5", Database::FormatTimeString_Accessibility(remaining, true)}}));
}

void BM_TradePort::ShowStock(const TradePort& port) {
    for (size_t index = 0; index < m_InternalStorageButtons.size(); ++index) {
        const TradePortStorageButton& button = *m_InternalStorageButtons[index];
        const EResourceType product = ProductOfButton(index);
        const auto stored = port.GetProductAmountInInternalStorage(product);
        // The count also goes to GetProductName below, so that the spoken name can agree with the
        // number.
        const QString amount = QString::number(stored);
        button.m_CurrentAmountLabel->SetText(amount);
        MenuText::Speak(&button,
                        MenuText::Fill(Localization::Get("@A_TradeportProductStored"),
                                       {{"5", amount}, {"XX", Database::GetProductName(product, stored)}}));
    }
}

void BM_TradePort::OnGetNewQuest() {
    // The answer may come after the port is gone. A QPointer turns null when its object is
    // destroyed, which the callback checks before using it.
    const QPointer<TradePort> port = BottomMenu::CurrentBuildingAs<TradePort>();
    // Price and item name are fixed before the request and captured by value, so the spending
    // report matches what was asked for even if the port's state changes in the meantime.
    const int price = PriceOfNewQuest(*port);
    const QString item = port->GetCurrentQuest() ? "TradePort_ReRoll" : "TradePort_SkipWait";
    // A known shortage ends here, before any waiting screen or request. std::cmp_less compares by
    // value even when one side is signed and the other is not.
    if (std::cmp_less(OnlineServices::GetVirtualCurrencyAmount(), price)) {
        ReportFailedPurchase(OnlineServices_ErrorCodes::VC_InsufficientFunds, {});
        return;
    }
    // Returns true only when a new offer was generated. The waiting screen comes down first, so no
    // path through the callback leaves it standing.
    const auto onAnswer = [port, item, price](OnlineServices_ErrorCodes resultCode,
                                              const QString& errorMessage) {
        ScreenSystem::ShowWaitingScreen(false);
        if (resultCode != OnlineServices_ErrorCodes::NoError) {
            ReportFailedPurchase(resultCode, errorMessage);
            return false;
        }
        if (!port) {
            return false;
        }
        port->GenerateTradeportQuest();
        GameAnalytics::LogVCSpendingEvent(item, "EnergyCells", price);
        Ormlyn_AccessibilityManager::SayInTurn(Localization::Get("@A_TradeportNewOfferAvailableNow"));
        return true;
    };
    // Must come before the request: if the answer arrived at once, the callback would hide the
    // screen first and this call would then leave it up.
    ScreenSystem::ShowWaitingScreen(true);
    OnlineServices::SpendEnergyCells("TradePortSpend", onAnswer, price);
}

void BM_TradePort::OnAttemptToCompleteQuest() {
    TradePort& port = *BottomMenu::CurrentBuildingAs<TradePort>();
    // The button's state is only as fresh as the last refresh, so the port is asked again before
    // anything is hidden or sent.
    if (!port.CanCompleteQuest()) {
        return;
    }
    BottomMenu::Show(false);
    ScreenSystem::ShowWaitingScreen(true);
    port.OnCompleteQuest(Guarded(this, [this](bool successful) { OnQuestCompleted(successful); }));
}

void BM_TradePort::OnQuestCompleted(bool successful) {
    ScreenSystem::ShowWaitingScreen(false);
    if (!successful) {
        // The goods stay in the port and the offer stands; the player is told why nothing happened.
        Audio::Play("error_01");
        MenuDialogs::ReportNoConnection();
        return;
    }
    // The lambda captures nothing, so the delayed reward does not reach back into the page or the
    // port.
    CallAfter(REWARD_DELAY, [] { Inventory::UseInventoryItem(EITemType::TradePortQuestReward, {}); });
}
