// The space map from the first arrival to a completed planet: looking round, travelling, landing, and the HUD.
include("lib/space.js");
include("lib/colony.js");

const [FIRST, SECOND, THIRD] = FIRST_SECTOR;

// A new game. The ship warps in, and nothing can be done meanwhile, not even going back.
pressPlay();
followGuide(() => stored("Save_GeneralData").includes('"m_InitialShipJumpedIn":1'));
const warpStart = now();
wait(3.2);
screenshot("build/screenshots/space/warp_in.png");
key("Escape");
expect(!canTap("SpaceMap Ship Button"), "input is locked during the warp");
waitForShipAt("StartWormholeSector1");
expect(Math.abs(now() - warpStart - 7.1) < 0.5, `the warp takes 7.1 s, not ${now() - warpStart}`);
expectShown("SECTOR 1");
expect(stateOf(FIRST) === UNDISCOVERED && stateOf(SECOND) === HIDDEN, "only the neighbour is known of");
wait(3);
screenshot("build/screenshots/space/first_view.png");

// Looking round.
option("data-dir", newFolder());
restart();
startInSpace();
expect(!shown("SpaceMap Level Button") && !shown("SpaceMap Research Button") && !shown("SpaceMap Shop Button"), "a new player's HUD is bare");
const gap = () => spaceObject("StartWormholeSector1")[1] - spaceObject(FIRST)[1];
drag([270, 400], [270, 520]);
wait(1);
const usualGap = gap();
pinch(0.3);
expect(gap() < usualGap * 0.9, "a pinch zooms out");
wheel(1);
expect(gap() > usualGap * 0.9, "the wheel zooms in");
for (let count = 0; count < 6; ++count)
    drag([500, 400], [40, 400]);
wait(1);
const before = now();
spaceObject(FIRST);
expect(now() - before < 3, "panning stops just beyond the known objects, so the way back is short");

// Selecting, and a flight that goes on in the background.
sounds();
select(FIRST);
expect(sounds().includes("planet_selected") && !shown("Info"), "an unknown object offers only the way there");
inspect("space/unknown");
tap([40, 200]);
expect(!shown("Travel"), "a tap on nothing deselects");
// The card rides along while the map centres on its object, and a finger held on it holds the map still.
drag([300, 300], [100, 500]);
tap(spaceObject(FIRST));
wait(0.2);
const slid = hold("Travel", 0.3);
expect(slid < 1, `the card stays under the finger, but slid ${slid} px`);
wait(2.5);
expect(/^00:0[3-7]$/.test(textOf("Travel Countdown")), "the countdown runs: " + textOf("Travel Countdown"));
expect(sounds().includes("ship_engine_loop"), "the engines are heard");
screenshot("build/screenshots/space/travel.png");
away(60);
expect(shipLocation() === FIRST && stateOf(FIRST) === DISCOVERED, "the ship arrived meanwhile");
wait(0.3);
screenshot("build/screenshots/space/discovery.png");

// The way on is barred until the planet has a colony.
select(SECOND);
expect(shown("@S_OutOfReach") && !shown("Travel"), "the object behind the planet is out of reach");
inspect("space/out_of_reach");
openInfo(FIRST);
inspect("space/planet_window");
press("@PR_Product_Crystals");
expectShown("@S_ResourceRare");
press("Dialog OK Button");
press("@S_Colonize");
waitForPlanet();
expect(JSON.parse(stored("Save_PlayerData")).m_CurrentPlanetID === FIRST, "that very planet is landed on");

// With colonies in progress on both pods, a third planet cannot be landed on.
restart();
prepareColony({ id: FIRST, completedPlanets: 3, tasks: { Task1: { TaskType: "Cash", Amount: 500 } } });
restart();
continuePlanet();
press("Back To Space Button");
waitFor("SpaceMap Ship Button");
expect(textOf("Free Pods") === "1/2", "the colony takes a pod");
select(FIRST);
expect(shown("ACTIVE") && shown("100 %"), "the colony's state is shown");
inspect("space/active_planet");
select(SECOND);
tap("Travel");
press("SpaceMap Research Button");
waitFor("ResearchBack");
wait(20);
press("ResearchBack");
waitFor("SpaceMap Ship Button");
expect(shipLocation() === SECOND, "the flight went on behind the research tree");
openInfo(SECOND);
press("@S_Colonize");
waitForPlanet();
expect(JSON.parse(stored("Save_PlanetData_ULF_" + SECOND)).m_MissionTasks.Task2.Amount === 350, "the planet brings its own mission");
press("Back To Space Button");
waitFor("SpaceMap Ship Button");
travelTo(THIRD);
openInfo(THIRD);
expect(textOf("Free Pods") === "0/2" && !canTap("@S_Colonize"), "no pod is free");
closeWindow();

// A restart forgets the route and nothing else.
select(FIRST);
tap("Travel");
wait(2);
restart(60);
playInSpace();
expect(shipLocation() === THIRD && stateOf(SECOND) === DISCOVERED, "the ship is where it last stood");

// Finishing the first colony frees its pod.
openInfo(FIRST);
expect(shown("@S_YouMustTravelFirst") && !canTap("@G_Continue"), "the ship must be there");
closeWindow();
travelTo(FIRST);
openInfo(FIRST);
press("@G_Continue");
waitForPlanet();
press("Mission Bar");
press("Mission Complete Button");
waitFor("AwardOk", 30);
tap("AwardOk");
for (const end = now() + 30; !shown("@S_PlanetCompleted"); wait(0.1))
    expect(now() < end, "the completed planet is celebrated");
wait(0.3);
screenshot("build/screenshots/space/planet_completed.png");
wait(3);
expect(shown("COLONISED") && textOf("Free Pods") === "1/2", "the planet is done and its pod is free");
openInfo(FIRST);
expectShown("@S_XPEarned");
inspect("space/completed_window");
closeWindow();

// The HUD.
expect(shown("SpaceMap Level Button") && shown("SpaceMap Shop Button"), "the HUD has grown");
inspect("space/hud");
press("SpaceMap Ship Button");
inspect("space/ship_window");
press("@G_OK");
wait(0.5);
key("Escape");
waitFor("Play");
