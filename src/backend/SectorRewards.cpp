/*
 * Works out the largest rewards that a planet's mission or a completed sector can pay. Read loads
 * the hand-made sectors and the templates once, and the queries then answer from what it kept. A
 * sector's index is its line's place in the file, counted from 0; several campaign files may
 * describe the same index, and the larger amount of each item is kept. Indexes from
 * HandMadeCount() on have no record, so their amounts follow from the generator's formulas, and
 * their planets are recognised by the templates' ids. Planet amounts are doubled when asked for,
 * sector completions are not.
 */
#include "backend/SectorRewards.h"

#include <QDir>
#include <QFile>

#include "backend/BackendJson.h"
#include "backend/BackendRefusal.h"

namespace {

/// The kinds of reward that sector files store by number and that the service pays; the others unlock a
/// building, which the game does by itself.
const QMap<int, QString>& PaidKinds() {
    // AddReward looks kinds up here and hands the name to itemOf for the item's id. A kind that is
    // missing here pays nothing, yet still counts as a named reward.
    static const QMap<int, QString> KINDS = {
        {1, "VirtualCurrency"},  {9, "UpgradeKitSmall"}, {10, "UpgradeKitMedium"},
        {11, "UpgradeKitLarge"}, {12, "TimeOrb"},        {13, "ResearchBoost_Medium"},
        {14, "CashContainer"},   {15, "XPBoost"},
    };
    return KINDS;
}

// Stands for a missing kind as well as for one saved as -1.
constexpr int NO_REWARD = -1;
// Values of "sObjType". An object without that field reads as 0, neither of the two: Read skips it
// in a hand-made sector but takes its id in a template.
constexpr int PLANET = 2;
constexpr int WORMHOLE = 1;
/// A planet's entry that only marks where the camera looks.
constexpr const char* CAMERA_HELPER = "CameraPositionHelper";
/// The advert after a mission's award doubles its rewards.
constexpr int ADVERT_FACTOR = 2;

// What the generator gives: a planet one of these, or cells up to one more than a tenth of the sector's
// index; a planet whose mission has no reward is given one of the default rewards, which are among them.
const QStringList GENERATED_PLANET_ITEMS = {
    "ResearchBoost_Medium", "CashContainer", "UpgradeKitLarge", "TimeOrb",
    "UpgradeKitMedium",     "XPBoost",       "UpgradeKitSmall"};
const QStringList DEFAULT_MISSION_ITEMS = {"CashContainer", "XPBoost", "TimeOrb", "UpgradeKitSmall"};
// A sector's completion: half its index in cells, at least 10, and two of one of these.
const QStringList GENERATED_SECTOR_ITEMS = {"UpgradeKitMedium", "TimeOrb", "XPBoost", "CashContainer"};
constexpr int GENERATED_SECTOR_ITEM_AMOUNT = 2;
constexpr int LEAST_SECTOR_CELLS = 10;

QString Where(const QString& file, int line) {
    return QString("%1, line %2").arg(QFileInfo(file).fileName()).arg(line + 1);
}

/// The file's lines; a final line break adds none, and an empty line still counts as a sector.
QStringList LinesOf(const QString& file) {
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) {
        throw BackendRefusal(EBackendError::Malformed, file + ": " + source.errorString());
    }
    QString text = QString::fromUtf8(source.readAll());
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    // The pairs are replaced first. Were single carriage returns replaced before them, "a\r\nb"
    // would become three lines instead of two, and each later sector would move to a wrong index.
    text.replace("\r\n", "\n").replace('\r', '\n');
    QStringList lines = text.split('\n');
    // One empty piece at most is dropped: "a\n\n" leaves "a" and an empty line, which is sector 1.
    // An empty file gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

BackendJson ParseLine(const QString& line, const QString& where) {
    // A blank line becomes an empty record instead of being skipped, which keeps the indexes of
    // the lines after it. Such a sector has no planets and gets the generated completion.
    if (line.trimmed().isEmpty()) {
        return BackendJson::object();
    }
    // Parsing without exceptions yields a discarded value for bad JSON, which is no object either,
    // so the check below catches both cases.
    BackendJson record = BackendJson::parse(line.toStdString(), nullptr, false);
    if (!record.is_object()) {
        throw BackendRefusal(EBackendError::Malformed, where + ": not a sector record");
    }
    return record;
}

/// The objects of a record, each with its id, kind and label.
std::vector<BackendJson> ObjectsOf(const BackendJson& record, const QString& where) {
    // The objects are copied out, so a caller may pass a temporary record and loop over the result
    // after the record is gone.
    std::vector<BackendJson> objects;
    for (const BackendJson& object : record.value("m_SpaceObjectListMaster", BackendJson::array())) {
        if (!object.is_object()) {
            throw BackendRefusal(EBackendError::Malformed, where + ": a space object that is no record");
        }
        if (object.value("objName", std::string()) != CAMERA_HELPER) {
            objects.push_back(object);
        }
    }
    return objects;
}

QString IdOf(const BackendJson& object, const QString& where) {
    const QString id = QString::fromStdString(object.value("uniqueID", std::string()));
    if (id.isEmpty()) {
        throw BackendRefusal(EBackendError::Malformed,
                             where + ": a planet without an id, whose mission nobody could be paid for");
    }
    return id;
}

void Raise(SectorRewards::Amounts& most, const QString& id, int amount) {
    // An absent item counts as 0. Amounts of one item are not added up: 3 and then 5 keep 5, in
    // either order.
    most[id] = std::max(most.value(id), amount);
}

/// Adds a reward record ({kind, amount} under the two keys given) to `most`; answers whether it names any
/// reward at all.
bool AddReward(const BackendJson& reward, const char* kindKey, const char* amountKey,
               const SectorRewards::ItemOf& itemOf, SectorRewards::Amounts& most) {
    if (!reward.is_object()) {
        return false;
    }
    const int kind = reward.value(kindKey, NO_REWARD);
    const int amount = reward.value(amountKey, 0);
    if (kind == NO_REWARD) {
        return false;
    }
    // The answer is true even when nothing is added here. A reward that unlocks a building, or one
    // with amount 0, is named but pays nothing, and OwnCompletion needs to know the difference.
    if (PaidKinds().contains(kind) && amount > 0) {
        Raise(most, itemOf(PaidKinds().value(kind)), amount);
    }
    return true;
}

/// What a planet's mission pays: its two rewards, or one of a default mission's, which a planet is given when
/// it has no mission or its saved one was lost.
SectorRewards::Amounts OfMission(const BackendJson& planet, const SectorRewards::ItemOf& itemOf) {
    SectorRewards::Amounts most;
    const BackendJson rewards = planet.value("missionRewards", BackendJson::object());
    for (const char* key : {"m_Reward1", "m_Reward2"}) {
        AddReward(rewards.value(key, BackendJson()), "m_RewardType", "m_RewardValue", itemOf, most);
    }
    // The defaults are raised to at least 1 whether or not the planet has rewards of its own,
    // since a saved mission may be lost. A planet with 3 XPBoost as its one reward gets 3 of that
    // item and 1 of each of the other three.
    for (const QString& item : DEFAULT_MISSION_ITEMS) {
        Raise(most, itemOf(item), 1);
    }
    return most;
}

/// A sector's own completion rewards, when its requirements are whole; the loader draws new ones otherwise.
std::optional<SectorRewards::Amounts> OwnCompletion(const BackendJson& record,
                                                    const SectorRewards::ItemOf& itemOf) {
    const BackendJson requirements = record.value("m_Requirements", BackendJson::object());
    if (!requirements.is_object() || requirements.value("m_TaskType", 0) == 0 ||
        requirements.value("m_TaskValue", 0) <= 0) {
        return std::nullopt;
    }
    SectorRewards::Amounts most;
    bool named = false;
    for (const BackendJson& reward : requirements.value("m_SectorRewards", BackendJson::array())) {
        // AddReward stands left of the || so that it runs for each reward; the other way round,
        // the first named one would keep the rest from being added.
        named = AddReward(reward, "m_Reward", "m_Amount", itemOf, most) || named;
    }
    // Rewards that are named but unpaid give an empty set, not nullopt, so the caller does not put
    // generated rewards in their place.
    return named ? std::optional(most) : std::nullopt;
}

SectorRewards::Amounts Doubled(SectorRewards::Amounts amounts) {
    for (int& amount : amounts) {
        amount *= ADVERT_FACTOR;
    }
    return amounts;
}

QStringList ItemsOf(const QStringList& rewards, const SectorRewards::ItemOf& itemOf) {
    QStringList ids;
    for (const QString& reward : rewards) {
        ids.append(itemOf(reward));
    }
    return ids;
}

}  // namespace

