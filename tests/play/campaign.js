// The first sector from a new game, by input alone: five planets, research, an upgrade, a prospected field and the jump.
// It prints the times that docs/balance.md records.
include("lib/space.js");
include("lib/governor.js");

var LONGEST_PLANET = 60 * 60;
const FIELD = "AsteroidFieldSector1";
const EXIT = "ExitWormholeSector1";
// Where the field's four rocks float on a 540 x 960 screen.
var ROCKS = [[165, 315], [369, 361], [138, 526], [402, 579]];

// Played at the pace of a person who is new to the game, so that the times printed are theirs.
PERSON_PACE = NEWCOMER;

const pictured = new Set();
const movesMade = new Set();

function picture(name) {
    if (!pictured.has(name))
        screenshot(`build/screenshots/campaign/${name}.png`);
    pictured.add(name);
}

function player() {
    return JSON.parse(stored("Save_PlayerData"));
}

function hearGuideOut() {
    wait(2);
    followGuide(() => !canTap("Tutorial Button"));
}

/// Follows the guide as `followGuide` does, and times it as `governPlanet` does: waiting is any time in which she
/// gives nothing to read and nothing to tap.
function followGuideTimed(isDone, onStep) {
    const times = { played: 0, waited: 0, longestWait: 0, taps: 0, words: 0 };
    const start = now();
    let step = tutorialProgress();
    for (let lastDone = now(); !isDone();) {
        const before = now();
        const done = followGuideOnce();
        times.taps += done.taps;
        times.words += done.words;
        if (done.taps > 0 || done.words > 0) {
            lastDone = now();
        } else {
            times.waited += now() - before;
            times.longestWait = Math.max(times.longestWait, now() - lastDone);
        }
        if (step !== tutorialProgress()) {
            step = tutorialProgress();
            onStep(step);
        }
        expect(now() < start + LONGEST_PLANET, `step ${step} ("${taskLine()}") comes to an end`);
    }
    times.played = now() - start;
    return times;
}

function returnToMap() {
    for (let tries = 0; hearGuideOut(), !canTap("SpaceMap Ship Button"); ++tries) {
        expect(tries < 5, `the back key leads to the map, from ${texts()}`);
        key("Escape");
    }
}

function flyTo(id) {
    hearGuideOut();
    select(id);
    hearGuideOut();
    tap("Travel");
    waitForShipAt(id, 600);
    hearGuideOut();
    picture(`map_${id}`);
    openInfo(id);
    picture(`window_${id}`);
}

function minutes(seconds) {
    const whole = Math.round(seconds);
    return `${Math.floor(whole / 60)}:${String(whole % 60).padStart(2, "0")}`;
}

/// Prints the times that docs/balance.md records.
function report(id, { played, waited, longestWait, taps, words }) {
    print(`${id}: played ${minutes(played)}, waited ${minutes(waited)}, at most ${minutes(longestWait)} at once; ` +
        `${taps} taps and ${words} words of the guide`);
}

/// Uses up the experience boosts that missions gave, from the colony's cargo.
function useExperienceBoosts() {
    while (itemCount("XPBoost") > 0) {
        const before = player().m_XP;
        // The guide may greet the planet first.
        hearGuideOut();
        press("Cargo Button");
        press("InventoryItem_XPBoost");
        picture("cargo");
        press("CargoUse");
        wait(3);
        expect(player().m_XP > before, "the boost adds experience");
        closeMenu();
    }
}

function completePlanet() {
    waitForPlanet();
    const id = planet().id;
    useExperienceBoosts();
    report(id, governPlanet(LONGEST_PLANET, move => {
        movesMade.add(move.kind);
        picture(`move_${move.kind}`);
    }));
    // Later rewards can be doubled by an advert, which the player declines.
    for (const end = now() + 60; !canTap("AwardOk") && !canTap("@G_KeepRewards"); wait(0.5))
        expect(now() < end, "the award is shown");
    picture(`award_${id}`);
    press(canTap("AwardOk") ? "AwardOk" : "@G_KeepRewards");
    wait(3);
    returnToMap();
    expect(stateOf(id) === COMPLETED, `${id} is completed`);
    print(`${id}: ${player().m_XP} XP in all`);
}

function colonize(id) {
    flyTo(id);
    press("WindowSpaceObject_Button");
    completePlanet();
}

function openFirstResearch() {
    press("SpaceMap Research Button");
    hearGuideOut();
    press("@B_Category_Industrial");
    scrollTo("FFE76F76");
    press("FFE76F76");
    hearGuideOut();
    picture("research");
}

function startResearch() {
    openFirstResearch();
    press("@R_Start");
    returnToMap();
}

function claimResearch() {
    openFirstResearch();
    press("ResearchClaim");
    press("ResearchContainer");
    waitFor("@R_Collect");
    picture("research_reward");
    press("@R_Collect");
    returnToMap();
    expect(player().m_ResearchTasksCompleted === 1, "the research is claimed");
}

function learnSkill() {
    press("SpaceMap Level Button");
    hearGuideOut();
    picture("profile");
    press("@G_ProfileTabSkills");
    hearGuideOut();
    picture("skills");
    const points = player().m_AvailableSkillPoints;
    print(`The sector earned ${player().m_XP} XP and ${points} skill points.`);
    expect(points > 0, "the sector earns a skill point");
    press("Skill_StartingCash");
    press("@SK_Assign");
    expect(player().m_AvailableSkillPoints === points - 1, "the point is spent");
    returnToMap();
}

function prospect() {
    flyTo(FIELD);
    press("Prospect");
    wait(8);
    hearGuideOut();
    picture("prospecting");
    ROCKS.forEach(rock => hold(rock, 2.2));
    press("@S_BackToSpace");
    returnToMap();
    expect(stateOf(FIELD) === COMPLETED, "the field is prospected");
}

function jump() {
    flyTo(EXIT);
    press("Jump");
    waitFor("@S_NextSector", 60);
    picture("sector_end");
    press("@S_NextSector");
    waitForShipAt("StartWormholeSector2");
    hearGuideOut();
    picture("second_sector");
}

wait(1);
picture("main_menu");
pressPlay();
const firstPlanet = followGuideTimed(() => completedPlanets() === 1, step => picture(`guide_${step}`));
report(FIRST_SECTOR[0], firstPlanet);
expect(firstPlanet.longestWait < 30, "the first planet never leaves a newcomer idle for more than 30 s");

followGuide(() => planet().playing && planet().id === FIRST_SECTOR[1]);
completePlanet();
startResearch();
colonize(FIRST_SECTOR[2]);
claimResearch();
prospect();
colonize(FIRST_SECTOR[3]);
colonize(FIRST_SECTOR[4]);
expect(movesMade.has("upgrade"), "a kit that was won has gone into a building");
learnSkill();
jump();
