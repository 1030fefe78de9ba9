// The windows over a planet: storage sale, help, time orb and welcome back.
include("lib/colony.js");
include("lib/ear.js");
include("lib/services.js");

const orbsUsed = () => JSON.parse(stored("Save_PlayerData")).m_TimeBoostUsed;

startQuietly({
    regions: [
        { at: [13, 12], building: "Storage", product: "Ore", content: 40 },
        { at: [11, 12], building: "Storage", product: "Gas", content: 7 },
        { at: [12, 13], terrain: "Lake" }
    ]
});

// Letting go of a slider sells; the screen reader has buttons instead.
const money = planet().money;
tapRegion(12, 12);
press("Base Storage Button");
inspect("storage");
slide("Sell Ore", 0.5);
expect(textOf("Stock of Ore") === "20 / 50", "half of the ore is left");
expect(planet().money === money + 60 && textOf("Sale Pop-Up") === "60", "20 ore pay 60");
expect(sounds().includes("getting_cash"), "the sale is heard");
screenshot("build/screenshots/storage-sale.png");
closeWindow();
if (!shown("Base Storage Button"))
    tapRegion(12, 12);
toggleReader();
activate("@B_Menu_Storage");
inspect("storage-reader");
activate("Sell half of the Gas");
expect(listen().includes("You receive $28"), "4 of 7 gas pay 28");
goTo("Gas: 3 in storage, 7 each");
toggleReader();
closeWindow();

// Help follows the open page.
for (const [x, y, topic] of [[12, 13, "Lake"], [13, 12, "Storage"]]) {
    if (shown("Menu Close Button"))
        press("Menu Close Button");
    tapRegion(x, y);
    press("Menu Help Button");
    expectShown(`@H_${topic}_SpecificInfo`);
    inspect("help");
    key("Escape");
    wait(1);
}
if (shown("Menu Close Button"))
    press("Menu Close Button");

// A time orb comes from the cargo or costs five cells, and counts once.
press("Time Orb Button");
inspect("time-orb");
press("Use Time Orb");
wait(4);
expect(itemCount("TimeOrb") === 0 && orbsUsed() === 1, "the orb is used");
expectShown("~14:5");
// When it has run out the planet slows down again, and the player is told so.
wait(14 * 60 + 45);
for (const end = now() + 30; !shown("Notice"); wait(0.5))
    expect(now() < end, "the end of the time orb is announced");
expect(textOf("Notice") === text("@B_TimeOrbEnded"), "the notice says that the time orb has run out");
for (const cellsLeft of [5, 0]) {
    press("Time Orb Button");
    expect(!canTap("Use Time Orb"), "no orb is left");
    press("@G_TimeOrbActivateNow");
    wait(4);
    expectCells(cellsLeft, "after paying for an orb");
}
expect(orbsUsed() === 3, "each orb counts once");
prepareEnergyCells(4);
press("Time Orb Button");
press("@G_TimeOrbActivateNow");
expectShown("~" + text("@G_VirtualCurrency_GotoShopQuestion"));
press("Dialog OK Button");
expectShown("@G_ShopWatch");
closeWindow();

// After a long absence the earnings can be doubled, once.
restart();
startOnPlanet({ id: "SecondPlanetSector1", grown: 12, completedPlanets: 5 });
function expectDoubling(double) {
    away(1000);
    waitFor("@G_NoThanks", 60);
    inspect("welcome-back");
    const earned = Number(textOf("Offline Earnings").replace(/,/g, ""));
    const before = planet().money;
    double();
    const gain = planet().money - before;
    expect(earned > 500 && gain >= earned && gain < 1.1 * earned, `${earned} again, not ${gain}`);
    wait(8);
}
expectDoubling(() => press("@G_WelcomeBackDoubleForCells"));
expectCells(2, "after doubling");
expectDoubling(() => {
    press("@G_WelcomeBackDoubleForAd");
    watchAdvert();
    expect(!canTap("@G_WelcomeBackDoubleForCells"), "no second doubling");
    press("@G_WelcomeBackToColony");
});
expectCells(2, "since the advert is free");

// Now and then the HUD offers an advert, for money or two energy cells; an offer nobody takes goes away.
waitFor("Ad Offer Button", 140);
const cellsBeforeOffer = energyCells();
const moneyBeforeOffer = planet().money;
press("Ad Offer Button");
inspect("advert-offer");
press("@G_WatchAVideo");
watchAdvert();
wait(4);
expect(energyCells() === cellsBeforeOffer + 2 || planet().money >= moneyBeforeOffer + 2000,
       "the offer pays what it offered");
expect(!shown("Ad Offer Button"), "a taken offer leaves the HUD");
waitFor("Ad Offer Button", 460);
wait(31);
expect(!shown("Ad Offer Button"), "an offer lasts half a minute");
