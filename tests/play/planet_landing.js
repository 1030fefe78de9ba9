// A new planet from the landing to a working farm, with the camera, and the same planet after a day away.
include("lib/colony.js");

function distance(a, b) {
    return Math.hypot(a[0] - b[0], a[1] - b[1]);
}

function build(x, y, category, kind) {
    tapRegion(x, y);
    tap(`Category ${category} Button`);
    wait(0.6);
    tap(`Build ${kind} Button`);
    wait(0.6);
    screenshot(`build/screenshots/planet_hologram_${kind}.png`);
    tap("Construct Button");
    wait(1);
    expect(regionState(x, y).model.endsWith("_Construction"), "a building site stands there");
    tap("Menu Close Button");
    wait(0.6);
}

function link(from, to) {
    tapRegion(...from);
    tap("Connect Button");
    wait(0.6);
    tapRegion(...to);
    expect(String(regionState(...from).links[0]) === String(to), `${from} supplies ${to}`);
    tap("Menu Close Button");
    wait(0.6);
}

// The landing needs no input and takes none.
startLanding({ m_Climate: "Ice", m_Lakes: "Medium", m_Mountains: "Medium", m_Ring02: { m_Generated: true } });
wait(2.2);
screenshot("build/screenshots/planet_descent.png");
tap(regionPoint(12, 13));
expect(!regionState(12, 13).selected, "a tap during the landing does nothing");
wait(1.2);
screenshot("build/screenshots/planet_touchdown.png");
waitForPlanet(6);
screenshot("build/screenshots/planet_landed.png");
expect(planet().explored === 7 && planet().money === 1500, "seven regions and the starting money");
expect(regionState(12, 12).model === "BakedTiles/Ice_HQ_L1", "the base stands in the middle");

// Zooming, and panning no further than the explored land allows.
const apart = () => distance(regionPoint(12, 12), regionPoint(12, 13));
const closest = apart();
wheel(-1);
wheel(-1);
wait(1);
const farthest = apart();
expect(farthest < closest * 0.8, "the wheel zooms out");
pinch(1.6);
wait(1);
const partly = apart();
const range = closest - farthest;
expect(partly > farthest + 0.05 * range && partly < closest - 0.3 * range, `a small spread zooms in a little: ${partly}`);
pinch(4);
wait(1);
expect(apart() > closest * 0.95, "spreading two fingers across the screen zooms all the way in");
const home = regionPoint(12, 12);
for (let swipes = 0; swipes < 6; ++swipes)
    drag([home[0], home[1] - 100], [home[0], home[1] + 100]);
const strayed = distance(regionPoint(12, 12), home);
expect(strayed > 150 && strayed < 700, `the map follows the finger, but not far: ${strayed}`);

// Selecting and exploring.
tapRegion(12, 14);
expect(regionState(12, 14).selected && sounds().includes("tile_selection_01"), "a tap selects");
tap("Explore Button");
wait(2);
screenshot("build/screenshots/planet_exploring.png");
expect(!regionState(12, 15).explorable && planet().money < 1500, "exploring is paid for and takes time");
wait(2.2);
expect(regionState(12, 14).state === "Explored" && regionState(12, 15).explorable, "the neighbours open up");
tap(region(13, 16));
wait(0.6);
expect(!regionState(12, 14).selected && !shown("Menu Close Button"), "a tap on deep fog clears the selection");

// A farm feeds a house through a storage.
const FARM = [12, 13], STORE = [13, 13], HOUSE = [13, 12];
build(...FARM, "Industrial", "Farm");
build(...STORE, "Commercial", "Storage");
build(...HOUSE, "Residential", "Residential");
wait(8);
expect(regionState(...FARM).status === "NotConnectedOutgoing", "the farm asks for a link");
screenshot("build/screenshots/planet_markers.png");
link(FARM, STORE);
link(STORE, HOUSE);
wait(130);
expect(planet().colonists === 50 && regionState(...FARM).workers === 25, "the house fills and staffs the farm");
expect(regionState(...STORE).product === "Food" && regionState(...HOUSE).status === "NoError", "food arrives");
screenshot("build/screenshots/planet_working.png");

// Three days away count as one, and the colony is the same.
const money = planet().money;
restart(3 * 86400);
continuePlanet();
const earned = planet().money - money;
expect(Math.abs(earned - 36000) < 30, `a day's tax is paid: ${earned}`);
expect(planet().colonists === 50 && planet().explored === 8, "the colony is as it was left");
expect(shown("36,000"), "the player is welcomed back");
tap("No, thanks");
wait(1);

// Holding a building offers its demolition, which pays nothing back.
hold(region(...STORE), 3);
const beforeDemolition = planet().money;
waitFor("Dialog OK Button");
tap("Dialog OK Button");
wait(0.6);
expect(regionState(...STORE).building === "None" && planet().money - beforeDemolition < 5, "the storage is gone");
wait(4);
expect(regionState(...HOUSE).status === "MissingFood" && planet().colonists < 50, "the house goes hungry");
