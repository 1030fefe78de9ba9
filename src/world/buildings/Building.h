#pragma once

#include <QList>
#include <QObject>

#include "foundation/types/BuildingKinds.h"
#include "foundation/types/BuildingTypes.h"

class Boost;
class GameWorld;
class LandscapeTile;
namespace save_records {
struct Building_Data;
}

/// What every building has: a region, a level, workers, a product, supply links and a status. The world calls
/// it in the production tick. Most changes only raise a flag, which the building's next tick step consumes.
///
/// A building is deleted when it is torn down: keep it in a `QPointer`.
class Building : public QObject {
    Q_OBJECT

public:
    using BuildingErrorStatus = ::BuildingErrorStatus;
    using SIngredientStorage = ::SIngredientStorage;

    static constexpr int MAX_UPGRADE_LEVEL = 4;

    EBuildingType GetBuildingType() const { return m_BuildingType; }
    /// The record of its kind.
    const BuildingKind& Kind() const;
    /// Whether its kind's record names that class: what holds for the class holds for each kind it runs.
    bool IsRunBy(EBehaviour behaviour) const { return m_Behaviour == behaviour; }
    virtual bool IsBuildingUnique() const { return false; }
    void SetLandscapeTile(LandscapeTile* tile) { m_LandscapeTile = tile; }
    int Acc_GetBuildingNameIndex() const { return m_Acc_NameIndex; }
    void Acc_SetBuildingNameIndex(int index) { m_Acc_NameIndex = index; }
    quint32 GetNumberOfBuildingsOfSameTypeAdjacentToThisOne() const;

    // Construction, upgrade and demolition.
    bool IsUnderConstruction() const { return m_UnderConstruction; }
    void SetConstruction(bool state);
    int GetUpgradeLevel() const { return m_UpgradeLevel; }
    int GetPaidUpgradeLevel() const { return std::max(m_PaidUpgradeLevel, m_UpgradeLevel); }
    virtual int GetMaxUpgradeLevel() const { return MAX_UPGRADE_LEVEL; }
    bool IsMaxedUpgraded() const { return m_UpgradeLevel >= GetMaxUpgradeLevel(); }
    bool IsNextUpgradeUnlocked() const;
    /// The new level is saved at once, and takes effect when the upgrade sequence ends about a second later.
    void UpgradeBuilding(int newLevel);
    void SetUpgradeLevel(int level);
    void TearDownBuilding();

    // Workers.
    int GetBuildingWorkerCapacity() const { return m_WorkerCapacity; }
    int GetCurrentWorkerCount() const { return m_WorkerCount; }
    float GetWorkerTarget() const { return m_WorkerTarget; }
    int GetWorkerTargetCount() const { return m_WorkerTargetCount; }
    bool IsLookingForWorkers() const { return m_WorkerCount < m_WorkerTargetCount; }
    /// The share of its places that are filled, 0 to 1.
    float GetWorkerProductionScale() const {
        return m_WorkerCapacity > 0 ? static_cast<float>(m_WorkerCount) / static_cast<float>(m_WorkerCapacity)
                                    : 0;
    }
    float GetCurrentWorkersAsPercentage() const { return GetWorkerProductionScale(); }
    /// The share of its places to fill; 0 switches the building off. Surplus workers leave at once.
    void SetWorkerTarget(float target);
    void UpdateWorkerCapacity();
    void AssignWorker(int count) {
        m_WorkerCount += count;
        m_ReevaluateProducing = true;
    }
    void RemoveWorkers(int count) { AssignWorker(-std::min(count, m_WorkerCount)); }

    // Supply links.
    int SupportedOutgoingConnections() const;
    int SupportedIncomingConnections() const;
    bool HasFreePorts() const { return GetReceiverCount() < SupportedOutgoingConnections(); }
    const QList<Building*>& GetReceivers() const { return m_Receivers; }
    const QList<Building*>& GetSuppliers() const { return m_Suppliers; }
    int GetReceiverCount() const { return static_cast<int>(m_Receivers.size()); }
    int GetSupplierCount() const { return static_cast<int>(m_Suppliers.size()); }
    bool HasSupplier(const Building* building) const;
    bool HasProductSupplier(EResourceType product) const;
    /// Whether the rules let this kind of building deliver to that kind.
    bool CanSupply(EBuildingType receiverType) const;
    bool HasValidReceivers(bool countBuildingsInConstruction, bool allowFullStorage) const;
    bool IsValidReceiver(const Building* target, bool countBuildingsInConstruction,
                         bool allowFullStorage) const;
    virtual bool HasFreeStorageForProduct(EResourceType /*product*/) const { return false; }
    /// Links both sides. An empty storage takes on this building's product.
    void AddOutgoingPort(Building* receiver, bool setAsFirst);
    void RemoveOutgoingPort(Building* receiver);
    /// Turns the saved region indices into links, once every region is loaded.
    void ConnectSupplyPorts();

    // Production.
    EResourceType GetProductType() const { return m_Product; }
    void SetProductType(EResourceType type);
    bool RequiresValidProduct() const;
    void UpdateTick();
    bool IsActivelyProducing() const { return m_IsActivelyProducing; }
    const STickProductionData& GetTickProductionData() const { return m_ProductionData; }
    float GetProductionLastTick() const { return m_ProducedLastTick; }
    float GetProductDeliveredLastTick() const { return m_ProductAmountPushedLastTick; }
    float GetPartialProductInProduction() const { return m_ProducedFraction; }
    float GetAverageProductionPerTick() const;
    const QList<EResourceType>& GetResourcesMissingLastTick() const {
        return m_InsufficientIngredientsLasTick;
    }
    float GetIngredientAmountInInternalStorage(EResourceType product) const;
    /// What the storages that supply this building hold of a product.
    float GetProductCountAvailableThisTick(EResourceType product) const;
    /// The region's effects, research and skills, as a factor.
    virtual float GetProductionModifier() const;
    /// The production modifier and the boosts; their shares add up.
    float GetOutputScale() const;
    float GetBoostProductionBonusModifier() const;
    float GetPlanetBoostOutputModifier() const;
    void ReCalculateTickProductionData() { m_RecalculateProduction = true; }
    void ReEvaluateProduction() { m_ReevaluateProducing = true; }

