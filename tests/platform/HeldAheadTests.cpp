#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "platform/audio/HeldAhead.h"

namespace {

constexpr double CALM = HeldAhead::CALM_SECONDS;

/// At a moment, the device ran dry while it held `dryAt` (none: it only went on playing), and then holds
/// this length.
struct Moment {
    double at;
    std::optional<size_t> dryAt;
    size_t holds;
};

void Expect(const std::vector<Moment>& moments) {
    HeldAhead held;
    for (const Moment& moment : moments) {
        SCOPED_TRACE(testing::Message() << "at " << moment.at << " s");
        if (moment.dryAt) {
            held.RanDry(*moment.dryAt, moment.at);
        } else {
            held.Shortens(moment.at);
        }
        EXPECT_EQ(held.Step(), moment.holds);
    }
}

}  // namespace

// A moment of load lengthens what the device holds; calm brings it back, one length at a time.
TEST(HeldAheadTest, AMomentOfLoadIsForgottenOnceTheDeviceHasHeldForAWhile) {
    Expect({{1, 0, 1},
            {1.1, 1, 2},
            {1.2, 2, 2},  // at the longest, it stays there
            {1.2 + CALM - 0.1, {}, 2},
            {1.2 + CALM, {}, 1},
            {1.2 + 2 * CALM - 0.1, {}, 1},
            {1.2 + 2 * CALM, {}, 0},
            {1.2 + 3 * CALM, {}, 0}});
}

// Word of a dry run of a length that has already been replaced changes nothing.
TEST(HeldAheadTest, AReplacedLengthThatRanDryIsNotLengthenedAgain) {
    Expect({{1, 0, 1}, {1.01, 0, 1}, {1 + CALM, {}, 0}, {1 + CALM + 0.01, 1, 0}});
}

// A machine that cannot keep up with the shorter length runs dry ever more seldom, and at least once in the
// longest calm.
TEST(HeldAheadTest, AShorterLengthThatSoonRunsDryIsTriedLaterEachTime) {
    std::vector<Moment> moments{{0, 0, 1}};
    double at = 0;
    double calm = CALM;
    for (int attempt = 0; attempt < 7; ++attempt) {
        moments.push_back({at + calm - 0.01, {}, 1});
        at += calm;
        moments.push_back({at, {}, 0});
        at += 1;
        moments.push_back({at, 0, 1});
        calm = std::min(calm * 2, HeldAhead::CALMEST_SECONDS);
    }
    // A shorter length that then holds is kept.
    moments.push_back({at + calm, {}, 0});
    moments.push_back({at + calm + 100, {}, 0});
    Expect(moments);
    EXPECT_EQ(calm, HeldAhead::CALMEST_SECONDS);
}
