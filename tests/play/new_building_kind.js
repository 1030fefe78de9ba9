// Kinds of building added in content alone, as docs/planet.md says: for each of a farm, a storage, a factory, a
// commercial complex and a trade port, a record with its prices, texts, models and icon in a copy of content/.
// They are played in the real game, saved and loaded, and an old save loads beside them undamaged.
include("lib/colony.js");
include("lib/menu.js");
include("lib/kinds.js");

const GREENHOUSE = { kind: "Greenhouse", number: 40, category: "Industrial", behaviour: "Farm", buildOrder: 20,
    workers: 20, products: ["Food"], supplies: ["Storage"], outgoingLinks: 1, tickOrder: 20,
    boosts: ["ProductionBonus", "CheaperConstruction"], upgradeBenefit: "Output", pages: ["HydroFarm", "ProductionDetails"] };
addKind(GREENHOUSE, "Grows food under glass.");
addKind({ kind: "ColdStore", number: 41, category: "Commercial", behaviour: "Storage", buildOrder: 21,
    holds: ["Food"], supplies: ["Residential"], outgoingLinks: 2, upgradeBenefit: "StorageCapacity",
    pages: ["StorageFacility"] }, "Keeps food cold.");
addKind({ kind: "Foundry", number: 42, category: "Industrial", behaviour: "Factory", buildOrder: 21, workers: 25,
    products: ["ConstructionMaterials"], supplies: ["Storage"], outgoingLinks: 1, tickOrder: 21, worksInRuns: true,
    upgradeBenefit: "Runs", pages: ["Factory", "FactoryProductionDetails", "SelectFactoryProduct"] }, "Casts ore into beams.");
addKind({ kind: "Bazaar", number: 43, category: "Commercial", behaviour: "CommercialComplex", buildOrder: 22,
    workers: 25, products: ["Cash"], tickOrder: 22, upgradeBenefit: "Output",
    pages: ["CommercialComplex", "SelectCommercialTask"] }, "Trades in the open.");
addKind({ kind: "SpacePort", number: 44, category: "Commercial", behaviour: "TradePort", buildOrder: 23,
    unique: true, upgradeBenefit: "TradeWait", pages: ["TradePort"] }, "Trades with the stars.");
// Those who deliver to a new kind, or are supplied by it, name it in their records.
supplyFrom("Farm", ["ColdStore"]);
supplyFrom("Storage", ["Foundry", "SpacePort"]);
// The commercial tasks are the content's too: the first pays a third more here.
const commerce = contentData("balance/commerce.json");
commerce.m_CommercialTasks[0].m_CashPerTick *= 4 / 3;
writeContent("data/balance/commerce.json", commerce);
const TASK_PAY = `${Math.round(commerce.m_CommercialTasks[0].m_CashPerTick * 30)} / min`;
useKinds();

const HOUSE = [12, 11], PANTRY = [13, 11], FIELD = [14, 11], GLASS = [12, 14], STORE = [13, 14];
const COLD = [11, 14], FARM = [10, 14], HUT = [10, 13], SHELF = [11, 15];
const ORE = [14, 13], FOUNDRY = [15, 13], BEAMS = [16, 13];
const BAZAAR = [11, 12];
const GAS = [13, 15], PORT = [14, 15];
startOnPlanet({ regions: [
    { at: HOUSE, building: "Residential", level: 4, content: 75 },
    { at: PANTRY, building: "Storage", level: 4, content: 200, product: "Food", links: [HOUSE] },
    { at: FIELD, building: "Farm", content: 25, links: [PANTRY] },
    { at: GLASS, building: "Greenhouse", content: 0, product: "Food", links: [STORE] },
    { at: STORE, building: "Storage", level: 4, product: "Food" },
    { at: HUT, building: "Residential", level: 4, content: 60 },
    { at: COLD, building: "ColdStore", level: 4, content: 20, product: "Food", links: [HUT] },
    { at: FARM, building: "Farm", content: 25, product: "Food", links: [COLD] },
    { at: SHELF, building: "ColdStore", level: 4, content: 50, product: "Food" },
    { at: ORE, building: "Storage", level: 4, content: 4, product: "Ore", links: [FOUNDRY] },
    { at: FOUNDRY, building: "Foundry", content: 25, product: "ConstructionMaterials", links: [BEAMS] },
    { at: BEAMS, building: "Storage", level: 4, product: "ConstructionMaterials" },
    { at: BAZAAR, building: "Bazaar", content: 0 },
    { at: GAS, building: "Storage", level: 4, content: 50, product: "Gas", links: [PORT] },
    { at: PORT, building: "SpacePort", content: 100 },
] });
openRegion(...BAZAAR);
press("Commercial Task Button");
press("Commercial Task 0");
wait(30);

