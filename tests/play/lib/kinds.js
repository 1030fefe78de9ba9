// Adding kinds of building in a copy of content/ alone, as docs/planet.md says: a record, prices and build
// times, texts, models and an icon for each. `useKinds` then restarts the game on the copy.

var kindsFolder = copyContent();
var kindsFiles = {
    times: contentData("balance/build_times.json"),
    uniques: contentData("balance/unique_buildings.json"),
    icons: contentData("model_icons.json"),
    rows: ["Key,English"],
};

function writeContent(file, value) {
    writeFile(kindsFolder + "/" + file, typeof value === "string" ? value : JSON.stringify(value, null, 4));
}

// A shipped record as a stranger would edit it, and saved under its file name.
function shippedRecord(kind) {
    return contentData(`buildings/${kind}.json`);
}

/// Writes a kind's record and everything that it needs beside it; its model is a box on the region's plot.
function addKind(record, description) {
    const name = record.kind;
    const full = Object.assign({ alwaysOffered: true, boosts: ["CheaperConstruction"] }, record,
        { icon: name, textName: name, helpName: name, model: name, preview: `${name}_L1` });
    delete full.extras;
    writeContent(`data/buildings/${name}.json`, full);
    if (full.unique)
        kindsFiles.uniques.m_BuildingInfo.push({ BuildingType: name, ConstructionCost: 500, ConstructionTimeInSec: 20 });
    else {
        kindsFiles.times[`${name}_Time`] = [10, 20, 40];
        kindsFiles.times[`${name}_Cost`] = [100, 150, 220];
    }
    kindsFiles.rows.push(`@B_${name}_Name,${name}`, `@H_${name}_GeneralInfo,${description}`);
    writeContent(`models/planet/${name.toLowerCase()}.model`, [
        "set climate Jungle Desert Ice Volcano",
        "set level 1 2 3",
        `model ${name}Hall`,
        "  box 6 3 6 stone bevel .3",
        `model BakedTiles/{climate}_${name}_L{level} palette {climate} facing`,
        "  use Plot",
        `  use ${name}Hall`,
        `model BakedTiles/Meshes/Jungle_${name}_L1-mesh palette Jungle facing`,
        `  use ${name}Hall`,
        `model Icons/${name} palette Jungle facing`,
        `  use ${name}Hall`,
        ""].join("\n"));
    kindsFiles.icons[`buildingicon_${name}`] = `Icons/${name}`;
    return full;
}

/// Names new kinds in the `supplies` of a shipped record, so that it links to them.
function supplyFrom(kind, receivers) {
    const record = shippedRecord(kind);
    record.supplies.push(...receivers);
    writeContent(`data/buildings/${kind}.json`, record);
}

function useKinds() {
    writeContent("data/balance/build_times.json", kindsFiles.times);
    writeContent("data/balance/unique_buildings.json", kindsFiles.uniques);
    writeContent("data/model_icons.json", kindsFiles.icons);
    writeContent("texts/new_kinds.csv", kindsFiles.rows.join("\n") + "\n");
    option("content", kindsFolder);
    restart();
}
