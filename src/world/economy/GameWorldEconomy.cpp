/*
 * Handles the planet's money, its stock of products and the timed task of the commercial
 * complexes. Money lives in the high-frequency save record, and each tick's tax and commercial
 * income is paid into it in whole units, with the fraction carried over. Stock has no total of its
 * own: it is summed over the storages that hold a product, and withdrawals are spread over them at
 * random. Storages hold fractions while callers deal in whole units, so much of the code is about
 * rounding without losing goods.
 */
#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "planet_ui/GameWorldScreen.h"
#include "platform/scene/Maths.h"
#include "platform/scene/Random.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"
#include "world/buildings/GalacticRevenueService.h"
#include "world/buildings/Storage.h"

namespace {

// The pointers belong to the world, so the list is meant for immediate use and not for keeping.
std::vector<Storage*> StoragesOf(const GameWorld& world, EResourceType product) {
    std::vector<Storage*> storages;
    world.ForEachBuildingRunBy(EBehaviour::Storage, [&](Building& building) {
        if (building.GetProductType() == product) {
            storages.push_back(static_cast<Storage*>(&building));
        }
    });
    return storages;
}

/// Takes whole units from storages picked at random, and from the fractions when no storage holds a whole
/// one.
void TakeUnits(const std::vector<Storage*>& storages, quint32 units, bool countAsOutgoing) {
    const auto lacksAUnit = [](const Storage* storage) { return storage->GetProductCount() < 1; };
    std::vector<Storage*> stocked = storages;
    std::erase_if(stocked, lacksAUnit);
    for (; units > 0 && !stocked.empty(); --units) {
        // The upper bound has to be exclusive, since begin() plus the size would be end().
        const auto drawn = stocked.begin() + Random::Range(0, static_cast<int>(stocked.size()));
        (*drawn)->RemoveFromStorage(1, countAsOutgoing);
        // A storage that falls below one unit leaves the draw, so each later draw still yields a
        // whole unit.
        if (lacksAUnit(*drawn)) {
            stocked.erase(drawn);
        }
    }
    // Units are left here only when no storage holds a whole one. With 0.6, 0.7 and 0.8 in stock
    // and 2 units wanted, this takes 0.6, 0.7 and 0.7 and leaves 0.1.
    auto rest = static_cast<float>(units);
    for (Storage* storage : storages) {
        const float taken = std::min(rest, storage->GetProductCount());
        storage->RemoveFromStorage(taken, countAsOutgoing);
        rest -= taken;
    }
}

}  // namespace

void GameWorld::AddMoney(quint64 value) {
    // Without a save record the money is not booked, but the display is still refreshed.
    if (auto* record = PlanetSave::HighFrequency()) {
        record->AddToAccounts(value);
    }
    GameWorldScreen::UpdateMoney();
}

void GameWorld::SubtractMoney(quint64 value) {
    // Spending needs a live world as well as a record, while adding money needs only the record.
    if (auto* record = PlanetSave::HighFrequency(); record && Instance) {
        record->SubtractFromAccounts(value);
        GameWorldScreen::UpdateMoney();
    }
}

bool GameWorld::CanAfford(quint64 threshold) {
    const auto* record = PlanetSave::HighFrequency();
    return record && record->CanAfford(threshold);
}

QString GameWorld::GetMoneyAsString() {
    const auto* record = PlanetSave::HighFrequency();
    return record ? record->GetMoneyAsString() : "0";
}

float GameWorld::GetMoneyFraction(float compareVal) {
    const auto* record = PlanetSave::HighFrequency();
    return record ? record->GetMoneyFraction(compareVal) : 0;
}

void GameWorld::DEBUG_SetMoney(quint32 value) {
    if (!GameManager::IsRelease()) {
        // The accounts are emptied first because AddMoney adds to what is there.
        PlanetSave::HighFrequency()->ClearAccounts();
        AddMoney(value);
    }
}

