/*
 * Stores goods for a single quest at a time, sells them for a reward bought from the backend, and
 * then waits before the next quest. Storages push goods in through TryToStoreProduct, and
 * GetCurrentQuest creates a quest on demand once the wait is over. The wait is kept twice: as a
 * timer on the landscape tile, which the player sees run down, and as a time stamp in the planet's
 * save, which decides whether a new quest may be made. Completing a quest is asynchronous, so
 * goods and counters change only when a successful answer arrives.
 */
#include "world/buildings/TradePort.h"

#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "foundation/TimeCheatPrevention.h"
#include "online/OnlineServices.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/Maths.h"
#include "platform/scene/Random.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"
#include "world/view/PlanetView.h"

namespace {

/// Skipping the wait costs one energy cell, and one more from each of these minutes on.
constexpr std::array SKIP_PRICE_STEPS{15, 30, 60, 90};

float WaitBetweenDeals() {
    return Database::GetTradePortWaitTimeBetweenDealsInMinutes() * 60;
}

}  // namespace

// Fills the product's slot up to the capacity and hands back the rest. With a capacity of 100, 90
// held and 30 offered, the room is 10, the slot ends at 100 and 20 are returned. An unfinished
// port returns the whole amount, so the storage that offered it loses nothing.
float TradePort::TryToStoreProduct(EResourceType product, float amount) {
    if (m_UnderConstruction) {
        return amount;
    }
    const auto capacity = static_cast<float>(Database::GetTradePortCapacity());
    float& held = m_InternalStorage[static_cast<size_t>(product)];
    // The room must be measured before the slot is filled, since held is a reference into the
    // array.
    const float room = capacity - held;
    held = std::min(held + amount, capacity);
    return std::max(0.0f, amount - room);
}

// Fractions are rounded down, so 9.9 units count as 9 towards a quest. An unfinished port or a
// product outside the array answers 0.
int TradePort::GetProductAmountInInternalStorage(EResourceType product) const {
    const auto index = static_cast<size_t>(product);
    return !m_UnderConstruction && index < m_InternalStorage.size() ? FloorToInt(m_InternalStorage[index])
                                                                    : 0;
}

int TradePort::GetTotalStorageCapacityForProduct(EResourceType /*product*/) const {
    return Database::GetTradePortCapacity();
}

bool TradePort::HasFreeStorageForProduct(EResourceType product) const {
    return GetProductAmountInInternalStorage(product) < Database::GetTradePortCapacity();
}

const TradePortQuest* TradePort::GetCurrentQuest() {
    if (GetRemainingSecondsUntilNextQuest() > 0) {
        return nullptr;
    }
    // Reached only when the tile's timer has run out. The check may start the timer again instead
    // of making a quest, and then the answer is still null.
    if (!m_CurrentQuest.IsQuestValid()) {
        CheckTimeStampAndGenerateQuest();
    }
    return m_CurrentQuest.IsQuestValid() ? &m_CurrentQuest : nullptr;
}

float TradePort::GetRemainingSecondsUntilNextQuest() const {
    return m_LandscapeTile->GetRemainingTimer();
}

// The remaining time is rounded to whole minutes and each step reached adds a cell. At 45 minutes
// the steps 15 and 30 count, so the price is 3; it ranges from 1 below 15 minutes to 5 from 90
// minutes on.
int TradePort::GetPriceToSkipWait() const {
    const int minutes = RoundToInt(GetRemainingSecondsUntilNextQuest() / 60);
    return 1 + static_cast<int>(
                   std::ranges::count_if(SKIP_PRICE_STEPS, [minutes](int step) { return minutes >= step; }));
}

// The time stamp decides, not the region's timer, which the time orb speeds up.
void TradePort::CheckTimeStampAndGenerateQuest() {
    // Without a stamp no deal has been recorded on this planet, so the first quest comes without a
    // wait.
    if (const QString& lastDeal = PlanetSave::LowFrequency()->m_LastTradePortQuest; !lastDeal.isEmpty()) {
        const double remaining =
            RoundToInt(WaitBetweenDeals()) - TimeCheatPrevention::GetSecondsSinceTimeStamp(lastDeal, -1);
        if (remaining > 0) {
            // The tile's timer ended before the stamp allows a quest, so it runs on for the
            // difference. With a wait of 3600 seconds and 3000 passed, it is set to 600.
            m_LandscapeTile->StartTradePortTimer(static_cast<float>(remaining));
            return;
        }
    }
    GenerateTradeportQuest();
}

void TradePort::GenerateTradeportQuest() {
    const EResourceType product = Database::GetRandomProduct();
    const float amount =
        Database::GetTradePortQuestTaskAmountForProduct(product, PlanetSave::Space().m_CurrentSectorIndex);
    // The fraction of the amount is cut off, as the goods are compared with it in whole units.
    m_CurrentQuest = {product, TruncateToInt(amount)};
    // GetCurrentQuest hides the quest while the timer runs, so the timer must stop for the new
    // quest to show.
    m_LandscapeTile->StopTradePortTimer();
    GameWorld::SaveLowFrequencyPlanetData_NextUpdate();
}

