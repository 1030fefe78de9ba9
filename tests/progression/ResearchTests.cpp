/*
 * Checks research from picking a task to the effect of its reward. The first fixture can end the
 * game abruptly and start it again from what was stored, which shows that running tasks and
 * claimed rewards survive and that rewards are not applied twice. The second works on a grown
 * colony: it pairs each kind of reward with a gauge, claims the tasks one after another and
 * compares the change with the number in the reward's text. The manager has to load its tasks
 * after each start before their state can be relied on.
 */
#include "progression/research/ResearchRewardKinds.h"
#include "progression/research/ResearchTaskButtonViz.h"
#include "progression/research/ResearchTreeConnectionManager.h"
#include "progression/research/ResearchTreeScreen.h"
#include "tests/progression/ColonyFigures.h"

namespace {

using State = ResearchManager::ETaskState;
using Reward = ResearchTaskData::EResearchRewardType;

const QString FOUR_HOUR_TASK = "farm-cost-2";

class Research : public WorldTest {
protected:
    // The save is written first, so that KillAndStart has a game to come back to.
    Research() {
        SaveGame::saveGame->SaveAll();
        Add<ResearchManager>()->LoadResearchTasks();
    }

    static ResearchManager& Lab() { return *ResearchManager::instance; }
    // The factor on the farm's price: 1 is unchanged and 0.9 is ten percent less.
    static float FarmCost() {
        return BoostManagement::GetPercentageModifier(EModifierBoostEffect::ConstructionCostBuilding,
                                                      int(Kind::Farm));
    }

