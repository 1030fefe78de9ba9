// The research lab by ear, choosing only by what is heard: it is read whole as it opens, with what runs and what can
// be started, and a task is a key away; back on the space map the focus is on the button that led there, said once.
include("lib/progression.js");

const TASKS = contentData("ResearchTree/ResearchTasks.json");
startAsVeteran();
// From here on the keys are pressed, and counted, by ear.
include("lib/heard.js");
toggleReader();
wait(2);
hearOut();

// The lab says what it is and what can be started, and ends on the first of those, where the focus rests.
const opening = hearToTheEnd(choose(/^Research, /));
const startable = itemOf(opening).filter(line => / can be researched, /.test(line));
expect(opening.includes(text("@R_Title")), "the lab says what it is: " + opening.join(" / "));
expect(startable.length > 0, "the lab says what can be researched: " + opening.join(" / "));
expect(!itemOf(opening).some(line => line.includes(text("@R_TaskLocked"))), "what cannot be started is left for later: " + opening.join(" / "));
expect(/ can be researched, /.test(focusOf(opening)), "the reading ends on a task that can be started: " + focusOf(opening));
// Each tab says how much can be started on it.
const tabs = itemOf(opening).filter(line => /^(Residential|Commercial|Industrial)\b/.test(line));
expect(tabs.length === 3 && tabs.some(line => /\d+ can be researched$/.test(line)), "the tabs say what can be started on them: " + tabs.join(" | "));

// The focus is on a task that can be started: Enter starts it, and it is heard running.
const keysBefore = keysPressed;
const started = hearToTheEnd(choose(/ can be researched, /));
expect(keysPressed - keysBefore === 1, `the task is started with one key, not ${keysPressed - keysBefore}`);
expect(started.some(line => /^Active research project: /.test(line)), "the task is heard to start: " + started.join(" / "));
// What can be started comes before what cannot, which says what opens it.
const locked = seek(new RegExp(`, ${text("@R_TaskLocked")}, `));
expect(locked.some(line => line.includes(text("@A_OpensAfter").replace(" XX", ""))), "a locked task says what opens it: " + locked.join(" / "));

// Back on the space map, the focus is on the research button at once, said once, and no object's reading is cut off
// before it.
const back = hearToTheEnd(press("Escape"));
const map = back.concat(hearOut());
expect(/^Research, /.test(focusOf(map)), "back from the lab, the focus is on the button that led there: " + map.join(" / "));
expect(map.filter(line => /^Research, /.test(line)).length === 1, "the button is said once: " + map.join(" / "));
expect(!map.some(line => /your colony ship is here|lanes? from your ship/.test(line)), "no space object is read on the way: " + map.join(" / "));

// The ship stands at the wormhole that it came in by, where nothing can be done: Enter there says so.
seek(/your colony ship is here$/);
const here = press("Return");
expect(here.includes(text("@A_NothingToDoHere")), "Enter where nothing can be done is answered: " + here.join(" / "));

const again = hearToTheEnd(choose(/^Research, /));
// Opened again, the lab starts on the task under way, running or done by now.
expect(/^Active research project: |, Ready to claim, /.test(focusOf(again)), "the lab opens on the task under way: " + focusOf(again));
print(`The lab by ear: ${keysPressed} keys among ${TASKS.length} tasks.`);
