/*
 * Looks up, changes and mends the player-wide records: unlocks, space map, experience and skills,
 * and tutorial progress. Entries are found by key in plain lists, and a missing one reads as a
 * default; the setters for ships, space objects and timeline progress add it. Unlocks first
 * resolve their key to an int field through one of the two `FlagOf` overloads, and a key without a
 * flag counts as unlocked. Planet statistics are stored as a text of four hexadecimal numbers,
 * from which the sector totals are added up. The `Repair` methods force damaged values back into
 * range and return what `RecordRepair::Changed` reports.
 */
#include "foundation/save/GlobalRecords.h"

#include <QMap>
#include <QSet>
#include <algorithm>
#include <numeric>

#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "foundation/save/RecordRepair.h"
#include "foundation/types/BuildingKinds.h"
#include "platform/text/EnumNames.h"
#include "platform/text/Log.h"
#include "progression/skills/SkillSystem.h"
#include "space/map/SpaceMap.h"
#include "space/sector/SectorData.h"

namespace save_records {
namespace {

using Flag = int UnlockData::*;

/// `SpaceObject::ESpaceObjectState::Completed`.
constexpr int STATE_COMPLETED = 3;

/// The flag that the building's record names; null for a building that needs no unlock, and for a number
/// that names no building.
int* FlagOf(UnlockData& record, EBuildingType building) {
    const BuildingKind* kind = BuildingKinds().Find(building);
    if (!kind || kind->unlockFlag.isEmpty()) {
        return nullptr;
    }
    // The building kind names its flag as text, so the field is found by comparing that text with
    // the names in the JSON field list. The two must stay equal: a name that matches no int field
    // gives null, which `IsBuildingUnlocked` takes for unlocked.
    const std::string wanted = kind->unlockFlag.toStdString();
    int* flag = nullptr;
    record.VisitJsonFields([&](const std::string& name, auto& field) {
        // The visitor is instantiated for the list fields too, whose address is no `int*`; the
        // compile-time test leaves them out.
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>) {
            flag = name == wanted ? &field : flag;
        }
    });
    return flag;
}

Flag FlagOf(UnlockData::EUIUnlocks element) {
    using enum UnlockData::EUIUnlocks;
    // An element without an entry here, `None` included, gets a null member pointer and a warning.
    // A new element needs its line in this map, or unlocking it does nothing and asking for it
    // yields true.
    static const QMap<UnlockData::EUIUnlocks, Flag> FLAGS = {
        {BackToSpace, &UnlockData::uS},         {IAPButton, &UnlockData::uI},
        {BuildingBoosts, &UnlockData::uB},      {ResearchTree, &UnlockData::uR},
        {BuildingUpgrades, &UnlockData::bU},    {TimeOrbs, &UnlockData::tO},
        {BuildingConnections, &UnlockData::bC}, {FirstTutorialMission, &UnlockData::t1},
    };
    const Flag flag = FLAGS.value(element, nullptr);
    if (!flag) {
        Log("SaveGame")
            .Warning("Unhandled UI Unlock type (" + EnumName(element) +
                     "). Please add the appropriate code here.");
    }
    return flag;
}

// The reference points into the list and holds only until the list next grows or shrinks.
SpaceObject_Data& FindOrAppend(QList<SpaceObject_Data>& objects, const QString& id) {
    const auto found = std::ranges::find(objects, id, &SpaceObject_Data::m_ID);
    return found != objects.end() ? *found : objects.emplace_back(SpaceObject_Data{.m_ID = id});
}

}  // namespace

void UnlockData::UnlockBuilding(EBuildingType buildingType, bool unlock) {
    if (int* flag = FlagOf(*this, buildingType)) {
        *flag = unlock ? 1 : 0;
    }
}

bool UnlockData::IsBuildingUnlocked(EBuildingType buildingType) const {
    // The const is cast away only to share `FlagOf` with the setter; the flag is read here and not
    // written.
    const int* flag = FlagOf(const_cast<UnlockData&>(*this), buildingType);
    return !flag || *flag > 0;
}

