#pragma once

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QVector2D>
#include <array>
#include <memory>
#include <optional>

#include "foundation/types/BuildingKinds.h"
#include "foundation/types/BuildingTypes.h"
#include "foundation/types/MissionTypes.h"
#include "foundation/types/PlanetTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Task.h"
#include "space/objects/PlanetGenerationParams.h"
#include "world/boosts/Boost.h"
#include "world/buildings/Building.h"
#include "world/regions/LandscapeTile.h"

class MainBase;
class MissionGoals;
class PlanetView;
class SceneCamera;
class Workforce;
struct ModifierEffectData;

/// The planet being played: its regions and buildings, its economy, the production tick, and saving and
/// loading. It exists only while a planet is loaded; the static operations answer a neutral value without
/// one.
///
/// Everything here runs without a scene. What is seen and touched is `PlanetView`, which may be absent.
struct ClockCorrection;

class GameWorld : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class ELeaveReason { BackToSpace, MissionComplete, AbandonPlanet };
    Q_ENUM(ELeaveReason)
    /// The category that gets unemployed colonists first. The numbers match `EBuildingCategory` and are
    /// stored.
    enum class EWorkerDistributionPriority { Balanced, Residential, Commercial, Industrial };
    enum class EShake { ShortHard, ShortMedium, ShortLight, LongHard, LongMedium, LongLight };
    /// Why a building cannot be built; the member's name after "@B_" is the text key.
    enum class EReason {
        None,
        NeedsOreInRegion,
        NeedsCrystalInRegion,
        NeedsGasInRegion,
        NotUnlocked,
        UniqueAlreadyBuilt,
        NeedsAdjacentSea
    };
    Q_ENUM(EReason)

    using STickProductionData = ::STickProductionData;

    /// One entry of the list that the build page offers.
    struct SConstructionInformation {
        using EReason = GameWorld::EReason;
        EBuildingType m_Building = EBuildingType::None;
        bool m_Available = false;
        EReason m_Reason = EReason::None;
    };

    /// The experience that completing the planet earns.
    struct SXPRewards {
        quint32 baseXP = 0;
        quint32 colonistsXP = 0;
        quint32 explorationXP = 0;
        quint32 buildingXP = 0;
        quint32 bonusXP = 0;
        quint32 totalXP = 0;

        void UpdateTotalXP();
    };

    struct SClimateModifierEffects {
        const ModifierEffectData* BonusEffect = nullptr;
    };

    static inline QPointer<GameWorld> Instance;
    /// Whether touches reach the planet.
    static inline bool sAllowUserInput = true;
    // Handed over by the space map before a new planet is generated.
    static inline std::optional<PlanetGenerationParams> sPlanetGenerationParams;
    static inline MissionTasks sMissionTasks;
    static inline MissionRewards sMissionRewards;
    // Developer switches for log lines.
    static inline bool m_DebugLogOutput_Loading = false;
    static inline bool m_DebugLogOutput_IdleCatchup = false;

    GameWorld();
    ~GameWorld() override;

    // Life and time (GameWorld.cpp).
    static void CreateWorld();
    static void DeleteWorld(ELeaveReason reason);
    static bool IsCatchingUp() { return Instance && Instance->m_NeedToCatchup; }
    static bool IsLoading();
    bool IsTicking() const { return m_Ticking; }
    float TickDurationModifier() const;
    float TickDurationInSeconds() const { return BASE_TICK_DURATION / TickDurationModifier(); }
    /// The share of the current tick that is still to run, falling from 1 to 0.
    float GetTickProgressForUI() const;
    static void ActivateTimeOrb(int minutes);
    bool TimeOrbActive() const { return m_OrbTimer > 0; }
    float OrbTimer() const { return m_OrbTimer; }
    /// Advances the timers and runs at most one production tick.
    void ProcessUpdate(float deltaTime);
    void UpdateTimers(float deltaTime);
    void UpdateTick();

    // The mission (GameWorldMission.cpp).
    MissionGoals* GetMissionGoals() const { return m_MissionGoals.get(); }
    static void CompleteMission();
    /// While the rewards are being claimed, coming back to the game starts no catch-up.
    void OnCompletingMission() { m_IsCompletingMission = true; }
    SXPRewards GetXPRewardValues() const;

    // The grid (regions/GameWorldGrid.cpp).
    LandscapeTile* GetTile(int index) const;
    LandscapeTile* GetTile(int x, int y) const;
    const QList<LandscapeTile*>& GetAllTiles() const { return m_GeneratedMap; }
    LandscapeTile* GetCenterTile() const { return GetTile(m_CenterX, m_CenterY); }
    ELandscapeState GetTileState(int x, int y) const;
    bool IsTileDiscovered(int x, int y) const { return GetTileState(x, y) == ELandscapeState::Explored; }
    int GetIndexFromXY(int x, int y) const { return x + y * m_MapSizeX; }
    QList<LandscapeTile*> GetRingAroundTile(int x, int y, int ring, bool excludeOcean) const;
    QList<LandscapeTile*> GetDirectNeighbors(int x, int y) const { return GetRingAroundTile(x, y, 1, false); }
    /// The first region within three rings of the base that can be built on and, unless None, holds the
    /// resource.
    static LandscapeTile* GetNextFreeTile(EResourceType requiredResource);
    /// Lets a region's timer run. Unsubscribing takes effect after the current pass over the timers.
    void SubscribeToUpdate(LandscapeTile* region, bool subscribe);
    static EPlanetClimate GetCurrentClimate();
    std::optional<SClimateModifierEffects> GetCurrentClimateModiferEffects() const;
    void UpdateAdjacencyEffectsForAllTiles();

    // Exploration (regions/GameWorldExploration.cpp).
    quint32 GetExplorationPrice() const;
    float GetExplorationCostModifier() const;
    float GetExplorationTimeModifier() const;
    /// The sea does not count.
    int GetExploredTileCount() const;
    static int GetExploredAndInExplorationTileCount();
    const QList<LandscapeTile*>& GetExploredTiles() const { return m_ExploredTiles; }
    const QList<LandscapeTile*>& GetDiscoveredOceanTiles() const { return m_DiscoveredOceanTiles; }
    /// Pays for exploring the selected region and starts it.
    static void DiscoverSelectedTile();
    bool ExploreTile(LandscapeTile* region, bool instant, float time = LandscapeTile::REVEAL_TIME,
                     float spread = 0);
    void DEBUG_ExploreMap();

    // The buildings (buildings/GameWorldBuildings.cpp). The main base is in none of the lists.
    static MainBase* GetMainBase();
    /// The live list, in order of creation, with those under construction.
    const QList<Building*>& GetBuildingsOfType(EBuildingType type) const;
    QList<Building*> GetConstructedBuildingsOfType(EBuildingType type) const;
    /// The last finished building of that kind.
    static Building* GetBuildingOfType(EBuildingType type);
    int GetBuildingCount(EBuildingType type, bool ignoreUnderConstruction) const;
    int GetConstructedBuildingCount(EBuildingType type) const { return GetBuildingCount(type, true); }
    /// With the main base and those under construction.
    int GetTotalBuildingCount() const;
    int GetTotalBuildingsUpgradedCount() const;
    int GetUpgradedBuildingCount(EBuildingType type, int targetLevel) const;
    int GetBuildingCountByLevel(EBuildingType type, int level) const;
    int GetBuildingCountOfCategory(EBuildingCategory category) const;
    int GetConstructedBuildingCountOfCategory(EBuildingCategory category) const;
    int GetNumWorkersInAllBuildingsOfType(EBuildingType type) const;
    /// The sum of the levels of the buildings of that kind.
    int CalculateGalacticProduction(EBuildingType type) const;
    static int GetBuildingConnectionRange();
    QList<Building*> GetListOfPotentialReceiversForBuilding(const Building* building) const;
    void RecalculateAllProduction();
    template <class Visit>
    void ForEachBuilding(Visit visit) const {
        for (const QList<Building*>& kind : m_Buildings)
            for (Building* building : kind)
                visit(*building);
    }
    /// Every building of the kinds that the class runs, kind by kind and in order of creation within a kind.
    template <class Visit>
    void ForEachBuildingRunBy(EBehaviour behaviour, Visit visit) const {
        for (const EBuildingType kind : KindsRunBy(behaviour))
            for (Building* building : GetBuildingsOfType(kind))
                visit(*building);
    }
    QList<Building*> GetBuildingsRunBy(EBehaviour behaviour) const;

    // Construction (buildings/GameWorldConstruction.cpp). Nothing here takes or refunds money.
    QList<SConstructionInformation> GetAvailableBuildingsForTileOfCategory(const LandscapeTile* tile,
                                                                           EBuildingCategory category,
                                                                           bool ignoreUnavailable) const;
    QList<SConstructionInformation> GetAvailableBuildingsForSelectedTileOfType(
        EBuildingCategory category) const;
    int GetBuildingPrice(EBuildingType type) const;
    float GetBuildDuration(EBuildingType type) const;
    void BuildOnSelected(EBuildingType type);
    /// A registered building under construction that stands on no region yet; none for a value that is no
    /// kind.
    /// The new building keeps `number` for the screen reader when it is free among its kind; otherwise, and
    /// for 0, it takes the lowest free one, or while a planet loads none until `NumberLoadedBuildings`.
    Building* CreateBuildingOfType(EBuildingType type, int number = 0);
    bool IsBuildingNumberTaken(EBuildingType type, int number) const;
    int LowestFreeBuildingNumber(EBuildingType type) const;
    /// Numbers the buildings that a load left without one (a record of an older build holds none, or a
    /// number that another building kept), in the order of the map, and writes the numbers to their records.
    void NumberLoadedBuildings();
    void UpgradeTile(LandscapeTile* tile, int newLevel);
    static void CancelConstruction(LandscapeTile* tile);
    static void DestroyBuildingOnTile(LandscapeTile* tile);
    void DEBUG_BuildOnMap();

    // Colonists and workers (economy/GameWorldColonists.cpp).
    quint32 GetColonistCount() const { return m_CurrentColonistCount; }
    quint32 GetColoninstHousingCapacity() const { return m_CurrentColonistCapacity; }
    quint32 GetColonistsUnemployedCount() const { return m_CurrentColonistsUnemployed; }
    /// Counts colonists, room and workers afresh from the buildings.
    void CalculateColonistCapacity();
    /// The same, in the next frame.
    void ReCalculateColonistCapacity() { m_RecalculateColonists = true; }
    void AddColonists(quint32 count);
    void RemoveColonists(quint32 count);
    void MakeColonistsUnemployed(quint32 count);
    void AssignUnemployedWorkers();
    /// Fills a building with workers from the others.
    void ReassignWorkersToBuilding(Building* target);
    EWorkerDistributionPriority GetCurrenWorkerDistribution() const {
        return m_CurrentWorkerDistributionPriority;
    }
    void SetCurrentWorkerDistribution(EWorkerDistributionPriority priority);
    float GetHospitalGrowthBonus() const;

    // Money, goods and the commercial task (economy/GameWorldEconomy.cpp).
    static void AddMoney(quint64 value);
    static void SubtractMoney(quint64 value);
    static bool CanAfford(quint64 threshold);
    static QString GetMoneyAsString();
    static float GetMoneyFraction(float compareVal);
    void DEBUG_SetMoney(quint32 value);
    /// Money for each colonist in a tick.
    float GetPerColonistTaxRate() const;
    float GetColonyTaxProduction() const;
    /// x is the tax in a minute, y each colonist's share of it.
    QVector2D GetTaxIncomeInformation() const;
    void AddMoneyFromTickProduction(float value) { m_CollectedCashProductionThisTick += value; }
    void AddTickProduction(EResourceType product, float amount) {
        m_ProducedLastTick[static_cast<int>(product)] += amount;
    }
    float GetProductionLastTick(EResourceType product) const;
    quint32 GetProductCountInStorage(EResourceType product) const;
    quint32 GetNumberOfAllProductsInStorage() const;
    quint32 GetStorageCapacityForProduct(EResourceType product) const;
    bool CanAffordRescource(EResourceType type, int cost) const;
    /// Answers the units that were there to remove; the caller pays for those.
    quint32 RemoveProductFromStorages(EResourceType product, quint32 amount, bool countAsOutgoing);
    void TakeResourceFromAnyStorage(EResourceType product, quint32 amount);
    /// Lets every storage work out its capacity again.
    void ReCalculateAllStorage();
    quint64 GetSoldProductCount(EResourceType product) const;
    int GetAtmosphericProcessorFlatBonus() const;
    /// Replaces the running task. An index that names no task ends it.
    void ActivateCommercialCenterTask(int taskIndex);
    void EndActiveCommercialCenterTask();
    int GetCommercialCenterActiveTaskIndex() const { return m_CommercialCenterActiveTaskIndex; }
    float GetCommercialCenterRemainingTaskDuration() const {
        return static_cast<float>(m_CommercialCenterActiveTaskRemainingDuration);
    }

    // Building boosts (boosts/GameWorldBoosts.cpp).
    /// Replaces the kind's running boost.
    void AddBuildingBoost(EBuildingType buildingType, EBoostType boostType);
    void CancelBoost(EBuildingType buildingType);
    const Boost* GetBuildingBoost(EBuildingType buildingType) const;

    // Saving, loading and catching up (save/).
    static void SaveLowFrequencyPlanetData_NextUpdate();
    static void SaveHighFrequencyPlanetData_NextUpdate();
    /// Stores the two records that change in play. A planet that has not finished landing is thrown away
    /// instead.
    void QuickSavePlanet();
    /// Fills all three records in memory.
    void SaveGameWorld_Full();
    void StartLoading();
    bool FinishedLoading() const { return !m_IsLoading; }
    static float GetLoadingProgress();
    static float GetIdleTickRate();
    static void GetMoneyEarnedWhileOffline(QList<quint64>& accounts) { accounts = m_MoneyEarnedOffline; }
    /// Whether the last absence began before the clock ran unvouched: what it could not vouch for is paid
    /// once network time answers.
    static bool IsOfflinePayAwaitingTrustedTime() { return m_OfflinePayAwaitsTrustedTime; }

    // A new planet (generation/GameWorldLanding.cpp).
    void CreateNewPlanet();
    static bool IsLandingSequenceActive();

    // Selection, and what others ask of the view (view/GameWorldSelection.cpp).
    static LandscapeTile* GetSelectedTile();
    /// Selecting the selected region again steps the bottom menu back.
    void SelectTile(LandscapeTile* region);
    void DeselectTile(bool notifyMenu);
    static void ShowBuildingPreview(bool show, EBuildingType type);
    static QString Acc_GetBuildingName(const Building* building);
    static void AllowUserInput(bool allow) { sAllowUserInput = allow; }
    static SceneCamera* GetGameCamera();
    static void EnableGameCamera(bool show);
    static void OnOrientationChanged();
    static void ShakeCamera(EShake kind);
    /// With `menuOffset` the view glides just far enough to keep the region clear of the bottom menu.
    void CenterCameraOnTile(int x, int y, bool menuOffset);
    void UpdateTutorialHelperForOreRegion();
    void UpdateTutorialHelperForOreStorageBuilding();
    void UpdateTutorialHelperForUnexploredRegion();
    /// None while the rules run without a scene.
    PlanetView* View() const { return m_View; }
    /// Plays a one-off effect or a sound, unless the planet is loading or replaying an absence.
    void ShowEffect(const QString& templatePath, const QVector3D& position) const;
    void PlaySound(const QString& name) const;

    bool m_Ticking = false;
    /// Seconds left of the time orb.
    float m_OrbTimer = -1;
    int m_MapSizeX = 25;
    int m_MapSizeY = 25;
    int m_CenterX = -1;
    int m_CenterY = -1;
    quint32 m_CurrentColonistCapacity = 0;
    quint32 m_CurrentColonistCount = 0;
    quint32 m_CurrentColonistsUnemployed = 0;
    /// Colonists of the save for whom the houses had no room when the planet loaded, as a smaller capacity of
    /// another version or of damaged figures leaves them; the player is told.
    quint32 m_ColonistsWithoutRoomAtLoad = 0;
    /// -1 for none.
    int m_CommercialCenterActiveTaskIndex = -1;
    std::unique_ptr<MissionGoals> m_MissionGoals;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnFocus(bool hasFocus) override;
    void OnClockCorrected(const ClockCorrection& correction);
    void OnDestroy() override;