const grown = regionState(...GLASS);
expect(grown.building === "Greenhouse" && grown.workers === GREENHOUSE.workers, "the greenhouse is staffed: " + JSON.stringify(grown));
expect(grown.status === "NoError" && grown.links.length === 1, "it delivers to its storage: " + JSON.stringify(grown));
const stocked = regionState(...STORE).stock;
expect(stocked > 0, "its storage fills, to " + stocked);
expect(grown.model.includes("Greenhouse"), "it shows its own model, not " + grown.model);

// The cold store keeps the food of the house that it supplies and counts among the planet's stores.
const hut = regionState(...HUT), cold = regionState(...COLD);
expect(hut.status === "NoError" && hut.colonists >= 60, "the house fed from the cold store eats: " + JSON.stringify(hut));
expect(cold.status === "NoError" && cold.stock > 0, "the farm fills the cold store: " + JSON.stringify(cold));
const food = [PANTRY, STORE, COLD, SHELF].reduce((sum, at) => sum + regionState(...at).stock, 0);
expect(Math.abs(planet().stored.Food - food) < 1, `the planet holds ${planet().stored.Food} food, its stores ${food}`);

// The foundry works the ore into beams and keeps what it has gathered for its next run.
const foundry = regionState(...FOUNDRY);
expect(foundry.workers === 25 && regionState(...BEAMS).stock > 0, "the foundry makes beams: " + JSON.stringify(foundry));
const gathered = foundry.ingredients.Ore;
expect(regionState(...ORE).stock < 0.01 && gathered > 0, "the foundry holds the ore that is left: " + JSON.stringify(foundry));

// The bazaar trades at the task's pay; the port takes in what its storage hands on.
const bazaar = regionState(...BAZAAR);
expect(bazaar.workers === 25 && bazaar.status === "NoError", "the bazaar is staffed and trading: " + JSON.stringify(bazaar));
openRegion(...BAZAAR);
expectText("Commercial Income", TASK_PAY);
const port = regionState(...PORT);
expect(port.held.Gas === 150 && regionState(...GAS).stock === 0, "the port takes in the gas: " + JSON.stringify(port));

restart();
continuePlanet();
const loaded = regionState(...GLASS);
expect(loaded.building === "Greenhouse" && loaded.links.length === 1, "the greenhouse comes back whole: " + JSON.stringify(loaded));
expect(regionState(...STORE).stock >= stocked, "and so does what it made");
expect(regionState(...COLD).links.length === 1 && regionState(...COLD).stock > 0, "the cold store comes back with its food");
expect(Math.abs(regionState(...FOUNDRY).ingredients.Ore - gathered) < 0.01, "the foundry keeps its ore: " + JSON.stringify(regionState(...FOUNDRY)));
expect(regionState(...PORT).held.Gas === 150, "the port keeps its goods: " + JSON.stringify(regionState(...PORT)));
openRegion(...BAZAAR);
expectText("Commercial Income", TASK_PAY);

restart();
option("data-dir", newFolder());
prepareSave("tests/fixtures/late_game_1.0.txt");
restart();
waitFor("Play");
wait(2);
expect(!texts().includes(text("@G_SaveRecordDamagedHeader")), "the old save is not called damaged");
expect(!stored("Save_UnlockData_Damaged") && JSON.parse(stored("Save_UnlockData")).bus.length > 44, "its unlocks are read whole, with room for the new kinds");
