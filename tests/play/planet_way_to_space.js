// On the first planets the way back to space is closed until the mission is complete. The player who looks for it
// is told so, and what the mission still needs: on the base's page, on the planet's card, and once in a notice when
// the back key or zooming out finds no way off the planet.
include("lib/colony.js");
include("lib/menu.js");
include("lib/ear.js");

const BASE = [12, 12];
const GOAL = { TaskType: "Colonists", Amount: 350 };

startOnPlanet({ completedPlanets: 1, tasks: { Task1: GOAL } });
const note = text("@B_Menu_WayToSpace");
// The goal reads "House 350 colonists", with its progress.
const needed = `${GOAL.Amount})`;
expect(!shown("Back To Space Button"), "the way back to space is closed on the second planet");

openRegion(...BASE);
expectShown("Way To Space Note");
const page = textOf("Way To Space Note");
expect(page.startsWith(note) && page.includes(String(GOAL.Amount)) && page.includes(needed),
       `the base's page says what opens the way and what is still needed: ${page}`);
inspect("planet_way_to_space_base");

press("Base Planet Button");
expect(texts().some(line => line.startsWith(note)), `the planet's card says it too: ${texts()}`);
inspect("planet_way_to_space_card");
pressBack();
press("Menu Close Button");

// The back key opens the settings, and the notice says where the way off the planet is, above them; only once.
key("Escape");
wait(0.6);
expectShown("Notice");
expect(textOf("Notice").startsWith(note), `the notice tells the way: ${textOf("Notice")}`);
inspect("planet_way_to_space_notice");
pressBack();
for (const end = now() + 30; shown("Notice"); wait(1))
    expect(now() < end, "the notice goes");
key("Escape");
wait(0.6);
expect(!shown("Notice"), "the hint is given once a visit");
pressBack();

// By ear, the page reads it as one stop.
toggleReader();
listen();
goTo(/^Colony Base|^Base/);
key("Return");
listen();
goTo(note);
expect(focused().includes(needed), `the reader reads what is still needed: ${focused()}`);
toggleReader();

// Once the way is open, nothing is said of it.
restart();
startOnPlanet({ completedPlanets: 3, tasks: { Task1: GOAL } });
expectShown("Back To Space Button");
openRegion(...BASE);
expect(!shown("Way To Space Note"), "an open way needs no note");
