// The names of things, and money and durations as text.

#include "foundation/Database.h"
#include "foundation/GameSettings.h"
#include "foundation/types/BuildingKinds.h"
#include "foundation/types/ProductKinds.h"
#include "platform/scene/Maths.h"
#include "platform/scene/Random.h"
#include "platform/text/Localization.h"
#include "platform/text/Log.h"
#include "platform/text/NumberFormat.h"

namespace {

const Log LOG("Database");

// A marker rather than a name. Generated indices start at 1, so no generated name can be mistaken
// for it.
constexpr NameIndices CAMERA_HELPER = {-1, -1, -1};
// Space objects are numbered from 1 up to and including this.
constexpr int HIGHEST_OBJECT_NUMBER = 98;

/// Rounded before it is split, so that 59.6 s is a minute and not sixty seconds.
struct Duration {
    // A negative time counts as 0. For 3725 s this gives 1 hour, 62 % 60 = 2 minutes and 5
    // seconds.
    explicit Duration(float time) {
        const int total = std::max(RoundToInt(time), 0);
        hours = total / 3600;
        minutes = total / 60 % 60;
        seconds = total % 60;
    }

    int hours;
    int minutes;
    int seconds;
};

QString Spoken(int amount, const char* unitKey) {
    return QString::number(amount) + " " + Localization::Plural(unitKey, amount);
}

// Only x and y choose words; z is left to the caller. The localization table needs a key for each
// number that can be drawn, starting at 1.
QString TwoWordName(NameIndices indices) {
    return Localization::Get("@S_SectorName" + QString::number(indices.x)) + " " +
           Localization::Get("@S_SectorPrefix" + QString::number(indices.y));
}

}  // namespace

// None and MAX are no products and have no text, so they show as dashes.
QString Database::GetProductName(EResourceType product) {
    const bool isProduct = product != EResourceType::None && product != EResourceType::MAX;
    return isProduct ? Localization::Get("@PR_Product_" + EnumName(product)) : "---";
}

QString Database::GetProductName(EResourceType product, qint64 count) {
    const bool isProduct = product != EResourceType::None && product != EResourceType::MAX;
    return isProduct ? Localization::Plural("@PR_Product_" + EnumName(product), count) : "---";
}

QString Database::GetBuildingName(EBuildingType buildingType) {
    const BuildingKind* kind = BuildingKinds().Find(buildingType);
    // The record's textName, not the enum's name, forms the key; only a type without a record
    // falls back on its enum name.
    return Localization::Get("@B_" + (kind ? QString(kind->textName) : EnumName(buildingType)) + "_Name");
}

QString Database::GetBuildingCategoryName(EBuildingCategory category) {
    if (category == EBuildingCategory::None) {
        return "None";
    }
    // None was answered above, so this catches values outside the enum's range, for which no key
    // could be built.
    if (category < EBuildingCategory::None || category >= EBuildingCategory::MAX) {
        LOG.Warning("No translation available for building category " + EnumName(category));
        return "Unknown Building Category";
    }
    return Localization::Get("@B_Category_" + EnumName(category));
}

QString Database::GetBuildingDescription(EBuildingType buildingType) {
    if (buildingType == EBuildingType::None) {
        return "None";
    }
    const BuildingKind* kind = BuildingKinds().Find(buildingType);
    const QString name = kind ? QString(kind->helpName) : EnumName(buildingType);
    const QString key = "@H_" + name + "_GeneralInfo";
    // Checked before the lookup, so that a missing text gives a readable placeholder and the log
    // names the key to add.
    if (!Localization::Has(key)) {
        LOG.Warning("Please add a building description into localization table for key: " + key);
        return "Building Description Not Found";
    }
    return Localization::Get(key);
}

