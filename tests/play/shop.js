// The shop: its advert, boosters and bundles, and the weekend deal.
include("lib/colony.js");
include("lib/ear.js");
include("lib/services.js");

const shownCells = () => Number(textOf("Shop Energy Cells"));

startQuietly();
press("Energy Cells Button");
inspect("shop-energy");
// The shop's backdrop stands in for the planet and its HUD, which are not drawn behind it.
expect(!shown("Energy Cells Button") && !planet().cameraOn, "the HUD and the planet give way to the shop");

// A watched advert pays five cells, counted up, and starts a wait that a restart does not end.
press("@G_ShopWatch");
inspect("advert");
watchAdvert();
wait(2.7);
expect(shownCells() > 10 && shownCells() < 15, `the cells count up, and stand at ${shownCells()}`);
expect(texts().includes(text("@I_Item_Name_VirtualCurrency#other")), "the award names the cells in their plural");
inspect("shop-award");
wait(3);
expect(shownCells() === 15, "the count ends at 15");
expectCells(15, "after the advert");
restart(600);
continuePlanet();
press("Energy Cells Button");
expectShown("~Next advert in 49:");
expect(!canTap("@G_ShopWatch"), "no advert during the wait");

// A skipped advert pays nothing, and its wait runs all the same.
away(3000);
press("@G_ShopWatch");
press("@G_AdvertSkip");
wait(7);
expectCells(15, "after skipping");
expectShown("~Next advert in 59:");

press("@G_ShopTabBoosters");
inspect("shop-boosters");
press("Buy UpgradeKitBundle_Large");
expectShown("@G_PurchaseUnsuccessful");
press("Dialog OK Button");
press("Buy UpgradeKitBundle_Small");
expectCells(5, "after the small pack");
waitFor("Buy UpgradeKitBundle_Small", 11);
expect(itemCount("UpgradeKit_Small") === 3 && itemCount("UpgradeKit_Medium") === 1, "the pack's kits");
closeWindow();
expect(shown("Energy Cells Button") && planet().cameraOn, "the HUD and the planet come back");
press("Cargo Button");
expectShown("3");
closeWindow();

// The weekend deal needs a Saturday or Sunday on a clock that the player cannot set.
function weekendDealIsShown() {
    press("Energy Cells Button");
    press("@G_ShopTabBundles");
    expectShown("Buy bundle_explorersbundle");
    const isShown = shown("Buy bundle_weekenddeal");
    closeWindow();
    return isShown;
}
function comeBackAfterDays(days) {
    restart(days * 86400);
    continuePlanet();
}
// A desktop counts its up-time on as a phone does, and trusts that, not the clock that the player sets.
option("platform", "desktop");
setClock(5 * 86400);
comeBackAfterDays(0);
expect(!weekendDealIsShown(), "no deal on the device's own Saturday");
setClock(0);
comeBackAfterDays(5);
expect(weekendDealIsShown(), "the deal on a trusted Saturday");

// The cells inside the deal do not help to pay for it.
prepareEnergyCells(45 - energyCells());
press("Energy Cells Button");
press("@G_ShopTabBundles");
expectShown("~Offer ends in 37:");
inspect("shop-bundles");
press("Buy bundle_weekenddeal");
press("Dialog OK Button");
expectCells(45, "after the refusal");
prepareEnergyCells(5);

// The button buys at once, so it says the price beside the cells held; then what was bought and what is left, and
// the focus stays on it.
toggleReader();
activate("Buy the Weekend Deal for 50 energy cells, you have 50 energy cells. This pack contains: 4 Time Orbs");
const bought = text("@A_ShopBought").replace("XX", "4 Time Orbs, 2 XP Boosts, 1 Epic Upgrade Kit, 1 Research Booster, 10 Energy Cells").replace("YY", "10");
const afterBuying = listen();
expect(afterBuying.includes(bought), "the reader says what was bought and what is left: " + afterBuying.join(" / "));
expectCells(10, "from inside the deal");
wait(8);
expect(focused().startsWith("Buy the Weekend Deal"), "the focus stays on what was bought, not on " + focused());
toggleReader();
// With the reader on, the page stayed while the counters went up.
for (const end = now() + 40; shownCells() !== 10 && now() < end;)
    wait(1);
waitFor("Buy bundle_weekenddeal", 30);
expect(shownCells() === 10, "the counter ends on the balance");
closeWindow();

comeBackAfterDays(2);
serveNetworkTime();
expect(!weekendDealIsShown(), "no deal on Monday");

// The advert's cells are counted in the form of the player's language.
press("Settings Button");
press("@G_SettingsLanguage");
scrollTo("Polski");
tap("Polski");
closeWindow();
press("Energy Cells Button");
expectShown("5 " + text("@G_VirtualCurrency#many"));
closeWindow();
toggleReader();
touch("tap", 2, 1);
const balance = energyCells();
const told = balance + " " + text("@G_VirtualCurrency#many");
expect(balance >= 5 && balance <= 21 && listen().some(line => line.endsWith(told)),
       `the reader tells the balance of ${balance} in its form`);
toggleReader();
