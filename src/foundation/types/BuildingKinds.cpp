/*
 * Loads the building records from their folder once, on first use, and answers queries from the
 * result. Loading first settles which kind each file stands for, registering the names that
 * content adds, and then reads the fields. Records() keeps the entries and the faults,
 * BuildingKinds() makes the lookup table from the entries, and the lists by class and the count
 * are cached from that table. A fault never stops the loading; BuildingKindFaults returns the
 * collected ones together with those of the rules between fields and between records.
 */
#include "foundation/types/BuildingKinds.h"

#include <QMetaEnum>
#include <QSet>

#include "foundation/save/GlobalRecords.h"
#include "platform/text/Content.h"
#include "platform/text/EnumNames.h"
#include "platform/text/Log.h"

namespace {

const QString FOLDER = "data/buildings";

// For Farm this is "data/buildings/Farm.json". Load compares it with the path that a record came
// from, so an added kind must have its name registered before.
QString FileOf(EBuildingType kind) {
    return FOLDER + "/" + EnumName(kind) + ".json";
}

struct Loaded {
    std::vector<KindTable<EBuildingType, BuildingKind>::Entry> entries;
    QStringList faults;
};

/// The kind that a record's "kind" names: a member of the enumeration, or one that the record adds with its
/// number, which is then known by name everywhere. Null after a fault.
std::optional<EBuildingType> KindOf(Json& json, const QString& path, QStringList& faults) {
    // Asking a JSON value that is not an object for a field would throw, so such a file reads as
    // one whose fields are all missing.
    const auto member = [&json](const char* field) {
        return json.is_object() ? json.value(field, Json()) : Json();
    };
    const QString name =
        member("kind").is_string() ? QString::fromStdString(member("kind").get<std::string>()) : "";
    // A number that is missing or no integer becomes 0, which stands for "not given" below.
    const int number = member("number").is_number_integer() ? member("number").get<int>() : 0;
    // A name that content has already added does not count as known here; it goes on to the check
    // for a free number, where a second record with the same number is refused.
    if (const auto known = EnumFromName<EBuildingType>(name);
        known && !ContentMembers<EBuildingType>::All().contains(int(*known))) {
        // A member may leave its number out or repeat it: Farm is 6, so 6 passes and 7 is a fault.
        if (number != 0 && number != int(*known)) {
            faults.append(path + ": number: " + name + " has the number " + QString::number(int(*known)));
            return std::nullopt;
        }
        return known;
    }
    // MAX is 18 and is itself refused, so the first number open to an added kind is 19, provided
    // that no other kind has it.
    if (name.isEmpty() || number <= int(EBuildingType::MAX) || EnumFromNumber<EBuildingType>(number)) {
        faults.append(
            path + ": kind: \"" + name +
            "\" is no member of EBuildingType; a kind that content adds needs a number of its own above " +
            QString::number(int(EBuildingType::MAX)));
        return std::nullopt;
    }
    // The strict reader is thus not asked to parse the added name; Load sets the field from the
    // value returned here.
    json.erase("kind");
    ContentMembers<EBuildingType>::Add(number, name);
    return static_cast<EBuildingType>(number);
}

/// Each record is read strictly, so that a misspelt field or member is named with its file.
Loaded Load() {
    Loaded loaded;
    // The kinds first, so that a record may name a kind that another one adds.
    std::vector<std::tuple<QString, Json, EBuildingType>> records;
    for (const QString& path : Content::List(FOLDER, "*.json")) {
        Json json = Content::ReadJson(path);
        // KindOf may erase a field from the JSON, so it has to run before the JSON is moved into
        // the list.
        if (const std::optional<EBuildingType> type = KindOf(json, path, loaded.faults)) {
            records.emplace_back(path, std::move(json), *type);
        }
    }
    for (const auto& [path, json, type] : records) {
        JsonReader reader(JsonReader::Mode::Strict);
        BuildingKind kind;
        reader.Read(json, kind);
        // Set after reading, because the record of an added kind no longer holds its "kind".
        kind.kind = type;
        // Faults in fields do not drop the record: it still becomes an entry, with whatever the
        // reader could fill in.
        for (const QString& fault : reader.Faults()) {
            loaded.faults.append(path + ": " + fault);
        }
        // This also keeps each kind to one record: if two files claim Farm, only the one named
        // Farm.json gets past here.
        if (FileOf(kind.kind) != path) {
            loaded.faults.append(path + ": kind: is " + EnumName(kind.kind) +
                                 ", which is not the file's name");
            continue;
        }
        loaded.entries.push_back({kind.kind, kind});
    }
    // The lists that KindsRunBy returns take their order by number from this sort.
    std::ranges::sort(loaded.entries, {}, [](const auto& entry) { return entry.kind; });
    for (const QString& fault : loaded.faults) {
        Log("Database").Error(fault);
    }
    return loaded;
}

// Loaded on the first call and kept until the program ends, so later changes to the files go
// unnoticed. That first call also registers the names of added kinds.
const Loaded& Records() {
    static const Loaded LOADED = Load();
    return LOADED;
}

// Walks the fields of a default record and accepts a name only if its field is an int; a field of
// another type with that name is no flag.
bool IsUnlockFlag(const QString& name) {
    save_records::UnlockData record;
    bool found = false;
    record.VisitJsonFields([&](const std::string& field, auto& value) {
        found |= std::is_same_v<std::decay_t<decltype(value)>, int> && field == name.toStdString();
    });
    return found;
}

/// The rules between a record's fields and between records.
QStringList CheckRecord(const BuildingKind& kind, const QSet<EBuildingType>& known) {
    QStringList faults;
    const QString file = FileOf(kind.kind);
    // Collects instead of returning at the first broken rule, so one pass reports everything that
    // is wrong with a record.
    const auto require = [&](bool holds, const char* field, const QString& rule) {
        if (!holds) {
            faults.append(QString("%1: %2: %3").arg(file, field, rule));
        }
    };
    // Read each condition as "if, then": this one fails only when research unlocks the building
    // and the flag is empty.
    require(!kind.unlockFlag.isEmpty() || !kind.unlockedByResearch, "unlockedByResearch",
            "a building that research unlocks needs an unlockFlag");
    require(kind.unlockFlag.isEmpty() || IsUnlockFlag(kind.unlockFlag), "unlockFlag",
            "'" + kind.unlockFlag + "' is no flag of the unlock record");
    require(kind.workers >= 0, "workers", "cannot be below 0");
    require(kind.outgoingLinks >= 0 && kind.incomingLinks >= 0, "outgoingLinks",
            "links cannot be fewer than none");
    require(kind.supplies.isEmpty() || kind.outgoingLinks > 0, "supplies",
            "a building that supplies others needs outgoingLinks");
    require(!kind.products.contains(EResourceType::None), "products", "None is no product");
    for (const EBuildingType receiver : kind.supplies) {
        require(known.contains(receiver), "supplies", EnumName(receiver) + " has no record");
    }
    // A buildOrder of 0 means that the building is not on the page, so it may go without a
    // category.
    require(kind.buildOrder == 0 || kind.category != EBuildingCategory::None, "buildOrder",
            "a building on the build page needs a category");
    require(kind.behaviour != EBehaviour::None, "behaviour", "names the class that runs the building");
    // These texts are required of every record; extras is left out because a building may have no
    // moving parts.
    for (const auto& [field, value] : {std::pair{"icon", kind.icon}, std::pair{"textName", kind.textName},
                                       std::pair{"helpName", kind.helpName}, std::pair{"model", kind.model},
                                       std::pair{"preview", kind.preview}}) {
        require(!value.isEmpty(), field, "is missing");
    }
    return faults;
}

}  // namespace

