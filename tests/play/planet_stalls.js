// A colony that stalls says why, to the eye and to the ear: the sign over the building, its page, and the mission
// that waits for it.
include("lib/colony.js");
include("lib/menu.js");
include("lib/ear.js");

const HOUSE = [12, 13], PANTRY = [13, 13], ORES = [11, 12], MINE = [10, 11], IDLE_MINE = [13, 11], WORKS = [11, 13];

startOnPlanet({
    id: ORDINARY_PLANET, completedPlanets: 6, rings: 2, scenery: false,
    tasks: { Task1: { TaskType: "Colonists", Amount: 100 },
             Task2: { TaskType: "ProductInStorage", ProductType: "Ore", Amount: 500 } },
    regions: [
        // The pantry runs dry within a few ticks; the mine fills its warehouse; no colonist is left for the
        // second mine.
        { at: HOUSE, building: "Residential", content: 25 },
        { at: PANTRY, building: "Storage", product: "Food", content: 2, links: [HOUSE] },
        { at: ORES, building: "Storage", product: "Ore", content: 46 },
        { at: MINE, building: "OreExtractor", content: 25, links: [ORES] },
        { at: IDLE_MINE, building: "OreExtractor", content: 0, links: [ORES] },
        // Its smoke takes places from the Habitat next to it.
        { at: WORKS, building: "Factory" },
    ],
});
wait(10);

const STALLS = [
    { at: HOUSE, sign: "Food", title: "@A_BuildingErrorMissingFood", advice: "@B_TroubleAdviceMissingFood" },
    { at: ORES, title: "@A_BuildingErrorStorageFull", advice: "@B_TroubleAdviceStorageFull" },
    { at: MINE, title: "@A_BuildingErrorReceiversFull", advice: "@B_TroubleAdviceReceiversFull" },
    { at: IDLE_MINE, sign: "Workers", title: "@A_BuildingErrorNoWorkers", advice: "@B_TroubleAdviceNoWorkers" },
];
for (const stall of STALLS) {
    // A full warehouse is told on its page alone, not by a sign.
    const shows = regionState(...stall.at).shows;
    const sign = stall.sign ? `Status_Problem Markers/Problem${stall.sign}` : undefined;
    expect(stall.sign ? shows.includes(sign) : !shows.some(part => part.startsWith("Status_")),
           `the sign over ${stall.at} is ${sign}: ${shows}`);
    openRegion(...stall.at);
    expectText("Trouble", text(stall.title));
    expectText("Trouble Advice", text(stall.advice));
}
inspect("planet_stall_page");
openRegion(...HOUSE);
expectShown("Capacity Lowered");

// The mission says which building holds each goal back, and so does the bar at the foot of the screen.
press("Menu Close Button");
press("Mission Bar");
const reasons = texts().filter(line => line.includes(": "));
expect(reasons.includes(`${text("@B_Housing_Name")}: ${text("@A_BuildingErrorMissingFood")}`) &&
       reasons.some(line => line.startsWith(text("@B_Mine_Name") + ": ")), `the goals say why: ${reasons}`);
inspect("planet_stall_mission");
press("Menu Close Button");

// By ear: a region in trouble is named with its trouble, and the page reads the advice.
toggleReader();
listen();
goTo(/^Mine 2/);
expect(focused().includes(text("@A_BuildingErrorNoWorkers")), `the region says what is wrong: ${focused()}`);
key("Return");
// The page is read whole as it opens, its trouble with it.
const heard = listen().join(" ");
expect(heard.includes(text("@B_TroubleAdviceNoWorkers")), `the page reads what to do: ${heard}`);
pressBack();
goTo(/^Mission/);
expect(focused().includes(`${text("@B_Housing_Name")}: ${text("@A_BuildingErrorMissingFood")}`),
       `the mission bar says why: ${focused()}`);

toggleReader();

// Two Habitats that one Hydro Farm cannot feed are short of food, not out of it: each says how much more would
// fill it, and the goal names the Habitat that holds the population back. No sign comes and goes over them as
// colonists arrive and leave.
restart();
const SHARED = [11, 13];
startOnPlanet({
    id: ORDINARY_PLANET, completedPlanets: 1, rings: 2, scenery: false,
    tasks: { Task1: { TaskType: "Colonists", Amount: 350 } },
    regions: [
        { at: HOUSE, building: "Residential", level: 4, content: 140 },
        { at: SHARED, building: "Residential", level: 4, content: 140 },
        { at: PANTRY, building: "Storage", product: "Food", content: 0, links: [HOUSE, SHARED] },
        { at: [13, 12], building: "Farm", content: 25, links: [PANTRY] },
    ],
});
wait(60);
const short = text("@A_BuildingErrorTooLittleFood");
for (const house of [HOUSE, SHARED]) {
    expect(!regionState(...house).shows.some(part => part.startsWith("Status_")), `no sign over ${house}`);
    openRegion(...house);
    expectText("Trouble", short);
    expect(/^\d+ /.test(textOf("Trouble Advice")), `it says how much more: ${textOf("Trouble Advice")}`);
}
inspect("planet_stall_short_of_food");
press("Menu Close Button");
press("Mission Bar");
expect(texts().includes(`${text("@B_Housing_Name")}: ${short}`), `the goal says why: ${texts()}`);
press("Menu Close Button");

// A commercial task that runs out stops the income at once, and the player is told so, on the screen and aloud.
// A building's boost that runs out is told in the same way.
restart();
startOnPlanet({
    id: ORDINARY_PLANET, completedPlanets: 4, rings: 2, scenery: false,
    regions: [{ at: [12, 13], building: "Residential", level: 4, content: 150 },
              { at: [12, 14], building: "CommercialComplex", content: 25 }],
});
const expectNotice = (start, notice) => {
    while (shown("Notice"))
        wait(1);
    start();
    for (const end = now() + 330; !shown("Notice"); wait(1))
        expect(now() < end, `"${notice}" is announced`);
    expectText("Notice", notice);
};
const startTask = () => {
    openRegion(12, 14);
    press("Commercial Task Button");
    press("Commercial Task 0");
};

// With the reader on, rates are written in words, and they fit on the narrowest screen in every language: the
// income under the money, and the figures of a page beside their names.
startTask();
openRegion(12, 13);
toggleReader();
resize(360, 780);
wait(3);
const incomeFaults = layoutFaults().concat(translatedLayoutFaults());
expect(incomeFaults.length === 0, `the words fit: ${incomeFaults.join("; ")}`);
toggleReader();

const ended = text("@B_CommercialTaskEnded").replace("XX", text("@B_Menu_Task1"));
// The task started above runs out.
expectNotice(() => openRegion(12, 14), ended);
inspect("commercial_task_ended");
// A trouble is shown from the tick after it began, and a tick is two seconds.
wait(2);
expectText("Trouble", text("@A_BuildingErrorNoCommercialTaskAssigned"));
expectNotice(() => { startTask(); toggleReader(); listen(); }, ended);
expect(listen().some(line => line.includes(ended)), `the end of the task is spoken: ${ended}`);
toggleReader();

const boostEnded = text("@B_BuildingBoostEnded").replace("XX", text("@B_Housing_Name"));
const startBoost = () => {
    openRegion(12, 13);
    press("Boost Button");
    press("Boost Offer 0");
    toggleReader();
    listen();
};
expectNotice(startBoost, boostEnded);
expect(listen().some(line => line.includes(boostEnded)), `the end of the boost is spoken: ${boostEnded}`);

