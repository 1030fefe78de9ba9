// Getting about on the space map.
include("lib/ear.js");
include("lib/guide.js");
include("lib/services.js");

var FIRST_SECTOR = ["First", "Second", "Third", "Fourth", "Fifth"].map(name => name + "PlanetSector1");
var HIDDEN = 0, UNDISCOVERED = 1, DISCOVERED = 2, COMPLETED = 3;

function mapRecord() {
    return JSON.parse(stored("Save_SpaceMapData"));
}

function stateOf(id) {
    return mapRecord().m_SpaceObjData.find(object => object.m_ID === id).m_State;
}

function playInSpace() {
    pressPlay();
    waitFor("SpaceMap Ship Button");
    wait(1);
}

/// The plan is a SpacePlan (tools/drive/SpaceCommands.cpp).
function startInSpace(plan = {}) {
    prepareSpace(plan);
    restart();
    playInSpace();
}

function select(id) {
    tap(spaceObject(id));
    wait(2);
}

function waitForShipAt(id, seconds = 60) {
    for (const end = now() + seconds; shipLocation() !== id; wait(0.25))
        expect(now() < end, `the ship arrives at ${id}`);
}

function travelTo(id) {
    select(id);
    tap("Travel");
    waitForShipAt(id);
}

function openInfo(id) {
    select(id);
    press("Info");
}
