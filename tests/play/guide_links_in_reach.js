// The guide suggests the land for a building that she then asks to link within reach of what it is to be linked
// with. From a new game on the second planet: the ore Warehouse stands far to the west of the base while free land
// remains to the east, and the Factory that she asks for next must take its ore.
include("lib/second_planet.js");
include("lib/guide.js");

pressPlay();
waitFor("Tutorial Button");
while (canTap("Tutorial Button"))
    tap("Tutorial Button");
followGuide(() => taskLine().includes("Habitat") && arrow());
// The first planet's lessons are left behind with it.
key("Escape");
wait(1);
press("@G_AbandonPlanet");
press("Dialog OK Button");
waitFor("SpaceMap Ship Button");
wait(2);
openInfo(FIRST_SECTOR[0]);
press("WindowSpaceObject_Button");
followGuide(() => tutorialProgress() === "3.1");

function awaitTask(words) {
    followGuide(() => taskLine().includes(words));
}
function buildAt(at, category, type) {
    openRegion(...at);
    if (regionState(...at).state !== "Explored")
        pay("Explore Button");
    press(`Category ${category} Button`);
    press(`Build ${type} Button`);
    pay("Construct Button");
    return at;
}
function explore(at) {
    openRegion(...at);
    pay("Explore Button");
}

// The first free land of the ring round the base, to the east, is kept free.
const EAST = [13, 13], ORES = [11, 12], WEST = [[10, 12], [9, 12], [8, 12]];
awaitTask("Feed 10 colonists");
const pantry = buildAt([12, 13], "Commercial", "Storage");
connect(buildAt([13, 12], "Industrial", "Farm"), pantry);
connect(pantry, buildAt([12, 11], "Residential", "Residential"));
awaitTask("Commercial Complex");
buildAt([12, 14], "Commercial", "CommercialComplex");
openRegion(12, 14);
press("Commercial Task Button");
press("Commercial Task 0");
awaitTask("Build a Mine");
WEST.forEach(explore);
const oreStore = WEST[WEST.length - 1];
connect(buildAt(ORES, "Industrial", "OreExtractor"), buildAt(oreStore, "Commercial", "Storage"));
expect(regionState(...EAST).building === "None" && regionState(...EAST).state === "Explored", "free land is left in the east");

// She points at land within reach of the ore Warehouse, and the link that she asks for next is made.
awaitTask("Build a Factory");
awaitTask("Build another Warehouse");
const factory = regionsWhere(state => state.building === "Factory")[0];
expect(factory.join() !== EAST.join() && regionState(...oreStore).links.some(link => link.join() === factory.join()),
       `the ore Warehouse supplies the Factory at ${factory}: ${JSON.stringify(regionState(...oreStore).links)}`);
