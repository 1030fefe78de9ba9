/*
 * Checks how the guide picks land for a building that the next tutorial steps will link to others.
 * GuideBuildAhead::Of reads a run of steps and yields the kind to be built and its link partners,
 * or nothing. FreeLandInReach::Find then takes a kind and the regions of such partners and offers
 * a free region. The two halves are tested apart: the first on steps made up from names, the
 * second on a real map.
 */
#include <gtest/gtest.h>

#include "tests/world/WorldTest.h"
#include "tutorials/timeline/TutorialStep.h"
#include "world/view/FreeLandInReach.h"
#include "world/view/GuideBuildAhead.h"

namespace {

// The order of the names matters, since a link step lists the supplier, the connect button and the
// receiver in turn. An empty list makes a step that points at nothing.
TutorialStep Pointing(const QStringList& targets) {
    TutorialStep step;
    for (const QString& name : targets) {
        step.m_HighlightChain.append({.m_ObjectName = name});
    }
    return step;
}

TEST(GuideBuildAhead, TheFreeRegionMustReachWhatTheNextStepsLinkWithTheNewBuilding) {
    const QList<TutorialStep> factory = {
        Pointing({"Free Region", "Category Industrial Button", "Build Factory Button", "Construct Button"}),
        Pointing({"Building Factory", "Factory Product Button"}),
        Pointing({"Building Helper", "Connect Button", "Building Factory"}),
    };
    const std::optional<GuideBuildAhead> build = GuideBuildAhead::Of(factory);
    ASSERT_TRUE(build);
    EXPECT_EQ(build->kind, EBuildingType::Factory);
    // The product step names the factory but has no connect button, so it adds no partner.
    EXPECT_EQ(build->partners, QStringList{"Building Helper"});

    // Both ends count, up to the step that asks for the next building; a link between others does not.
    const QList<TutorialStep> storage = {
        Pointing({"Free Region", "Build Storage Button"}),
        Pointing({"Building Farm", "Connect Button", "Building Storage"}),
        Pointing({}),
        Pointing({"Building Storage", "Connect Button", "Building Residential"}),
        Pointing({"Building OreExtractor", "Connect Button", "Building Helper"}),
        Pointing({"Free Region", "Build Residential Button"}),
        Pointing({"Building Storage", "Connect Button", "Building CommercialComplex"}),
    };
    // The farm supplies the storage and the house is supplied by it, so the new building may be
    // either end. The step that points at nothing does not end the search, but the next free
    // region does, which leaves the commercial complex out.
    EXPECT_EQ(GuideBuildAhead::Of(storage)->partners, (QStringList{"Building Farm", "Building Residential"}));
    EXPECT_EQ(GuideBuildAhead::Of(std::span(storage).subspan(1)), std::nullopt)
        << "a link step builds nothing";
}

TEST(GuideBuildAhead, OnlyABuildingOnTheFreeRegionIsPlaced) {
    // In turn: a region that is not the free one, a free region without a build button, a button
    // that names no building, and no steps at all.
    const QList<TutorialStep> cases[] = {
        {Pointing({"Ore Region", "Build OreExtractor Button"}),
         Pointing({"Building OreExtractor", "Connect Button", "Building Storage"})},
        {Pointing({"Free Region", "Explore Button"})},
        {Pointing({"Free Region", "Build Nothing Button"})},
        {},
    };
    for (const QList<TutorialStep>& steps : cases) {
        EXPECT_EQ(GuideBuildAhead::Of(steps), std::nullopt);
    }
    // A building without links still gives a result, with an empty list of partners, which differs
    // from no result.
    const QList<TutorialStep> unlinked = {Pointing({"Free Region", "Build Farm Button"}), Pointing({})};
    EXPECT_EQ(GuideBuildAhead::Of(unlinked)->partners, QStringList()) << "nothing to reach";
}

using FreeLand = WorldTest;

TEST_F(FreeLand, LandWithinReachOfEveryEndComesFirstAndOtherwiseTheNearest) {
    // Only the ring round the base is explored, and the far Warehouse to the north. The ring is
    // walked from PANTRY on: ORE, FIRST, NORTH.
    constexpr Cell FAR{12, 6}, SIDE{13, 6}, PANTRY{12, 13}, ORE{13, 13}, FIRST{13, 12}, NORTH{12, 11};
    Start({{FAR, Kind::Storage, 1, 0, Product::Ore},
           {PANTRY, Kind::Storage, 1, 0, Product::Food},
           {ORE, Kind::None, 1, 0, {}, {}, ETerrainType::Normal, Product::Ore}});
    // Looks the regions up by cell, so it can be called only after Start has made the map.
    const auto find = [](Kind kind, QList<Cell> cells) {
        QList<const LandscapeTile*> ends;
        for (const Cell cell : cells) {
            ends.append(&Region(cell));
        }
        return FreeLandInReach::Find(kind, ends);
    };
    // PANTRY is built on and ORE has a deposit, so FIRST is the first plain region on the way
    // round.
    EXPECT_EQ(find(Kind::Factory, {}), &Region(FIRST)) << "without ends, the first plain land round the base";
    EXPECT_EQ(find(Kind::Factory, {PANTRY}), &Region(FIRST));
    // Every free region of the ring is five or more from the far Warehouse: the nearest of them is offered.
    const LandscapeTile* nearest = find(Kind::Factory, {FAR});
    EXPECT_EQ(nearest, &Region(NORTH));
    // Names the end that the offered region cannot reach, which tells a makeshift choice from a
    // fitting one.
    EXPECT_EQ(FreeLandInReach::EndOutOfReach(*nearest, {&Region(FAR)}), &Region(FAR));

    // Sets the state directly, so SIDE counts as explored at once and without a price.
    Region(SIDE).m_LandscapeState = ELandscapeState::Explored;
    EXPECT_EQ(find(Kind::Factory, {FAR}), &Region(SIDE)) << "land explored within reach is taken at once";
    // No region reaches both ends, so the larger distance decides. NORTH is 5 from FAR and 2 from
    // PANTRY; SIDE is next to FAR but 8 from PANTRY.
    EXPECT_EQ(find(Kind::Factory, {FAR, PANTRY}), &Region(NORTH)) << "the nearest to the farther end";
    // The same cell that was passed over for the factory is the one an ore extractor needs.
    EXPECT_EQ(find(Kind::OreExtractor, {PANTRY}), &Region(ORE)) << "land that suits the kind";
}

}  // namespace
