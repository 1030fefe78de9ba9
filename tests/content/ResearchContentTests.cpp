/*
 * Holds the research tasks and the layout of their tree to the rules that the lab depends on.
 * FaultsOf reads tasks strictly and adds the faults of ResearchTaskCheck; one test expects none
 * from the real file, and another spoils copies of it to see each mistake reported. The last test
 * joins the tasks with the layout by task id and follows the links between them to see that each
 * task can be reached.
 */
#include <QMap>
#include <QSet>

#include "platform/text/Content.h"
#include "progression/research/ResearchTaskCheck.h"
#include "progression/research/ResearchTaskData.h"
#include "progression/research/ResearchTreeConnectionManager.h"
#include "tests/support/SceneTest.h"

namespace {

const QString TASKS_FILE = "data/ResearchTree/ResearchTasks.json";

/// All that the lab reports when it loads these tasks.
QStringList FaultsOf(const Json& json) {
    // The reader's faults come first, then those of the rules between and within tasks, which are
    // checked on whatever the reader could fill in.
    std::vector<ResearchTaskData> tasks;
    JsonReader reader(JsonReader::Mode::Strict);
    reader.Read(json, tasks);
    return reader.Faults() + ResearchTaskCheck::Faults(tasks);
}

using ResearchContent = SceneTest;

TEST_F(ResearchContent, EveryTaskPassesTheChecksThatTheLabMakesWhenItLoads) {
    const Json tasks = Content::ReadJson(TASKS_FILE);
    // A file that is empty or nearly so would have no faults to show, so the count is checked as
    // well.
    EXPECT_GT(tasks.size(), 10U);
    EXPECT_EQ(FaultsOf(tasks).join('\n'), QString()) << qPrintable(TASKS_FILE);
}

/// Each change to the good file is a mistake that a maintainer could make; the fault names the member and
/// what stood there.
TEST_F(ResearchContent, EachMistakeIsNamedWithItsPathAndValue) {
    const Json good = Content::ReadJson(TASKS_FILE);
    // Several changes below alter only one member of this reward and count on the rest staying
    // valid for that kind.
    ASSERT_EQ(good.at(0).at("m_Reward").at("m_RewardType"), "ConstructionCost")
        << "the mistakes are made on it";
    // A path starts with the task's index in the file. A repeated id is therefore reported at 1,
    // the later task, and its text quotes the first task's real id, which has to be changed here
    // if the file's first task changes.
    const std::vector<std::pair<std::function<void(Json&)>, QString>> mistakes = {
        {[](Json& tasks) { tasks[0]["m_Reward"]["m_Building"] = "Farmm"; },
         R"(0.m_Reward.m_Building: expected the name of a member of EBuildingType, not "Farmm")"},
        {[](Json& tasks) { tasks[0]["m_Reward"]["m_Building"] = "None"; },
         R"(0.m_Reward.m_Building: expected the building that the reward is for, not "None")"},
        {[](Json& tasks) { tasks[0]["m_Reward"]["m_RewardType"] = "UnlockBuildingUpgradeLevel2"; },
         R"(0.m_Reward.m_RewardType: expected a kind of reward that play applies, not "UnlockBuildingUpgradeLevel2")"},
        {[](Json& tasks) { tasks[0]["m_Reward"]["m_RewardType"] = 12; },
         "0.m_Reward.m_RewardType: expected the number of a member of EResearchRewardType, not 12"},
        {[](Json& tasks) { tasks[0]["m_MainSpriteName"] = "buildingicon_Farm"; },
         R"(0.m_MainSpriteName: expected the name of a sprite, not "buildingicon_Farm")"},
        {[](Json& tasks) { tasks[0]["m_ModifierSpriteName"] = "icon_modifier_lowcost"; },
         R"(0.m_ModifierSpriteName: expected the name of a sprite, not "icon_modifier_lowcost")"},
        {[](Json& tasks) { tasks[0]["m_TaskName_LocaKey"] = "@R_NoSuchName"; },
         R"(0.m_TaskName_LocaKey: expected a key that has a text, not "@R_NoSuchName")"},
        {[](Json& tasks) { tasks[1]["m_TaskID"] = tasks[0]["m_TaskID"]; },
         R"(1.m_TaskID: expected an id that no other task uses, not "FFE76F76")"},
        {[](Json& tasks) { tasks[0]["m_DurationInHours"] = "1"; },
         R"(0.m_DurationInHours: expected a number, not "1")"},
    };
    for (const auto& [change, fault] : mistakes) {
        // Each mistake starts from a fresh copy, so none carries over to the next.
        Json tasks = good;
        change(tasks);
        const QString faults = FaultsOf(tasks).join('\n');
        // Looks for the fault among all that are found, because one mistake may cause others
        // besides.
        EXPECT_TRUE(faults.contains(fault))
            << "expected: " << fault.toStdString() << "\nfound: " << faults.toStdString();
    }
}

/// Every task of the file has a place of its own on its tab, and one of the tasks before it opens, whichever
/// lines of the layout they stand on; a fault names the task.
TEST_F(ResearchContent, EveryTaskHasAPlaceOfItsOwnAndCanBeOpened) {
    std::vector<ResearchTaskData> tasks;
    JsonReader reader(JsonReader::Mode::Strict);
    // The reader's faults are not looked at here; the test of the whole file reports them.
    reader.Read(Content::ReadJson(TASKS_FILE), tasks);
    const QList<ResearchTreeConnectionManager::Place> layout = ResearchTreeConnectionManager::LoadLayout();
    QStringList faults;
    QMap<QString, QString> places;
    for (const auto& place : layout) {
        // The tab belongs to the task and not to the place, so a place without a task has no spot
        // to compare and is passed over after its fault.
        const auto task = std::ranges::find(tasks, place.task, &ResearchTaskData::m_TaskID);
        if (task == tasks.end()) {
            faults << place.task + ": placed, but no task of " + TASKS_FILE;
            continue;
        }
        const QString spot = QString("tab %1 row %2 column %3")
                                 .arg(ResearchTreeConnectionManager::TabOf(*task))
                                 .arg(place.row)
                                 .arg(place.column);
        if (places.contains(spot)) {
            faults << place.task + ": " + spot + " is also the place of " + places[spot];
        }
        places.insert(spot, place.task);
    }
    QSet<QString> opened;
    // Goes over the layout until a pass opens nothing more; starting at -1 makes sure of the first
    // pass. If C follows B and B follows A, and they are listed as C, B, A, the passes open A,
    // then B, then C, and a fourth finds nothing new. Tasks that wait only for each other are
    // never opened.
    for (qsizetype before = -1; before != opened.size();) {
        before = opened.size();
        for (const auto& place : layout) {
            // One opened task out of those before it is enough, and a task with none before it is
            // open from the start.
            if (place.after.isEmpty() ||
                std::ranges::any_of(place.after, [&](const QString& id) { return opened.contains(id); })) {
                opened.insert(place.task);
            }
        }
    }
    for (const ResearchTaskData& task : tasks) {
        // Catches a task left out of the layout as well as one placed twice. Such a task gets this
        // fault alone, without a second one about being opened.
        if (std::ranges::count(layout, task.m_TaskID, &ResearchTreeConnectionManager::Place::task) != 1) {
            faults << task.m_TaskID + ": needs one place in the layout";
        } else if (!opened.contains(task.m_TaskID)) {
            faults << task.m_TaskID + ": no task before it opens it";
        }
    }
    EXPECT_EQ(faults.join('\n'), QString());
}

}  // namespace