    /// Ends the game without any saving and starts it again, up to the moment before the clock is trusted.
    void KillAndStart(double secondsLater) {
        // The old scene has to be gone before the new one is built. Assigning the new one directly
        // would build it first, and for a moment both would exist with their managers.
        m_Scene.reset();
        // The clock moves while there is no scene, so no frame can count the time away as time
        // played.
        m_Surroundings.Advance(secondsLater);
        m_Scene = std::make_unique<Scene>();
        HeadlessPlanet::AddManagers();
        // Tasks are not loaded here. The tests do that themselves, so they can also act in the
        // time before.
        Add<ResearchManager>();
    }
};

TEST_F(Research, RunsWhileTheGameIsClosedAndKeepsWhatWasPaidFor) {
    // An unknown id must be turned down without blocking the real pick that follows.
    Lab().PickActiveResearch("rubbish");
    Lab().PickActiveResearch("ore-output-2");
    RunSeconds(10);
    Lab().ApplyResearchBoost(EITemType::ResearchBoost_Medium);
    KillAndStart(3600);
    // Not loaded yet, but the record knows that it runs.
    Lab().PickActiveResearch("ore-output-2");
    // The second pick must not have started the task afresh. The 10 seconds played and the 3,600
    // away both count: 3,590 left means that 7,200 remained once the boost was taken off, so the
    // boost was kept too.
    Lab().LoadResearchTasks();
    EXPECT_NEAR(ResearchManager::GetActiveTaskRemainingTime(), 3590, 2);
    EXPECT_EQ(ResearchManager::GetTaskState("ore-output-2"), State::Running);

    // Thirty days are far beyond the end of the task, and the remaining time must stop at 0
    // instead of going negative.
    KillAndStart(30 * 86400);
    Lab().LoadResearchTasks();
    EXPECT_EQ(ResearchManager::GetActiveTaskRemainingTime(), 0);
    EXPECT_TRUE(ResearchManager::IsActiveTaskReadyToClaim());
}

TEST_F(Research, ARewardIsInForceExactlyOnce) {
    Lab().ClaimCompletedReseachTask(FOUR_HOUR_TASK);
    // The second claim is refused with an error. Had it counted, the farm would cost 0.9 * 0.9 =
    // 0.81.
    Lab().ClaimCompletedReseachTask(FOUR_HOUR_TASK);
    EXPECT_EQ(TakeErrors().size(), 1);
    Lab().LoadResearchTasks();
    EXPECT_FLOAT_EQ(FarmCost(), 0.9f);

    KillAndStart(1);
    // After a restart the modifier has to come back from the list of completed tasks. Loading
    // twice must leave it at 0.9 as well, so loading may not simply add the rewards again.
    Lab().LoadResearchTasks();
    Lab().LoadResearchTasks();
    EXPECT_FLOAT_EQ(FarmCost(), 0.9f);
    EXPECT_EQ(ResearchManager::GetNumberOfCompletedTasks(), 1);
}

TEST_F(Research, ABlueprintNeverTakesABoughtShipAway) {
    SaveGame::UnlockData& unlocks = *SaveGame::saveGame->unlockData;
    ResearchTaskData blueprint;
    // The ship type travels as a float in the general value field of the reward.
    blueprint.m_Reward = {.m_RewardType = Reward::UnlockShip, .m_Value = float(EShipTypes::Ship03)};
    blueprint.ApplyRewards();
    EXPECT_EQ(unlocks.GetShipTypeStatus(EShipTypes::Ship03), EShipTypeStatus::Discovered);
    // The same blueprint is applied to a ship already owned. Setting the status without a look at
    // the old one would put it back to Discovered.
    unlocks.SetShipTypeStatus(EShipTypes::Ship03, EShipTypeStatus::Owned);
    blueprint.ApplyRewards();
    EXPECT_EQ(unlocks.GetShipTypeStatus(EShipTypes::Ship03), EShipTypeStatus::Owned);
}

TEST_F(Research, CostsAndDurationsReadRight) {
    // Each started 360 seconds cost one cell: 360 is 1, 361 is already 2, and 3,601 is 11. Nothing
    // left, or less than nothing, costs nothing.
    for (const auto& [seconds, cells] :
         {std::pair{-5, 0}, {0, 0}, {1, 1}, {360, 1}, {361, 2}, {3601, 11}, {14400, 40}}) {
        EXPECT_EQ(ResearchManager::CalculateBuyoutCost(seconds), cells) << seconds;
    }
    // Hours run on past 24 instead of turning into days. With both flags set, empty parts are
    // written as 00; without them 120 seconds is just "02m". Negative time reads as zero.
    EXPECT_EQ(ResearchTreeScreen::FormatResearchTimerAsString(90000, true, true), "25h 00m 00s");
    EXPECT_EQ(ResearchTreeScreen::FormatResearchTimerAsString(-5, true, true), "00h 00m 00s");
    EXPECT_EQ(ResearchTreeScreen::FormatResearchTimerAsString(120, false, false), "02m");
    EXPECT_EQ(ResearchTreeScreen::FormatResearchTimerAsString(3725, false, false), "01h 02m 05s");

    const ResearchTaskData& income = *Lab().GetResearchTaskDataForID("complex-cash-2");
    // The name and the state come first, so a listener hears them before the longer description.
    EXPECT_TRUE(ResearchTaskButtonViz::SpokenDescription(income, State::Locked)
                    .startsWith("Higher Income 2, Locked"));
}

// The layout's own rules are a content check; here every task is claimed in an order in which the lab opens
// it, and so are all the buildings that research unlocks.
TEST_F(Research, EveryTaskHasItsOwnPlaceAndCanBeReached) {
    const auto layout = ResearchTreeConnectionManager::LoadLayout();
    QStringList reached;
    // Goes over the layout until a pass adds nothing new. Starting at -1 makes the first pass run
    // although nothing has been reached yet.
    for (qsizetype before = -1; before != reached.size();) {
        before = reached.size();
        for (const auto& place : layout) {
            // One finished predecessor is enough; a task does not wait for all of them.
            const bool opens =
                place.after.isEmpty() ||
                std::ranges::any_of(place.after, [&](const QString& id) { return reached.contains(id); });
            if (opens && !reached.contains(place.task)) {
                ASSERT_NE(Lab().GetResearchTaskDataForID(place.task), nullptr) << place.task.toStdString();
                reached << place.task;
            }
        }
    }
    // A task without a place, or one that can only be reached through itself, leaves this count
    // short.
    EXPECT_EQ(reached.size(), ResearchManager::GetNumberOfAllResearchTaskData());

    // The list holds the tasks in the order in which they opened, so each is claimed after a task
    // that leads to it.
    for (const QString& id : reached) {
        Lab().ClaimCompletedReseachTask(id);
    }
    for (const Kind kind : Database::GetListOfResearchUnlockableBuildings()) {
        EXPECT_TRUE(SaveGame::saveGame->unlockData->IsBuildingUnlocked(kind)) << int(kind);
    }
}

// Measures rewards on the grown colony, where each gauge finds a building to read.
class ResearchRewards : public ColonyFigures {
protected:
    // Tells how the number in the text is meant: as a percentage of the value before, or as a
    // plain amount in the figure's own unit.
    enum class Change { PercentLess, PercentMore, Less, More };