SectorRewards SectorRewards::Read(const QString& folder, const ItemOf& itemOf) {
    SectorRewards rewards;
    // These three are set before any file is read, because GeneratedSector uses them in the loop
    // below.
    rewards.m_Currency = itemOf("VirtualCurrency");
    rewards.m_GeneratedPlanetItems = ItemsOf(GENERATED_PLANET_ITEMS, itemOf);
    rewards.m_GeneratedSectorItems = ItemsOf(GENERATED_SECTOR_ITEMS, itemOf);

    const QDir directory(folder);
    const QStringList campaigns = directory.entryList({"SavedSectors*.jsonl"}, QDir::Files, QDir::Name);
    if (campaigns.isEmpty()) {
        throw BackendRefusal(EBackendError::Malformed,
                             folder + ": no hand-made sectors (SavedSectors*.jsonl)");
    }
    // Completions are gathered apart from the sectors, with the same length and indexes.
    std::vector<std::optional<Amounts>> completions;
    for (const QString& name : campaigns) {
        const QString file = directory.filePath(name);
        const QStringList lines = LinesOf(file);
        for (int index = 0; index < lines.size(); ++index) {
            const QString where = Where(file, index);
            const BackendJson record = ParseLine(lines[index], where);
            // Campaigns may differ in length. Both vectors grow together, and before the reference
            // to the sector is taken, as growing would invalidate it.
            if (std::cmp_greater_equal(index, rewards.m_HandMade.size())) {
                rewards.m_HandMade.resize(index + 1);
                completions.resize(index + 1);
            }
            Sector& sector = rewards.m_HandMade[index];
            for (const BackendJson& object : ObjectsOf(record, where)) {
                if (object.value("sObjType", 0) != PLANET) {
                    continue;
                }
                // A planet with the same id in another campaign's sector of this index shares the
                // entry, and each item keeps the larger amount.
                Amounts& most = sector.planets[IdOf(object, where)];
                for (const auto& [id, amount] : OfMission(object, itemOf).asKeyValueRange()) {
                    Raise(most, id, amount);
                }
            }
            const std::optional<Amounts> own = OwnCompletion(record, itemOf);
            Amounts& kept = completions[index] ? *completions[index] : completions[index].emplace();
            // Each campaign adds its own completion or, without one, the generated one. If one
            // file gives sector 0 its own 20 cells and another has no requirements there, the
            // result is 20 cells and the second file's 2 of each generated item.
            for (const auto& [id, amount] : (own ? *own : rewards.GeneratedSector(index)).asKeyValueRange()) {
                Raise(kept, id, amount);
            }
        }
    }
    for (std::size_t index = 0; index < rewards.m_HandMade.size(); ++index) {
        rewards.m_HandMade[index].completion = completions[index].value_or(Amounts());
    }

    const QString templates = directory.filePath("TemplateSectors.jsonl");
    const QStringList lines = LinesOf(templates);
    for (int index = 0; index < lines.size(); ++index) {
        const QString where = Where(templates, index);
        // A blank line still adds a set, an empty one, so a template's number stays its line's
        // index.
        QSet<QString>& ids = rewards.m_Templates.emplace_back();
        for (const BackendJson& object : ObjectsOf(ParseLine(lines[index], where), where)) {
            // Everything but wormholes is taken, not just planets, so each such object needs an id
            // or the whole load is refused.
            if (object.value("sObjType", 0) != WORMHOLE) {
                ids.insert(IdOf(object, where));
            }
        }
    }
    return rewards;
}

