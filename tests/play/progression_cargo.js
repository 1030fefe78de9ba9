// Using every kind of item from the cargo window.
include("lib/progression.js");

function select(kind) {
    waitFor("Cargo Button");
    tap("Cargo Button");
    waitFor("InventoryItem_" + kind);
    wait(0.5);
    tap("InventoryItem_" + kind);
}

function use(kind) {
    select(kind);
    tap("CargoUse");
}

for (const item of ["CashContainer", "XPBoost", "EnergyCells", "UpgradeKitMedium", "ResearchBoost_Medium", "TradePortQuestReward"])
    prepareItems(item, 2);
preparePlayer({ player: { m_XP: xpOfLevel(4) - 20 } });
startOnPlanet({ money: 1000, completedPlanets: 6 });

select("UpgradeKit_Rare");
expect(!canTap("CargoUse"), "a kit is used from a building's page");
tap("InventoryItem_Cash");
inspect("cargo");

// The money is there at once, but the HUD counts it in.
tap("CargoUse");
wait(2);
expect(planet().money === 6000 && textOf("Money") === "1,000", "the HUD waits for the presentation");
screenshot("build/screenshots/cargo_cash.png");
const steps = new Set();
for (let frame = 0; frame < 40; ++frame) {
    wait(0.1);
    steps.add(textOf("Money"));
}
expect(steps.size === 11 && textOf("Money") === "6,000", "it is counted in ten steps: " + [...steps]);

use("VirtualCurrencyBox");
waitFor("Cargo Button");
wait(6);
expect(textOf("Energy Cells") === "15", "five cells were in the box");

use("XPBoost");
wait(2.4);
screenshot("build/screenshots/cargo_experience.png");
expectShown("Level 4");
expect(saved("Player").m_XP === xpOfLevel(4) + 40, "a fifth of the level's 300 was added");

use("TimeOrb");
wait(6);
expect(saved("Player").m_TimeBoostUsed === 1 && texts().some(t => t.startsWith("14:")), "the orb runs for 15 minutes");

use("TradePortQuestReward");
wait(10);
screenshot("build/screenshots/cargo_box.png");
sounds();
tap("CargoBox");
wait(1);
expectHeard("double_reward");
waitFor("Cargo Button");

// With the screen reader, focus selects an item and the box opens by itself.
toggleReader();
activate("@A_Hud_Cargo");
goTo("Cargo Box");
activate("@I_Use");
expect(listen().some(said => said.startsWith(text("@A_YouReceive") + " 1 ")), "the content is announced");
wait(6);
toggleReader();

// In space, money would be spent for nothing.
press("Back To Space Button");
waitFor("SpaceMap Level Button");
const STATION = "SpaceStationSector1";
startAsVeteran({ spaceMap: { m_ShipLocation: STATION, m_SpaceObjData: [{ m_ID: STATION, m_State: 2 }] } });
tap(spaceObject(STATION));
press("Info");
press("Hangar Cargo Button");
press("InventoryItem_Cash");
expect(!canTap("CargoUse"), "cash needs a planet");
press("InventoryItem_XPBoost");
expect(canTap("CargoUse"), "experience does not");

// Without the backend nothing can be used.
option("backend", "http://127.0.0.1:1");
restart();
startOnPlanet({ completedPlanets: 6 });
tap("Cargo Button");
wait(1);
expectShown("@I_CargoOffline");
inspect("cargo_offline");
