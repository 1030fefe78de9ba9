// Goods are made, stored and sold: factory, robotics, storage, commercial tasks, the trade port and the mission.
include("lib/colony.js");
include("lib/menu.js");

startOnPlanet({
    id: ORDINARY_PLANET, completedPlanets: 4, rings: 2, scenery: false,
    tasks: { Task1: { TaskType: "Colonists", Amount: 10 } },
    regions: [
        { at: [12, 13], building: "Residential", level: 4, content: 150 },
        { at: [12, 11], building: "Factory", content: 25 },
        { at: [12, 10], building: "Factory", content: 25, product: "ComputerParts" },
        { at: [11, 13], building: "RoboticsCenter", content: 25 },
        { at: [13, 12], building: "Storage", product: "Ore", content: 41 },
        { at: [12, 14], building: "CommercialComplex", content: 25 },
        { at: [14, 12], building: "TradePort", content: 5000 },
    ],
});

// A product is picked and accepted; its details follow.
tapRegion(12, 11);
press("Factory Product Button");
expect(!canTap("Factory Product Accept Button"), "there is nothing to accept yet");
press("Factory Product ConstructionMaterials");
press("Factory Product Accept Button");
expect(regionState(12, 11).product === "ConstructionMaterials", "the factory has its product");
expect(texts().some(line => /^0\.0 \/ \d+\.\d$/.test(line)), "the details show the ingredient");
press("First Ingredient");
press("Show Product Button");
expectShown("@PR_Product_ConstructionMaterials");

// Accepting without picking keeps the product, whatever another factory picked last.
openRegion(12, 10);
press("Production Ring");
press("Change Product Button");
press("Factory Product Accept Button");
expect(regionState(12, 10).product === "ComputerParts", "the product stays");

openRegion(11, 13);
press("Robotics Product Button");
press("Robotics Product Robots");
press("Robotics Product Accept Button");
expect(regionState(11, 13).product === "Robots", "the robotics centre has its product");
// An ingredient is named as a product is, in the player's language.
press("First Ingredient");
expectShown("@PR_Product_ConstructionMaterials");
expect(!texts().includes("ConstructionMaterials"), "no ingredient goes by its name in the code");

// The house next to it suffers from its fumes.
openRegion(12, 13);
press("Malus Button");
expect(texts().some(line => /^-\d+%$/.test(line)), "a sticker tells the penalty");

// Selling by slider and by button.
openRegion(13, 12);
expectText("Storage Count", "41/50");
press("Sell Button");
const moneyBefore = planet().money;
tap("@B_Menu_SellOne");
expect(planet().money > moneyBefore, "a sale brings money");
slide("Sale Slider", 0.25);
expectText("Sale Stock", "30");
press("@B_Menu_SellHalf");
expectText("Sale Stock", "15");

// Changing the product asks first while goods would be lost.
openRegion(13, 12);
press("Storage Product Button");
press("Storage Product Gas");
press("Dialog Cancel Button");
expect(regionState(13, 12).stock === 15, "declining keeps the goods");
pressBack();
press("Sell Button");
slide("Sale Slider", 0.2);
press("@B_Menu_SellAll");
expectText("Sale Stock", "0");
openRegion(13, 12);
press("Storage Product Button");
press("Storage Product Gas");
expect(regionState(13, 12).product === "Gas", "an empty storage changes at once");

// Commercial tasks.
openRegion(12, 14);
press("Commercial Task Button");
expectShown("5 min", "450 / min", "2 h", "75 / min", "6 h", "54 / min");
press("Commercial Task 0");
wait(5);
expectText("Commercial Income", "450 / min");
expectText("Ring Amount", /^4:5\d$/);

// The trade port: another offer for five cells, a delivery for a reward, and the wait that follows.
openRegion(14, 12);
expect(!shown("Upgrade Button"), "the port has no levels");
const cellsBefore = energyCells();
press("New Offer Button");
wait(1);
expect(energyCells() === cellsBefore - 5, "the offer is paid for");
press("@B_Menu_Deliver");
waitFor("CargoBox");
wait(3);
tap("CargoBox");
wait(15);
openRegion(14, 12);
expectText("Trade Wait", /^01:59:\d\d$/);
expect(!canTap("@B_Menu_Deliver"), "there is nothing to deliver while the port waits");
press("New Offer Button");
wait(1);
expectShown("Trade Offer");

// The mission is done, so it can be turned in.
press("Menu Close Button");
press("Mission Bar");
press("Mission Complete Button");
wait(2);
expect(!shown("Menu Header") && !canTap("Mission Bar"), "the award has the screen");
