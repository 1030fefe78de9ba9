/*
 * Checks how the colony ship finds, times and flies its routes. The route search, the ship's pose
 * and the time format are tested on plain values without a map; the ShipTravel tests give orders
 * to Ship() on an open map and advance the game with RunSeconds(). The states of objects decide
 * where the ship may go, and arrivals and colonies in turn change those states and the look of the
 * lanes.
 */
#include <gmock/gmock.h>

#include "platform/render/LineRenderer.h"
#include "space/hud/ShipTravelTimer.h"
#include "space/sector/LineConnector.h"
#include "space/ship/RouteSearch.h"
#include "tests/space/SpaceTest.h"

using enum ESpaceObjectState;

namespace {

/// One letter for each node: discovered, a planet that bars the unknown, unknown, or hidden.
QList<RouteNode> Graph(const QString& kinds, const QList<std::pair<int, int>>& lanes) {
    QList<RouteNode> nodes;
    for (const QChar kind : kinds) {
        // The fields are hidden, discovered, barring the unknown, and neighbours. 'p' sets two of
        // the flags and 'u' none.
        nodes.append({kind == 'h', kind == 'd' || kind == 'p', kind == 'p', {}});
    }
    // Lanes work both ways, and neighbours keep the order of this list, which settles ties between
    // equally short routes.
    for (const auto& [from, to] : lanes) {
        nodes[from].neighbours.append(to);
        nodes[to].neighbours.append(from);
    }
    return nodes;
}

// The ship is at node 0 and the last node is the goal. A route leaves out the start and includes
// the goal; an empty one means there is none. In "dpdu" node 1 bars the step to the unknown node
// 3, so the route goes round by node 2: 1, 2, 3.
TEST(RouteSearch, TakesTheFewestObjectsThatTheShipMayPass) {
    struct Case {
        const char* rule;
        QString kinds;
        QList<std::pair<int, int>> lanes;
        QList<qsizetype> routeToLast;
    };
    for (const Case& test : QList<Case>{
             {"fewest objects", "dddd", {{0, 1}, {1, 2}, {2, 3}, {1, 3}}, {1, 3}},
             {"first lane wins a tie", "dddd", {{0, 2}, {0, 1}, {1, 3}, {2, 3}}, {2, 3}},
             {"round an unknown object", "duddd", {{0, 1}, {1, 4}, {0, 2}, {2, 3}, {3, 4}}, {2, 3, 4}},
             {"through a planet without a colony", "dpd", {{0, 1}, {1, 2}}, {1, 2}},
             {"not into the unknown behind it", "dpu", {{0, 1}, {1, 2}}, {}},
             {"unless there is another way", "dpdu", {{0, 1}, {1, 3}, {1, 2}, {2, 3}}, {1, 2, 3}},
             {"not from unknown to unknown", "uu", {{0, 1}}, {}},
             {"not to a hidden object", "dh", {{0, 1}}, {}},
             {"not to where the ship is", "d", {}, {}}}) {
        EXPECT_EQ(FindRoute(Graph(test.kinds, test.lanes), 0, test.kinds.size() - 1), test.routeToLast)
            << test.rule;
    }
}

// On course the ship covers 8 * 0.1 = 0.8. With the target off to the side it covers 0.2664, about
// a third of that, while its heading changes by 11.988.
TEST(ShipPose, TurnsAtItsBaseSpeedAndSpeedsUpOnlyOnCourse) {
    ShipPose across;
    across.FlyTowards({0, -100}, 8, 0.1f);
    EXPECT_NEAR(across.position.x(), 0.2664f, 1e-4);
    EXPECT_NEAR(across.heading, -11.988f, 1e-3);

    ShipPose along;
    along.FlyTowards({100, 0}, 8, 0.1f);
    EXPECT_NEAR(along.position.x(), 0.8f, 1e-4);
}

// 62.5 lies halfway and goes to the even 62, hence 01:02. 4000 seconds are 1:06:40, shown without
// the hour.
TEST(ShipTravelTimer, RoundsHalfToEvenAndDropsHours) {
    EXPECT_EQ(ShipTravelTimer::Format(62.5f), "01:02");
    EXPECT_EQ(ShipTravelTimer::Format(4000), "06:40");
}

class ShipTravel : public SpaceTest {
protected:
    static constexpr const char* START = "StartWormholeSector1";
    static constexpr const char* FIRST = "FirstPlanetSector1";
    static constexpr const char* SECOND = "SecondPlanetSector1";
    static constexpr const char* THIRD = "ThirdPlanetSector1";

    ShipTravel() { OpenMap(); }

