// The first sector as campaign.js plays it, and then on through the other hand-made sectors and two generated ones,
// by input alone. It takes too long for every check; docs/balance.md says how to run it and what it printed.
include("../campaign.js");
// From here on, upgrade kits are kept for the missions that ask for upgrades, and the colonies grow larger: a supply
// chain of fusion engines alone has six workplaces, and the farms that feed their workers need workers too.
KITS_FOR_FARMS = false;
MOST_WORKERS = 400;
// Later planets are meant to be come back to, so the player stays with one for longer.
LONGEST_PLANET = 2 * 60 * 60;

var WORMHOLE = 1, PLANET = 2, ASTEROID_FIELD = 3, SPACE_STATION = 4;
var GENERATED_SECTORS = 2;
var HAND_MADE_SECTORS = 4;

function currentSector() {
    return JSON.parse(mapRecord().m_CurrentSectorAsString);
}

function objectsOf(sector, type) {
    return sector.m_SpaceObjectListMaster.filter(object => object.sObjType === type && object.uniqueID !== "CameraPositionHelper");
}

function isOpen(id) {
    const state = mapRecord().m_SpaceObjData.find(object => object.m_ID === id);
    return Boolean(state) && (state.m_State === UNDISCOVERED || state.m_State === DISCOVERED);
}

// Between planets the player keeps one research task running, on the way to the trade port, whose offers the missions
// of later sectors may ask for.
var RESEARCH_ONWARD = ["storage-capacity-1", "complex-cash-1", "storage-cost", "offline-1", "complex-workers-1",
    "commercial-speed-1", "xp-2", "trade-port-unlock"];

function researchRecord() {
    return JSON.parse(stored("Save_ResearchData") || "{}");
}

function openResearch(id) {
    scrollTo(id);
    press(id);
    hearGuideOut();
}

/// Claims the research task that has finished, and starts the next one.
function tendResearch() {
    const { m_ActiveResearchID: running, m_CompletedResearchTasks: done = [] } = researchRecord();
    const next = RESEARCH_ONWARD.find(id => !done.includes(id) && id !== running);
    if (!running && !next)
        return;
    press("SpaceMap Research Button");
    hearGuideOut();
    press("@B_Category_Commercial");
    let busy = Boolean(running);
    if (busy) {
        openResearch(running);
        if (canTap("ResearchClaim")) {
            press("ResearchClaim");
            press("ResearchContainer");
            waitFor("@R_Collect");
            press("@R_Collect");
            hearGuideOut();
            busy = false;
        }
    }
    if (!busy && next) {
        press("@B_Category_Commercial");
        openResearch(next);
        press("@R_Start");
        print(`Research: ${next} started, ${researchRecord().m_CompletedResearchTasks.length} tasks done`);
    }
    returnToMap();
}

// Planets whose mission the player gave up on, to try the others of the sector.
var givenUp = new Set();

/// The next planet that the ship can reach, preferring those whose mission the planner knows how to work on.
function nextPlanet(sector) {
    const open = objectsOf(sector, PLANET).filter(planet => isOpen(planet.uniqueID) && !givenUp.has(planet.uniqueID));
    return open.find(planet => canPlan(goalsOf(planet.uniqueID), kitsHeldNow())) || null;
}

function completedIn(sector) {
    return objectsOf(sector, PLANET).filter(planet => stateOf(planet.uniqueID) === COMPLETED).length;
}

function stateIn(id) {
    const state = mapRecord().m_SpaceObjData.find(object => object.m_ID === id);
    return state ? state.m_State : HIDDEN;
}

/// Fields and stations on the way are visited, so that what lies behind them opens.
function visitOpenWaypoints(sector) {
    for (const station of objectsOf(sector, SPACE_STATION).filter(object => stateIn(object.uniqueID) === UNDISCOVERED)) {
        flyTo(station.uniqueID);
        returnToMap();
    }
    for (const field of objectsOf(sector, ASTEROID_FIELD)) {
        if (isOpen(field.uniqueID) && field.sObjType === ASTEROID_FIELD &&
            energyCells() > 0) {
            flyTo(field.uniqueID);
            press("Prospect");
            wait(8);
            hearGuideOut();
            ROCKS.forEach(rock => hold(rock, 2.2));
            press("@S_BackToSpace");
            returnToMap();
        }
    }
}

function playSector() {
    const sector = currentSector();
    const needed = sector.m_Requirements.m_TaskValue;
    print(`Sector ${mapRecord().m_CurrentSectorIndex + 1} (${sector.m_SectorID}) wants ${needed} planets of ${objectsOf(sector, PLANET).length}`);
    const exit = objectsOf(sector, WORMHOLE).find(wormhole => wormhole.isJumpable !== false && !wormhole.startingWormhole);
    // The way out may lie past a planet beyond those that the sector asks for.
    while (completedIn(sector) < needed || stateIn(exit.uniqueID) === HIDDEN) {
        visitOpenWaypoints(sector);
        tendResearch();
        const next = nextPlanet(sector);
        expect(next, `a planet whose mission the planner knows is open; done are ${completedIn(sector)}, states ${JSON.stringify(mapRecord().m_SpaceObjData)}`);
        print(`${next.uniqueID}: ${JSON.stringify(goalsOf(next.uniqueID))}, kits ${JSON.stringify(kitsHeldNow())}`);
        try {
            colonize(next.uniqueID);
        } catch (error) {
            print(`${next.uniqueID}: given up, ${error.message.slice(0, 3000)}`);
            givenUp.add(next.uniqueID);
            // Its colony stays, and keeps one of the two pods; an abandoned one would close the way on past it.
            expect(planet().playing, `the planet was landed on: ${error.message}`);
            closeMenu();
            press("Back To Space Button");
            waitFor("SpaceMap Ship Button", 40);
            returnToMap();
        }
    }
    flyTo(exit.uniqueID);
    press("Jump");
    waitFor("@S_NextSector", 60);
    picture(`sector_end_${mapRecord().m_CurrentSectorIndex + 1}`);
    press("@S_NextSector");
    for (const end = now() + 60; shipLocation() === exit.uniqueID || !canTap("SpaceMap Ship Button"); wait(0.5))
        expect(now() < end, "the ship arrives in the next sector");
    hearGuideOut();
    print(`${player().m_XP} XP, ${player().m_AvailableSkillPoints} skill points unspent, ${energyCells()} energy cells`);
}

for (let sector = 1; sector < HAND_MADE_SECTORS + GENERATED_SECTORS; ++sector)
    playSector();
