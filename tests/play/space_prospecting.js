// An asteroid field is paid for and burnt open, once.
include("lib/space.js");

const FIELD = "AsteroidFieldSector1";
const PLAN = { at: FIELD, completed: FIRST_SECTOR.slice(0, 3), discovered: [FIELD] };
// Where the four rocks float on a 540 x 960 screen.
const ROCKS = [[165, 315], [369, 361], [138, 526], [402, 579]];

startInSpace(PLAN);
select(FIELD);
inspect("space/field");
press("Info");
inspect("space/field_window");
tap("Prospect");
wait(0.6);
key("Escape");
waitFor("@S_ProspectingHint");
wait(1.5);
expectCells(5, "after paying");
expect(stateOf(FIELD) === COMPLETED, "the field is spent once its items are granted");
inspect("space/prospecting");

hold(ROCKS[0], 1.5);
wait(2);
hold(ROCKS[0], 1.5);
expect(!sounds().includes("asteroid_explosion_01"), "a rock cools down when the beam leaves it");
// Let go and held again at once, the beam was never heard to stop: one start, not a second buzz on the end.
wait(0.5);
hold(ROCKS[1], 0.3);
hold(ROCKS[1], 0.3);
const starts = sounds().filter((name) => name === "mining_laser_01_start").length;
expect(starts === 1, `the beam held again at once starts once, not ${starts} times`);
for (const rock of ROCKS) {
    expect(!shown("@S_BackToSpace"), "there is more to find");
    hold(rock, 2.2);
    expect(sounds().includes("asteroid_explosion_01"), "the rock bursts");
}
screenshot("build/screenshots/space/burst.png");
expect(shown("@S_ProspectingComplete") && !shown("?"), "four items are found");
inspect("space/prospected");
press("@S_BackToSpace");
select(FIELD);
expect(shown("@G_Completed") && !shown("Info"), "the field is done");

// A container that was paid for but never opened makes the next run free, even with an empty purse.
option("data-dir", newFolder());
restart();
startInSpace(PLAN);

function prospectAndLeaveHalfWay() {
    tap("Prospect");
    wait(3);
    hold(ROCKS[0], 1);
    key("Escape");
    waitFor("SpaceMap Ship Button");
    restart();
    startInSpace(PLAN);
    openInfo(FIELD);
}

openInfo(FIELD);
prospectAndLeaveHalfWay();
tap("Prospect");
wait(0.5);
kill();
playInSpace();
expectCells(0, "after two purchases");
openInfo(FIELD);
expectShown("~takes 0 ");
prospectAndLeaveHalfWay();

// Without one, an empty purse buys nothing.
sounds();
tap("Prospect");
wait(2);
expect(sounds().includes("error_01") && canTap("Prospect"), "the price is refused");
