// What the planet shows follows what happens on it.
include("lib/colony.js");
include("lib/menu.js");

function expectOn(x, y, ...wanted) {
    const found = regionState(x, y).shows.sort();
    expect(String(found) === String(wanted.sort()), `region ${x},${y} shows [${wanted}], not [${found}]`);
}

const SEA = [[13, 11], [14, 11], [14, 12], [15, 12], [15, 11], [14, 10]].map(at => ({ at, terrain: "Sea" }));
wait(1);
prepareItems("UpgradeKitLarge", 1);
wait(1);
startOnPlanet({
    id: ORDINARY_PLANET, climate: "Desert", completedPlanets: 4, rings: 2,
    tasks: { Task1: { TaskType: "BuildingsUpgraded", Amount: 1 } },
    regions: SEA.concat([
        { at: [12, 11], building: "Farm", content: 25, links: [[11, 12]] },
        { at: [11, 12], building: "Storage", level: 3, product: "Food", content: 0, links: [[12, 13]] },
        { at: [12, 13], building: "Residential", level: 2, content: 60 },
        { at: [13, 12], building: "SalineFiltrationPlant" },
        { at: [11, 13], building: "OreExtractor", content: 25 },
        { at: [13, 13], terrain: "Artifact" },
        { at: [13, 14], deposit: "Gas" },
        { at: [3, 3], building: "Farm" },
    ]),
});
expectOn(12, 11, "HydroFarm_Dynamic working");
expectOn(11, 13, "Mine_Dynamic", "Status_Problem Markers/ProblemLink");
expectOn(11, 12, "ProductDisplayStorage");
expectOn(13, 13, "Artifact_02_Dynamic");
expectOn(3, 3);
screenshot("build/screenshots/planet_desert.png");

// The upgrade's effect comes first, then the grander model with its glow. That completes the mission.
tapRegion(12, 11);
press("Upgrade Button");
press("Upgrade Epic Button");
tap("Perform Upgrade Button");
while (!sounds().includes("building_finished"))
    wait(0.1);
wait(0.2);
screenshot("build/screenshots/planet_upgrade.png");
expect(regionState(12, 11).model.endsWith("HydroFarm_L1"), "the old model still stands");
wait(3);
expect(regionState(12, 11).model.endsWith("HydroFarm_L3"), "level 4 shows the third model");
expectOn(12, 11, "HydroFarm_Dynamic working", "FX_EpicBuilding");
expectOn(12, 12, "FlareGreen");

openRegion(13, 13);
press("@G_TimeOrbActivateButton");
wait(1);
expectOn(13, 13, "Artifact_02_Dynamic working", "FX_EpicBuilding");

openRegion(11, 13);
press("Workers Button");
press("@B_Menu_ShutDown");
wait(2);
expectOn(11, 13, "Mine_Dynamic", "Status_Disabled Markers/Disabled");

openRegion(14, 12);
screenshot("build/screenshots/planet_sea.png");
press("Menu Close Button");

// A region that the menu would cover is brought out from under it, whichever way the device is held.
for (const [width, height, cell] of [[360, 780, [10, 11]], [1280, 720, [10, 12]]]) {
    resize(width, height);
    region(13, 12);
    wait(1);
    const before = regionPoint(...cell);
    tap(before);
    wait(2);
    const after = regionPoint(...cell);
    expect(regionState(...cell).selected, "the region under the finger is selected");
    const isCovered = ([x, y]) => width < height ? y > 0.55 * height : x < 0.5 * width && y > 0.45 * height;
    expect(isCovered(before) && !isCovered(after), `it moves from ${before} clear of the menu, not to ${after}`);
    screenshot(`build/screenshots/planet_selected_${width}.png`);
    press("Menu Close Button");
}

// After a day away the colony is shown while the day is replayed behind the loading overlay, not all at once as
// the overlay lifts.
restart(86400);
waitFor("Play");
tap("Play");
let shownBehindTheOverlay = false;
for (let frame = 0; frame < 900 && !planet().playing; ++frame) {
    wait(1 / 30);
    const state = planet();
    shownBehindTheOverlay =
        shownBehindTheOverlay || (state.catchingUp && !state.loading && regionState(12, 11).shows.length > 0);
}
expect(planet().playing, "the colony can be played again");
expect(shownBehindTheOverlay, "the farm's moving parts are there before the replay ends");
