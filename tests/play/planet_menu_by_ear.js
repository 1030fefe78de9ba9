// A farm is built, linked and upgraded, and its food sold, with the screen reader alone.
include("lib/colony.js");
include("lib/menu.js");
include("lib/ear.js");

// The reader comes back to the region when the menu closes.
function openRegionByEar(words) {
    for (const step of ["Up", "Down", "Down", "Up", "Right", "Left", "Left", "Right"]) {
        if (focused().includes(words)) {
            break;
        }
        key(step);
        wait(0.3);
    }
    expect(focused().includes(words), `the reader finds "${words}" next to the base, but is on "${focused()}"`);
    key("Return");
    wait(1);
}

startOnPlanet({
    completedPlanets: 1, scenery: false,
    regions: [
        { at: [12, 11], building: "Storage", product: "Food", content: 20 },
        { at: [13, 12], building: "Residential", content: 50 },
    ],
});
toggleReader();
wait(2);
activate("@B_BaseStation_Name");
expectPage("@B_BaseStation_Name");
expect(focused() === text("@B_BaseStation_Name"), "the reader starts at the header, not on " + focused());
pressBack();
expect(focused().includes(text("@B_BaseStation_Name")), "the reader is back on the base");

openRegionByEar(text("@G_EmptyRegionHeader"));
activate("@B_Category_Industrial");
goTo("@B_Mine_Name");
expect(focused().includes(text("@B_NeedsOreInRegion")), "the reader tells why a mine cannot stand here");
goTo("@B_Farm_Name");
expect(/\$[\d,]+, \d+ seconds/.test(focused()), "the reader tells price and time: " + focused());
key("Return");
wait(1);
expectText("Menu Header", /remaining$/);
wait(30);
const farm = [[12, 13], [11, 11], [11, 12], [11, 13], [13, 11], [13, 13]].find(at => regionState(...at).building === "Farm");

// The list takes the back key alone, and links the farm when a storage is chosen.
activate(/^Connect$/);
expectShown("@A_OutgoingConnections");
pressBack();
expect(!shown("@A_OutgoingConnections") && !shown("Window Close Button"), "back closes the list and no more");
openRegionByEar(text("@B_Farm_Name"));
activate(/^Connect$/);
activate(text("@B_Storage_Name"));
expect(!shown("@A_OutgoingConnections") && !shown("Menu Header"), "choosing closes the list and the menu");
openRegionByEar(text("@B_Farm_Name"));
goTo("1 of 1");
expect(regionState(...farm).links.length === 1, "the farm is linked");

// On the first planet the superior level is free; the others want a kit.
activate("@B_Menu_Upgrade");
spoken();
activate("@B_EpicLevel");
expect(listen().includes(text("@A_MissingUpgradeKit")), "the reader tells of the missing kit");
activate("@B_SuperiorLevel");
wait(6);
expect(regionState(...farm).level === 2, "the farm is upgraded");

// Another building's page tells its own offers before the reader rests on them.
openRegionByEar(text("@B_Housing_Name"));
activate("@B_Menu_Upgrade");
const offers = readingOrder().filter(line => line.startsWith(text("@B_UpgradeThisBuildingToLevel").split("XX")[0]));
expect(offers.length === 3 && offers.every(line => line.includes(text("@A_Colonists"))), "the habitat's levels are read: " + offers.join(" | "));
pressBack();
pressBack();
openRegionByEar(text("@B_Storage_Name"));

// Selling by button. The warehouse is full, and its note speaks of selling too.
activate(new RegExp("^" + text("@B_Menu_Sell")));
goTo("@B_Menu_SellAll");
spoken();
key("Return");
expect(listen().some(line => line.startsWith(text("@A_YouReceive") + " $")), "the reader tells the proceeds");