    static QString LaneMaterial(const char* from, qsizetype index) {
        return At(from)->GetOutGoingLines()[index]->m_thisLine->material;
    }
};

TEST_F(ShipTravel, ArrivalDiscoversTheObjectAndAColonyOpensTheWayBehindIt) {
    EXPECT_EQ(At(FIRST)->GetSpaceObjectState(), Undiscovered);
    EXPECT_EQ(At(SECOND)->GetSpaceObjectState(), Hidden);
    ASSERT_TRUE(Ship().TravelToPlanet(At(FIRST)));
    RunSeconds(12);
    EXPECT_TRUE(SpaceMap::IsColonyShipAtObject(At(FIRST)));
    EXPECT_NEAR(Ship().GetPosition().distanceToPoint(At(FIRST)->GetPosition()), 6, 1e-3);
    EXPECT_EQ(At(SECOND)->GetSpaceObjectState(), Undiscovered);
    EXPECT_TRUE(Ship().GetPath(At(SECOND)).isEmpty());
    EXPECT_NE(LaneMaterial(FIRST, 1), LaneMaterial(FIRST, 0));

    // The map is opened again after the colony is saved, so that states, paths and lanes are
    // worked out with it.
    SaveGame::saveGame->AddActivePlanetSave(FIRST, false);
    OpenMap();
    EXPECT_EQ(At(THIRD)->GetSpaceObjectState(), Hidden);
    EXPECT_THAT(Ship().GetPath(At(SECOND)), testing::ElementsAre(At(SECOND)));
    EXPECT_EQ(LaneMaterial(FIRST, 1), LaneMaterial(FIRST, 0));
}

TEST_F(ShipTravel, AnOrderToTheWaypointAheadEndsTheFlightThere) {
    At(FIRST)->SetCompleted();
    Ship().TravelToPlanet(At(SECOND));
    RunSeconds(2);
    EXPECT_TRUE(Ship().TravelToPlanet(At(FIRST)));
    EXPECT_TRUE(Ship().IsTraveling());
    RunSeconds(30);
    EXPECT_TRUE(SpaceMap::IsColonyShipAtObject(At(FIRST)));
    EXPECT_TRUE(Ship().IsOrbiting());
    EXPECT_EQ(At(SECOND)->GetSpaceObjectState(), Undiscovered);
}

TEST_F(ShipTravel, TheObjectBeingFlownToStaysReachableAndHasAnEstimate) {
    Ship().TravelToPlanet(At(FIRST));
    RunSeconds(3);
    EXPECT_THAT(Ship().GetPath(At(FIRST)), testing::ElementsAre(At(FIRST)));
    const float estimate = Ship().GetEstimatedTravelTimeToSpaceObject(At(FIRST));
    EXPECT_EQ(Ship().GetEstimatedTravelTimeToSpaceObject(At(THIRD)), 0);
    // Brackets the arrival: the ship still flies 0.3 seconds before the estimate and has arrived
    // 0.3 seconds after it.
    RunSeconds(estimate - 0.3f);
    EXPECT_TRUE(Ship().IsTraveling());
    RunSeconds(0.6f);
    EXPECT_FALSE(Ship().IsTraveling());
}

TEST_F(ShipTravel, TheEstimateBeforeTheShipLeavesIncludesItsTurnOutOfOrbit) {
    RunSeconds(1);
    // The second round starts where the first ended, so START is a flight back.
    for (SpaceObject* destination : {At(FIRST), At(START)}) {
        const float estimate = Ship().GetEstimatedTravelTimeToSpaceObject(destination);
        Ship().TravelToPlanet(destination);
        RunSeconds(estimate - 0.3f);
        EXPECT_TRUE(Ship().IsTraveling()) << estimate;
        RunSeconds(0.6f);
        EXPECT_FALSE(Ship().IsTraveling()) << estimate;
    }
}

TEST_F(ShipTravel, WhileTheShipCirclesADestinationIsOfferedAtTheSameTime) {
    RunSeconds(1);
    const float estimate = Ship().GetEstimatedTravelTimeToSpaceObject(At(FIRST));
    for (int look = 0; look < 4; ++look) {
        RunSeconds(1.7f);
        // Compared for exact equality, so the estimate must not drift at all as the ship moves
        // along its orbit.
        EXPECT_EQ(Ship().GetEstimatedTravelTimeToSpaceObject(At(FIRST)), estimate) << "after " << look + 1 << " looks";
    }
}

TEST_F(ShipTravel, AnOrderBackTurnsTheShipAtOnce) {
    Ship().TravelToPlanet(At(FIRST));
    RunSeconds(4);
    EXPECT_TRUE(Ship().TravelToPlanet(At(START)));
    EXPECT_EQ(Ship().GetTarget(), At(START));
    // Had the ship kept its first course, it would have reached FIRST by now, since 12 seconds are
    // enough for that flight, and discovered it.
    RunSeconds(15);
    EXPECT_EQ(At(FIRST)->GetSpaceObjectState(), Undiscovered);
}

TEST_F(ShipTravel, AFlightGoesOnWhileTheMapIsHiddenAndEndsInOrbit) {
    int arrivals = 0;
    ColonyShip::EventDestinationArrival.Subscribe(&Ship(), [&arrivals](SpaceObject*) { ++arrivals; });
    Ship().TravelToPlanet(At(FIRST));
    SpaceMap::Show(false);
    RunSeconds(30);
    SpaceMap::Show(true);
    // No time runs after the map is shown again, so the arrival must have happened while it was
    // hidden.
    EXPECT_TRUE(SpaceMap::IsColonyShipAtObject(At(FIRST)));
    EXPECT_TRUE(Ship().IsOrbiting());
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
