// The hangar of a space station: building a ship, painting it, the flags and the bridge.
include("lib/space.js");

const STATION = "SpaceStationSector1";
const selectedShip = () => JSON.parse(stored("Save_PlayerData")).m_SelectedShipData;

function visitHangar() {
    openInfo(STATION);
    waitFor("@S_TabShips");
    wait(0.5);
}

preparePlayer({ player: { m_XP: 1600 } });
prepareEnergyCells(90);
startInSpace({ at: STATION, completed: FIRST_SECTOR.slice(0, 4), discovered: [STATION] });
screenshot("build/screenshots/space/station.png");
visitHangar();
inspect("space/hangar");
drag([150, 400], [400, 300]);
pinch(2);
screenshot("build/screenshots/space/hangar_turned.png");
pinch(0.4);
drag([400, 300], [150, 400]);

press("@S_TabShips");
press("???");
expect(shown("@S_BlueprintNotAvailable") && !canTap("Select Ship"), "a secret class cannot be had");
press("Comet");
sounds();
press("Build Ship");
expect(sounds().includes("error_01"), "a class that is too dear is refused");
press("Orion");
inspect("space/ship_list");
tap("Build Ship");
const buildStart = now();
waitFor("@G_Continue");
expect(Math.abs(now() - buildStart - 3.5) < 0.5, "the presentation takes 3.5 s");
inspect("space/blueprint");
press("@G_Continue");
expectCells(60, "after building");
expect(textOf("Hangar Ship Name") === "Orion" && selectedShip().m_ShipType === 2, "the new ship is in use");

press("@S_TabPaints");
press("Star Racer");
inspect("space/paints");
press("Select Paint");
expect(sounds().includes("ship_paint_star_racer") && selectedShip().m_ShipSkin === 2, "the paint is applied");
press("@S_TabFlags");
press("2");
inspect("space/flags");
press("Tab Close Button");

press("Hangar Bridge Button");
waitFor("@S_Seat_Helm");
expect(texts().filter(label => label === "Empty").length === 5, "the five seats are empty");
inspect("space/bridge");
press("@S_Seat_Helm");
key("Escape");

// The shop leads back to the list.
press("@S_TabShips");
press("Comet");
press("@S_GetEnergyCells");
wait(1);
screenshot("build/screenshots/space/hangar_shop.png");
closeWindow();
press("Tab Close Button");

// Back on the map the new ship flies, and the map can still be panned.
press("Hangar Back Button");
waitFor("SpaceMap Ship Button");
expect(shown("Orion Star Racer") && textOf("Free Pods") === "3/3", "the HUD shows the new ship");
screenshot("build/screenshots/space/painted_ship.png");
travelTo(FIRST_SECTOR[0]);
