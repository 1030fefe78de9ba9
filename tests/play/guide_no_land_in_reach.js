// Where no free land lies within reach of what the guide's next step links with the building that she asks for,
// she says so and points at the nearest free land; once land within reach is explored, she points there instead.
include("lib/guide.js");
include("lib/colony.js");
include("lib/menu.js");
include("lib/ear.js");

const ORES = [12, 6], NEAR = [12, 10];
option("data-dir", newFolder());
startOnPlanet({
    id: ORDINARY_PLANET, money: 20000, completedPlanets: 1, rings: 1, scenery: false,
    regions: [{ at: ORES, building: "Storage", product: "Ore", content: 40 }, { at: NEAR, explored: false }],
});
// The player has come as far as the second planet's Factory, the only lesson of the record, which an older build
// wrote without a checksum.
const lessons = contentData("tutorials/timeline_2.json");
const industry = lessons.m_Timeline.findIndex(lesson => lesson.m_TutorialName === "Industry");
const factory = lessons.m_Timeline[industry].m_TutorialSteps.findIndex(step => step.m_StepName === "Factory");
const progress = JSON.stringify({ m_LastTimelineIndex: industry, m_TutorialActive: true, m_ActiveTutorialStep: factory });
storeSql(`UPDATE entries SET value = json_remove(json_set(value, '$.tutSaveID[0]', '${lessons.m_UniqueID}', ` +
         `'$.tutSaveData[0]', '${progress}'), '$.m_Checksum') WHERE key = 'Save_PellarinData'`);
continuePlanet();

// Her page first; then, as the arrow comes to the nearest free land, the notice.
waitFor("Tutorial Button");
expect(!shown("Notice"), "nothing covers her page");
tap("Tutorial Button");
for (const end = now() + 10; !shown("Notice"); wait(0.2))
    expect(now() < end, "the player is told that no free land lies within reach");
expectText("Notice", text("@T_NoFreeLandInReach").replace("XX", text("@B_Storage_Name")));
expect(arrow(), "the arrow points at the nearest free land");
inspect("guide_no_land_in_reach");

// Land explored within reach of the ore Warehouse is where she points now, and the link that she asks for is made.
openRegion(...NEAR);
press("Explore Button");
for (const end = now() + 60; regionState(...NEAR).state !== "Explored"; wait(1))
    expect(now() < end, "the region is explored");
press("Menu Close Button");
followGuide(() => taskLine().includes("Build another Warehouse"));
expect(regionState(...NEAR).building === "Factory", `the Factory stands within reach: ${JSON.stringify(regionState(...NEAR))}`);
expect(regionState(...ORES).links.some(link => link.join() === NEAR.join()), "the ore Warehouse supplies it");