const KindTable<EBuildingType, BuildingKind>& BuildingKinds() {
    static const KindTable<EBuildingType, BuildingKind> KINDS = {{EBuildingType::None, EBuildingType::MAX},
                                                                 Records().entries};
    return KINDS;
}

const QList<EBuildingType>& KindsRunBy(EBehaviour behaviour) {
    // By the number of the class: the tick asks for some of them.
    static const auto BY_CLASS = [] {
        // One slot for each member, indexed by its number. This holds only while EBehaviour counts
        // up from 0 without gaps; a member with a larger number of its own would index past the
        // end.
        std::vector<QList<EBuildingType>> kinds(QMetaEnum::fromType<EBehaviour>().keyCount());
        for (const auto& entry : BuildingKinds().Entries()) {
            kinds[static_cast<size_t>(entry.row.behaviour)].append(entry.kind);
        }
        return kinds;
    }();
    static const QList<EBuildingType> NONE;
    const auto index = static_cast<size_t>(behaviour);
    // A negative value turns into a huge index through the cast, so this one comparison catches it
    // too.
    return index < BY_CLASS.size() ? BY_CLASS[index] : NONE;
}

bool IsRunBy(EBuildingType type, EBehaviour behaviour) {
    const BuildingKind* kind = BuildingKinds().Find(type);
    return kind && kind->behaviour == behaviour;
}

// A new class that works in runs has to be added here, or its kinds will not count as processing.
bool IsProcessing(EBuildingType type) {
    return IsRunBy(type, EBehaviour::Factory) || IsRunBy(type, EBehaviour::RoboticsCenter);
}

int BuildingKindCount() {
    static const int COUNT = [] {
        // Starts at 18, enough for the numbers 0 to 17 of the enumeration. An added kind with the
        // number 25 raises it to 26, and the slots between stay unused, so a very large number
        // makes every list by kind long.
        int count = BUILDING_TYPE_COUNT;
        for (const auto& entry : BuildingKinds().Entries()) {
            count = std::max(count, static_cast<int>(entry.kind) + 1);
        }
        return count;
    }();
    return COUNT;
}

QStringList BuildingKindFaults() {
    QStringList faults = Records().faults;
    // Must be complete before the first CheckRecord, since a building may supply one that comes
    // later in the table.
    QSet<EBuildingType> known;
    for (const auto& entry : BuildingKinds().Entries()) {
        known.insert(entry.kind);
    }
    for (const auto& entry : BuildingKinds().Entries()) {
        faults += CheckRecord(entry.row, known);
    }
    QSet<QString> places;
    for (const auto& [kind, row] : BuildingKinds().Entries()) {
        // The key joins category and order, such as "Industrial 3", so equal orders in different
        // categories do not clash. Of two buildings in one place, the later in the table gets the
        // fault.
        const QString place = EnumName(row.category) + " " + QString::number(row.buildOrder);
        if (row.buildOrder != 0 && places.contains(place)) {
            faults.append(FileOf(kind) + ": buildOrder: another building of its category has the same place");
        }
        places.insert(place);
    }
    return faults + BuildingKinds().Faults();
}
