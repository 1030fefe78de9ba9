// A warehouse's links and the ways back on a planet, choosing only by what is heard: a page of the menu ends where it
// ends, the list of links says which are made and which are offered, and Escape goes back one step.
include("lib/colony.js");
include("lib/ear.js");
include("lib/heard.js");

startOnPlanet({
    completedPlanets: 1, scenery: false,
    regions: [
        { at: [12, 11], building: "Storage", product: "Food", content: 20, links: [[13, 12]] },
        { at: [13, 12], building: "Residential", content: 10 },
        { at: [11, 12], building: "Residential", content: 10 },
    ],
});
toggleReader();
wait(2);
hearOut();

// On the map Escape does not go back but opens the settings: it says so first, and opens them when pressed again.
goHome();
const told = press("Escape");
expect(told.includes(text("@A_BackOpensSettings_Keys")) && !told.some(line => /^Settings$/.test(line)),
       "Escape on the map says what it does and opens nothing: " + told.join(" / "));
const settings = hearToTheEnd(press("Escape"));
expect(settings.some(line => /^Settings$/i.test(line)), "Escape again opens the settings: " + settings.join(" / "));
const closed = press("Escape");
expect(/^Colony Base, /.test(focusOf(closed)), "Escape from the settings goes back to the map: " + closed.join(" / "));

// The warehouse's page ends where it ends: Page Down there sounds the bound and says the focus again.
const menu = openNearest(/^Warehouse/);
const pageLines = itemOf(menu);
let last = null;
for (let count = 0; count < 40; ++count) {
    const lines = press("PgDown");
    const item = itemOf(lines)[0];
    expect(!/^(Shop|Cargo|Settings|Level)\b|, \d+ (right|left|up|down)$|^Colony Base, /.test(item),
           "Page Down stays on the page: " + lines.join(" / "));
    if (item === last)
        break;
    last = item;
}
const atEnd = press("PgDown");
expect(itemOf(atEnd)[0] === last, "at the page's end the focus stays and is said again: " + atEnd.join(" / "));

// The list of links says, for each building, whether it is linked or can be linked, and where it lies.
const list = hearToTheEnd(choose(/^Connect/));
const habitats = itemOf(list).filter(line => /^Habitat \d/.test(line));
print("The list of links: " + habitats.join(" | "));
expect(habitats.length === 2, "both habitats are in the list: " + list.join(" / "));
expect(habitats.filter(line => /, linked, \d+ (right|left|up|down)/.test(line)).length === 1 &&
       habitats.filter(line => /, can be linked, \d+ (right|left|up|down)/.test(line)).length === 1,
       "each habitat says whether it is linked, and where it lies: " + habitats.join(" | "));

// Escape on the list goes back to the warehouse's menu, to the control that opened it.
const back = press("Escape");
expect(/^Connect/.test(focusOf(back)), "Escape on the list goes back to the Connect button: " + back.join(" / "));
const onPage = press("PgUp");
expect(!/, \d+ (right|left|up|down)$|^Colony Base, /.test(itemOf(onPage)[0]), "and the menu is still open: " + onPage.join(" / "));