    // Reads the figure anew at each call, so the same gauge serves before and after the claim.
    struct Gauge {
        Change change;
        std::function<double()> read;
    };

    /// The figure of the running game that a reward's text speaks of; none for a kind that has no gauge yet.
    static std::optional<Gauge> GaugeOf(const ResearchTaskData::SResearchReward& reward) {
        using enum Change;
        // A reward for a whole category is measured on the category's first building, so the
        // category must not be empty. A reward with neither keeps None, and its gauge must not
        // need a building.
        const Kind kind =
            reward.m_Building != Kind::None || reward.m_BuildingCategory == EBuildingCategory::None
                ? reward.m_Building
                : Database::GetBuildingsForCategory(reward.m_BuildingCategory, false).first();
        // Far up the tables, where rounding to whole numbers does not matter.
        constexpr int MANY = 60;
        const Gauge price{PercentLess, [kind] { return Database::GetBuildingPrice(kind, MANY); }};
        const Gauge time{PercentLess, [kind] { return World().GetBuildDuration(kind); }};
        // The scale is read in hundredths and compared as a plain amount: from 1.2 to 1.3 is the
        // promised 10, while as a percentage it would be only 8.3.
        const Gauge output{More, [kind] { return 100 * First(kind).GetOutputScale(); }};
        const std::map<Reward, Gauge> gauges = {
            {Reward::ConstructionCost, price},
            {Reward::ConstructionCostCategory, price},
            {Reward::ConstructionSpeedBuilding, time},
            {Reward::ConstructionSpeedCategory, time},
            {Reward::BuildingProductOutput, output},
            {Reward::CommercialCashOutput, output},
            {Reward::BuildingCapacity, {More, [kind] { return BaseCapacityOf(kind); }}},
            {Reward::UnlockBuildingAdjacencyBonus,
             {More,
              [kind] {
                  // Before the unlock the building has no effect to give, which counts as 0. The
                  // whole strength of the effect is then the change.
                  return First(kind).GetOutgoingAdjacencyEffectID().isEmpty()
                             ? 0
                             : Effect(EnumName(kind) + "Adjacency");
              }}},
            {Reward::LessWorkers, {Less, [kind] { return First(kind).GetBuildingWorkerCapacity(); }}},
            {Reward::ColonistGrowthRate, {PercentMore, [] { return GrowthWithoutHospital(); }}},
            {Reward::ColonistFoodConsumption,
             {PercentLess, [] { return Housing::GetColonyFoodPerColonist(World()); }}},
            {Reward::BuildingPollution, {PercentLess, [] { return Effect("FactoryPollution"); }}},
            {Reward::ExplorationSpeed,
             {PercentLess,
              [] {
                  return Region({0, 0}).GetExplorationDuration();
              }}},
            {Reward::ExplorationCost, {PercentLess, [] { return World().GetExplorationPrice(); }}},
            {Reward::XPBonus, {PercentMore, [] { return World().GetXPRewardValues().totalXP; }}},
            {Reward::HigherOfflineProduction, {More, [] { return 100 * GameWorld::GetIdleTickRate(); }}},
            {Reward::TradePortTimerReduction, {Less, Database::GetTradePortWaitTimeBetweenDealsInMinutes}},
        };
        const auto gauge = gauges.find(reward.m_RewardType);
        // Returned as a copy, since the map ends with this call. The readers hold the building
        // kind by value for the same reason.
        return gauge != gauges.end() ? std::optional(gauge->second) : std::nullopt;
    }

