// Which page a region opens, and where each way back leads.
include("lib/colony.js");
include("lib/menu.js");

startOnPlanet({
    id: ORDINARY_PLANET, money: 5000, completedPlanets: 4, rings: 2, scenery: false,
    regions: [
        { at: [12, 11], building: "Factory", content: 25 },
        { at: [12, 10], building: "Factory", content: 25, product: "ComputerParts" },
        { at: [12, 13], building: "Residential", level: 2, content: 60 },
        { at: [10, 12], terrain: "Artifact", explored: false },
    ],
});
prepareEnergyCells(5);
wait(2);

// The state is asked before the terrain: an artifact that nobody has explored is an unexplored region.
tapRegion(10, 12);
expectPage("@G_Unexplored");

// Each row: the region, the presses, and the page that each press leads to, with what shows it apart.
const WAYS = [
    // A factory without a product: its details are the choice of one, which leads back to the factory.
    [[12, 11], [["Factory Product Button", "@PR_SelectProduct"], ["Menu Back Button", "@B_Factory_Name"]]],
    // With a product its details open (titled by the building), and lead back to the factory; a boost bought
    // there returns to it too.
    [[12, 10], [["Production Ring", "@B_Factory_Name", "Change Product Button"],
                ["Menu Back Button", "@B_Factory_Name", "Production Ring"], ["Boost Button", "@G_BoostReady"],
                ["Boost Offer 0", "@B_Factory_Name", "Boost Timer"]]],
    // A tap on the selected region goes back a page as the back key does.
    [[12, 13], [["Production Ring", "@B_Menu_HousingHeader"], [[12, 13], "@B_Housing_Name"]]],
];
for (const [at, presses] of WAYS) {
    openRegion(...at);
    for (const [target, page, mark] of presses) {
        if (Array.isArray(target)) {
            tapRegion(...target);
        } else {
            press(target);
        }
        expectPage(page);
        expect(!mark || shown(mark), `"${mark}" is shown after ${target}`);
    }
}
