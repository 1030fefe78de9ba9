// The first sector from a new game with the screen reader alone: five planets, research, a skill if one was earned, an
// upgrade, a prospected asteroid field and the jump. Every choice rests on what is spoken. It prints the game time that
// each planet took.
include("lib/ear.js");
include("lib/listener.js");
include("lib/colony_by_ear.js");

function act(action) {
    choose(/your colony ship is here/, action);
}

function flyOn() {
    const [here] = heard(/your colony ship is here/);
    choose(/^Undiscovered/, /^Travel here/);
    waitToHear(new RegExp(`^(?!${here}).*your colony ship is here`));
    wait(3);
    hearGuideOut();
    return heard(/your colony ship is here/)[0];
}

function timed(name, play) {
    const start = now();
    play();
    print(`${name}: ${Math.round((now() - start) / 60)} minutes of game time`);
}

function colonize() {
    const planet = heard(/your colony ship is here/)[0].split(",")[0];
    timed(planet, () => {
        act(/^Details/);
        // The reader keeps quiet while the base lands, and answers again once the colony can be played.
        goTo(/^Colonize/);
        key("Return");
        waitToHear(/^Colony Base/);
        wait(3);
        playMission();
    });
}

function startResearch() {
    choose(/^Research/);
    choose(/can be researched/);
    waitToHear(/^Active research project/);
    choose(/^Back$/);
    waitToHear(/^SECTOR/);
}

function prospect() {
    expect(/^Asteroid Field.*not prospected/.test(flyOn()), "an asteroid field is found");
    act(/^Prospect/);
    choose(/^Prospect this asteroid field/);
    for (let rock = 1; rock <= 4; ++rock) {
        choose(new RegExp(`^Asteroid ${rock}`));
        wait(2);
    }
    expect(hears(/^Field cleared/), "every rock is burnt open");
    choose(/^Back to space/);
    waitToHear(/^SECTOR/);
}

function claimResearch() {
    choose(/^Research, READY TO CLAIM/);
    choose(/Ready to claim/);
    choose(/^Research container/);
    choose(/^Collect$/);
    choose(/^Back$/);
    waitToHear(/^SECTOR/);
}

/// A level-up brings skill points once skills are open; the first goes into a colony's starting money.
function learnSkill() {
    choose(/^LEVEL/);
    choose(/^Skills$/);
    const [points] = heard(/^\d+ SKILL POINTS?$/);
    print(points ? `The sector earned ${points.toLowerCase()}.` : `No skill point: ${heard(/^Skills open/)[0]}`);
    if (points) {
        choose(/^Seed Money, 0 of/);
        expect(hears(/^Seed Money, 1 of/), "the point is spent");
    }
    choose(/^Close$/);
    waitToHear(/^SECTOR/);
}

function jump() {
    expect(/^Wormhole/.test(flyOn()), "the way out of the sector is found");
    act(/^Hyperjump/);
    expect(hears(/^(\d+) of \1 Planets Completed/), "the wormhole is open");
    choose(/^Hyperjump/);
    choose(/^Jump to the next sector/);
    waitToHear(/^SECTOR 2/);
    wait(3);
    hearGuideOut();
    expect(hears(/^Undiscovered/), "the new sector waits to be explored");
}

timed("The first planet", playFirstPlanetByEar);
flyOn();
colonize();
startResearch();
flyOn();
colonize();
prospect();
claimResearch();
expect(/Not colonized/.test(flyOn()), "beyond the field lies the fourth planet");
colonize();
expect(/^Space Station/.test(flyOn()), "then a station");
expect(/Not colonized/.test(flyOn()), "and the fifth planet");
colonize();
expect(kitsUsed > 0, "a kit that was won has gone into a building");
learnSkill();
jump();
