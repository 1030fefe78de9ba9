/*
 * Checks what the planet screens show against values worked out by hand: filled texts, formatted
 * amounts, the progress of a production and the arc of a link. The tests share no state, so each
 * can be read and changed alone.
 */
#include "planet_ui/MenuText.h"
#include "planet_ui/links/LinkArc.h"
#include "planet_ui/menu/ProductionTurn.h"
#include "planet_ui/popups/ProductionPopUp.h"
#include "tests/support/SceneTest.h"

TEST(MenuText, AFilledValueIsNeverTakenForAPlaceholder) {
    // Filling one value after the other would fail here, as the 6 in the filled 160 and Ore 56
    // would become 15 in its turn.
    EXPECT_EQ(MenuText::Fill("Wants 5 XX, holds 6.", {{"5", "160"}, {"XX", "Ore 56"}, {"6", "15"}}),
              "Wants 160 Ore 56, holds 15.");
}

TEST(ProductionPopUp, ShowsAsManyDecimalsAsTheAmountNeeds) {
    EXPECT_EQ(ProductionPopUp::FormatAmount(EResourceType::Food, 0.05f), "+0.05");
    EXPECT_EQ(ProductionPopUp::FormatAmount(EResourceType::Crystals, 12.345f), "+12.3");
    EXPECT_EQ(ProductionPopUp::FormatAmount(EResourceType::Cash, 1234), "+1,234");
}

TEST(ProductionTurn, TurnsOncePerUnitOrOncePerTick) {
    const struct {
        const char* name;
        float fraction, rate, tickProgress, progress;
        std::optional<float> secondsLeft;
    } cases[] = {
        {"a slow unit", 0.25f, 0.5f, 0.5f, 0.5f, 2},
        {"a unit that ends within the tick", 0.875f, 0.5f, 0.5f, 0.125f, 3.5f},
        {"several units a tick", 0.4f, 3, 0.75f, 0.75f, 0.5f},
        {"no headway", 0.3f, 0, 0.5f, 0.3f, std::nullopt},
    };
    for (const auto& test : cases) {
        // The last argument is the length of a tick in seconds. In the second case 0.875 + 0.5 *
        // 0.5 = 1.125 wraps to 0.125, and the 0.875 still to go takes 3.5 s at 0.5 units per 2 s.
        // With several units a tick, the progress is that of the tick.
        const ProductionTurn turn(test.fraction, test.rate, test.tickProgress, 2);
        EXPECT_FLOAT_EQ(turn.progress, test.progress) << test.name;
        EXPECT_EQ(turn.secondsLeft, test.secondsLeft) << test.name;
    }
}

// Neighbours get more than a half circle, and at a distance of 20 the radius is exactly half the chord.
TEST(LinkArc, BulgesUpwardFromTheSupplierToTheReceiver) {
    for (const float distance : {18.6f, 20.0f, 37.2f, 170.0f}) {
        const LinkArc arc(distance);
        const QVector3D supplier(0, 0, distance / 2);
        EXPECT_LT(arc.PositionAt(0).distanceToPoint(supplier), 0.01f) << distance;
        EXPECT_LT(arc.PositionAt(arc.OpeningAngle()).distanceToPoint(-supplier), 0.01f) << distance;
        EXPECT_GT(arc.PositionAt(arc.OpeningAngle() / 2).y(), distance / 5) << distance;

        // The step is about 2.5 at each distance, so a longer arc must get more pieces, not longer
        // ones.
        const QVector3D second = arc.PositionAt(arc.OpeningAngle() / static_cast<float>(arc.PieceCount()));
        EXPECT_NEAR(second.distanceToPoint(supplier), 2.5f, 0.2f) << distance;
    }
}