QString Database::GetBottomMenuProductDescription(EResourceType product) {
    using enum ::EResourceType;
    if (product == None) {
        return Localization::Get("@PR_NoProductSelected");
    }
    const ProductKind* kind = ProductKinds().Find(product);
    if (!kind || !kind->descriptionKey) {
        return "Description Missing";
    }
    // Crystals take a separate key here, so the name in this sentence can differ from the one in
    // GetProductName.
    const QString name =
        product == Crystals ? Localization::Get("@PR_Product_Crystal") : GetProductName(product);
    // Every "PP" in the translated text is replaced by the highlighted name, so translations must
    // keep that marker and not use those two capitals for anything else.
    return Localization::Get(kind->descriptionKey).replace("PP", GameSettings::HIGHLIGHTCOLOR + name + "[-]");
}

QString Database::GetBuildingErrorDescription(BuildingErrorStatus buildingErrorStatus) {
    if (buildingErrorStatus == BuildingErrorStatus::NoError) {
        return {};
    }
    const QString name = EnumName(buildingErrorStatus);
    // This status has no text of its own: it is logged as an error and shown by its enum name.
    if (buildingErrorStatus == BuildingErrorStatus::OtherProblem) {
        LOG.Error("Found no translation or description of building error " + name);
        return name;
    }
    return Localization::Get("@A_BuildingError" + name);
}

// Indices that are all 0 count as not yet chosen and get a random name. That name is not stored,
// so a second call may answer differently; to keep a name, generate the indices first and save
// them.
QString Database::GetSectorNameFromIndices(NameIndices indices) {
    return TwoWordName(indices == NameIndices() ? GenerateSectorNameIndices() : indices);
}

QString Database::GetSpaceObjectNameFromIndices(NameIndices nameIndices) {
    return nameIndices == CAMERA_HELPER ? "CameraPositionHelper"
                                        : TwoWordName(nameIndices) + " " + QString::number(nameIndices.z);
}

// The argument has no influence on the draw. The 1 added to each count lets the last word be
// drawn, and z is fixed at 1 because a sector's name shows no number.
NameIndices Database::GenerateSectorNameIndices(int /*sectorIndex*/) {
    return {Random::Range(1, sectorNameCount + 1), Random::Range(1, sectorPostfixCount + 1), 1};
}

// Given a sector's indices, the object keeps its two words and only the number is drawn anew.
// Nothing here prevents two objects from getting the same number.
NameIndices Database::GenerateSpaceObjectNameIndices(std::optional<NameIndices> sectorNameIndices) {
    NameIndices indices = sectorNameIndices ? *sectorNameIndices : GenerateSectorNameIndices();
    indices.z = Random::Range(1, HIGHEST_OBJECT_NUMBER + 1);
    return indices;
}

QString Database::GetFormattedMoneyString(quint64 iCash) {
    return NumberFormat::Format(iCash, "N0");
}

QString Database::GetFormattedTimeString(float iTime) {
    return NumberFormat::Format(iTime, "0.0") + "s";
}

// Minutes are padded to two digits only behind an hour: 65 s reads 1:05, while 3665 s reads
// 1:01:05.
QString Database::GetFormattedTimeStringMinSec(float iTime) {
    const Duration time(iTime);
    return time.hours > 0 ? QString::asprintf("%d:%02d:%02d", time.hours, time.minutes, time.seconds)
                          : QString::asprintf("%d:%02d", time.minutes, time.seconds);
}

QString Database::FormatTimeString_Accessibility(float iTime, bool allowZeroSeconds) {
    const Duration time(iTime);
    QStringList parts;
    if (time.hours > 0) {
        parts.append(Spoken(time.hours, "@A_Hours"));
    }
    // Once hours are spoken, minutes are too, even if there are none: 3605 s names 1 hour, 0
    // minutes and 5 seconds.
    if (time.hours > 0 || time.minutes > 0) {
        parts.append(Spoken(time.minutes, "@G_MinutesLong"));
    }
    // A count-down that has nearly run out says "1 second", not "0 seconds"; a whole minute stays whole.
    const bool lastSecond = time.seconds == 0 && time.hours == 0 && time.minutes == 0;
    parts.append(Spoken(lastSecond && !allowZeroSeconds ? 1 : time.seconds, "@G_SecondsLong"));
    return parts.join(' ');
}
