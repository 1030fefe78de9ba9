/*
 * Checks how a region is put into words and in which order regions are read out. Both are told
 * from the colony base at 12,12, with the second number of a cell growing upwards. The spoken text
 * also depends on the language set at the moment of the call.
 */
#include <QScopeGuard>

#include "platform/text/Localization.h"
#include "tests/world/WorldTest.h"
#include "world/view/RegionSpeech.h"

namespace {

using RegionSpeaking = WorldTest;

TEST_F(RegionSpeaking, ARegionSaysWhereItLiesFromTheBaseInPressesOfTheArrows) {
    Start({{.at = {14, 11}, .deposit = Product::Ore}, {.at = {13, 13}, .building = Kind::Storage}});
    // The tick lets the storage find out that it has no product, which its text then reports.
    Tick();
    // The language outlives the test, so it is put back even if a check ends the test early.
    const auto restore = qScopeGuard([] { Localization::SetLanguage("English"); });
    struct Case {
        const char* m_Language;
        Cell m_Cell;
        const char* m_Spoken;
    };
    for (const Case& each : {Case{"English", {12, 12}, "Colony Base, upgrade level 1"},
                             {"English", {13, 12}, "Empty Region, 1 right"},
                             {"English", {14, 11}, "Ore, 2 right, 1 down"},
                             // The missing product is said once, as the trouble that it is.
                             {"English", {13, 13}, "Warehouse 1, Error: No product selected, 1 right, 1 up"},
                             {"English", {11, 14}, "Unexplored Empty Region, 1 left, 2 up"},
                             {"German", {14, 11}, "Erz, 2 rechts, 1 runter"},
                             {"German", {11, 14}, "Unerkundet Freie Region, 1 links, 2 hoch"}}) {
        Localization::SetLanguage(each.m_Language);
        EXPECT_EQ(RegionSpeech::Describe(Region(each.m_Cell)), each.m_Spoken) << each.m_Language;
    }
}

TEST_F(RegionSpeaking, RegionsAreReadRingByRingFromTheTopRoundToTheRight) {
    Start({});
    // Rings are counted in presses of the arrows: 13,11 is one right and one down, hence in the
    // second ring.
    QList<Cell> cells{{12, 10}, {11, 12}, {12, 11}, {12, 12}, {13, 12}, {12, 13}, {12, 14}, {13, 11}};
    std::ranges::sort(cells, {}, [](Cell cell) { return RegionSpeech::ReadingOrder(Region(cell)); });
    // Of the second ring, 13,11 lies lower right and 12,10 at the foot.
    EXPECT_EQ(cells,
              (QList<Cell>{{12, 12}, {12, 13}, {13, 12}, {12, 11}, {11, 12}, {12, 14}, {13, 11}, {12, 10}}));
}

}  // namespace
