// Quits from the main menu again and again with the reader on, as a blind player does, and with the voice that
// the player hears, so that its sound device is open while the game goes. It needs a window and a sound device;
// docs/testing.md says how to run it.
include("../lib/ear.js");

const QUITS = 20;

// A first start asks about an earlier account first.
wait(1);
if (shown("@G_RecoverPlayerAccount_Header")) {
    tap("@G_Cancel");
}
waitFor("@G_Play");
toggleReader();
for (let quit = 1; quit <= QUITS; ++quit) {
    // The menu comes in, and the reader reads it: the voice is on the sound device until the game has gone.
    for (let waited = 0; waited < 15 && !shown("@G_Play"); waited += 0.5) {
        wait(0.5);
    }
    expect(shown("@G_Play"), "the menu is back");
    activate("@G_Settings");
    key("Escape");
    wait(0.6);
    activate("@G_Quit");
    goTo("@G_OK");
    key("Return");
    for (let frames = 0; frames < 20 && running(); ++frames) {
        wait(0.05);
    }
    expect(!running(), `quit ${quit} of ${QUITS} ends the game`);
    print(`quit ${quit} of ${QUITS}: the game ended cleanly`);
}