void UnlockData::UnlockBuildingUpgrade(EBuildingType buildingType, int maxUpgradeCount) {
    // A number outside the known building kinds is ignored, so a bad type can neither index below
    // the list nor make it grow without bound.
    if (const int index = static_cast<int>(buildingType); index >= 0 && index < BuildingKindCount()) {
        RecordRepair::PadTo(bus, index + 1);
        bus[index] = maxUpgradeCount;
    }
}

int UnlockData::GetBuildingUpgradeability(EBuildingType buildingType) const {
    // `value` gives 0, no upgrades, for a type that the list does not reach.
    return bus.value(static_cast<int>(buildingType));
}

void UnlockData::SetShipTypeStatus(EShipTypes shipType, EShipTypeStatus status) {
    const auto found = std::ranges::find(m_ShipTypes, shipType, &ShipStatusData::m_ShipType);
    if (found != m_ShipTypes.end()) {
        found->m_UnlockStatus = status;
    } else {
        m_ShipTypes.append({shipType, status});
    }
}

EShipTypeStatus UnlockData::GetShipTypeStatus(EShipTypes shipType) const {
    // In the map's debug mode each ship reads as owned, while the stored list stays as it is.
    if (SpaceMap::m_SpaceMapDebugMode) {
        return EShipTypeStatus::Owned;
    }
    const auto found = std::ranges::find(m_ShipTypes, shipType, &ShipStatusData::m_ShipType);
    return found != m_ShipTypes.end() ? found->m_UnlockStatus : EShipTypeStatus::Undiscovered;
}

void UnlockData::UnlockUIElement(EUIUnlocks element) {
    if (const Flag flag = FlagOf(element)) {
        this->*flag = 1;
    }
}

bool UnlockData::IsUIElementUnlocked(EUIUnlocks element) const {
    const Flag flag = FlagOf(element);
    return !flag || this->*flag > 0;
}

bool UnlockData::Repair() {
    RecordRepair repair;
    // The static `PadTo` does not go through `repair`, so a list that was merely too short is
    // filled up without being reported as a change.
    RecordRepair::PadTo(bus, BuildingKindCount());
    repair.RemoveIf(m_ShipTypes, [](const ShipStatusData& ship) {
        return !IsEnumMember(ship.m_ShipType) || !IsEnumMember(ship.m_UnlockStatus);
    });
    return repair.Changed();
}

bool GeneralData::Repair() {
    RecordRepair repair;
    // A version that no build wrote is damage, not an old game: the nearest old one would start its lessons
    // over.
    repair.Require(m_TutorialVersion,
                   m_TutorialVersion >= 1 && m_TutorialVersion <= GameManager::LATEST_TUTORIALVERSION,
                   GameManager::LATEST_TUTORIALVERSION);
    return repair.Changed();
}

void SpaceMap_Data::SetSpaceObjectData(const QString& id, int state) {
    FindOrAppend(m_SpaceObjData, id).m_State = state;
}

SpaceObject_Data SpaceMap_Data::GetSpaceObjectData(const QString& id) const {
    const auto found = std::ranges::find(m_SpaceObjData, id, &SpaceObject_Data::m_ID);
    return found != m_SpaceObjData.end() ? *found : SpaceObject_Data{.m_ID = id};
}

void SpaceMap_Data::ResetSpaceObjectData() {
    m_SpaceObjData.clear();
}

void SpaceMap_Data::SetCompletedPlanetStats(const QString& spaceObjectID,
                                            const SCompletedPlanetStats& stats) {
    SpaceObject_Data& planet = FindOrAppend(m_SpaceObjData, spaceObjectID);
    // The state and the statistics are set together, but `IsPlanetCompleted` goes by the
    // statistics alone. Setting only the state through `SetSpaceObjectData` therefore does not
    // make a planet count as completed.
    planet.m_State = STATE_COMPLETED;
    // Four hexadecimal numbers in a fixed order that `ParsePlanetStatsFromString` relies on: 255
    // experience, 16 buildings, 3 regions and 10 colonists become "FF,10,3,A".
    planet.m_Stats = QString::asprintf("%X,%X,%X,%X", stats.xpGained, stats.buildingCount, stats.regionCount,
                                       stats.colonistCount);
}

