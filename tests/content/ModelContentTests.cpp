/*
 * Checks the model library against itself and against the content that refers to it. The names of
 * the models carry the climate and the region, so the tests build or split those names to compare
 * climates and to find what icons and buildings ask for.
 */
#include <QSet>
#include <gmock/gmock.h>

#include "foundation/types/BuildingKinds.h"
#include "platform/render/Models.h"
#include "platform/render/models/ModelLibrary.h"
#include "platform/text/Content.h"
#include "tests/support/SceneTest.h"

namespace {

const QString ICON_FILE = "data/model_icons.json";
// These are the spellings used in model names; the first is the one that the others are compared
// with.
const QStringList CLIMATES = {"Jungle", "Desert", "Ice", "Volcano"};

using ModelContent = SceneTest;

TEST_F(ModelContent, EveryModelFileReadsWithoutFault) {
    EXPECT_THAT(Models::Library().Validate(), testing::IsEmpty());
}

// The sea is the one region that every climate shares, under the first climate's name.
TEST_F(ModelContent, EveryClimateHasAllItsRegions) {
    // Cuts the prefix off, so "BakedTiles/Jungle_Empty_01" gives "Empty_01" and the sets of two
    // climates can be compared.
    const auto regionsOf = [](const QString& climate) {
        const QString prefix = "BakedTiles/" + climate + "_";
        QSet<QString> regions;
        for (const QString& name : Models::Library().Names().filter(prefix)) {
            regions.insert(name.mid(prefix.size()));
        }
        regions.remove("Ocean");
        return regions;
    };
    const QSet<QString> first = regionsOf(CLIMATES.first());
    // Without a region known to exist, sets that are all empty would agree and pass.
    EXPECT_TRUE(first.contains("Empty_01"));
    for (const QString& climate : CLIMATES.mid(1)) {
        const QSet<QString> regions = regionsOf(climate);
        // Subtracting both ways tells a missing region from a surplus one.
        EXPECT_EQ(QStringList((first - regions).values()), QStringList())
            << climate.toStdString() << " lacks";
        EXPECT_EQ(QStringList((regions - first).values()), QStringList()) << climate.toStdString() << " adds";
    }
}

/// An icon or a building that names a model which is not there would show nothing the first time that a page
/// draws it.
TEST_F(ModelContent, EveryModelThatContentNamesExists) {
    QStringList missing;
    const auto expectModel = [&](const QString& name, const QString& namedBy) {
        if (!Models::Exists(name)) {
            missing.append(namedBy + ": " + name);
        }
    };
    const Json icons = Content::ReadJson(ICON_FILE);
    for (const auto& entry : icons.items()) {
        expectModel(QString::fromStdString(entry.value().get<std::string>()),
                    ICON_FILE + ": " + QString::fromStdString(entry.key()));
    }
    for (const auto& [type, kind] : BuildingKinds().Entries()) {
        const QString record = "data/buildings/" + EnumName(type) + ".json";
        // The preview is looked up for Jungle alone, the model for every climate at its first
        // level.
        expectModel("BakedTiles/Meshes/Jungle_" + kind.preview + "-mesh", record + ": preview");
        for (const QString& climate : CLIMATES) {
            expectModel("BakedTiles/" + climate + "_" + kind.model + "_L1", record + ": model");
        }
    }
    EXPECT_EQ(missing.join('\n'), QString());
}

}  // namespace
