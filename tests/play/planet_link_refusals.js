// A link that the rules refuse says why on the screen, and what to change: a building out of reach, one that
// takes nothing from the supplier, and one on either end that has all the links it can have.
include("lib/colony.js");
include("lib/menu.js");
include("lib/ear.js");

const STORE = [12, 13], FACTORY = [12, 8], FARM = [13, 13], PANTRY = [11, 12], OTHER = [11, 14];
const HOUSE = [11, 13], FED = [[10, 12], [10, 13], [10, 11]], UNFED = [12, 14], LONE = [12, 4];
startOnPlanet({
    id: ORDINARY_PLANET, completedPlanets: 3, rings: 5, scenery: false,
    regions: [
        { at: STORE, building: "Storage", product: "Ore" },
        { at: FACTORY, building: "Factory", product: "ConstructionMaterials" },
        { at: FARM, building: "Farm", content: 25, links: [PANTRY] },
        { at: PANTRY, building: "Storage", product: "Food", links: [HOUSE, ...FED] },
        { at: OTHER, building: "Storage", product: "Food", links: [HOUSE] },
        ...[HOUSE, ...FED, UNFED].map(at => ({ at, building: "Residential", content: 5 })),
        { at: LONE, building: "Farm", content: 5 },
    ],
});

// The kinds' names as the text table gives them.
const name = kind => text(`@B_${kind}_Name`);
function told(key, receiver, supplier) {
    const names = { XX: name(receiver), YY: name(supplier), AA: name(supplier), TT: name(receiver) };
    return text(key).replace(/XX|YY|AA|TT/g, mark => names[mark]);
}
function awaitNoNotice() {
    for (const end = now() + 30; shown("Notice"); wait(1))
        expect(now() < end, "the notice goes");
}
function expectRefusal(from, to, notice) {
    awaitNoNotice();
    openRegion(...from);
    press("Connect Button");
    sounds();
    tapRegion(...to);
    expect(sounds().includes("error_01"), "the refusal is heard");
    expectShown("Notice", "Hint");
    expect(textOf("Notice").startsWith(notice), `the notice says "${notice}", not "${textOf("Notice")}"`);
}

// The Factory lies five regions from the ore Warehouse, one more than a link reaches.
expectRefusal(STORE, FACTORY, told("@B_LinkRefusedOutOfReach", "Factory", "Storage"));
expect(regionState(...STORE).links.length === 0, "no link is made");
inspect("planet_link_out_of_reach");
expectRefusal(STORE, FARM, told("@B_LinkRefusedTakesNothing", "Farm", "Storage").split("BB")[0]);
expect(textOf("Notice").includes(name("Housing")), `it names what a Warehouse supplies: ${textOf("Notice")}`);
inspect("planet_link_takes_nothing");
expectRefusal(PANTRY, UNFED, told("@B_LinkRefusedSupplierFull", "Housing", "Storage"));
expect(regionState(...PANTRY).links.length === 4, "the pantry keeps its four links");
expectRefusal(STORE, HOUSE, told("@B_LinkRefusedReceiverFull", "Housing", "Storage"));

// A link that can be made is made, untold.
awaitNoNotice();
openRegion(...OTHER);
press("Connect Button");
tapRegion(...UNFED);
expect(regionState(...OTHER).links.length === 2 && !shown("Notice"), "the link is made");

// By ear, the list of what a building can supply says what to build where nothing in reach takes its goods.
toggleReader();
listen();
goTo(new RegExp(`^${name("Farm")}.*${text("@A_BuildingErrorNotConnectedOutgoing")}`));
key("Return");
wait(0.6);
activate("@G_Connect");
const heard = listen().join(" ");
const nothing = text("@A_NoConnectionTargets").replace("BB", name("Storage"));
expect(heard.includes(nothing), `the list says what to build: ${heard}`);
toggleReader();