SCompletedPlanetStats SpaceMap_Data::ParsePlanetStatsFromString(const QString& text) {
    const QStringList parts = text.split(',');
    // Fewer than four parts, as with the empty text of an uncompleted planet, give default
    // statistics. Further parts are ignored, and a part that is no hexadecimal number reads as 0.
    if (parts.size() < 4) {
        return {};
    }
    const auto part = [&](int index) { return parts[index].trimmed().toUInt(nullptr, 16); };
    return {.xpGained = part(0), .buildingCount = part(1), .regionCount = part(2), .colonistCount = part(3)};
}

QString SpaceMap_Data::GetPlanetName(const QString& planetID) const {
    SectorData sector;
    // The sector is parsed anew from its text on each call. If the text does not parse, `sector`
    // keeps its defaults and the search goes on with those.
    if (const std::optional<Json> json = ParseJson(m_CurrentSectorAsString)) {
        JsonReader().Read(*json, sector);
    }
    for (const SectorData::SObjData& object : sector.m_SpaceObjectListMaster) {
        if (object.uniqueID == planetID && object.objNameIndices != SectorData::UNNAMED_OBJECT) {
            return Database::GetSpaceObjectNameFromIndices(object.objNameIndices);
        }
    }
    return planetID;
}

bool SpaceMap_Data::IsPlanetCompleted(const QString& id) const {
    return !GetSpaceObjectData(id).m_Stats.isEmpty();
}

SCompletedPlanetStats SpaceMap_Data::GetCompletedPlanetStats(const QString& id) const {
    return ParsePlanetStatsFromString(GetSpaceObjectData(id).m_Stats);
}

SCompletedSectorStats SpaceMap_Data::GetCompletedSectorStats() const {
    SCompletedSectorStats sector;
    for (const SpaceObject_Data& object : m_SpaceObjData) {
        // Objects without statistics are skipped, so the count covers completed planets only.
        if (!object.m_Stats.isEmpty()) {
            const SCompletedPlanetStats planet = ParsePlanetStatsFromString(object.m_Stats);
            sector.numPlanetsCompleted += 1;
            sector.totalColonistCount += planet.colonistCount;
            sector.totalXpGained += planet.xpGained;
        }
    }
    return sector;
}

int SpaceMap_Data::GetCompletedPlanetCountInCurrentSector() const {
    return static_cast<int>(GetCompletedSectorStats().numPlanetsCompleted);
}

namespace {

int SkillPointsOfExperience(int xp) {
    float progress = 0;
    return GameManager::GetSkillPointsEarnedUpTo(GameManager::CalculateLevelFromXP(xp, progress));
}

/// A level of 0 carries nothing, so the zeros at the end of a list longer than today's skills go unsaid.
void DropTrailingZeros(QList<int>& levels) {
    // Only zeros beyond the known skills are dropped. A level above 0 out there stays in the list
    // and is bounded in `PlayerData::Repair` like the others.
    constexpr auto KNOWN_SKILLS = static_cast<qsizetype>(SkillSystem::ESkillID::MAX);
    while (levels.size() > KNOWN_SKILLS && levels.back() == 0) {
        levels.removeLast();
    }
}

}  // namespace

