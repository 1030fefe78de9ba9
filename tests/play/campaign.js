// The first sector from a new game, by input alone: five planets, research, an upgrade, a prospected field and the jump.
// It prints the times that docs/balance.md records.
include("lib/space.js");
include("lib/governor.js");

const LONGEST_PLANET = 60 * 60;
const FIELD = "AsteroidFieldSector1";
const EXIT = "ExitWormholeSector1";
// Where the field's four rocks float on a 540 x 960 screen.
const ROCKS = [[165, 315], [369, 361], [138, 526], [402, 579]];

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

function returnToMap() {
    for (let tries = 0; hearGuideOut(), !canTap("SpaceMap Ship Button"); ++tries) {
        expect(tries < 5, `the back key leads to the map, from ${texts()}`);
        key("Escape");
    }
}

function flyTo(id) {
    select(id);
    tap("Travel");
    waitForShipAt(id, 600);
    hearGuideOut();
    picture(`map_${id}`);
    openInfo(id);
    picture(`window_${id}`);
}

function completePlanet() {
    waitForPlanet();
    const id = planet().id;
    const { played, waited, longestWait } = governPlanet(LONGEST_PLANET, move => {
        movesMade.add(move.kind);
        picture(`move_${move.kind}`);
    });
    print(`${id}: played ${Math.round(played)} s, waited ${Math.round(waited)} s, at most ${Math.round(longestWait)} s at once`);
    waitFor("AwardOk", 60);
    picture(`award_${id}`);
    press("AwardOk");
    wait(3);
    returnToMap();
    expect(stateOf(id) === COMPLETED, `${id} is completed`);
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
    if (points > 0) {
        press("Skill_StartingCash");
        press("@SK_Assign");
        expect(player().m_AvailableSkillPoints === points - 1, "the point is spent");
    }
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
followGuide(() => planet().playing, step => picture(`guide_${step}`));
const landedAt = now();
followGuide(() => completedPlanets() === 1, step => picture(`guide_${step}`));
print(`${FIRST_SECTOR[0]}: played ${Math.round(now() - landedAt)} s`);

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
