// What the colony cannot do yet says why on its page, and what to change: a building or a drone that it cannot pay
// for, and an upgrade without its kit.
include("lib/colony.js");
include("lib/menu.js");
include("lib/ear.js");

startOnPlanet({
    id: ORDINARY_PLANET, money: 5, completedPlanets: 1, rings: 1, scenery: false,
    regions: [{ at: [12, 13], building: "Residential", content: 10 }],
});
const short = price => text("@B_NotEnoughMoney").replace("XX", String(price - planet().money));

openRegion(13, 12);
press("Category Commercial Button");
press("Build Storage Button");
const price = Number(textOf("Building Cost").replace(",", ""));
expect(!canTap("Construct Button") && shown(short(price)), `the page says what is missing: ${texts()}`);
inspect("planet_shortfall_build");

openRegion(12, 10);
const drone = Number(textOf("Exploration Cost").replace(",", ""));
expect(!canTap("Explore Button") && shown(short(drone)), `the drone's page says what is missing: ${texts()}`);

openRegion(12, 13);
press("Upgrade Button");
press("Upgrade Superior Button");
expect(!canTap("Perform Upgrade Button") && shown("@A_MissingUpgradeKit"), `the upgrade says what is missing: ${texts()}`);
inspect("planet_shortfall_upgrade");

// Once the colony can pay, the reason goes.
restart();
startOnPlanet({ id: ORDINARY_PLANET, money: 5000, completedPlanets: 1, rings: 1, scenery: false });
openRegion(12, 10);
expect(canTap("Explore Button") && !texts().some(line => line.startsWith(text("@B_NotEnoughMoney").split("XX")[0])),
       `nothing is missing: ${texts()}`);