float GameWorld::GetPerColonistTaxRate() const {
    const Building* service = GetFinishedUniqueBuilding(EBehaviour::GalacticRevenueService);
    // Without a finished service the factor is 1, so the global rate and the base production apply
    // alone.
    const float serviceBonus =
        service ? static_cast<const GalacticRevenueService*>(service)->GetGRSTaxBonusModifier() : 1;
    return GameManager::GetGlobalTaxRateModifier() * serviceBonus *
           Database::GetColonyBaseProductionPerTick(EResourceType::Cash);
}

float GameWorld::GetColonyTaxProduction() const {
    return GetPerColonistTaxRate() * static_cast<float>(m_CurrentColonistCount);
}

// Answers the income per minute, x for the whole colony and y for one colonist. 60 divided by the
// tick's length gives the ticks per minute: with ticks of 5 seconds, a rate of 0.5 and 100
// colonists, y is 6 and x is 600.
QVector2D GameWorld::GetTaxIncomeInformation() const {
    const float perColonist = 60 / TickDurationInSeconds() * GetPerColonistTaxRate();
    return {perColonist * static_cast<float>(m_CurrentColonistCount), perColonist};
}

// The commercial complexes' income of this tick is paid out with the tax, and shares its remainder.
void GameWorld::CollectTaxes() {
    m_CollectedCashProductionThisTick += GetColonyTaxProduction();
    // Accounts take whole units, so the fraction waits for the next tick. With 10.4 collected and
    // 0.7 carried over, 11.1 is due: 11 is paid and about 0.1 kept. The carried part stays out of
    // the collected sum, so GetProductionLastTick reports what this tick really earned.
    const float due = m_CollectedCashProductionThisTick + m_CashProductionRemainder;
    const float whole = std::floor(due);
    m_CashProductionRemainder = due - whole;
    AddMoney(SaturateToInt<quint32>(whole));
}

float GameWorld::GetProductionLastTick(EResourceType product) const {
    if (product == EResourceType::Cash) {
        return m_CollectedCashProductionThisTick;
    }
    // The bounds check gives 0 for values that have no slot in the array, negative ones included,
    // as the cast makes them very large.
    const auto index = static_cast<size_t>(product);
    return index < m_ProducedLastTick.size() ? m_ProducedLastTick[index] : 0;
}

float GameWorld::GetStock(EResourceType product) const {
    float stock = 0;
    ForEachBuildingRunBy(EBehaviour::Storage, [&](const Building& building) {
        if (building.GetProductType() == product) {
            stock += static_cast<const Storage&>(building).GetProductCount();
        }
    });
    return stock;
}

// Rounds down after summing, so two storages with 1.5 each count as 3 units.
quint32 GameWorld::GetProductCountInStorage(EResourceType product) const {
    return FloorToInt<quint32>(GetStock(product));
}

quint32 GameWorld::GetNumberOfAllProductsInStorage() const {
    quint32 count = 0;
    ForEachBuildingRunBy(EBehaviour::Storage, [&](const Building& building) {
        // Rounds each storage down by itself, so two storages with 1.5 each count as 2 here,
        // though GetProductCountInStorage gives 3 when they share a product.
        count += FloorToInt<quint32>(static_cast<const Storage&>(building).GetProductCount());
    });
    return count;
}

quint32 GameWorld::GetStorageCapacityForProduct(EResourceType product) const {
    quint32 capacity = 0;
    for (const Storage* storage : StoragesOf(*this, product)) {
        // Asks for the capacity worked out afresh, not the cached one that the storage applies at
        // the end of the tick.
        capacity += storage->GetStorageCapacity();
    }
    return capacity;
}

void GameWorld::ReCalculateAllStorage() {
    // Storages cache their capacity and recompute it when told that their tile's effects changed,
    // so that same notice refreshes them all.
    ForEachBuildingRunBy(EBehaviour::Storage,
                         [](Building& storage) { storage.TileModifierEffectsChanged(); });
}

bool GameWorld::CanAffordRescource(EResourceType type, int cost) const {
    // A negative cost must be refused before the casts below turn it into a huge unsigned number.
    if (type == EResourceType::None || type == EResourceType::MAX || cost < 0) {
        return false;
    }
    return type == EResourceType::Cash ? CanAfford(cost)
                                       : GetProductCountInStorage(type) >= static_cast<quint32>(cost);
}