std::optional<SectorRewards::Amounts> SectorRewards::OfPlanet(int sectorIndex,
                                                              const QString& planetId) const {
    if (sectorIndex < 0) {
        return std::nullopt;
    }
    if (sectorIndex < HandMadeCount()) {
        const auto& planets = m_HandMade[sectorIndex].planets;
        const auto planet = planets.constFind(planetId);
        // An id that the sector does not have gives nullopt, which differs from a planet that pays
        // nothing.
        return planet != planets.cend() ? std::optional(Doubled(*planet)) : std::nullopt;
    }
    // Past the hand-made sectors, an id found in any template will do. For sector 57 the planet
    // then pays up to 12 cells (57 / 10 + 1 = 6, doubled) and 2 of each generated item.
    return TemplateOf(sectorIndex, planetId) >= 0 ? std::optional(Doubled(GeneratedPlanet(sectorIndex)))
                                                  : std::nullopt;
}

SectorRewards::Amounts SectorRewards::MostOfAnyPlanet(int sectorIndex) const {
    if (sectorIndex < 0) {
        return {};
    }
    if (sectorIndex >= HandMadeCount()) {
        return Doubled(GeneratedPlanet(sectorIndex));
    }
    // The maximum is taken for each item by itself, so the result may combine amounts of different
    // planets and need not match any single one.
    Amounts most;
    for (const Amounts& planet : m_HandMade[sectorIndex].planets) {
        for (const auto& [id, amount] : planet.asKeyValueRange()) {
            Raise(most, id, amount);
        }
    }
    return Doubled(most);
}