bool TradePort::CanCompleteQuest() const {
    return m_CurrentQuest.IsQuestValid() &&
           (GameManager::FastAndCheapMode ||
            GetProductAmountInInternalStorage(m_CurrentQuest.product) >= m_CurrentQuest.amount);
}

void TradePort::OnCompleteQuest(onResultCallback callback) {
    // The flag bars a second purchase while one is in flight, which would buy the reward twice for
    // the same goods.
    if (!CanCompleteQuest() || m_IsTryingToCompleteQuest) {
        return;
    }
    m_IsTryingToCompleteQuest = true;
    // By the time of the answer the port may have been torn down, or the planet left.
    const auto onAnswer = [port = QPointer(this), callback = std::move(callback)](
                              const QString&, OnlineServices_ErrorCodes result, const QString&) {
        const bool success = result == OnlineServices_ErrorCodes::NoError;
        // The pointer is tested first, because reading m_World needs a port that still exists. The
        // callback below runs in either case, so whoever waits for the answer hears it even when
        // the port is gone.
        if (port && GameWorld::Instance == &port->m_World) {
            port->m_IsTryingToCompleteQuest = false;
            if (success) {
                port->OnQuestAwardReceivedOnServer();
            }
        }
        if (callback) {
            callback(success);
        }
    };
    OnlineServices::PurchaseItemForVirtualCurrency("TradePortQuestReward", "EC", onAnswer);
}

void TradePort::OnQuestAwardReceivedOnServer() {
    // Takes the quest out and leaves an empty one, so the same quest cannot be completed again and
    // a new one is made after the wait.
    const TradePortQuest quest = std::exchange(m_CurrentQuest, {});
    float& held = m_InternalStorage[static_cast<size_t>(quest.product)];
    // FastAndCheapMode lets a quest complete with too few goods, hence the floor at zero.
    held = std::max(0.0f, held - static_cast<float>(quest.amount));
    ++PlanetSave::LowFrequency()->m_TradePortQuestsCompleted;
    ++PlanetSave::Player().m_TradePortQuestsCompleted;
    GameManager::SavePlayerData();
    // Comes after the planet's counter has gone up, since restarting the timer also saves the
    // record that holds it.
    RestartTradePortTimer();
    if (PlanetView* view = m_World.View()) {
        view->TriggerBuildingAnimation(*m_LandscapeTile, "Liftoff");
    }
}

void TradePort::RestartTradePortTimer() {
    m_LandscapeTile->StartTradePortTimer(WaitBetweenDeals());
    // The stamp must be set together with the timer: CheckTimeStampAndGenerateQuest reads only the
    // stamp, and would otherwise measure from the deal before.
    PlanetSave::LowFrequency()->m_LastTradePortQuest = TimeCheatPrevention::GetTimeStamp();
    PlanetSave::LowFrequency()->Save();
    PlanetSave::HighFrequency()->Save();
    KeyValueStore::Flush();
}

void TradePort::OnConstructionFinished() {
    // The quest belongs to the planet: a new port takes over from one that was torn down.
    const TradePortQuest& saved = PlanetSave::LowFrequency()->m_TradeportQuest;
    // Only a quest whose product lies in this range is taken over; with another value the port
    // keeps its own quest.
    if (saved.product >= EResourceType::Food && saved.product <= EResourceType::FusionEngines) {
        m_CurrentQuest = saved;
    }
    // While the world is still loading no quest is made here. GetCurrentQuest makes up for it when
    // it is first asked.
    if (m_World.FinishedLoading() && !m_CurrentQuest.IsQuestValid()) {
        CheckTimeStampAndGenerateQuest();
    }
    Building::OnConstructionFinished();
}

void TradePort::OnLoad(const Building_Data& data) {
    const QList<float> saved = data.InternalStorage.value_or(QList<float>());
    const auto capacity = static_cast<float>(Database::GetTradePortCapacity());
    for (int index = 0; index < RESOURCE_TYPE_COUNT; ++index) {
        // A save without the list, or with a shorter one, reads as 0 for the absent products,
        // because QList::value answers a default there. Amounts are also brought within the
        // present capacity.
        m_InternalStorage[index] = std::clamp(saved.value(index), 0.0f, capacity);
    }
}

void TradePort::OnBuildingSave(Building_Data& data) const {
    data.InternalStorage = QList<float>(m_InternalStorage.begin(), m_InternalStorage.end());
    // An unfinished port has not yet taken over the planet's quest, so it writes that one back
    // rather than its own empty one.
    data.TradeportQuest = m_UnderConstruction ? PlanetSave::LowFrequency()->m_TradeportQuest : m_CurrentQuest;
}
