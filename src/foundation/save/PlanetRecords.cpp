/*
 * Packs the live state of a planet's buildings, tiles, sales and boosts into compact records and
 * unpacks it again. A building goes into one of three lists keyed by tile index: trade ports with
 * stock into `tD`, buildings with settings or production into `eD`, and the rest into `bD`.
 * Reading needs the same building type as writing, since some fields change their meaning with it.
 * A trade port also reaches through `SaveGame::saveGame` for the quest in the low-frequency
 * record. After loading, `PostLoadProcess` rebuilds the index of stored tiles, and the `Repair`
 * methods bring values back into the ranges that the other code relies on.
 */
#include "foundation/save/PlanetRecords.h"

#include <algorithm>
#include <limits>

#include "foundation/SaveGame.h"
#include "foundation/save/RecordRepair.h"
#include "foundation/types/BuildingKinds.h"
#include "platform/text/EnumNames.h"
#include "world/boosts/Boost.h"

namespace save_records {
namespace {

/// Keeps a region's building code among the printable characters.
constexpr int BUILDING_CODE_OFFSET = 33;
// Levels run from 1 to this, as `RepairBase` enforces.
constexpr int MAX_UPGRADE_LEVEL = 4;

// The pointer leads into the list itself, so it must not be kept across anything that adds or
// removes records. Null means that the tile has no record in this list.
template <class Record>
Record* FindBuilding(QList<Record>& records, int tileIndex) {
    const auto found = std::ranges::find(records, tileIndex, &Record::tI);
    return found != records.end() ? &*found : nullptr;
}

template <class Record>
bool RemoveBuilding(QList<Record>& records, int tileIndex) {
    // Takes out every record of the tile, should there be several, and tells whether there was
    // one.
    return records.removeIf([&](const Record& record) { return record.tI == tileIndex; }) > 0;
}

/// The region's record in `records`, new if need be, holding what every building stores.
template <class Record>
Record& WriteBase(QList<Record>& records, int tileIndex, const Building_Data& data) {
    Record* found = FindBuilding(records, tileIndex);
    // An existing record is reused, so fields that the caller does not write keep their former
    // values.
    Record& record = found ? *found : records.emplace_back();
    record.tI = tileIndex;
    record.cc = data.ContentCount;
    record.u = data.UpgradeLevel;
    return record;
}

void ReadBase(const Building_DataCompressed& record, Building_Data& data) {
    data.ContentCount = record.cc;
    data.UpgradeLevel = record.u;
}

// `f` and `p` serve two purposes: a commercial complex keeps its timer and task number there,
// other buildings the produced fraction and the product. `ReadExtended` must make the same
// distinction, so the two change together.
void WriteExtended(ProductionBuilding_Compressed& record, const Building_Data& data, EBuildingType type) {
    const bool commercial = IsRunBy(type, EBehaviour::CommercialComplex);
    record.wt = SaveGame::FromFloat(data.WorkerTarget);
    record.o = data.OutgoingTiles;
    record.f = commercial ? data.RemainingTimer : data.ProducedFraction;
    record.p = commercial ? data.IntValue : static_cast<int>(data.product);
    // Only processing buildings have ingredients and use `t`; for others both fields stay as they
    // were.
    if (IsProcessing(type)) {
        record.ins = data.IngredientStorage;
        record.t = data.IntValue;
    }
}

void ReadExtended(const ProductionBuilding_Compressed& record, Building_Data& data, EBuildingType type) {
    ReadBase(record, data);
    data.WorkerTarget = SaveGame::ToFloat(record.wt);
    data.OutgoingTiles = record.o;
    if (IsRunBy(type, EBehaviour::CommercialComplex)) {
        data.RemainingTimer = record.f;
        data.IntValue = record.p;
        return;
    }
    data.ProducedFraction = record.f;
    // The number is checked before the cast, so that one naming no resource becomes `None` instead
    // of an enum value that nothing knows.
    data.product = record.p >= 0 && record.p < RESOURCE_TYPE_COUNT ? static_cast<EResourceType>(record.p)
                                                                   : EResourceType::None;
    if (IsProcessing(type)) {
        data.IngredientStorage = record.ins;
        data.IntValue = record.t;
    }
}

/// A trade port's quest is kept in the current planet's low-frequency record.
PlanetData_LowFrequency* QuestRecord() {
    return SaveGame::saveGame ? SaveGame::saveGame->planetData_LowFrequency : nullptr;
}

void WriteTradePort(TradePortData_Compressed& record, const Building_Data& data, const QList<float>& stock) {
    for (int product = 0; product < RESOURCE_TYPE_COUNT; ++product) {
        // `value` gives 0 for products missing from a short stock list. The record's own list is
        // indexed directly and must already have a slot for each resource, which `Repair` makes
        // sure of for loaded ports.
        record.p[product] = SaveGame::FromFloat(stock.value(product));
    }
    // Without a save or a low-frequency record the stock is still written and only the quest is
    // left out.
    if (PlanetData_LowFrequency* planet = QuestRecord()) {
        planet->m_TradeportQuest = data.TradeportQuest;
    }
}

void ReadTradePort(const TradePortData_Compressed& record, Building_Data& data) {
    ReadBase(record, data);
    // `emplace` starts an empty list, so stock already held is replaced and not added to.
    QList<float>& stock = data.InternalStorage.emplace();
    std::ranges::transform(record.p, std::back_inserter(stock), SaveGame::ToFloat);
    if (const PlanetData_LowFrequency* planet = QuestRecord()) {
        data.TradeportQuest = planet->m_TradeportQuest;
    }
}

bool IsGoods(EResourceType product) {
    // Relies on the order of the enum: the goods lie between `None` and `FusionEngines`, and
    // `None` itself is accepted.
    return product >= EResourceType::None && product <= EResourceType::FusionEngines;
}

void RepairBase(RecordRepair& repair, Building_DataCompressed& record) {
    repair.Clamp(record.u, 1, MAX_UPGRADE_LEVEL);
    repair.Require(record.cc, record.cc >= 0, 0);
}

}  // namespace

Building_DataCompressed* PlanetData_HighFrequency::GetBaseBuildingData(int tileIndex) {
    return FindBuilding(bD, tileIndex);
}

ProductionBuilding_Compressed* PlanetData_HighFrequency::GetExtendedBuildingData(int tileIndex) {
    return FindBuilding(eD, tileIndex);
}

TradePortData_Compressed* PlanetData_HighFrequency::GetTradePortData(int tileIndex) {
    return FindBuilding(tD, tileIndex);
}

bool PlanetData_HighFrequency::NeedsExtendedData(const Building_Data& buildingData,
                                                 EBuildingType buildingType) {
    // A base record has room only for the content count and the upgrade level. A building with
    // full worker target, no product and no outgoing tiles fits into it; lowering the target to
    // 0.5 is enough to need the extended form.
    return buildingData.product != EResourceType::None || buildingData.WorkerTarget < 1 ||
           !buildingData.OutgoingTiles.isEmpty() || IsRunBy(buildingType, EBehaviour::CommercialComplex);
}

void PlanetData_HighFrequency::SaveBuildingData(const Building_Data& buildingData, int tileIndex,
                                                EBuildingType buildingType) {
    if (IsRunBy(buildingType, EBehaviour::TradePort) && buildingData.InternalStorage) {
        WriteTradePort(WriteBase(tD, tileIndex, buildingData), buildingData, *buildingData.InternalStorage);
    } else if (NeedsExtendedData(buildingData, buildingType)) {
        // A building changes lists as its settings change. Removing the other form first keeps a
        // tile from having both a base and an extended record.
        RemoveBuilding(bD, tileIndex);
        WriteExtended(WriteBase(eD, tileIndex, buildingData), buildingData, buildingType);
    } else {
        // Reading looks at `eD` first, so an extended record left behind would hide the base
        // record written here.
        RemoveBuilding(eD, tileIndex);
        WriteBase(bD, tileIndex, buildingData);
    }
}

// When no record is found, `buildingData` keeps what the caller put into it.
void PlanetData_HighFrequency::GetBuildingData(int tileIndex, Building_Data& buildingData,
                                               EBuildingType buildingType) {
    if (IsRunBy(buildingType, EBehaviour::TradePort)) {
        if (const auto* port = GetTradePortData(tileIndex)) {
            ReadTradePort(*port, buildingData);
        }
    } else if (const auto* extended = GetExtendedBuildingData(tileIndex)) {
        ReadExtended(*extended, buildingData, buildingType);
    } else if (const auto* base = GetBaseBuildingData(tileIndex)) {
        ReadBase(*base, buildingData);
    }
}

void PlanetData_HighFrequency::RemoveBuildingData(int tileIndex) {
    // The base list needs a look only if there was no extended record, because `SaveBuildingData`
    // keeps a tile out of one list when it writes the other.
    if (!RemoveBuilding(eD, tileIndex)) {
        RemoveBuilding(bD, tileIndex);
    }
}

void PlanetData_HighFrequency::DeleteAll() {
    m_Accounts.clear();
    bD.clear();
    eD.clear();
    tD.clear();
}

bool PlanetData_HighFrequency::Repair() {
    RecordRepair repair;
    for (quint64& account : m_Accounts) {
        // `AddToAccounts` subtracts an account from the cap without a sign, so an account above
        // the cap would wrap around there.
        repair.Clamp(account, 0, ACCOUNT_CAP);
    }
    for (PlanetBoostSlot& slot : m_PlanetBoostSlots) {
        // A slot with an unknown boost is reset as a whole, since its other values mean nothing
        // without the type.
        repair.Require(slot, IsEnumMember(slot.m_BoostType), {});
    }
    for (Building_DataCompressed& building : bD) {
        RepairBase(repair, building);
    }
    for (ProductionBuilding_Compressed& building : eD) {
        RepairBase(repair, building);
        repair.Clamp(building.wt, 0, 100);
        repair.RemoveIf(building.ins, [](const SIngredientStorage& held) { return !IsGoods(held.Product); });
    }
    for (TradePortData_Compressed& port : tD) {
        RepairBase(repair, port);
        RecordRepair::PadTo(port.p, RESOURCE_TYPE_COUNT);
    }
    return repair.Changed();
}

void Tile_Data::SetData(int index, float timer, float duration, EBuildingType building, ELandscapeState state,
                        int explorationCost, int buildingNumber) {
    const bool exploring = state == ELandscapeState::InExploration;
    const bool constructing = state == ELandscapeState::UnderConstruction;
    ix = index;
    if (exploring || constructing) {
        // A timer or duration of 0 or less leaves the stored one in place, so a tile can be
        // updated without knowing them. `UpdateTimer` differs: there such a value sets the timer
        // to 0.
        t = timer > 0 ? SaveGame::FromFloat(timer) : t;
        d = duration > 0 ? SaveGame::FromFloat(duration) : d;
        // `ec` holds the landscape state as well as the cost: above 0 is exploration, -1
        // construction and 0 anything else. An exploration therefore needs a cost above 0 to be
        // recognised again.
        ec = exploring ? explorationCost : -1;
    } else {
        t = d = ec = 0;
    }
    // Building number 0 is stored as 33, and `GetBuildingType` subtracts the offset again.
    b = static_cast<quint16>(static_cast<int>(building) + BUILDING_CODE_OFFSET);
    n = std::max(buildingNumber, 0);
}

void Tile_Data::UpdateTimer(float timer) {
    t = timer > 0 ? SaveGame::FromFloat(timer) : 0;
}

float Tile_Data::GetTimer() const {
    return SaveGame::ToFloat(t);
}

float Tile_Data::GetDuration() const {
    return SaveGame::ToFloat(d);
}

int Tile_Data::GetExplorationCost() const {
    // Hides the -1 that marks construction, so such a tile reports a cost of 0.
    return std::max(ec, 0);
}

EBuildingType Tile_Data::GetBuildingType() const {
    const int type = b - BUILDING_CODE_OFFSET;
    // A code outside the known building kinds reads as no building.
    return type >= 0 && type < BuildingKindCount() ? static_cast<EBuildingType>(type) : EBuildingType::None;
}

ELandscapeState Tile_Data::GetLandscapeState() const {
    // The state is worked out from `ec` alone. Whatever was neither in exploration nor under
    // construction when saved comes back as explored.
    if (ec == 0) {
        return ELandscapeState::Explored;
    }
    return ec > 0 ? ELandscapeState::InExploration : ELandscapeState::UnderConstruction;
}

void PlanetData_LowFrequency::AddOrUpdateTileData(int index, float timer, float duration,
                                                  EBuildingType building, ELandscapeState state,
                                                  int explorationCost, int buildingNumber) {
    // A known tile is updated in place, which is what lets `SetData` keep its earlier timer and
    // duration.
    Tile_Data* found = GetTileData(index);
    (found ? *found : m_Tiles.emplace_back())
        .SetData(index, timer, duration, building, state, explorationCost, buildingNumber);
}

Tile_Data* PlanetData_LowFrequency::GetTileData(int index) {
    const auto found = std::ranges::find(m_Tiles, index, &Tile_Data::ix);
    return found != m_Tiles.end() ? &*found : nullptr;
}

void PlanetData_LowFrequency::UpdateTileTimer(int index, float timer) {
    for (Tile_Data& tile : m_Tiles) {
        if (tile.ix == index) {
            tile.UpdateTimer(timer);
        }
    }
}

bool PlanetData_LowFrequency::HasFullSaveData(int tileIndex) const {
    // Answers from the index that `PostLoadProcess` builds, not from `m_Tiles` itself.
    return m_TilesWithSaveData.contains(tileIndex);
}

void PlanetData_LowFrequency::AddUnexploredAdjoiningTile(int index) {
    // Keeps each tile in the list once, so that `RemoveAdjoiningTile` can stop at the first match.
    if (!m_AdjTiles.contains(index)) {
        m_AdjTiles.append(index);
    }
}

void PlanetData_LowFrequency::RemoveAdjoiningTile(int index) {
    m_AdjTiles.removeOne(index);
}

bool PlanetData_LowFrequency::IsUnexploredTileAdjoining(int index) const {
    return m_AdjTiles.contains(index);
}

void PlanetData_LowFrequency::SoldProduct(EResourceType product, quint32 amount) {
    const int index = static_cast<int>(product);
    // Grows the list to reach the product but never shrinks it; without the maximum, selling a
    // low-numbered product would cut off the later counts. With two entries, selling product 4
    // makes five, and the new ones start at 0. The product's number must not be negative.
    m_SoldProducts.resize(std::max<qsizetype>(m_SoldProducts.size(), index + 1));
    m_SoldProducts[index] += amount;
}

void PlanetData_LowFrequency::RecordSale(EResourceType product, quint32 amount, quint64 money) {
    SoldProduct(product, amount);
    constexpr quint64 LARGEST = std::numeric_limits<quint32>::max();
    // The earnings stop at the largest 32-bit value instead of wrapping. At 4294967000 the room is
    // 295, so a sale for 500 sets them to 4294967295. Comparing before adding also keeps a huge
    // `money` from overflowing the sum.
    const quint64 room = LARGEST - m_EarningsFromProductSales;
    m_EarningsFromProductSales =
        static_cast<quint32>(money < room ? m_EarningsFromProductSales + money : LARGEST);
}

quint64 PlanetData_LowFrequency::GetSoldProduct(EResourceType product) const {
    return m_SoldProducts.value(static_cast<int>(product));
}

void PlanetData_LowFrequency::SetBoostData(EBuildingType buildingType, const Boost* boost) {
    const int index = static_cast<int>(buildingType);
    aBB.resize(std::max<qsizetype>(aBB.size(), index + 1));
    // A null boost writes a default entry, the same one that `GetBoostData` sees for a building
    // beyond the end of the list.
    aBB[index] = boost ? Boost_Data{.r = SaveGame::FromFloat(boost->m_RemainingTime),
                                    .t = static_cast<int>(boost->BoostType())}
                       : Boost_Data{};
}

std::optional<Boost> PlanetData_LowFrequency::GetBoostData(EBuildingType buildingType) const {
    const Boost_Data stored = aBB.value(static_cast<int>(buildingType));
    // Only a number that names a boost type may be cast and handed to `CreateBoost`, whose result
    // is used below without a further check.
    if (stored.t < 0 || stored.t >= static_cast<int>(EBoostType::MAX)) {
        return std::nullopt;
    }
    std::optional<Boost> boost = Boost::CreateBoost(static_cast<EBoostType>(stored.t));
    // The new boost takes over the stored remaining time in place of its own.
    boost->m_RemainingTime = SaveGame::ToFloat(stored.r);
    return boost;
}

void PlanetData_LowFrequency::PrepareSave() {
    // The adjoining tiles are dropped before saving, so `IsUnexploredTileAdjoining` says no until
    // they are added again.
    m_AdjTiles.clear();
}

void PlanetData_LowFrequency::PostLoadProcess() {
    // Clearing first lets this run repeatedly without doubling the index.
    m_TilesWithSaveData.clear();
    std::ranges::transform(m_Tiles, std::back_inserter(m_TilesWithSaveData), &Tile_Data::ix);
}

void PlanetData_LowFrequency::DeleteAllData() {
    m_AdjTiles.clear();
    m_Tiles.clear();
    aBB.clear();
    m_Colonists = m_Buildings = m_MissionProgress = m_TradePortQuestsCompleted = 0;
    m_EarningsFromProductSales = m_RemainingTicksToCatchUp = 0;
    m_CommercialCenterTaskIndex = m_CommercialCenterRemainingDuration = -1;
    m_LastSaveTimeStamp.clear();
}

bool PlanetData_LowFrequency::Repair() {
    RecordRepair repair;
    // A quest for something that is no goods is replaced as a whole by a default one.
    repair.Require(m_TradeportQuest, IsGoods(m_TradeportQuest.product), {});
    return repair.Changed();
}

void PlanetData_UltraLowFrequency::AddResourceTile(EResourceType resource, int tileIndex) {
    // Only these three resources have tile lists; others are ignored. A tile added twice is listed
    // twice.
    if (resource == EResourceType::Ore) {
        m_Ore.append(tileIndex);
    } else if (resource == EResourceType::Crystals) {
        m_Crystals.append(tileIndex);
    } else if (resource == EResourceType::Gas) {
        m_Gas.append(tileIndex);
    }
}

void PlanetData_UltraLowFrequency::DeleteAll() {
    m_CompressedLandscape.clear();
    m_Ore.clear();
    m_Crystals.clear();
    m_Gas.clear();
}

bool PlanetData_UltraLowFrequency::Repair() {
    RecordRepair repair;
    repair.Require(m_Climate, IsEnumMember(m_Climate), EPlanetClimate::Tropical);
    repair.Require(m_ArtifactEffect, IsEnumMember(m_ArtifactEffect), EArtifactEffect::None);
    for (MissionTaskData* task : {&m_MissionTasks.Task1, &m_MissionTasks.Task2}) {
        // The three values describe one task together, so a single unknown one resets the whole
        // task.
        repair.Require(*task,
                       IsEnumMember(task->TaskType) && IsEnumMember(task->BuildingType) &&
                           IsEnumMember(task->ProductType),
                       {});
    }
    for (RewardData* reward : {&m_MissionRewards.m_Reward1, &m_MissionRewards.m_Reward2}) {
        repair.Require(*reward, IsEnumMember(reward->m_RewardType), {});
    }
    return repair.Changed();
}

}  // namespace save_records
