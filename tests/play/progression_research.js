// The research lab: starting, switching, waiting, boosting, buying out and claiming.
include("lib/progression.js");

const FIRST = "FFE76F76";
const TASK_COUNT = contentData("ResearchTree/ResearchTasks.json").length;

function enterLab() {
    tap("SpaceMap Research Button");
    waitFor("ResearchBack");
    wait(1.5);
}

function select(task) {
    tap("@B_Category_Industrial");
    scrollTo(task);
    tap(task);
    wait(1);
}

function openContainer() {
    waitFor("ResearchContainer");
    tap("ResearchContainer");
    waitFor("@R_Collect", 3);
}

function collect() {
    tap("@R_Collect");
    waitFor("ResearchBack");
}

prepareItems("ResearchBoost_Medium", 1);
startAsVeteran({ research: { m_CompletedResearchTasks: ["ore-output-1", "farm-workers-1", "saline-plant-unlock", "farm-speed", "industrial-speed-2"] } });
enterLab();
expect(textOf("ResearchCompletion") === "5/" + TASK_COUNT, "the completed tasks are counted");
select("industrial-speed-1");
expect(!shown("@R_Start"), "a locked task cannot be started");
select("pollution-1");
expect(shown("@R_Start"), "any one claimed prerequisite opens a task");
select(FIRST);
inspect("research_tree");

// Time runs while the game is closed, and the back key leaves the reward unclaimed.
tap("@R_Start");
expectHeard("research_Task_selected");
kill(200);
continueInSpace();
enterLab();
expect(textOf("ResearchTimer") === "00h 00m 00s", "the task has finished meanwhile");
tap("ResearchClaim");
waitFor("ResearchContainer");
wait(1);
inspect("research_container");
key("Escape");
waitFor("ResearchBack");
expect(saved("Player").m_ResearchTasksCompleted === 0, "nothing was claimed");
select(FIRST);
sounds();
tap("ResearchClaim");
openContainer();
expectShown("~costs 10% less");
inspect("research_reward");
collect();
wait(1.5);
expect(sounds().includes("02_SpaceMap"), "the map's music comes back after the reward");
expect(textOf("ResearchCompletion") === "6/" + TASK_COUNT && saved("Player").m_ResearchTasksCompleted === 1, "it was claimed once");
select("industrial-speed-1");
expectShown("@R_Start");

// Starting another task asks first.
select("farm-cost-2");
expect(textOf("ResearchTimer") === "04h 00m 00s", "the whole duration is shown");
tap("@R_Start");
select("ore-output-2");
tap("@R_Start");
waitFor("Dialog Cancel Button");
tap("Dialog Cancel Button");
expect(saved("Research").m_ActiveResearchID === "farm-cost-2", "cancelling keeps the running task");
waitFor("@R_Start");
tap("@R_Start");
waitFor("Dialog OK Button");
tap("Dialog OK Button");
expect(saved("Research").m_ActiveResearchID === "ore-output-2", "the new task has taken its place");

wait(3);
inspect("research_running");

// The booster window leads to the shop, and the shop back to the tree.
press("@R_Boost");
press("MoreBoosters");
expect(!shown("ResearchBack"), "the shop has taken the screen");
closeWindow();

// Six hours cost sixty cells; after a booster, twenty.
waitFor("@R_Boost");
tap("@R_Boost");
waitFor("FinishNow");
expect(textOf("FinishCost") === "60", "a cell for every started six minutes");
inspect("research_booster");
sounds();
tap("FinishNow");
expectHeard("error_01");
tap("UseBooster");
wait(0.6);
expect(!textOf("BoosterTimeLeft").startsWith("05h") && textOf("FinishCost") === "60",
       "the price stands while the time counts down");
wait(1.9);
expect(textOf("BoosterTimeLeft").startsWith("01h 59m") && textOf("FinishCost") === "20", "four hours are off");
tap("UseBooster");
expectHeard("error_01");

// The price follows time spent away, and buying out leads straight to the claim.
away(5400);
wait(3);
expect(textOf("FinishCost") === "5", "the price has fallen");
tap("FinishNow");
openContainer();
collect();
key("Escape");
waitFor("SpaceMap Level Button");
expect(textOf("SpaceMap Energy Cells") === "5", "five cells were paid");

// The screen reader starts and claims a task by activating it, and the container opens by itself.
wait(2);
enterLab();
toggleReader();
activate("Faster Building 1");
expect(saved("Research").m_ActiveResearchID === "industrial-speed-1", "activating a task starts it");
away(400);
wait(3);
activate("Faster Building 1");
wait(4);
activate("@R_Collect");
expect(saved("Research").m_CompletedResearchTasks.includes("industrial-speed-1"), "it is claimed by ear");
