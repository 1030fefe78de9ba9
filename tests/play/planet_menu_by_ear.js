// A farm is built, linked and upgraded, and its food sold, with the screen reader alone.
include("lib/colony.js");
include("lib/menu.js");
include("lib/ear.js");

// The six neighbours of the base, by the arrows from it: its column holds the upper of the two side neighbours.
const NEIGHBOURS = [["Up"], ["Down"], ["Right"], ["Left"], ["Up", "Right"], ["Up", "Left"]];

function openRegionByEar(words) {
    for (const walk of NEIGHBOURS) {
        goTo(/^Colony Base/);
        walk.forEach(arrow => key(arrow));
        wait(0.3);
        if (focused().includes(words))
            break;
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
spoken();
activate("@B_BaseStation_Name");
expectPage("@B_BaseStation_Name");
const pageRead = listen();
expect(pageRead.includes(text("@B_BaseStation_Name")), "the page is read from its header: " + pageRead.join(" / "));
expect(focused() === pageRead.filter(line => !/^(button|Press )/.test(line)).pop(),
       "the reading ends where the focus rests: " + focused());
// Research is not on a planet: its tile says where it is.
goTo("@B_Menu_Research");
expect(["@B_Menu_ResearchOnSpaceMap", "@B_Menu_ResearchOpensLater"].some(key => focused().endsWith(text(key))),
       "the research tile tells where research is: " + focused());
// Going back from a page of the menu leads to the control that opened it.
activate("@G_MissionProgress");
pressBack();
expect(focused().startsWith(text("@G_MissionProgress")), "back from the mission, the reader is on its tile: " + focused());
pressBack();
expect(focused().includes(text("@B_BaseStation_Name")), "the reader is back on the base");

openRegionByEar(text("@G_EmptyRegionHeader"));
activate("@B_Category_Industrial");
goTo("@B_Mine_Name");
expect(focused().includes(text("@B_NeedsOreInRegion")), "the reader tells why a mine cannot stand here");
goTo("@B_Farm_Name");
expect(/\$[\d,]+, \d+ seconds$/.test(focused()), "the reader tells price and time, and no state: " + focused());
key("Return");
wait(1);
// Like a finger, the reader chooses first and builds with the page's own button.
expect(focused() === text("@A_BuildThis").replace("XX", text("@B_Farm_Name")), "Enter leads to the Build button, not to " + focused());
expectText("Menu Header", text("@B_Category_Industrial"));
key("Return");
wait(1);
expectText("Menu Header", /remaining$/);
wait(30);
const farm = [[12, 13], [11, 11], [11, 12], [11, 13], [13, 11], [13, 13]].find(at => regionState(...at).building === "Farm");

// The list takes the back key alone, and links the farm when a storage is chosen.
activate(/^Connect/);
expectShown("@A_OutgoingConnections");
expectText("Hint", text("@B_SelectWarehouse").toUpperCase());
pressBack();
expect(!shown("@A_OutgoingConnections") && !shown("Window Close Button"), "back closes the list and no more");
expect(!shown("Hint"), "and the hint with it");
expect(shown("Menu Header") && /^Connect/.test(focused()), "back, the farm's menu is open on its Connect button: " + focused());
activate(/^Connect/);
goTo(text("@B_Storage_Name"));
spoken();
key("Return");
const linked = text("@A_ConnectedTo").replace("XX", text("@B_Storage_Name"));
expect(listen().some(line => line.startsWith(linked)), "the link is confirmed aloud");
expect(!shown("@A_OutgoingConnections") && !shown("Menu Header"), "choosing closes the list and the menu");
openRegionByEar(text("@B_Farm_Name"));
goTo("1 of 1");
expect(regionState(...farm).links.length === 1, "the farm is linked");
// Its one link can only be undone, and the button says with which building.
goTo(/^Disconnect/);
const undo = text("@A_DisconnectFrom").replace("XX", text("@B_Storage_Name") + " 1");
expect(focused() === undo, `the button says "${undo}", not "${focused()}"`);

// On the first planet the superior level is free; the others want a kit.
activate("@B_Menu_Upgrade");
spoken();
// No figure of the page is a bare number: each says what it counts.
const bare = readingOrder().filter(line => /^[+-]?[\d.,]+%?$/.test(line));
expect(bare.length === 0, "every figure of the upgrade page says what it is: " + bare.join(" | "));
activate("@B_EpicLevel");
expect(listen().includes(text("@A_MissingUpgradeKit")), "the reader tells of the missing kit");
goTo("@B_SuperiorLevel");
// The level is named as the map numbers it, and the free kit is not said to be in the cargo, which holds none.
const offer = focused();
expect(offer.includes(text("@A_UpgradeLevel") + " 2") && offer.includes(text("@A_KitGivenHere")) && !offer.includes(text("@A_InInventory")),
       "the offer tells the level's number and that the kit is given here: " + offer);
key("Return");
wait(0.6);
expect(focused().startsWith(text("@A_UpgradeTo").replace("XX", "")), "Enter leads to the Upgrade button, not to " + focused());
key("Return");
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

// A building is torn down by ear, after the same question as a held finger asks.
openRegionByEar(text("@B_Housing_Name"));
activate("@A_Menu_Demolish");
expectShown("Dialog");
activate("@G_OK");
expect(listen().includes(text("@A_BuildingDestroyed").replace("XX", text("@B_Housing_Name") + " 1")), "the reader tells that it is gone");
expect(regionState(13, 12).building === "None", "the habitat is gone: " + regionState(13, 12).building);

// The rows of the building list are used again for another category's offers, and each reads the offer that it
// holds now, with its price, also after an offer of another category was chosen on it.
openRegionByEar(text("@G_EmptyRegionHeader"));
activate("@B_Category_Commercial");
goTo("@B_Commercial_Name");
pressBack();
activate("@B_Category_Industrial");
const industrial = readingOrder();
expect(!industrial.some(line => line.startsWith(text("@B_Commercial_Name"))) &&
       industrial.some(line => line.startsWith(text("@B_Mine_Name") + ", ") && /\$[\d,]+/.test(line)),
       "the industrial offers read as themselves: " + industrial.join(" | "));
