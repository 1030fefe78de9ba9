// A kind of building added in content alone, as docs/planet.md says: a record, its prices, texts, models and
// icon in a copy of content/. It is played in the real game, and an old save loads beside it undamaged.
include("lib/colony.js");

const content = copyContent();
const write = (file, value) => writeFile(content + "/" + file, typeof value === "string" ? value : JSON.stringify(value, null, 4));
const RECORD = {
    kind: "Greenhouse",
    number: 40,
    category: "Industrial",
    behaviour: "Farm",
    buildOrder: 20,
    alwaysOffered: true,
    workers: 20,
    products: ["Food"],
    supplies: ["Storage"],
    outgoingLinks: 1,
    tickOrder: 20,
    boosts: ["ProductionBonus", "CheaperConstruction"],
    upgradeBenefit: "Output",
    pages: ["HydroFarm", "ProductionDetails"],
    icon: "Greenhouse",
    textName: "Greenhouse",
    helpName: "Greenhouse",
    model: "Greenhouse",
    preview: "Greenhouse_L1",
};
write("data/buildings/Greenhouse.json", RECORD);
const times = contentData("balance/build_times.json");
times.Greenhouse_Time = [10, 20, 40];
times.Greenhouse_Cost = [100, 150, 220];
write("data/balance/build_times.json", times);
write("texts/greenhouse.csv", "Key,English\n@B_Greenhouse_Name,Greenhouse\n" +
    "@H_Greenhouse_GeneralInfo,Grows food under glass.\n");
write("models/planet/greenhouse.model", [
    "set climate Jungle Desert Ice Volcano",
    "set level 1 2 3",
    "model GreenhouseHall",
    "  box 6 3 6 stone bevel .3",
    "model BakedTiles/{climate}_Greenhouse_L{level} palette {climate} facing",
    "  use Plot",
    "  use GreenhouseHall",
    "model BakedTiles/Meshes/Jungle_Greenhouse_L1-mesh palette Jungle facing",
    "  use GreenhouseHall",
    "model Icons/Greenhouse palette Jungle facing",
    "  use GreenhouseHall",
    ""].join("\n"));
const icons = contentData("model_icons.json");
icons.buildingicon_Greenhouse = "Icons/Greenhouse";
write("data/model_icons.json", icons);
option("content", content);
restart();

const HOUSE = [12, 11], PANTRY = [13, 11], FIELD = [14, 11], GLASS = [12, 14], STORE = [13, 14];
startOnPlanet({ regions: [
    { at: HOUSE, building: "Residential", level: 4, content: 60 },
    { at: PANTRY, building: "Storage", level: 4, content: 200, product: "Food", links: [HOUSE] },
    { at: FIELD, building: "Farm", content: 25, links: [PANTRY] },
    { at: GLASS, building: "Greenhouse", content: 0, product: "Food", links: [STORE] },
    { at: STORE, building: "Storage", level: 4, product: "Food" },
] });
wait(30);
const grown = regionState(...GLASS);
expect(grown.building === "Greenhouse" && grown.workers === RECORD.workers, "it is staffed: " + JSON.stringify(grown));
expect(grown.status === "NoError" && grown.links.length === 1, "it delivers to its storage: " + JSON.stringify(grown));
const stocked = regionState(...STORE).stock;
expect(stocked > 0, "its storage fills, to " + stocked);
expect(grown.model.includes("Greenhouse"), "it shows its own model, not " + grown.model);

restart();
continuePlanet();
const loaded = regionState(...GLASS);
expect(loaded.building === "Greenhouse" && loaded.links.length === 1, "it comes back whole: " + JSON.stringify(loaded));
expect(regionState(...STORE).stock >= stocked, "and so does what it made");

restart();
option("data-dir", newFolder());
prepareSave("tests/fixtures/late_game_1.0.txt");
restart();
waitFor("Play");
wait(2);
expect(!texts().includes(text("@G_SaveRecordDamagedHeader")), "the old save is not called damaged");
expect(!stored("Save_UnlockData_Damaged") && JSON.parse(stored("Save_UnlockData")).bus.length > RECORD.number, "its unlocks are read whole, with room for the new kind");
