// Damaged progress of the lessons, started in the real game: the lessons go on from what can still be read, never
// from an index outside their list, a copy of the damaged text is kept, and the player is told.
include("lib/guide.js");
include("lib/space.js");
include("lib/colony.js");

const RECORD = "Save_PellarinData";
const MIRROR = "Pellarin_TutorialProgress_Starstead_2";

function quoted(text) {
    return "'" + text.replace(/'/g, "''") + "'";
}

// The lessons' progress as the record and the tutorials' own copy hold it.
function storeProgress(inRecord, inMirror) {
    return [
        `UPDATE entries SET value = json_set(value, '$.tutSaveData[0]', ${quoted(inRecord)}) WHERE key = '${RECORD}'`,
        `UPDATE entries SET value = ${quoted(inMirror)} WHERE key = '${MIRROR}'`,
    ];
}

function progressInRecord() {
    return JSON.parse(JSON.parse(stored(RECORD)).tutSaveData[0]);
}

option("data-dir", newFolder());
pressPlay();
waitFor("Tutorial Button");
while (canTap("Tutorial Button"))
    tap("Tutorial Button");
followGuide(() => taskLine().includes("Habitat") && arrow());
wait(2);
const GOOD = stored(MIRROR);
const reached = tutorialProgress();
const habitatTask = taskLine();

const CASES = [
    { name: "progress of bad JSON beside a sound copy", record: GOOD.slice(0, 25), mirror: GOOD, aside: RECORD, progress: reached },
    { name: "a lesson index below the list", progress: "-1.-1",
      record: '{"m_LastTimelineIndex":-9,"m_TutorialActive":true,"m_ActiveTutorialStep":-9}' },
    { name: "a lesson and step beyond the list", lastLesson: true,
      record: '{"m_LastTimelineIndex":2147483647,"m_TutorialActive":true,"m_ActiveTutorialStep":2147483647}' },
    // The lesson goes on from its first step.
    { name: "a step as a text", lesson: reached.split(".")[0],
      record: JSON.stringify(Object.assign(JSON.parse(GOOD), { m_ActiveTutorialStep: "2" })) },
];

for (const hostile of CASES) {
    print(hostile.name);
    storeSql(...storeProgress(hostile.record, hostile.mirror ?? hostile.record));
    const header = text("@G_SaveRecordDamagedHeader");
    let told = false;
    for (let waited = 0; waited < 120 && !(told && canTap("Settings Button")); ++waited) {
        if (texts().includes(header) && canTap("Dialog OK Button")) {
            const namedPart = text("@G_SaveGlobalDamaged").replace("XX", text("@G_SavePartLessons"));
            told = texts().includes(text("@G_SaveRecordDamaged")) || texts().includes(namedPart);
            tap("Dialog OK Button");
        } else if (canTap("@G_Play")) {
            tap("@G_Play");
        }
        wait(0.5);
    }
    expect(told, "the player is told: " + texts().join(" | "));
    wait(3);
    const aside = stored((hostile.aside ?? MIRROR) + "_Damaged");
    expect(aside !== null && aside !== undefined, "the damaged text is kept aside");
    const progress = progressInRecord();
    if (hostile.progress) {
        expect(tutorialProgress() === hostile.progress, `the lessons go on at ${hostile.progress}, not ${tutorialProgress()}`);
    }
    const lessons = contentData("tutorials/timeline_2.json").m_Timeline.length;
    expect(progress.m_LastTimelineIndex >= -1 && progress.m_LastTimelineIndex < lessons,
           "the stored lesson is within the list: " + JSON.stringify(progress));
    if (hostile.lesson) {
        expect(tutorialProgress().startsWith(hostile.lesson + "."), `the lessons go on in lesson ${hostile.lesson}`);
    }
    if (hostile.lastLesson) {
        expect(progress.m_LastTimelineIndex === lessons - 1, "the lessons stand at the last one");
    }
    if (hostile.progress === reached) {
        expect(taskLine() === habitatTask, `the lesson goes on with its task, not "${taskLine()}"`);
    }
}
