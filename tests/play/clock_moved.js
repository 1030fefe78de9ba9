// A device clock set ahead, with or without a reboot, pays nothing: not the stamp card, not the colony, not the
// research. What the clock could not vouch for is paid once network time tells, and what it stamped meanwhile is
// moved to the true time.
include("lib/progression.js");

const DAY = 86400;

function openStampCard() {
    waitFor("SpaceMap Level Button");
    tap("SpaceMap Level Button");
    waitFor("DailyRewardButton");
    tap("DailyRewardButton");
    waitFor("Stamp1");
    wait(0.5);
}

function expectNoStampToday(why) {
    openStampCard();
    expect(!canTap("DailyClaim") && shown("@G_ComeBackTomorrow"), "no second stamp today " + why);
    closeWindow();
}

// The service inside the game keeps its day by the trusted clock, not by the device's.
startAsVeteran();
openStampCard();
tap("DailyClaim");
wait(2);
expectShown("@G_ComeBackTomorrow");
closeWindow();
for (const days of [1, 2, 3]) {
    setClock(days * DAY);
    continueInSpace();
    expectNoStampToday(`with the clock ${days} days ahead`);
}
reboot(60);
continueInSpace();
expectNoStampToday("after a reboot with the clock ahead");

// A grown colony in a new data folder, with the clock right.
function freshColony() {
    restart();
    option("data-dir", newFolder());
    setClock(0);
    reachMainMenu();
    startQuietly({ grown: 100 });
    wait(10);
}

// After a reboot the welcome back pays what the up-time vouches for, and says that the rest follows once the time is
// checked online; an absence that the clock vouches for is paid whole and says nothing of it.
function welcomeAfter(goAway) {
    goAway();
    continuePlanet();
    wait(3);
    expectShown("@G_WelcomeBackHeader");
    const awaiting = shown("@G_WelcomeBackAwaitingTime");
    tap("@G_NoThanks");
    return awaiting;
}
freshColony();
expect(!welcomeAfter(() => restart(1800)), "a vouched absence waits for nothing");
expect(welcomeAfter(() => {
    setClock(DAY);
    restart(1800);
    option("booted-at", driver.elapsed() - 1200);
}), "the welcome back says that the rest follows");

// Research started on a first start whose clock runs a week ahead neither stands still nor leaps once network
// time comes.
const TASK = "FFE76F76";
const taskSeconds = contentData("ResearchTree/ResearchTasks.json").find(task => task.m_TaskID === TASK).m_DurationInHours * 3600;
function secondsLeft() {
    const [h, m, s] = textOf("ResearchTimer").match(/\d+/g).map(Number);
    return h * 3600 + m * 60 + s;
}
function enterLab() {
    tap("SpaceMap Research Button");
    waitFor("ResearchBack");
    wait(1.5);
}
restart();
option("data-dir", newFolder());
setClock(7 * DAY);
startAsVeteran();
enterLab();
tap("@B_Category_Industrial");
scrollTo(TASK);
tap(TASK);
wait(1);
tap("@R_Start");
wait(2);
serveNetworkTime();
restart(100);
continueInSpace();
enterLab();
const left = secondsLeft();
expect(left > taskSeconds - 130 && left < taskSeconds - 95, `the research went on meanwhile: ${left} s of ${taskSeconds} left`);
tap("ResearchBack");

// A colony earns for an absence what honest time gives it, however the clock was moved.
function earnedOver(goAway) {
    const before = planet().money;
    goAway();
    continuePlanet();
    wait(3);
    return planet().money - before;
}
freshColony();
const honest = earnedOver(() => restart(600));
expect(honest > 0, "the colony earns while it is away");

const rebooted = earnedOver(() => {
    setClock(7 * DAY);
    reboot(600);
});
expect(rebooted < honest / 2, `a reboot pays only what the up-time vouches for: ${rebooted} against ${honest}`);
const before = planet().money;
serveNetworkTime();
wait(15);
const paidLater = planet().money - before;
expect(Math.abs(rebooted + paidLater - honest) < honest * 0.3,
       `network time pays the rest, once: ${rebooted} + ${paidLater} against ${honest}`);

option("platform", "desktop");
restart();
continuePlanet();
const desktop = earnedOver(() => {
    setClock(14 * DAY);
    restart(600);
});
expect(Math.abs(desktop - honest) < honest * 0.3, `a desktop's moved clock pays nothing more: ${desktop} against ${honest}`);

