#pragma once

#include <array>
#include <functional>

#include "world/buildings/Building.h"

/// Collects goods of every kind and trades them for rewards, one quest at a time with a wait in between.
class TradePort : public Building {
    Q_OBJECT

public:
    using TradePortQuest = ::TradePortQuest;
    using onResultCallback = std::function<void(bool success)>;

    explicit TradePort(GameWorld& world, EBuildingType type = EBuildingType::TradePort)
        : Building(world, type) {}

    int GetMaxUpgradeLevel() const override { return 1; }

    /// Answers the part that did not fit.
    float TryToStoreProduct(EResourceType product, float amount);
    int GetProductAmountInInternalStorage(EResourceType product) const;
    int GetTotalStorageCapacityForProduct(EResourceType product) const;
    bool HasFreeStorageForProduct(EResourceType product) const override;

    /// None while the port waits. Asking is what brings the next quest once the wait is over.
    const TradePortQuest* GetCurrentQuest();
    float GetRemainingSecondsUntilNextQuest() const;
    /// In energy cells.
    int GetPriceToSkipWait() const;
    /// Ends any wait and makes a new quest.
    void GenerateTradeportQuest();
    bool CanCompleteQuest() const;
    /// Buys the reward from the backend; the goods leave only when that succeeds. Does nothing, and never
    /// answers, when the quest cannot be completed or an answer is still outstanding.
    void OnCompleteQuest(onResultCallback callback);

protected:
    void OnConstructionFinished() override;
    void OnLoad(const Building_Data& data) override;
    void OnBuildingSave(Building_Data& data) const override;

private:
    void CheckTimeStampAndGenerateQuest();
    void OnQuestAwardReceivedOnServer();
    void RestartTradePortTimer();

    std::array<float, RESOURCE_TYPE_COUNT> m_InternalStorage{};
    TradePortQuest m_CurrentQuest;
    bool m_IsTryingToCompleteQuest = false;
};
