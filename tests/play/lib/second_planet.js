// The second planet's lessons, in which the guide sets tasks and points only at what is new: the script builds
// what each task asks for on land that the records say is free.
include("lib/space.js");
include("lib/colony.js");
include("lib/menu.js");

function regionsWhere(test) {
    const near = [10, 11, 12, 13, 14];
    const fromBase = ([x, y]) => Math.hypot(x - 12, y - 12);
    return near.reduce((all, x) => all.concat(near.map(y => [x, y])), []).filter(at => test(regionState(...at)))
        .sort((one, other) => fromBase(one) - fromBase(other));
}

function pay(button) {
    waitFor(button, 300);
    press(button);
    wait(6);
}

function freeRegion(deposit = "None") {
    const isFree = state => state.state === "Explored" && state.building === "None" && state.terrain === "Normal" && state.deposit === deposit;
    while (regionsWhere(isFree).length === 0) {
        openRegion(...regionsWhere(state => state.explorable)[0]);
        pay("Explore Button");
    }
    return regionsWhere(isFree)[0];
}

function buildOnFreeLand(category, type, deposit) {
    const at = freeRegion(deposit);
    openRegion(...at);
    press(`Category ${category} Button`);
    press(`Build ${type} Button`);
    pay("Construct Button");
    return at;
}

/// `onPicking` is called while the hint asks which building the supplier is to supply.
function connect(from, to, onPicking = () => {}) {
    openRegion(...from);
    press("Connect Button");
    onPicking();
    tapRegion(...to);
}

function settle(onPicking) {
    const pantry = buildOnFreeLand("Commercial", "Storage");
    connect(buildOnFreeLand("Industrial", "Farm"), pantry, onPicking);
    connect(pantry, buildOnFreeLand("Residential", "Residential"), onPicking);
}

/// From the landing to the task of the mission's own goals. `awaitTask(words)` follows the guide until her task
/// line holds the words. The moments: `onPicking()` while the hint asks which building a supplier is to supply,
/// `onSettled()` once the first farm feeds the first Habitat, and `linkMine(mine, ores)`, which links the Mine
/// to its Warehouse once both are begun.
function playSecondPlanetLessons(awaitTask, moments = {}) {
    const { onPicking = () => {}, onSettled = () => {} } = moments;
    const { linkMine = (mine, ores) => connect(mine, ores, onPicking) } = moments;
    awaitTask("Feed 10 colonists");
    settle(onPicking);
    onSettled();
    awaitTask("Commercial Complex");
    openRegion(...buildOnFreeLand("Commercial", "CommercialComplex"));
    press("Commercial Task Button");
    press("Commercial Task 0");
    awaitTask("Build a Mine");
    settle(onPicking);
    const mine = buildOnFreeLand("Industrial", "OreExtractor", "Ore");
    const ores = buildOnFreeLand("Commercial", "Storage");
    linkMine(mine, ores);
    awaitTask("Build a Factory");
    freeRegion();
    awaitTask("Build another Warehouse");
    connect(regionsWhere(state => state.building === "Factory")[0], buildOnFreeLand("Commercial", "Storage"), onPicking);
    awaitTask("Time Orb");
    awaitTask("mission's goals");
}
