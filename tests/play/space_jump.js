// Through the wormhole into the next sector, and on into a generated one.
include("lib/space.js");

const EXIT = "ExitWormholeSector1";
const REQUIRED = contentData("SpaceMap/SavedSectors2.jsonl")[0].m_Requirements.m_TaskValue;

function jumpIntoTunnel(exit) {
    openInfo(exit);
    tap("Jump");
    wait(1.6);
    screenshot("build/screenshots/space/warp_out.png");
    key("Escape");
    wait(3);
    key("Escape");
    wait(1);
    expect(shown("~ COMPLETED") && !shown("@S_NextSector"), "the tunnel shows the sector's end");
}

startInSpace({ at: FIRST_SECTOR[4], completed: FIRST_SECTOR.slice(0, 3), discovered: FIRST_SECTOR.slice(3).concat(EXIT) });
travelTo(EXIT);
screenshot("build/screenshots/space/wormhole.png");
openInfo(EXIT);
expect(shown("3 / " + REQUIRED + " Planets") && !canTap("Jump"), "the wormhole is still shut");
inspect("space/wormhole_window");

// Quitting in the tunnel earns nothing.
restart();
startInSpace({ at: EXIT, completed: FIRST_SECTOR, discovered: [EXIT] });
jumpIntoTunnel(EXIT);
restart();
playInSpace();
expectCells(10, "after a jump that was given up");

jumpIntoTunnel(EXIT);
waitFor("@S_NextSector", 6);
expect(shown("SECTOR 1 COMPLETED") && shown("1,200") && shown("330"), "the sector's figures are summed");
inspect("space/sector_end");
tap("@S_NextSector");
wait(0.9);
screenshot("build/screenshots/space/tunnel_light.png");
wait(3);
key("Escape");
waitForShipAt("StartWormholeSector2");
wait(1);
expectShown("SECTOR 2");
expectCells(35, "after the jump");
expect(!mapRecord().m_SpaceObjData.some(object => object.m_ID === FIRST_SECTOR[0]), "the old sector is forgotten");

// After the last hand-made sector; here the back key serves as the jump button.
option("data-dir", newFolder());
restart();
const HAND_MADE = contentData("SpaceMap/SavedSectors2.jsonl");
const LAST = HAND_MADE[HAND_MADE.length - 1];
const LAST_OBJECTS = LAST.m_SpaceObjectListMaster;
const LAST_EXIT = LAST_OBJECTS.find(object => object.sObjType === 1 && !object.startingWormhole).uniqueID;
const LAST_PLANETS = LAST_OBJECTS.filter(object => object.sObjType === 2 && object.uniqueID.includes("Planet"))
    .map(object => object.uniqueID).slice(0, LAST.m_Requirements.m_TaskValue);
startInSpace({ sector: HAND_MADE.length - 1, at: LAST_EXIT, completed: LAST_PLANETS, discovered: [LAST_EXIT] });
jumpIntoTunnel(LAST_EXIT);
key("Escape");
wait(12);
const generated = mapRecord().m_CurrentSectorAsString;
const sector = JSON.parse(generated);
expect(sector.m_SectorID.startsWith("RAND_") && shown("SECTOR " + (HAND_MADE.length + 1)), "a sector is generated");
travelTo(sector.m_LineConnectorsMaster[0].end_ID);
wait(2);
screenshot("build/screenshots/space/generated.png");
restart();
playInSpace();
expect(mapRecord().m_CurrentSectorAsString === generated, "it is the same after a restart");
