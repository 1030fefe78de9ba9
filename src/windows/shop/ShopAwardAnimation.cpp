/*
 * Collects gains, each with its counter, amount and previous count, and plays them one after the
 * other in a coroutine. Preparing reads the counts before the gain arrives, so that counting can
 * start from the old number. Playing hands the list over to the task, and stopping ends the task
 * and puts the tweens back. The finished signal follows the last gain, and is also sent when the
 * list was empty.
 */
#include "windows/shop/ShopAwardAnimation.h"

#include "online/OnlineServices.h"
#include "platform/audio/Audio.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"
#include "progression/inventory/Inventory.h"
#include "ui/SpriteManager.h"
#include "windows/WindowSupport.h"
#include "windows/shop/ShopItemCounter.h"
#include "windows/shop/ShopWindowBackground.h"

namespace {

constexpr float PAUSE_BEFORE_ITEM = 0.25f;
constexpr float PAUSE_BEFORE_AMOUNT = 0.5f;
constexpr float PAUSE_BEFORE_COUNTING = 1;
constexpr float COUNTING_DURATION = 3;

}  // namespace

void ShopAwardAnimation::ShowCounts() {
    m_EnergyCellCounter->Show(m_EnergyCellCounter->Owned());
    for (ShopItemCounter* counter : m_ItemCounters) {
        counter->Show(counter->Owned());
    }
}

void ShopAwardAnimation::PrepareBundleAwardAnimations(const QString& itemID) {
    // Starts a new list, so that gains left over from a purchase that failed are not played with
    // this one. Counters whose item is not in the bundle get no entry.
    m_ItemsAnimating.clear();
    for (ShopItemCounter* counter : m_ItemCounters) {
        if (const int amount = OnlineServices::GetItemCountInContainerOrBundle(itemID, counter->m_ItemID);
            amount > 0) {
            m_ItemsAnimating.push_back({counter, amount, counter->Owned()});
        }
    }
}

void ShopAwardAnimation::AddEnergyCells(int amount) {
    const qint64 balance = m_EnergyCellCounter->Owned();
    m_EnergyCellCounter->Show(balance);
    // Appends to the list, so cells added after a bundle was prepared are presented last. An
    // amount of zero still updates the counter but gets no presentation.
    if (amount > 0) {
        m_ItemsAnimating.push_back({m_EnergyCellCounter, amount, balance});
    }
}

void ShopAwardAnimation::Play() {
    // The exchange leaves the member empty, so the running task has its own list and new gains can
    // be prepared meanwhile.
    m_Task = StartTask(AnimateAllItems(std::exchange(m_ItemsAnimating, {})));
}

void ShopAwardAnimation::Stop() {
    m_Task.Stop();
    m_ItemsAnimating.clear();
    ResetAllTweens();
}

Task ShopAwardAnimation::AnimateAllItems(std::vector<AnimationHelper> gains) {
    for (const AnimationHelper& gain : gains) {
        co_await AnimateItem(gain);
    }
    Q_EMIT finished();
}

Task ShopAwardAnimation::AnimateItem(AnimationHelper gain) {
    const EITemType kind = gain.m_Counter->Kind();
    m_GainedSprite->SetSpriteName(SpriteManager::GetSpriteName(kind));
    m_GainedNameLabel->SetText(Inventory::GetItemName(kind, gain.m_ItemAmount));
    m_GainedCountLabel->SetText("+" + WindowSupport::Grouped(gain.m_ItemAmount));
    // The amount stays hidden when the container appears, and is revealed after a further pause.
    m_GainedCountLabel->SetActive(false);
    co_await Seconds(PAUSE_BEFORE_ITEM);

    Audio::Play("new_reward");
    m_AnimationContainer->SetActive(true);
    co_await Seconds(PAUSE_BEFORE_AMOUNT);

    m_GainedCountLabel->SetActive(true);
    ShopWindowBackground::PlayAwardFX();
    co_await Seconds(PAUSE_BEFORE_COUNTING);

    gain.m_Counter->m_ShakeTween->Restart();
    for (float share = 0; share < 1;) {
        // The clamp makes the last step land exactly on 1, so the counter ends on the full sum.
        // From 20 with a gain of 10 it shows 25 after 1.5 s and 30 at the end.
        share = Clamp01(share + FrameClock::Delta() / COUNTING_DURATION);
        gain.m_Counter->Show(gain.m_ItemAmountPrev +
                             RoundToInt(share * static_cast<float>(gain.m_ItemAmount)));
        co_await NextFrame();
    }
    ResetAllTweens();
}

// Runs after each item and on a stop, which can come in the middle of a shake. It settles all
// counters, so it need not know which one was moving.
void ShopAwardAnimation::ResetAllTweens() {
    const auto settle = [](ShopItemCounter* counter) {
        counter->m_ShakeTween->Stop();
        counter->m_ShakeTween->ResetToBeginning();
    };
    settle(m_EnergyCellCounter);
    std::ranges::for_each(m_ItemCounters, settle);
    m_AnimationContainer->SetActive(false);
}
