// The regions of a planet with the screen reader.
include("lib/colony.js");
include("lib/ear.js");

startOnPlanet({
    id: "SecondPlanetSector1", scenery: false,
    regions: [
        { at: [12, 13], building: "Storage" },
        { at: [13, 12], deposit: "Ore" },
        { at: [12, 14], terrain: "Mountain", explored: false },
        { at: [12, 15], terrain: "Lake", explored: false },
    ],
});
toggleReader();
listen();
// The level says that a daily reward waits, as the dot on the space map's level button shows it.
expect(readingOrder()[0] === text("@A_Hud_Level") + " 1, " + text("@A_DailyRewardWaiting"),
       "the level tells of the waiting reward: " + readingOrder()[0]);
goTo(/^Cargo/);
expect(focused() === text("@A_Hud_CargoLocked"), "a locked button tells when it opens: " + focused());

goTo(/Colony Base, upgrade level 1/);
const reached = new Set();
for (const arrow of ["Up", "Right", "Down", "Left"]) {
    key(arrow);
    wait(0.3);
    reached.add(focused());
}
expect(reached.size >= 3, `the arrows move over the regions: ${[...reached]}`);

sounds();
goTo(/Warehouse 1, Error: No product selected/);
expect(sounds().includes("error_01"), "a problem can be heard at once");
goTo(/^Ore/);

activate(/Unexplored Mountain/);
activate(/^Explore$/);
key("Escape");
wait(6);
goTo(/Unexplored Lake/);

const before = regionPoint(12, 12);
touch("right", 2);
expect(regionPoint(12, 12)[0] > before[0] + 20, "two fingers pan the map");

touch("tap", 3);
wait(1);
expect(regionState(12, 12).selected && shown("Menu Close Button"), "three fingers lead home to the base");

// F4 leads home from anywhere on the map, and from a region's menu, and opens nothing.
key("Escape");
wait(1);
goTo(/^Ore/);
key("F4");
wait(1);
expect(focused().startsWith(text("@B_BaseStation_Name") + ", ") && !shown("Menu Close Button"),
       "F4 puts the reader on the base and opens no menu: " + focused());
goTo(/^Ore/);
key("Return");
wait(1);
key("F4");
wait(1);
expect(focused().startsWith(text("@B_BaseStation_Name") + ", ") && !shown("Menu Close Button"),
       "from a region's menu too, F4 puts the reader on the base: " + focused());
// On the map, Escape opens the settings as the back key does, once it has said so, and leaving them finds the reader
// where it was.
key("Escape");
wait(1);
expect(!shown("@G_Settings"), "the first Escape on the map opens nothing");
key("Escape");
wait(1);
expect(shown("@G_Settings"), "Escape again on the map opens the settings");
key("Escape");
wait(1);
expect(!shown("@G_Settings") && focused().startsWith(text("@B_BaseStation_Name") + ", "), "and Escape leaves them for the base again: " + focused());
