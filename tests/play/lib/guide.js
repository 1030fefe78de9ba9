// Playing as the guide says: reading her pages and tapping what the arrow points at. Nothing here knows the game.

function arrow() {
    return read("TutorialHighlightArrow", "aim");
}

function taskLine() {
    return shown("Tutorial Task") ? textOf("Tutorial Task") : "";
}

function tutorialProgress() {
    const progress = JSON.parse(stored("Pellarin_TutorialProgress_Starstead_2") || "{}");
    return `${progress.m_LastTimelineIndex}.${progress.m_ActiveTutorialStep}`;
}

function pressPlay() {
    for (let waited = 0; waited < 20 && !canTap("@G_Play"); ++waited) {
        if (canTap("Dialog Cancel Button"))
            tap("Dialog Cancel Button");
        wait(0.5);
    }
    tap("@G_Play");
}

// A person new to the game: each tap takes them this much longer than the script, and they read the guide's pages and
// tasks at this speed. A script that times the game sets PERSON_PACE to it; while that is null, it plays at its own pace.
var NEWCOMER = { secondsPerTap: 1.5, wordsPerMinute: 180 };
var PERSON_PACE = null;

function wordsIn(text) {
    return text.split(/\s+/).filter(word => word).length;
}

/// Takes the time that a person needs to read `words` and then to tap.
function takeTime(words, taps = 1) {
    if (PERSON_PACE)
        wait(taps * PERSON_PACE.secondsPerTap + words * 60 / PERSON_PACE.wordsPerMinute);
}

function isSteady(before, aim) {
    return before && aim && Math.hypot(aim[0] - before[0], aim[1] - before[1]) < 8;
}

var taskLineRead = "";

/// Turns one page or taps the arrow's target, if there is either, and lets the screen settle. Answers the `taps` made and
/// the `words` read: those of the page, and of the task line when it has changed.
function followGuideOnce() {
    const done = { taps: 0, words: 0 };
    if (taskLine() !== taskLineRead) {
        taskLineRead = taskLine();
        done.words += wordsIn(taskLineRead);
        takeTime(wordsIn(taskLineRead), 0);
    }
    const before = arrow();
    wait(0.4);
    if (canTap("Tutorial Button")) {
        const words = wordsIn(textOf("Tutorial Text"));
        done.words += words;
        takeTime(words);
        // A page closes by itself when its step is done meanwhile.
        if (canTap("Tutorial Button")) {
            tap("Tutorial Button");
            done.taps += 1;
        }
    } else if (isSteady(before, arrow())) {
        const aim = arrow();
        takeTime(0);
        if (isSteady(aim, arrow())) {
            tap(arrow());
            done.taps += 1;
        }
    }
    return done;
}

/// Follows the guide until `isDone`. `onStep` hears each new step of the timeline.
function followGuide(isDone, onStep = () => {}) {
    let step = tutorialProgress();
    let patience = 0;
    while (!isDone()) {
        followGuideOnce();
        if (step !== tutorialProgress()) {
            step = tutorialProgress();
            patience = 0;
            onStep(step);
        }
        expect(++patience < 300, `step ${step} ("${taskLine()}") comes to an end; the arrow is at ${arrow()}`);
    }
}

function completedPlanets() {
    return JSON.parse(stored("Save_PlayerData") || "{}").m_CompletedPlanets;
}

// The dialog tutorials, which have a pointer of their own.

function readPages() {
    waitFor("Tutorial Button", 30);
    while (canTap("Tutorial Button")) {
        tap("Tutorial Button");
        wait(0.4);
    }
}

function followPointer(isDone) {
    for (let taps = 0; !isDone(); ++taps) {
        wait(1.5);
        const aim = read("HelpArrow", "aim");
        expect(aim && taps < 8, "the pointer leads on");
        tap(aim);
        wait(0.5);
    }
}

function completedDialogs() {
    return JSON.parse(stored("Save_TutorialData")).cTuts;
}
