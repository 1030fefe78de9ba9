// Setting a player up for the research lab, the profile and the cargo.
include("lib/colony.js");
include("lib/ear.js");
include("lib/services.js");

// The experience at which a level begins.
function xpOfLevel(level) {
    return 50 * level * (level - 1);
}

function saved(record) {
    return JSON.parse(stored(`Save_${record}Data`));
}

function continueInSpace() {
    reachMainMenu();
    press("Play");
    waitFor("SpaceMap Level Button", 30);
    wait(2);
}

// A player in the first sector who has come far enough to have every button. `records` go to preparePlayer.
function startAsVeteran(records = {}) {
    preparePlayer({ general: { m_InitialShipJumpedIn: 1 }, player: { m_CompletedPlanets: 6 } });
    preparePlayer(records);
    prepareNoTutorials();
    kill();
    continueInSpace();
}

function expectHeard(sound) {
    expect(sounds().includes(sound), `${sound} was played`);
}
