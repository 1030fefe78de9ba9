#include "foundation/types/BuildingKinds.h"

#include <QSet>

#include "foundation/save/GlobalRecords.h"
#include "platform/text/Content.h"
#include "platform/text/EnumNames.h"
#include "platform/text/Log.h"

namespace {

const QString FOLDER = "data/buildings";

QString FileOf(EBuildingType kind) {
    return FOLDER + "/" + EnumName(kind) + ".json";
}

struct Loaded {
    std::vector<KindTable<EBuildingType, BuildingKind>::Entry> entries;
    QStringList faults;
};

/// Each record is read strictly, so that a misspelt field or member is named with its file.
Loaded Load() {
    Loaded loaded;
    for (const QString& file : Content::List(FOLDER, "*.json")) {
        const QString& path = file;
        JsonReader reader(JsonReader::Mode::Strict);
        BuildingKind kind;
        reader.Read(Content::ReadJson(path), kind);
        for (const QString& fault : reader.Faults()) {
            loaded.faults.append(path + ": " + fault);
        }
        if (FileOf(kind.kind) != path) {
            loaded.faults.append(path + ": kind: is " + EnumName(kind.kind) +
                                 ", which is not the file's name");
            continue;
        }
        loaded.entries.push_back({kind.kind, kind});
    }
    std::ranges::sort(loaded.entries, {}, [](const auto& entry) { return entry.kind; });
    for (const QString& fault : loaded.faults) {
        Log("Database").Error(fault);
    }
    return loaded;
}

const Loaded& Records() {
    static const Loaded LOADED = Load();
    return LOADED;
}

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
    const auto require = [&](bool holds, const char* field, const QString& rule) {
        if (!holds) {
            faults.append(QString("%1: %2: %3").arg(file, field, rule));
        }
    };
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
    require(kind.buildOrder == 0 || kind.category != EBuildingCategory::None, "buildOrder",
            "a building on the build page needs a category");
    require(!kind.behaviour.isEmpty(), "behaviour", "names the class that runs the building");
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

QStringList BuildingKindFaults() {
    QStringList faults = Records().faults;
    QSet<EBuildingType> known;
    for (const auto& entry : BuildingKinds().Entries()) {
        known.insert(entry.kind);
    }
    for (const auto& entry : BuildingKinds().Entries()) {
        faults += CheckRecord(entry.row, known);
    }
    QSet<QString> places;
    for (const auto& [kind, row] : BuildingKinds().Entries()) {
        const QString place = EnumName(row.category) + " " + QString::number(row.buildOrder);
        if (row.buildOrder != 0 && places.contains(place)) {
            faults.append(FileOf(kind) + ": buildOrder: another building of its category has the same place");
        }
        places.insert(place);
    }
    return faults + BuildingKinds().Faults();
}
