// Every page of the bottom menu is laid out soundly and can be read aloud, in portrait and in landscape.
include("lib/colony.js");
include("lib/menu.js");
include("lib/ear.js");

// Each tour selects a region, then looks at the page, and again after each press.
const TOURS = [
    { name: "base", at: [12, 12], presses: ["Base Mission Button", "Menu Back Button", "@B_Menu_Research"] },
    { name: "unexplored", at: [12, 15], explored: false },
    { name: "empty", at: [12, 14], deposit: "Ore",
      presses: ["Menu Back Button", "@B_Menu_BuildHere", "Category Residential Button", "Menu Back Button",
                "Category Commercial Button", "Menu Back Button", "Category Industrial Button",
                "Build GasHarvester Button"] },
    { name: "mountain", at: [12, 10], terrain: "Mountain" },
    { name: "artifact", at: [10, 12], terrain: "Artifact" },
    { name: "farm", at: [12, 11], building: "Farm", content: 20, links: [[13, 12]],
      presses: ["Production Ring", "Menu Back Button", "Workers Button", "Menu Back Button", "Upgrade Button",
                "Upgrade Epic Button", "Menu Back Button", "Boost Button"] },
    { name: "mine", at: [10, 11], building: "OreExtractor", content: 25 },
    { name: "storage", at: [13, 12], building: "Storage", product: "Food", content: 30, links: [[12, 13]],
      presses: ["Storage Product Button", "Menu Back Button", "Sell Button"] },
    { name: "house", at: [12, 13], building: "Residential", level: 4, content: 140,
      presses: ["Production Ring", "Menu Back Button", "Boost Button"] },
    { name: "factory", at: [11, 12], building: "Factory", product: "ComputerParts", content: 25,
      presses: ["Factory Product Button", "First Ingredient", "Change Product Button"] },
    { name: "robotics", at: [13, 11], building: "RoboticsCenter", presses: ["Robotics Product Button"] },
    { name: "commerce", at: [13, 13], building: "CommercialComplex", content: 25, presses: ["Production Ring"] },
    { name: "port", at: [14, 12], building: "TradePort" },
    { name: "revenue", at: [11, 11], building: "GRS" },
    { name: "park", at: [11, 13], building: "CommunityPark" },
    { name: "hospital", at: [14, 11], building: "Hospital" },
    { name: "sensors", at: [14, 13], building: "SensorArray" },
    { name: "atmosphere", at: [10, 13], building: "AtmosphericProcessor" },
];

function planned(tour) {
    const region = Object.assign({}, tour);
    delete region.name;
    delete region.presses;
    return region;
}

function lookAtEverything(orientation, sizes) {
    inspect(`planet_${orientation}_hud`, sizes);
    press("Colonists Button");
    expectShown("~% capacity");
    inspect(`planet_${orientation}_colonists`, sizes);
    press("Colonists Button");
    for (const tour of TOURS) {
        openRegion(...tour.at);
        inspect(`planet_${orientation}_${tour.name}`, sizes);
        (tour.presses || []).forEach((target, index) => {
            press(target);
            if (target !== "Menu Back Button" || index === 0) {
                inspect(`planet_${orientation}_${tour.name}_${index + 1}`, sizes);
            }
        });
    }
    press("Boost Slot 1");
    inspect(`planet_${orientation}_planet_boosts`, sizes);
    pressBack();
}

startOnPlanet({
    id: ORDINARY_PLANET, completedPlanets: 6, rings: 2, scenery: false,
    tasks: { Task1: { TaskType: "Colonists", Amount: 100 },
             Task2: { TaskType: "ProductInStorage", ProductType: "ConstructionMaterials", Amount: 1500 } },
    regions: TOURS.slice(1).map(planned),
});
// Each way round has its own layout, and its own way through the pages.
resize(360, 780);
wait(1);
lookAtEverything("portrait", [[360, 780], [540, 960]]);
resize(1280, 720);
wait(1);
lookAtEverything("landscape", [[1280, 720]]);