// Takes up to amount and answers the whole units taken, so a request for 50 with 10 in stock
// answers 10. The stock is read once, before any storage changes, because the answer is worked out
// from it at the end.
quint32 GameWorld::RemoveProductFromStorages(EResourceType product, quint32 amount, bool countAsOutgoing) {
    const quint32 inStock = GetProductCountInStorage(product);
    const std::vector<Storage*> storages = StoragesOf(*this, product);
    if (amount > 0 && amount == inStock) {
        // Selling everything leaves no crumbs behind.
        for (Storage* storage : storages) {
            // With 10.4 in stock, asking for exactly 10 lands here: the storages are emptied, and
            // the answer is still 10.
            storage->EmptyStorage(countAsOutgoing);
        }
    } else {
        TakeUnits(storages, std::min(amount, inStock), countAsOutgoing);
    }
    return std::min(amount, inStock);
}

void GameWorld::TakeResourceFromAnyStorage(EResourceType product, quint32 amount) {
    const quint32 inStock = GetProductCountInStorage(product);
    // A shortage is logged but not refused: what is there is taken, so callers have to check the
    // stock beforehand. The withdrawal counts as outgoing in the storages' statistics.
    if (inStock < amount) {
        WORLD_LOG.Warning(
            "WARNING (not enough product in storage): Please check product availability before trying to "
            "take it!");
    }
    TakeUnits(StoragesOf(*this, product), std::min(amount, inStock), true);
}

quint64 GameWorld::GetSoldProductCount(EResourceType product) const {
    const auto* record = PlanetSave::LowFrequency();
    return record ? record->GetSoldProduct(product) : 0;
}

int GameWorld::GetAtmosphericProcessorFlatBonus() const {
    const Building* processor = GetFinishedUniqueBuilding(EBehaviour::AtmosphericProcessor);
    return processor ? Database::GetAtmosphericProcessorFlatBonusPercent(processor->GetUpgradeLevel()) : 0;
}

void GameWorld::ActivateCommercialCenterTask(int taskIndex) {
    const auto task = Database::GetCommercialTaskInfo(taskIndex);
    // An index without a task ends whatever is running: the index becomes -1 and the duration 0.
    // The complexes recalculate only after both are set, since their figures follow from the
    // active task.
    m_CommercialCenterActiveTaskIndex = task ? taskIndex : -1;
    m_CommercialCenterActiveTaskRemainingDuration = task ? task->DurationInSeconds : 0;
    ForEachBuildingRunBy(EBehaviour::CommercialComplex, [](Building& complex) {
        complex.ReCalculateTickProductionData();
        complex.DetermineErrorStatus();
    });
}

void GameWorld::EndActiveCommercialCenterTask() {
    ActivateCommercialCenterTask(-1);
}

// A tick counts for its real length, so a faster planet earns more from the same task. Without a task the end
// runs in every tick, which keeps the complexes' figures and warnings in step with it.
void GameWorld::UpdateCommercialCenterTask() {
    // What is left after the last whole tick of the task is rounding, not time.
    constexpr double ROUNDING = 1e-6;
    // The modifier shortens a tick: with a base of 10 seconds and a modifier of 2, one tick takes
    // 5 seconds off the task.
    m_CommercialCenterActiveTaskRemainingDuration -= BASE_TICK_DURATION / double{TickDurationModifier()};
    if (m_CommercialCenterActiveTaskRemainingDuration > ROUNDING) {
        return;
    }
    // Must be copied before the task ends, because ending it sets the index to -1. Ending also
    // resets the duration to 0, so it does not drift further below zero while no task is active.
    const int endedTask = m_CommercialCenterActiveTaskIndex;
    EndActiveCommercialCenterTask();
    // The income falls at once, so the player hears of it then, unless it ended while the planet was away.
    if (endedTask >= 0 && !m_NeedToCatchup) {
        GameWorldScreen::ShowCommercialTaskEnded(endedTask);
    }
}
