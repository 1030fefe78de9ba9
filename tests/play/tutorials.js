// What the first planet's plain run does not show: the blocker, the pause under windows, the later lessons and the
// dialog tutorials with their pointer.
include("lib/second_planet.js");
include("lib/governor.js");

pressPlay();
waitFor("Tutorial Button");
inspect("tutorial-page");
sounds();
while (canTap("Tutorial Button"))
    tap("Tutorial Button");
expect(sounds().includes("window_closing"), "the advisor's window is heard closing as it was heard opening");
followGuide(() => taskLine().includes("Habitat") && arrow());
expect(!canTap("Settings Button") && !canTap("Mission Bar"), "all but the target ignores touch");

key("Escape");
wait(1);
expect(!arrow() && !shown("Tutorial Blocker") && taskLine() === "", "the settings hide the lesson");
tap("Window Close Button");
wait(1);
expect(arrow() && shown("Tutorial Blocker") && taskLine().includes("Habitat"), "closing them brings it back");

// Abandoning the planet takes the lesson back to its beginning.
key("Escape");
wait(1);
press("@G_AbandonPlanet");
press("Dialog OK Button");
waitFor("SpaceMap Ship Button");
expect(!arrow() && taskLine() === "", "the lesson is left behind with the planet");
wait(2);
openInfo(FIRST_SECTOR[0]);
press("WindowSpaceObject_Button");

followGuide(() => tutorialProgress() === "3.1");
expect(planet().money < 1510 && planet().money >= 1500, "the second planet starts with 1,500");

// On the second planet the guide sets tasks, and points only at what is new.
function awaitTask(words) {
    followGuide(() => taskLine().includes(words));
}

const landedAt = now();
playSecondPlanetLessons(awaitTask, {
    // Her next page comes once the colony has grown; while the player has the settings open, it waits for them.
    onSettled: () => {
        if (shown("Menu Close Button"))
            press("Menu Close Button");
        key("Escape");
        wait(1);
        for (const end = now() + 600; tutorialProgress() === "3.1"; wait(1))
            expect(now() < end, "the colony grows to ten under the settings");
        wait(3);
        expect(!shown("Tutorial Card"), "her card waits while the settings are open");
        pressBack();
        wait(1);
        expect(canTap("Tutorial Button"), "and comes once they are closed");
    },
    // In landscape the Mine's task takes two lines, and the hint to pick a warehouse stays clear of them.
    linkMine: (mine, ores) => {
        const [width, height] = screenSize();
        resize(1280, 720);
        openRegion(...mine);
        press("Connect Button");
        expect(read("Hint", "y") - 12 > read("Task Line", "y") + read("Task Line", "height"), "the hint lies under the task");
        tapRegion(...ores);
        resize(width, height);
    },
});
// The rest of the mission is the player's own, and the planner plays it.
governPlanet(60 * 60);
print(`The second planet took ${Math.round(now() - landedAt)} s.`);

waitFor("AwardOk", 60);
press("AwardOk");

// The pointer leads through the research lab.
readPages();
followPointer(() => completedDialogs().includes("Research"));
readPages();
pressBack();
waitFor("SpaceMap Ship Button");
wait(2);

// The third planet greets with three pages, then walks the player to a Habitat.
travelTo(FIRST_SECTOR[2]);
wait(2);
openInfo(FIRST_SECTOR[2]);
tap("WindowSpaceObject_Button");
waitFor("Tutorial Button", 30);
expect(shown("1 / 3") && shown("Next"), "the pages are counted");
readPages();
key("Escape");
wait(1);
press("@G_AbandonPlanet");
press("Dialog Cancel Button");
expect(!read("HelpArrow", "aim"), "the pointer stays out of the settings");
closeWindow();
drag([440, 400], [10, 400]);
wait(2);
expect(read("HelpArrow", "aim")[0] > 0, "it does not leave the screen with its region");
drag([10, 400], [440, 400]);
wait(2);
press("Boost Slot 1");
expect(!read("HelpArrow", "aim") && !read("TutorialHighlightArrow", "aim"), "the boost choice covers the pointer with the land");
press("@B_Menu_NotNow");
wait(1);
expect(read("HelpArrow", "aim"), "the pointer comes back with the land");
followPointer(() => completedDialogs().includes("Climate"));
expect(!read("HelpArrow", "aim"), "the pointer goes once the building is begun");

settle();
connect(buildOnFreeLand("Industrial", "CrystalExtractor", "Crystals"), buildOnFreeLand("Commercial", "Storage"));
awaitTask("boosts");
followGuide(() => shown("Boost Offer 0"));