bool PlayerData::Repair() {
    RecordRepair repair;
    // Starting with the empty id as already seen makes the filter drop empty ids along with
    // repeated ones; the first of several equal ids stays.
    QSet<QString> seen = {""};
    repair.RemoveIf(m_ActivePlanetIDs, [&](const QString& id) {
        const bool repeated = seen.contains(id);
        seen.insert(id);
        return repeated;
    });
    SelectedShipData& ship = m_SelectedShipData;
    repair.Require(ship.m_ShipType, IsEnumMember(ship.m_ShipType) && ship.m_ShipType != EShipTypes::MAX,
                   EShipTypes::NotSet);
    repair.Require(ship.m_ShipSkin, IsEnumMember(ship.m_ShipSkin) && ship.m_ShipSkin != EShipSkins::MAX,
                   EShipSkins::Default);
    // The upper bound is the type's own, so this only lifts negative experience to 0. It must come
    // before `SkillPointsOfExperience`, which sets the limit for everything below.
    repair.Clamp(m_XP, 0, std::numeric_limits<int>::max());
    DropTrailingZeros(m_SkillUpgrades);
    // Each skill stands at most as high as the skill tree lets it, and skill points come only with levels:
    // what is spent and what is left never pass what the experience has earned.
    const int earned = SkillPointsOfExperience(m_XP);
    for (qsizetype skill = 0; skill < m_SkillUpgrades.size(); ++skill) {
        const std::optional<int> most = SkillSystem::GetMaxLevel(static_cast<SkillSystem::ESkillID>(skill));
        // A skill for which `GetMaxLevel` has no answer is limited by the earned points alone.
        repair.Clamp(m_SkillUpgrades[skill], 0, std::min(most.value_or(earned), earned));
    }
    // Past the points, the highest level gives way first: it is the likeliest to be the damaged one.
    qint64 spent = std::reduce(m_SkillUpgrades.begin(), m_SkillUpgrades.end(), qint64{0});
    // With 10 points earned and levels of 7, 6 and 1, 14 are spent: the 7 gives up 4 and becomes
    // 3, and the loop ends at 10. If the highest level cannot cover the excess it drops to 0 and
    // the next highest follows. Each round cuts something, because the levels are no longer
    // negative after the clamp above.
    while (spent > earned) {
        int& highest = *std::ranges::max_element(m_SkillUpgrades);
        const int cut = static_cast<int>(std::min<qint64>(spent - earned, highest));
        // The condition is a plain false because the cut is always a change that has to be
        // reported.
        repair.Require(highest, false, highest - cut);
        spent -= cut;
    }
    // The loop has brought `spent` down to `earned` or less, so the cast fits and the upper bound
    // is not negative.
    repair.Clamp(m_AvailableSkillPoints, 0, earned - static_cast<int>(spent));
    return repair.Changed();
}

bool TutorialSaveData::HasCompletedTutorial(const QString& id) const {
    return cTuts.contains(id);
}

void TutorialSaveData::CompletedTutorial(const QString& id) {
    if (!cTuts.contains(id)) {
        cTuts.append(id);
    }
}

void TutorialSaveData::ResetTutorial(const QString& id) {
    cTuts.removeAll(id);
}

void TutorialSaveData::ResetAllTutorials() {
    cTuts.clear();
}

void PellarinSaveData::SetTutorialSaveData(const QString& id, const QString& data) {
    // Both lists are changed in step, since an id and its progress are tied only by having the
    // same index.
    if (const qsizetype index = tutSaveID.indexOf(id); index >= 0) {
        tutSaveData[index] = data;
    } else {
        tutSaveID.append(id);
        tutSaveData.append(data);
    }
}

QString PellarinSaveData::GetTutorialSaveData(const QString& id) const {
    // For an unknown id `indexOf` gives -1, and `value` turns that into an empty text.
    return tutSaveData.value(tutSaveID.indexOf(id));
}

bool PellarinSaveData::Repair() {
    RecordRepair repair;
    // This comes before the loop so that each id has a progress entry again; the ids decide the
    // length.
    repair.Resize(tutSaveData, tutSaveID.size());
    // Progress that is no object at all is left empty, so that the tutorials read their own copy.
    for (QString& progress : tutSaveData) {
        const std::optional<Json> json = progress.isEmpty() ? std::nullopt : ParseRecordText(progress);
        repair.Require(progress, progress.isEmpty() || (json && json->is_object()), QString());
    }
    return repair.Changed();
}

}  // namespace save_records
