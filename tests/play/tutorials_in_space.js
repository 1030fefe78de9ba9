// The guide's later words: the research reminders with their pointer, the sights of the first sector and the welcome
// to the second. And a running lesson stays out of the main menu.
include("lib/space.js");

const STATION = "SpaceStationSector1", FIELD = "AsteroidFieldSector1", EXIT = "ExitWormholeSector1";

function expectPages(key) {
    waitFor("Tutorial Button", 30);
    expect(shown("~" + text(key).split("<")[0]), `the guide says ${key}`);
    readPages();
}

function startWithGuide(plan) {
    prepareSpace(plan);
    restart();
    reachMainMenu();
    openSettings("@G_SettingsGame");
    press("@G_SettingsTutorials");
    closeWindow();
    pressPlay();
}

function leaveLab() {
    key("Escape");
    waitFor("SpaceMap Ship Button");
    wait(2);
}

pressPlay();
followGuide(() => taskLine() !== "");
key("Escape");
wait(1);
if (shown("Dialog OK Button"))
    press("Dialog OK Button");
openSettings();
closeWindow();
wait(1);
expect(shown("@G_Play") && taskLine() === "", "closing the settings brings no task into the main menu");

// The pointer leads to a finished research, and the lab is not left idle.
option("data-dir", newFolder());
restart();
preparePlayer({ research: { m_ActiveResearchID: "FFE76F76", m_ActiveResearchProgress: 100000, m_TimeStamp: "1/1/2020 0:00:00 AM" } });
startWithGuide({ at: FIRST_SECTOR[2], completed: FIRST_SECTOR.slice(0, 4), discovered: [FIELD, STATION] });
expectPages("@T_ResearchReady");
followPointer(() => shown("ResearchContainer"));
press("ResearchContainer");
press("@R_Collect");
waitFor("ResearchBack");
expect(completedDialogs().includes("ResearchReady") && !read("HelpArrow", "aim"), "the pointer goes with the claim");
leaveLab();

travelTo(FIELD);
expectPages("@T_Asteroids");
travelTo(STATION);
expectPages("@T_Station");
openInfo(STATION);
expectPages("@T_Hangar");

option("data-dir", newFolder());
restart();
startWithGuide({ at: EXIT, completed: FIRST_SECTOR, discovered: [EXIT] });
waitFor("SpaceMap Ship Button");
wait(2);
openInfo(EXIT);
tap("Jump");
waitFor("@S_NextSector", 20);
press("@S_NextSector");
expectPages("@T_NewSector_1");
expect(shipLocation() === "StartWormholeSector2", "the welcome waits for the ship");
restart();
playInSpace();
wait(10);
expect(!shown("Tutorial Button"), "and is spoken once");
