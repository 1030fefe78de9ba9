// Every kind of control is worked through the screen reader, by gesture and by key.
include("lib/ear.js");
option("scene", "Gallery");
inspect("gallery");
const [PRIMARY, LINK] = controls();

touch("tap", 3, 3);
expect(listen()[0].includes("Swipe right or left"), "a triple tap switches it on, with instructions for touch");
expect(!canTap("Primary"), "touches no longer reach the controls");

touch("right");
touch("right");
expect(listen().slice(-3).join("|") === "Primary|button|Double tap to activate.", "text, type and hint are read");
screenshot("build/screenshots/reader_focus.png");
touch("tap", 1, 2);
expect(shown("Pressed"), "a double tap activates the focused button, wherever it lands");
hold(LINK, 0.5);
expect(focused() === "Link", "a finger that rests on a control selects it");
hold(PRIMARY, 0.05);
wait(0.1);
expect(focused() === "Link", "a tap waits to be sure that it is no double tap");
wait(0.2);
expect(focused() === "Primary", "and then selects what it touched");
listen();

key("Down");
expect(listen().join("|") === "Link|button|Press Enter to activate.", "hints follow the last input");
key("Up");
touch("down", 2);
const readOn = listen();
expect(readOn.filter((words) => words === "Primary").length === 2 && readOn.includes("Link"),
    "two fingers cut the reading short, and reading on from here begins with it again: " + readOn.join("|"));
goTo("Disabled");
expect(listen().includes("unavailable"), "a disabled button says so");

activate("@G_Level");
touch("up");
key("Up");
expect(shown("Slider at 50") && listen().includes("50%"), "the slider steps by 5% and says its value");
key("Escape");
expect(shown("Slider at 40"), "cancelling puts the slider back");

activate("@G_Help");
expect(listen().includes("off"), "a toggle says its new state");

activate("@G_XP");
for (const letter of ["capital h", /^i$/]) {
    goTo(letter);
    touch("tap", 1, 2);
}
type("!?");
key("Backspace");
// Every key is the size of a touch at every size. (What lies under the keyboard is out of the reader's reach.)
const [width, height] = screenSize();
for (const [w, h] of [[360, 780], [540, 960], [1280, 720]]) {
    resize(w, h);
    wait(0.5);
    screenshot(`build/screenshots/reader_keyboard-${w}.png`);
    const faults = layoutFaults();
    expect(faults.length === 0, `the keyboard fits ${w} x ${h}, but: ${faults.join("; ")}`);
}
resize(width, height);
goTo("Done");
touch("tap", 1, 2);
expect(read("Field", "text") === "Hi!", "the reader's keyboard fills the field");
expect(focused() === text("@G_XP"), "the focus returns to the field");

activate("@G_Continue");
touch("down");
expect(listen().slice(-2).join("|") === "Second|2 of 3", "a list says the option and its place");
touch("tap", 1, 2);
expect(listen().includes("Second selected"), "a double tap confirms it");

goTo("Last");
expect(shown("Last"), "the list scrolls to the focus");
sounds();
touch("right");
expect(sounds().includes("reader_bounds"), "the end of the page is heard");

listen();
touch("up", 2);
const page = listen();
expect(page[0] === "Hello Hi!" && page.includes("Last"), "two fingers up reads the whole page");

restart();
wait(0.5);
expect(focused() === "The kit", "the reader is still on after a restart");
toggleReader();
expect(listen().includes("Screen reader off") && canTap("Primary"), "switching it off is announced");
