// What is bought with kits, energy cells and adverts: upgrades, the artifact, boosts and a quick finish.
include("lib/colony.js");
include("lib/menu.js");
include("lib/ear.js");

wait(1);
prepareItems("UpgradeKitMedium", 1);
wait(1);
const INSTA_COMPLETE = 24;
const SKILLS = Array.from({ length: INSTA_COMPLETE + 1 }, (_, skill) => skill === INSTA_COMPLETE ? 1 : 0);
const COLONY = {
    id: ORDINARY_PLANET, completedPlanets: 4, scenery: false,
    regions: [
        { at: [12, 11], building: "Farm", content: 25, links: [[13, 12]] },
        { at: [13, 12], building: "Storage", product: "Food" },
        { at: [12, 13], building: "Residential", content: 50 },
        { at: [11, 12], terrain: "Artifact" },
        { at: [11, 13], building: "TradePort", content: 5000 },
    ],
};
startOnPlanet(COLONY);

// One kit raises the farm straight to its level.
tapRegion(12, 11);
press("Upgrade Button");
for (const [level, gain] of [["Superior", "+50%"], ["Epic", "+150%"], ["Rare", "+100%"]]) {
    press(`Upgrade ${level} Button`);
    expectText("Upgrade Benefit", gain);
    expect(canTap("Perform Upgrade Button") === (level === "Rare"), "only a level with a kit can be bought");
}
press("Perform Upgrade Button");
wait(4);
expect(regionState(12, 11).level === 3 && itemCount("UpgradeKit_Medium") === 0, "the kit is spent on the farm");

// The artifact takes all ten cells of a new account, and only once.
tapRegion(11, 12);
expect(energyCells() === 10, "a new account has ten energy cells");
tap("@G_TimeOrbActivateButton");
wait(2);
expect(shown("@G_Active") && !canTap("@G_TimeOrbActivateButton") && energyCells() === 0, "the artifact is woken");

// A building boost is refused without a cell, runs for five minutes with one, and can be cancelled.
openRegion(12, 11);
press("Boost Button");
sounds();
press("Boost Offer 0");
expect(sounds().includes("error_01") && shown("Boost Offer 0"), "no cell, no boost");
option("data-dir", newFolder());
restart();
// Level 5, which has earned the one skill point.
preparePlayer({ player: { m_XP: 1000, m_SkillUpgrades: SKILLS } });
startOnPlanet(COLONY);
tapRegion(12, 11);
press("Boost Button");
press("Boost Offer 0");
wait(1);
expectText("Boost Timer", /^4:5\d$/);
press("Boost Button");
press("Dialog OK Button");
expect(!shown("Boost Timer"), "the boost is cancelled");

// A house has a third boost, which makes houses cheaper to build.
function housePrice() {
    openRegion(13, 13);
    press("Category Residential Button");
    press("Build Residential Button");
    return Number(textOf("Building Cost").replace(/\D/g, ""));
}
const fullPrice = housePrice();
openRegion(12, 13);
press("Boost Button");
press("Boost Offer 2");
wait(1);
expect(shown("Boost Timer") && housePrice() < fullPrice, "the third boost is bought");

// With the skill, a cell ends a construction.
openRegion(13, 13);
press("Category Commercial Button");
press("Build Storage Button");
press("Construct Button");
press("Finish Now Button");
wait(1.5);
expectPage("@B_Storage_Name");
expect(energyCells() === 7, "the boosts and the quick finish took a cell each");

// A planet-boost slot opens every five levels: at level 5 the third is still shut. The first takes a boost for
// an advert.
press("Boost Slot 3");
expectShown("~level 10");
press("Dialog OK Button");
press("Boost Slot 1");
press("@B_Menu_WatchAd");
waitFor("@G_AdvertCollect");
press("@G_AdvertCollect");
wait(5);
expectText("Income", /^\+1,\d\d\d\/min$/);
press("Boost Slot 1");
expectShown("@G_CancelBoostConfirmation");
press("Dialog Cancel Button");

// Without the backend a boost is refused with a message, and the button works again afterwards.
option("backend", "http://127.0.0.1:1");
restart();
continuePlanet();
tapRegion(12, 11);
press("Boost Button");
press("Boost Offer 0");
expectShown("@G_Error_CouldNotConnectLong");
press("Dialog OK Button");
press("Boost Button");
expectShown("Boost Offer 0");

// Too few cells for the artifact: the listening player hears why it stays asleep.
tapRegion(11, 12);
toggleReader();
activate(new RegExp(`^${text("@G_TimeOrbActivateButton")}`));
expect(listen().includes(text("@G_VirtualCurrency_NotEnough")), "the reader tells of the missing cells");
toggleReader();

// Without the backend a delivery is refused with a message, and the goods and the offer stay.
openRegion(11, 13);
const offer = textOf("Trade Offer");
press("@B_Menu_Deliver");
expectShown("@G_Error_CouldNotConnectLong");
press("Dialog OK Button");
openRegion(11, 13);
expect(textOf("Trade Offer") === offer && canTap("@B_Menu_Deliver"), "the port still holds the offer");
