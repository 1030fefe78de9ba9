#pragma once

#include <QList>
#include <limits>
#include <optional>

#include "foundation/save/SaveGameData.h"
#include "foundation/types/MissionTypes.h"
#include "foundation/types/PlanetTypes.h"

class Boost;

// The three records of a colonised planet, split by how often they change. None of their operations saves.
// Fields with very short names are stored for every building or region; "hundredths" are
// `SaveGame::FromFloat` values.
namespace save_records {

struct Building_DataCompressed {
    int tI = 0;  ///< Region index.
    int cc = 0;  ///< Content count.
    int u = 1;   ///< Upgrade level.

    JSON_FIELDS(tI, cc, u)
};

struct ProductionBuilding_Compressed : Building_DataCompressed {
    int wt = 100;                   ///< Worker target, hundredths.
    int p = 0;                      ///< Product, or a commercial complex's task.
    float f = 0;                    ///< Produced fraction, or a commercial complex's remaining time.
    QList<int> o;                   ///< Regions of the buildings that this one supplies.
    QList<SIngredientStorage> ins;  ///< Factories and robotics centers only.
    int t = -1;                     ///< Their `IntValue`.

    JSON_FIELDS(tI, cc, u, wt, p, f, o, ins, t)
};

struct TradePortData_Compressed : Building_DataCompressed {
    QList<int> p = QList<int>(RESOURCE_TYPE_COUNT, 0);  ///< Stock by product, hundredths.

    JSON_FIELDS(tI, cc, u, p)
};

/// The form in which a building hands its state to the record and gets it back. The lists are copied, so a
/// change of links or ingredients needs a fresh hand-over.
struct Building_Data {
    int UpgradeLevel = 1;
    int ContentCount = 0;
    float WorkerTarget = 1;
    float ProducedFraction = 0;
    float RemainingTimer = 0;
    int IntValue = -1;
    EResourceType product = EResourceType::None;
    QList<int> OutgoingTiles;
    /// Set by trade ports only.
    std::optional<QList<float>> InternalStorage;
    QList<SIngredientStorage> IngredientStorage;
    TradePortQuest TradeportQuest;
};

/// Money, the state of the buildings, planet boosts and the time orb.
struct PlanetData_HighFrequency : SaveGameData {
    explicit PlanetData_HighFrequency(const QString& planetID = {})
        : SaveGameData("Save_PlanetData_HF_" + planetID) {}

    static constexpr quint64 ACCOUNT_CAP = std::numeric_limits<quint64>::max() - 10000;

    void AddToAccounts(quint64 amount);
    /// Test `CanAfford` first: a failure leaves the accounts empty.
    bool SubtractFromAccounts(quint64 amount);
    static bool SubtractFromAccounts(quint64 amount, QList<quint64>& accounts);
    bool CanAfford(quint64 amount) const;
    void ClearAccounts();
    QString GetMoneyAsString() const;
    /// Whole below a million, then "1.23  Million"; in its spoken form while the screen reader is on.
    static QString ConvertAccountsToMoneyString(const QList<quint64>& accounts);
    /// The share of `compareVal` that the planet owns, at most 1.
    float GetMoneyFraction(float compareVal) const;

    Building_DataCompressed* GetBaseBuildingData(int tileIndex);
    ProductionBuilding_Compressed* GetExtendedBuildingData(int tileIndex);
    TradePortData_Compressed* GetTradePortData(int tileIndex);
    static bool NeedsExtendedData(const Building_Data& buildingData, EBuildingType buildingType);
    void SaveBuildingData(const Building_Data& buildingData, int tileIndex, EBuildingType buildingType);
    /// Leaves `buildingData` as it is when the region has no record.
    void GetBuildingData(int tileIndex, Building_Data& buildingData, EBuildingType buildingType);
    void RemoveBuildingData(int tileIndex);

    /// Forgets money and buildings, but not the boosts or the time orb.
    void DeleteAll();

    QList<quint64> m_Accounts;
    int tR = 0;  ///< Remaining time of the time orb, hundredths.
    QList<PlanetBoostSlot> m_PlanetBoostSlots;
    QList<Building_DataCompressed> bD;
    QList<ProductionBuilding_Compressed> eD;
    QList<TradePortData_Compressed> tD;

    SAVED_FIELDS(m_Accounts, tR, m_PlanetBoostSlots, bD, eD, tD)
    bool Repair() override;
};

/// One region that is explored or on its way there.
struct Tile_Data {
    void SetData(int index, float timer, float duration, EBuildingType building, ELandscapeState state,
                 int explorationCost, int buildingNumber);
    void UpdateTimer(float timer);
    float GetTimer() const;
    float GetDuration() const;
    int GetExplorationCost() const;
    /// None for a code that names no building.
    EBuildingType GetBuildingType() const;
    ELandscapeState GetLandscapeState() const;

    int ix = 0;       ///< Region index.
    int t = 0;        ///< Remaining time of the exploration or construction, hundredths.
    int d = 0;        ///< Its full duration, hundredths.
    int ec = 0;       ///< Exploration cost while exploring, -1 while under construction, else 0.
    quint16 b = '_';  ///< Building type + 33.
    int n = 0;        ///< Spoken number of the building among those of its kind; 0 for none.

