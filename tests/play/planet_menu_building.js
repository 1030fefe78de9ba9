// A colony grows by touch: exploring, building, linking, staffing and tearing down, and the way back to space.
include("lib/colony.js");
include("lib/menu.js");

startOnPlanet({
    id: ORDINARY_PLANET, money: 5000, completedPlanets: 3, scenery: false,
    regions: [
        { at: [12, 13], building: "Residential", content: 30 },
        { at: [13, 12], building: "Storage" },
        { at: [11, 12], terrain: "Lake" },
        { at: [12, 10], terrain: "Mountain", explored: false },
    ],
});
expectText("Income", /^\+\d+\/min$/);

// Exploring turns the page by itself.
tapRegion(12, 10);
expectPage("@G_Unexplored");
press("Explore Button");
expectPage("@G_Exploring");
waitFor("@G_Mountain", 60);

// The categories, and a building that cannot stand here.
openRegion(12, 11);
for (const [category, buildings] of [["Residential", 5], ["Commercial", 4], ["Industrial", 7]]) {
    press(`Category ${category} Button`);
    expect(texts().filter(line => /\w/.test(line)).length > buildings, `${category} lists its buildings`);
    expect(!canTap("Construct Button"), "nothing is built before something is chosen");
    pressBack();
}
press("Category Industrial Button");
press("Build OreExtractor Button");
expect(shown("@B_NeedsOreInRegion") && !canTap("Construct Button"), "a mine needs ore");

// Building takes the price, and the farm's own page follows the construction site.
press("Build Farm Button");
const price = Number(textOf("Building Cost").replace(",", ""));
const moneyBefore = planet().money;
tap("Construct Button");
expect(planet().money === moneyBefore - price, "the price is taken");
wait(0.6);
expectPage("@B_ConstructionSite");
expectText("Ring Amount", /^\d+\.\ds$/);
waitFor("Connect Button", 60);
expectPage("@B_Farm_Name");
// The building's first tick finds what it lacks.
for (const end = now() + 5; !shown("Trouble"); wait(0.2))
    expect(now() < end, "the farm's page tells of its missing link");
expectText("Trouble", text("@A_BuildingErrorNotConnectedOutgoing"));
expectText("Flow Out", "0 / min");

// Linking, cutting and linking again.
for (const round of [1, 2]) {
    press("Connect Button");
    tapRegion(13, 12);
    expect(regionState(12, 11).links.length === 1, "the farm supplies the storage");
    expectText("Links Out", "1/1");
    if (round === 1) {
        press("@G_DisconnectBuilding");
        expect(regionState(12, 11).links.length === 0, "the link is cut");
    }
}
waitFor("~+1.", 30);

// The lake's bonus.
press("Bonus Button");
expect(texts().some(line => /^\+\d+%$/.test(line)), "a sticker tells the lake's bonus");

// Workers.
press("Workers Button");
slide("Worker Slider", 0.4);
expectShown(text("@B_MaximumWorkers") + " 10");
press("@B_Menu_ShutDown");
expect(regionState(12, 11).workers === 0, "the workers leave");
press("@B_Menu_FillUp");
wait(2);
expectText("Current Workers", /^[1-9]\d? \/ 25$/);

// The house is hungry until the storage supplies it.
openRegion(12, 13);
expectText("Ring Amount", text("@PR_NoFood"));
openRegion(13, 12);
press("Connect Button");
tapRegion(12, 13);
wait(10);
openRegion(12, 13);
expectText("House Occupancy", /^\d+\/50$/);
expectText("Links In", "1/2");

// The back key steps up through the pages, closes the menu, then opens the settings.
press("Production Ring");
expectPage("@B_Menu_HousingHeader");
pressBack();
expectPage("@B_Housing_Name");
pressBack();
expect(!shown("Menu Header"), "the menu is closed");
pressBack();
expectShown("Window Close Button");
pressBack();

// A question that the back key dismissed does not stop the next hold from asking again.
hold(region(12, 11), 3.5);
wait(0.6);
expectShown("@G_DestroyBuildingConfirmation");
pressBack();
hold(region(12, 11), 3.5);
wait(0.6);
press("Dialog OK Button");
expect(regionState(12, 11).building === "None", "the farm is torn down");

// The mission cannot be turned in early, and going back to space keeps the colony.
if (shown("Menu Close Button")) {
    press("Menu Close Button");
}
press("Mission Bar");
expect(shown("Mission Complete Button") && !canTap("Mission Complete Button"), "the mission is not done");
press("Back To Space Button");
wait(3);
expect(!planet().playing && !shown("Mission Bar"), "the planet is left");
expect(stored("Save_PlanetData_HF_" + ORDINARY_PLANET), "the colony is kept");