private:
    friend class LandscapeTile;
    friend class PlanetView;

    static constexpr float BASE_TICK_DURATION = 2;

    void WriteFlaggedRecords();
    void UpdateCloudCheck(float deltaTime);
    void ApplyChangedModifiers();
    void TickBuildingsOfType(EBuildingType type);
    void CollectTaxes();
    void TickHousing();
    void TickStorages();
    void OnTimeOrbToggled();

    void MissionGoalsSanityCheck();
    void WatchMission();
    void ReportProductsInStorage() const;
    void RecordCompletedPlanet();

    void PrepareMap();
    void FinishMapBuilding();
    void GiveTileClimateEffects(LandscapeTile& region) const;
    float GetSharedExplorationModifier() const;
    void AddExploredTile(LandscapeTile* region);
    void AddTileInExploration(LandscapeTile* region);
    void OnTileExplored(const LandscapeTile& region);
    void OnOceanTileExplored(const LandscapeTile& region);

    void ResetBuildingList();
    void CreateMainBase();
    void RemoveBuilding(Building* building);
    void BuildingConstructionFinished(const LandscapeTile& region);
    /// The finished building of a class whose kinds a planet holds only once; the first kind's if several
    /// kinds of the class stand.
    const Building* GetFinishedUniqueBuilding(EBehaviour behaviour) const;

    void UpdatePopulationDisplay() const;
    float GetStock(EResourceType product) const;
    void UpdateCommercialCenterTask();
    void UpdateActiveBuildingBoosts(float deltaTime);
    void SetBuildingBoost(EBuildingType buildingType, const std::optional<Boost>& boost);
    void SaveBoosts(bool saveToFile);
    void LoadBoosts();

    void SaveCounters();
    void LoadCounters();
    Task LoadGameWorld(QString landscape);
    void FinishLoading();
    void AbandonBrokenPlanet(const QString& fault);
    void IncreaseLoadingProgress(float amount);
    Task _CatchUpOfflineTime();
    double BookMissedTicks();
    Task ReplayMissedTicks(bool quickMode);
    void FinishCatchUp();

    Task _GeneratePlanetMap();
    void StartNewPlanetRecords(EPlanetClimate climate);
    Task _LandingSequenceRoutine();
    Task LandMainBase();
    bool IsCreatingPlanet() const;

    static inline bool m_HasFocus = false;
    static inline QList<quint64> m_MoneyEarnedOffline;
    static inline bool m_OfflinePayAwaitsTrustedTime = false;

    PlanetView* m_View = nullptr;
    TaskHandle CatchUpCoroutineHandle;
    TaskHandle NewMapBuildingHandle;
    TaskHandle LandingSequenceHandle;
    bool m_IsLoading = false;
    bool m_NeedToCatchup = false;
    bool m_IsCompletingMission = false;
    bool m_MissionalGoalsReached = false;
    bool m_SaveLFPlanetData = false;
    bool m_SaveHFPlanetData = false;
    bool m_RecalculateColonists = false;
    /// A tick ran since the view last looked at the buildings' troubles.
    bool m_TroublesMayHaveChanged = false;
    /// Set while all regions hand out their effects: a building hears of them once, when it has them all.
    bool m_RebuildingEffects = false;
    quint32 m_ModifierRevision = 0;
    float m_LoadingProgress = 0;
    float m_TickTimer = -1;
    float m_CloudCheckTimer = 10;

    /// In index order.
    QList<LandscapeTile*> m_GeneratedMap;
    QList<LandscapeTile*> m_TilesSubscribedToUpdate;
    QList<LandscapeTile*> m_UnsubscribeFromUpdate;
    QList<LandscapeTile*> m_ExploredTiles;
    QList<LandscapeTile*> m_TilesInExploration;
    QList<LandscapeTile*> m_DiscoveredOceanTiles;
    LandscapeTile* m_SelectedTile = nullptr;

    std::vector<QList<Building*>> m_Buildings = std::vector<QList<Building*>>(BuildingKindCount());
    MainBase* m_MainBase = nullptr;
    std::vector<std::optional<Boost>> m_BuildingBoosts =
        std::vector<std::optional<Boost>>(BuildingKindCount());

    std::unique_ptr<Workforce> m_Workforce;
    EWorkerDistributionPriority m_CurrentWorkerDistributionPriority = EWorkerDistributionPriority::Balanced;
    float m_CollectedCashProductionThisTick = 0;
    float m_CashProductionRemainder = 0;
    /// Counted in double precision: tens of thousands of ticks of 4/3 s add up to the task's length only so.
    double m_CommercialCenterActiveTaskRemainingDuration = -1;
    std::array<float, RESOURCE_TYPE_COUNT> m_ProducedLastTick{};
};
