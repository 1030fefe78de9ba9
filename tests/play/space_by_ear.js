// Space with the screen reader alone: a flight, an asteroid field, a ship, a jump and a landing.
include("lib/space.js");
include("lib/colony.js");

function flyByEar(words, id) {
    activate(words);
    wait(2);
    goTo("@A_TravelHere");
    expect(/duration \d+ seconds/.test(focused()), "the flight's duration is told: " + focused());
    key("Return");
    waitForShipAt(id);
    wait(1);
}

function actHere(action) {
    activate("@A_YourColonyShipIsHere");
    wait(2);
    activate(new RegExp("^" + text(action)));
    wait(1);
}

prepareEnergyCells(40);
preparePlayer({ player: { m_XP: 400 } });
// Beyond a planet that is known but not colonised no lane leads yet: the objects there say that they are out of reach.
startInSpace({ at: FIRST_SECTOR[2], completed: FIRST_SECTOR.slice(0, 3), discovered: [FIRST_SECTOR[3]] });
toggleReader();
wait(2);
const unknown = readingOrder().filter(stop => stop.startsWith(text("@A_UndiscoveredSpaceObject")));
const beyond = unknown.filter(stop => !/ lanes? from your ship/.test(stop));
expect(beyond.length > 0 && beyond.every(stop => stop.endsWith(", " + text("@S_OutOfReach"))),
       "the objects out of reach say so: " + unknown.join(" | "));
toggleReader();
startInSpace({ at: FIRST_SECTOR[2], completed: FIRST_SECTOR });
toggleReader();
wait(2);
const order = readingOrder();
expect(order.filter(stop => stop.includes("Colonised")).length === 5, "every planet is read: " + order.join(" | "));
expect(order.filter(stop => stop.includes(text("@A_UndiscoveredSpaceObject"))).length === 3, "and every unknown object");
// Every object but the ship's says how far and which way it lies from the ship.
const objects = order.slice(0, order.findIndex(stop => stop.startsWith(text("@S_Sector").toUpperCase())));
const placeless = objects.filter(stop => !/your colony ship is here$|\d+ lanes? from your ship, (up|down|to the)/.test(stop));
expect(objects.length > 0, "the objects come first: " + order.join(" | "));
expect(placeless.length === 0, "every space object says where it lies: " + placeless.join(" | "));

flyByEar("@A_UndiscoveredSpaceObject", "AsteroidFieldSector1");
expect(listen().includes(text("@S_AsteroidFieldDiscovered")), "the discovery is announced");
actHere("@S_Prospect");
activate("@A_AsteroidFieldProspectButton");
wait(3);
for (let rock = 1; rock <= 4; ++rock) {
    activate("Asteroid " + rock);
    wait(1.6);
    expect(listen().some(line => line.includes("You found")), "the find is announced");
}
// Each find says its place among them, so that two of one kind are heard apart.
const finds = readingOrder().filter(stop => /, [1-4] of 4$/.test(stop));
expect(new Set(finds).size === 4, "each find is read with its place: " + readingOrder().join(" | "));
activate("@S_BackToSpace");
wait(1);

flyByEar("@A_UndiscoveredSpaceObject", "SpaceStationSector1");
expect(!listen().includes(text("@S_AsteroidFieldDiscovered")), "a station is no asteroid field");
actHere("@S_Visit");
activate("@S_TabShips");
goTo("Orion class, can be built");
const cost = text("@A_SpaceStationShipCost") + ": 40 " + text("@I_Item_Name_VirtualCurrency#other");
expect(focused().endsWith(cost), "the price counts its cells: " + focused());
key("Return");
wait(4.6);
activate("@G_Continue");
activate("@S_TabPaints");
activate("Skyward");
expect(listen().includes(text("@A_SpaceStationPaintApplied")), "choosing a paint applies it");
activate("@S_BackToSpace");
wait(2);

flyByEar("@A_UndiscoveredSpaceObject", "ExitWormholeSector1");
actHere("@S_Hyperjump");
goTo("5 of 5 Planets");
expect(readingOrder().includes("2 Time Orbs"), "a reward is counted in words: " + readingOrder().join(" | "));
spoken();
activate(/^Hyperjump/);
expect(spoken().includes(text("@A_HyperjumpStarted")), "the jump is heard at once");
wait(11);
// The sector's figures are read as they show, and then the button that jumps on, which has the focus.
const ending = listen();
expect(ending.includes(text("@S_ColonistsInSector") + ", 1,200") && ending.indexOf(text("@S_NextSector")) > ending.indexOf("2 Time Orbs") &&
       focused() === text("@S_NextSector"), "the sector's end is read, and then its button: " + ending.join(" / "));
activate("@S_NextSector");
waitForShipAt("StartWormholeSector2");
wait(5);

while (shown("Tutorial Button"))
    activate(textOf("Tutorial Button"));
expect(readingOrder().some((stop) => /^Wormhole .*your colony ship is here/.test(stop)), "the reader finds the ship in the new sector");
flyByEar("@A_UndiscoveredSpaceObject", "FirstPlanetSector2");
actHere("@S_Details");
goTo("Ore, Common");
activate(/^Colonise/);
spoken();
waitForPlanet();
expect(spoken().some((said) => said.startsWith("Colony Base")), "the end of the landing is heard, on the base");