    JSON_FIELDS(ix, t, d, ec, b, n)
};

struct Boost_Data {
    int r = -1;  ///< Remaining time, hundredths.
    int t = -1;  ///< An `EBoostType`; Invalid marks an empty slot.

    JSON_FIELDS(r, t)
};

/// Regions, counters, building boosts and the state of trade and commerce.
struct PlanetData_LowFrequency : SaveGameData {
    explicit PlanetData_LowFrequency(const QString& planetID = {})
        : SaveGameData("Save_PlanetData_LF_" + planetID) {}

    void AddOrUpdateTileData(int index, float timer, float duration, EBuildingType building,
                             ELandscapeState state, int explorationCost, int buildingNumber = 0);
    /// Valid until the next region record is added.
    Tile_Data* GetTileData(int index);
    void UpdateTileTimer(int index, float timer);
    /// Whether the region had a record when the planet was loaded.
    bool HasFullSaveData(int tileIndex) const;

    void AddUnexploredAdjoiningTile(int index);
    void RemoveAdjoiningTile(int index);
    bool IsUnexploredTileAdjoining(int index) const;
    const QList<int>& GetUnexploredAdjoiningTiles() const { return m_AdjTiles; }

    void SoldProduct(EResourceType product, quint32 amount);
    /// Counts a sale's units and earnings; the earnings stop at the largest stored value instead of wrapping.
    void RecordSale(EResourceType product, quint32 amount, quint64 money);
    quint64 GetSoldProduct(EResourceType product) const;

    void SetBoostData(EBuildingType buildingType, const Boost* boost);
    std::optional<Boost> GetBoostData(EBuildingType buildingType) const;

    void PrepareSave();
    void PostLoadProcess();
    void DeleteAllData();

    QList<Tile_Data> m_Tiles;
    QList<int> m_AdjTiles;
    int m_Colonists = 0;
    int m_Buildings = 0;
    int m_MissionProgress = 0;  ///< Hundredths.
    int m_TradePortQuestsCompleted = 0;
    quint32 m_EarningsFromProductSales = 0;
    quint32 m_BuildingsUpgraded = 0;
    QList<quint64> m_SoldProducts;
    QString m_LastSaveTimeStamp;
    QString m_LastTradePortQuest;
    quint32 m_RemainingTicksToCatchUp = 0;
    QList<Boost_Data> aBB;  ///< The running boost by building type.
    int m_CommercialCenterTaskIndex = -1;
    int m_CommercialCenterRemainingDuration = -1;  ///< Hundredths.
    TradePortQuest m_TradeportQuest;
    int m_DistributionPriorityEnumIndex = 0;

    /// In memory only.
    QList<int> m_TilesWithSaveData;

    SAVED_FIELDS(m_Tiles, m_AdjTiles, m_Colonists, m_Buildings, m_MissionProgress, m_TradePortQuestsCompleted,
                 m_EarningsFromProductSales, m_BuildingsUpgraded, m_SoldProducts, m_LastSaveTimeStamp,
                 m_LastTradePortQuest, m_RemainingTicksToCatchUp, aBB, m_CommercialCenterTaskIndex,
                 m_CommercialCenterRemainingDuration, m_TradeportQuest, m_DistributionPriorityEnumIndex)
    bool Repair() override;
};

/// What is fixed when the planet is made: map, climate, mission, artifact and deposits.
struct PlanetData_UltraLowFrequency : SaveGameData {
    explicit PlanetData_UltraLowFrequency(const QString& planetID = {})
        : SaveGameData("Save_PlanetData_ULF_" + planetID), m_PlanetUniqueID(planetID) {}

    void AddResourceTile(EResourceType resource, int tileIndex);
    /// Forgets the landscape and its deposits.
    void DeleteAll();

    QString m_PlanetUniqueID;
    QString m_TimeStampPlanetStarted;
    int m_MapSizeX = 25;
    int m_MapSizeY = 25;
    QString m_CompressedLandscape;
    EPlanetClimate m_Climate = EPlanetClimate::Tropical;
    MissionRewards m_MissionRewards;
    MissionTasks m_MissionTasks;
    EArtifactEffect m_ArtifactEffect = EArtifactEffect::None;
    bool m_ArtifactActive = false;
    bool m_ArtifactFound = false;
    QList<int> m_Ore;
    QList<int> m_Crystals;
    QList<int> m_Gas;

    SAVED_FIELDS(m_PlanetUniqueID, m_TimeStampPlanetStarted, m_MapSizeX, m_MapSizeY, m_CompressedLandscape,
                 m_Climate, m_MissionRewards, m_MissionTasks, m_ArtifactEffect, m_ArtifactActive,
                 m_ArtifactFound, m_Ore, m_Crystals, m_Gas)
    bool Repair() override;
};

/// The records of one colonised planet.
struct SActivePlanetSaveData {
    explicit SActivePlanetSaveData(const QString& id) : planetID(id), dataHF(id), dataLF(id), dataULF(id) {}

    QString planetID;
    PlanetData_HighFrequency dataHF;
    PlanetData_LowFrequency dataLF;
    PlanetData_UltraLowFrequency dataULF;
};

}  // namespace save_records
