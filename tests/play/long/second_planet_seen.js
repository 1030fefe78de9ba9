// A new game to the second planet's award, played by a player who knows only what the screen shows: the guide's
// pages, arrow and task line through the first planet and on into space, then on the second planet the mission's
// window, the land in view and the texts of the menus, at a newcomer's pace. Whenever a wait brings no goal on, the
// screen must already have named what held the colony up, and the planet must take no longer than the balance gives
// a planet of the first sector.
include("lib/guide.js");
include("lib/menu.js");
include("lib/mission_heard.js");
include("lib/seen.js");

// The longest that a later planet of the first sector should take a newcomer, in minutes.
var LONGEST_PLANET = 40;

pressPlay();
// The guide leads through the first planet and its award, and on to the next planet: a base in view under the
// planet's figures, once space has been seen, is the second planet's.
let awarded = false;
let inSpace = false;
for (const end = now() + 3600; !(inSpace && !shown("Sector Name") && baseIn(landInView()) && textPlaces().some(seen => /\/min$/.test(seen.text))); followGuideOnce()) {
    awarded = awarded || shown("AwardOk");
    inSpace = inSpace || (awarded && shown("Sector Name"));
    expect(now() < end, `the guide leads to the second planet; the task line reads "${taskLine()}"`);
}

PERSON_PACE = NEWCOMER;
const landedAt = now();
const stalls = [];
const award = playPlanetSeen(named => stalls.push(named.join(" / ")));
const minutes = (now() - landedAt) / 60;
print(`The second planet took ${minutes.toFixed(1)} minutes; the waits that brought nothing on followed: ${stalls.join(" | ")}`);
expect(award.includes(text("@MG_MissionAccomplished")), "the award is shown: " + award.join(" | "));
expect(minutes <= LONGEST_PLANET, `a newcomer completes the second planet in the time that it should take, not ${minutes.toFixed(1)} minutes`);
