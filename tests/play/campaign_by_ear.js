// The first sector from a new game with the screen reader alone: five planets, research, the experience boosts that were
// won, a skill, an upgrade, a prospected asteroid field and the jump. Every choice rests on what is spoken. It prints the
// game time and the real time that each planet took.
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
    const started = Date.now();
    play();
    const real = Math.round((Date.now() - started) / 1000);
    print(`${name}: ${Math.round((now() - start) / 60)} minutes of game time, ${real} seconds of real time`);
}

function player() {
    return JSON.parse(stored("Save_PlayerData"));
}

/// Uses every experience boost in the cargo. Each slot says what it holds and how many; focus selects it.
function useExperienceBoosts() {
    for (let used = 0; ; ++used) {
        expect(used < 10, "the boosts run out");
        closeMenu();
        choose(/^Cargo\b/);
        waitToHear(/^Use$/);
        const [boost] = heard(/^XP Boost, [1-9]/);
        if (!boost) {
            choose(/^Close$/);
            waitToHear(/^Colony Base/);
            print(`${used} experience boosts used; the colony's bar says ${heard(/^Level \d+$/)[0]}`);
            return used;
        }
        goTo(/^XP Boost, /);
        goTo(/^Use$/);
        spoken();
        key("Return");
        const said = [];
        for (const end = now() + 20; !said.some(line => /^You receive \+20% XP/.test(line)); said.push(...spoken())) {
            expect(now() < end, `the boost is announced, after ${boost}: ${said.join(" / ")}`);
            wait(0.5);
        }
        waitToHear(/^Colony Base/);
        wait(8);
    }
}

/// The fourth mission pays in experience boosts; the player looks into the cargo on the planet after it.
function colonize(lookIntoCargo = false) {
    const planet = heard(/your colony ship is here/)[0].split(",")[0];
    timed(planet, () => {
        act(/^Details/);
        // The reader keeps quiet while the base lands, and answers again once the colony can be played.
        goTo(/^Colonise/);
        key("Return");
        waitToHear(/^Colony Base/);
        wait(3);
        if (lookIntoCargo)
            expect(useExperienceBoosts() > 0, "the fourth mission has paid in experience boosts");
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

/// Skills open at level 5, and every level from then on brings a point; the first goes into a colony's starting money.
function learnSkill() {
    const [level] = heard(/^LEVEL \d+(,|$)/);
    expect(numberIn(level, /(\d+)/) >= 5, "skills are open at " + level);
    choose(/^LEVEL/);
    choose(/^Skills$/);
    const [points] = heard(/^\d+ SKILL POINTS?$/);
    expect(points, `the sector earns a skill point, at ${player().m_XP} XP: ${heard(/^Skills open/)[0]}`);
    print(`The sector earned ${points.toLowerCase()} and ${player().m_XP} XP.`);
    const unspent = player().m_AvailableSkillPoints;
    choose(/^Seed Money, 0 of/);
    expect(hears(/^Seed Money, 1 of/), "the skill is raised");
    expect(player().m_AvailableSkillPoints === unspent - 1, "the point is spent");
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
expect(/Not colonised/.test(flyOn()), "beyond the field lies the fourth planet");
colonize();
expect(/^Space Station/.test(flyOn()), "then a station");
expect(/Not colonised/.test(flyOn()), "and the fifth planet");
colonize(true);
expect(kitsUsed > 0, "a kit that was won has gone into a building");
learnSkill();
jump();