    // Divides the percentage bonuses out again, because the text promises a plain amount: 150
    // places at a modifier of 1.5 are a base of 100. Kinds other than Storage are taken for
    // housing, and First throws if the building is something else.
    static double BaseCapacityOf(Kind kind) {
        if (kind == Kind::Storage) {
            const Storage& storage = First<Storage>(kind);
            return storage.GetStorageCapacity() / storage.GetStorageModifier();
        }
        Housing& house = First<Housing>(kind);
        return house.GetHousingCapacity() / house.GetColonistCapModifier();
    }

    // The hospital's bonus is a factor, so 1.2 adds 0.2 to the rate. Left in, it would make the
    // reward's percentage look smaller than its text says.
    static double GrowthWithoutHospital() {
        return Housing::GetColonyGrowthRate(World()) - (World().GetHospitalGrowthBonus() - 1);
    }
};

TEST_F(ResearchRewards, EveryKindThatChangesAFigureHasAGauge) {
    for (const auto& [kind, row] : ResearchRewardKinds().Entries()) {
        // Only asks whether a gauge exists and does not read it, as this reward names no building
        // to read from. Kinds without an effect need none.
        EXPECT_TRUE(!row.effect || GaugeOf({.m_RewardType = kind})) << EnumName(kind).toStdString();
    }
}

TEST_F(ResearchRewards, EachChangesPlayByWhatItsTextPromises) {
    ResearchManager& lab = *Add<ResearchManager>();
    for (const ResearchTaskData& task : lab.GetAllResearchTaskData()) {
        // Unlocking a building changes no figure. That such buildings do open is covered by the
        // test that claims the whole layout.
        if (task.m_Reward.m_RewardType == Reward::UnlockBuilding) {
            continue;
        }
        const std::optional<Gauge> gauge = GaugeOf(task.m_Reward);
        if (!gauge) {
            // Notes the failure and goes on, so one new kind of reward does not hide the results
            // of the other tasks.
            ADD_FAILURE() << task.m_TaskID.toStdString() << " has a reward of a kind that no gauge measures: "
                          << EnumName(task.m_Reward.m_RewardType).toStdString();
            continue;
        }
        const auto& [change, read] = *gauge;
        const double promised = PromisedIn(task.GetRewardDescription());
        // Read right before the claim, because the rewards of earlier tasks stay in force and have
        // already moved the figure.
        const double before = read();
        lab.ClaimCompletedReseachTask(task.m_TaskID);
        // Gives the colony one tick to take the reward into its figures.
        Tick();
        const double after = read();

        const bool isPercent = change == Change::PercentLess || change == Change::PercentMore;
        const bool isLess = change == Change::PercentLess || change == Change::Less;
        // From 200 to 180 is 100 * (180 / 200 - 1) = -10, which matches a promise of 10 percent
        // less.
        const double measured = isPercent ? 100 * (after / before - 1) : after - before;
        // A text without a number is read as 0 and would agree with a reward that does nothing.
        EXPECT_GT(promised, 0) << task.m_TaskID.toStdString();
        EXPECT_NEAR(measured, isLess ? -promised : promised, 1) << task.m_TaskID.toStdString();
    }
}

}  // namespace