    // Boosts, and effects on the neighbours.
    const Boost* GetBuildingBoost() const;
    bool HasBoost() const { return GetBuildingBoost() != nullptr; }
    void CancelBuildingBoost();
    /// Empty when the building has no effect on its neighbours.
    virtual QString GetOutgoingAdjacencyEffectID() const { return {}; }
    /// Something changed that the building's figures depend on: its region's effects, research or a skill.
    void TileModifierEffectsChanged();

    // Status.
    BuildingErrorStatus GetErrorStatus() const { return m_ErrorStatus; }
    void DetermineErrorStatus() { m_DetermineErrorStatus = true; }
    /// Checks the status if that was asked for or if the building has a problem.
    void UpdateErrorState();
    /// Has the view show what keeps the building from working (`BuildingTrouble`) when that has changed since
    /// it last looked. The view asks once a frame, after the ticks: a trouble that comes and goes within the
    /// ticks of one frame is never drawn.
    void ShowChangedTrouble();
    void CheckForErrors();

    // Saving. These change the planet record in memory; they do not store it.
    void SaveBuildingData(int tileIndex);
    void LoadBuildingData(int tileIndex);

    LandscapeTile* m_LandscapeTile = nullptr;
    bool m_UnderConstruction = true;
    bool m_IsActivelyProducing = false;
    int m_UpgradeLevel = 1;
    int m_WorkerCapacity = 0;
    int m_WorkerCount = 0;
    /// Change it with `SetWorkerTarget`.
    float m_WorkerTarget = 1;
    BuildingErrorStatus m_ErrorStatus = BuildingErrorStatus::NoError;
    float m_ProducedLastTick = 0;
    float m_ProductAmountPushedLastTick = 0;
    /// How far the unit that is being made has come.
    float m_ProducedFraction = 0;
    /// A producer delivers only to the first.
    QList<Building*> m_Receivers;
    QList<Building*> m_Suppliers;
    STickProductionData m_ProductionData;
    QList<EResourceType> m_InsufficientIngredientsLasTick;

protected:
    using Building_Data = save_records::Building_Data;

    Building(GameWorld& world, EBuildingType type, EResourceType product = EResourceType::None);

    virtual void OnConstructionFinished();
    virtual void OnUpgraded() {}
    virtual void OnTearDownBuilding() {}
    virtual void OnLoad(const Building_Data& /*data*/) {}
    virtual void OnBuildingSave(Building_Data& /*data*/) const {}
    virtual void OnSetProductType(EResourceType /*type*/) {}
    virtual void OnTileModifierEffectsChanged() {}
    virtual void CalculateTickProductionData();
    virtual void OnUpdateTick();
    /// A problem that only this kind of building can have.
    virtual BuildingErrorStatus FindOwnError() const { return BuildingErrorStatus::NoError; }

    void DetermineActivelyProducing();
    void SetActivelyProducing(bool producing) {
        if (std::exchange(m_IsActivelyProducing, producing) != producing)
            UpdateView();
    }
    /// Takes from the supplying storages in order, as far as they reach. Answers whether they covered the
    /// amount.
    bool ConsumeProduct(EResourceType product, float amount, float& amountAvailable);
    /// Hands `m_ProductAmountPushedLastTick` to the first receiver.
    void PushProducedProductToReceivers(float amountProducedThisTick);
    /// Answers whether the suppliers had all that was asked for.
    bool MoveIngredientsToInternalStorage(EResourceType product, float amount, float maxStorage);
    /// Whether a saved product is one that this kind of building can be set to.
    bool CanHandleProduct(EResourceType product) const;
    void UpdateView();

    GameWorld& m_World;
    EResourceType m_Product;
    /// What a tick would yield with every place filled. Workers come and go in every tick of a hungry colony,
    /// so their share is applied afterwards.
    float m_OutputWhenStaffed = 0;
    bool m_RecalculateProduction = true;
    bool m_ReevaluateProducing = false;
    bool m_DetermineErrorStatus = true;
    /// By product.
    std::array<float, RESOURCE_TYPE_COUNT> m_IngredientStorage{};

private:
    void AddIncomingPort(Building* supplier);
    void RemoveIncomingPort(Building* supplier);
    bool Accepts(const Building& receiver, bool countBuildingsInConstruction, bool allowFullStorage) const;
    void AddToAverage(float produced);
    BuildingErrorStatus FindError() const;
    void SetStatusIndicator(BuildingErrorStatus status);

    const EBuildingType m_BuildingType;
    /// Its record's, kept since the tick asks it of every link.
    const EBehaviour m_Behaviour;
    /// The name of the `BuildingTrouble` that the view last showed.
    QString m_ShownTrouble;
    int m_WorkerTargetCount = 0;
    /// The level that has been paid for; above `m_UpgradeLevel` while the upgrade sequence plays.
    int m_PaidUpgradeLevel = 1;
    float m_AveragedProductionTotal = 0;
    float m_AveragedProductionTickCount = 0;
    /// The saved form of the links, held from loading until `ConnectSupplyPorts`.
    QList<int> m_OutgoingPorts;
    /// Its number among the buildings of its kind, for the screen reader.
    int m_Acc_NameIndex = -1;
};
