// A second kind of each class of building that the shipped records name, made by copying that record under a new
// name in content alone, as docs/planet.md says. Each is played in the real game, saved and loaded: houses grow and
// eat from their storage, extractors and workshops fill theirs, and the buildings of which a planet holds one stand
// sound. (Farms, storages, factories, commercial complexes and trade ports are played in new_building_kind.js.)
include("lib/colony.js");
include("lib/menu.js");
include("lib/kinds.js");

// The copy of each class, where it stands and what it stands by.
const CLASSES = [
    { copy: "Residential", kind: "Lodge", at: [10, 12], content: 60, level: 4, fedBy: [10, 11], farm: [9, 11] },
    { copy: "OreExtractor", kind: "DeepMine", at: [14, 13], deposit: "Ore", store: [15, 13] },
    { copy: "CrystalExtractor", kind: "Geode", at: [14, 14], deposit: "Crystals", store: [15, 14] },
    { copy: "GasHarvester", kind: "GasWell", at: [14, 15], deposit: "Gas", store: [15, 15] },
    { copy: "RoboticsCenter", kind: "Workshop", at: [12, 15], product: "Robots", store: [12, 16],
      ingredients: [[[11, 15], "ConstructionMaterials"], [[13, 16], "ComputerParts"]] },
    { copy: "SalineFiltrationPlant", kind: "Desalter", at: [9, 14], sea: [8, 14] },
    { copy: "CommunityPark", kind: "Garden", at: [11, 13] },
    { copy: "Hospital", kind: "Clinic", at: [13, 13] },
    { copy: "SensorArray", kind: "Radar", at: [12, 13] },
    { copy: "AtmosphericProcessor", kind: "Scrubber", at: [11, 11] },
    { copy: "GRS", kind: "TaxOffice", at: [13, 12] },
];
const records = CLASSES.map((each, index) => {
    const record = shippedRecord(each.copy);
    Object.assign(record, { kind: each.kind, number: 60 + index, buildOrder: 40 + index });
    if (record.tickOrder)
        record.tickOrder = 40 + index;
    return addKind(record, `A second kind of ${each.copy}.`);
});
supplyFrom("Storage", CLASSES.filter(each => each.fedBy || each.ingredients).map(each => each.kind));
useKinds();

const regions = [
    { at: [12, 11], building: "Residential", level: 4, content: 150 },
    { at: [13, 11], building: "Storage", level: 4, content: 200, product: "Food", links: [[12, 11]] },
    { at: [14, 11], building: "Farm", content: 25, links: [[13, 11]] },
];
CLASSES.forEach((each, index) => {
    const record = records[index];
    const product = each.product || each.deposit || "None";
    regions.push({ at: each.at, building: each.kind, level: each.level || 1, content: each.content || record.workers || 0,
                   deposit: each.deposit || "None", product, links: each.store ? [each.store] : [] });
    if (each.store)
        regions.push({ at: each.store, building: "Storage", level: 4, product });
    if (each.fedBy) {
        regions.push({ at: each.fedBy, building: "Storage", level: 4, content: 200, product: "Food", links: [each.at] });
        regions.push({ at: each.farm, building: "Farm", content: 25, links: [each.fedBy] });
    }
    for (const [cell, ingredient] of each.ingredients || [])
        regions.push({ at: cell, building: "Storage", level: 4, content: 200, product: ingredient, links: [each.at] });
    if (each.sea)
        regions.push({ at: each.sea, terrain: "Sea" });
});
startOnPlanet({ scenery: false, regions });
wait(30);

function expectSound(each, record) {
    const state = regionState(...each.at);
    const said = `${each.kind}: ${JSON.stringify(state)}`;
    expect(state.building === each.kind && state.status === "NoError", "it stands sound, " + said);
    expect(state.workers === (record.workers || 0), "it is staffed, " + said);
    expect(state.model.includes(each.kind), "it shows its own model, " + said);
    return state;
}

CLASSES.forEach((each, index) => {
    const state = expectSound(each, records[index]);
    if (each.store)
        expect(regionState(...each.store).stock > 0, `${each.kind} fills its storage`);
    if (each.fedBy)
        expect(state.colonists > each.content, `${each.kind} grows on the food of its storage: ${state.colonists}`);
});

restart();
continuePlanet();
CLASSES.forEach((each, index) => expectSound(each, records[index]));
