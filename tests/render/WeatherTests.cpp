/*
 * Steps the rain's particle system through whole seconds and checks its rate, which stays 0 for
 * two to three minutes, swells and returns to 0.
 */
#include "platform/render/ParticleSystem.h"
#include "tests/support/SceneTest.h"

namespace {

using Rain = SceneTest;

TEST_F(Rain, BeginsAfterADrySpellSwellsSlowlyAndDiesAway) {
    const auto* drops = Scene::Instantiate<ParticleSystem>("Particles/Weather/Weather_Rain");
    int dry = 0;
    // The limit of 300 ends the wait if no rain comes.
    for (; drops->rate == 0 && dry < 300; ++dry) {
        RunSeconds(1);
    }
    EXPECT_GE(dry, 120);
    EXPECT_LE(dry, 181);
    RunSeconds(10);
    EXPECT_NEAR(drops->rate, 105, 6);
    RunSeconds(75);
    EXPECT_EQ(drops->rate, 0);
}

}  // namespace
