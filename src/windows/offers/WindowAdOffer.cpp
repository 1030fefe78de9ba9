/*
 * Offers one of two rewards for an advert and pays it when the advert ends without error. Open
 * draws the kind when m_RefreshReward asks for it, and works out the money anew each time. WatchAd
 * shows the advert, and its callback pays through GrantReward and closes the window.
 */
#include "windows/offers/WindowAdOffer.h"

#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "online/AdSystem.h"
#include "online/OnlineServices.h"
#include "platform/scene/Random.h"
#include "platform/widgets/Label.h"
#include "progression/inventory/ItemUseAnimations.h"
#include "tutorials/Pellarin.h"
#include "windows/WindowSupport.h"
#include "world/GameWorld.h"

namespace {

/// What the backend pays for it.
constexpr int ENERGY_CELL_REWARD = 2;
/// A planet with less money than this is offered money more often.
constexpr quint64 POOR_PLANET_MONEY = 500;

struct CashStep {
    quint32 fromColonists;
    quint64 money;

    JSON_FIELDS(fromColonists, money)
};

}  // namespace

quint64 WindowAdOffer::CashRewardFor(quint32 colonists) {
    quint64 money = 0;
    for (const CashStep& step : Content::Load<std::vector<CashStep>>("data/advert_cash.json")) {
        // Each step that is reached replaces the one before, so the file must list them in
        // ascending order. With steps from 0 for 100 and from 50 for 300, 60 colonists give 300;
        // below the first step the result is 0.
        money = colonists >= step.fromColonists ? step.money : money;
    }
    return money;
}

void WindowAdOffer::Open() {
    GameWindow::Open();
    if (std::exchange(m_RefreshReward, false)) {
        DrawReward();
    }
    m_CashAmount = CashRewardFor(GameWorld::Instance ? GameWorld::Instance->GetColonistCount() : 0);
    m_LabelCash->SetText(Database::GetFormattedMoneyString(m_CashAmount));
    m_LabelEnergyCells->SetText(QString::number(ENERGY_CELL_REWARD));
    m_ContainerCash->SetActive(m_PlayerGetsCash);
    m_ContainerEnergyCells->SetActive(!m_PlayerGetsCash);
    Pellarin::PauseUIBlockAndHighlight(true);
}

void WindowAdOffer::Close() {
    Pellarin::PauseUIBlockAndHighlight(false);
    GameWindow::Close();
}

void WindowAdOffer::HandleSystemKey(const QString& key) {
    // Back counts as a refusal and is reported like one; other keys do nothing here.
    if (key == "back") {
        DeclineAd();
    }
}

void WindowAdOffer::DrawReward() {
    const auto* planet = SaveGame::saveGame->planetData_HighFrequency;
    const bool isPoor = planet && !planet->CanAfford(POOR_PLANET_MONEY);
    // An even draw from 0 to 1 gives money half the time; up to 1.25 it is 0.75 of 1.25, or 60
    // percent.
    m_PlayerGetsCash = Random::Range(0.0f, isPoor ? 1.25f : 1.0f) > 0.5f;
}

void WindowAdOffer::WatchAd() {
    // A second press while the window slides out starts no other advert.
    if (!WindowSupport::IsOpen(*this)) {
        return;
    }
    Report(GameAnalytics::GameAnalyticsEvent::AdOffer_Taken);
    GameManager::OnWatchAd();
    // Set whatever the advert's result, but acted on only in Open, so the callback still pays the
    // kind that was shown.
    m_RefreshReward = true;
    AdSystem::ShowVideoAd(Guarded(this, [this](AdSystem::VideoResultCodes result) {
        if (result == AdSystem::VideoResultCodes::NoError) {
            GrantReward();
        }
        WindowSupport::CloseIfOpen(*this);
    }));
}

void WindowAdOffer::GrantReward() const {
    // Money goes straight into the world, while energy cells are requested from the backend.
    if (m_PlayerGetsCash) {
        ItemUseAnimations::PlayRewardAnimation(EITemType::Cash, m_CashAmount, {}, EITemType::None);
        GameWorld::AddMoney(m_CashAmount);
        return;
    }
    GameAnalytics::LogVCEarningEvent("EnergyCells", ENERGY_CELL_REWARD);
    ItemUseAnimations::PlayRewardAnimation(EITemType::VirtualCurrency, ENERGY_CELL_REWARD, {},
                                           EITemType::None);
    OnlineServices::WatchedAdForEnergyCells();
}

void WindowAdOffer::DeclineAd() {
    Report(GameAnalytics::GameAnalyticsEvent::AdOffer_Declined);
    CloseWindow();
}

void WindowAdOffer::Report(GameAnalytics::GameAnalyticsEvent event) const {
    GameAnalytics::LogEvent(event, {"OfferType", m_PlayerGetsCash ? "Cash" : "EnergyCells"});
}