int SectorRewards::TemplateOf(int sectorIndex, const QString& planetId) const {
    // This also turns away negative indexes, so -1 means either no template or a sector that is
    // not generated.
    if (sectorIndex < HandMadeCount()) {
        return -1;
    }
    const auto found =
        std::ranges::find_if(m_Templates, [&](const QSet<QString>& ids) { return ids.contains(planetId); });
    return found != m_Templates.end() ? static_cast<int>(found - m_Templates.begin()) : -1;
}

SectorRewards::Amounts SectorRewards::OfSector(int sectorIndex) const {
    if (sectorIndex < 0) {
        return {};
    }
    // A completion is returned as it is, without the advert's factor.
    return sectorIndex < HandMadeCount() ? m_HandMade[sectorIndex].completion : GeneratedSector(sectorIndex);
}

SectorRewards::Amounts SectorRewards::GeneratedPlanet(int sectorIndex) const {
    Amounts most;
    for (const QString& item : m_GeneratedPlanetItems) {
        most.insert(item, 1);
    }
    // Whole division: sectors 0 to 9 give 1 cell, sector 10 gives 2.
    most.insert(m_Currency, sectorIndex / 10 + 1);
    return most;
}

SectorRewards::Amounts SectorRewards::GeneratedSector(int sectorIndex) const {
    Amounts most;
    for (const QString& item : m_GeneratedSectorItems) {
        most.insert(item, GENERATED_SECTOR_ITEM_AMOUNT);
    }
    // The minimum holds up to sector 21, whose half rounds down to 10; sector 22 gives 11 and
    // sector 50 gives 25.
    most.insert(m_Currency, std::max(sectorIndex / 2, LEAST_SECTOR_CELLS));
    return most;
}
