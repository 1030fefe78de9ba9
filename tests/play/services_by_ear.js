// Consent, the sign-in and an advert, with the screen reader alone.
include("lib/colony.js");
include("lib/ear.js");
include("lib/services.js");

function fillIn(field, value) {
    activate(field);
    type(value);
    activate("Done");
}

// A first start asks for consent before anything else, and only once.
option("config", "tests/play/lib/consent-config.json");
wait(1);
toggleReader();
goTo("short adverts");
activate("@G_ConsentDeny");
activate(/^cancel$/i);
wait(3);

activate("@G_Settings");
activate("@G_SettingsGame");
activate("@G_SettingsTutorials");
activate("@G_SettingsAllPages");
activate("@G_SettingsAccount");
activate(/^connect$/i);
activate("@G_SignInCreate");
expect(listen().includes(text("@G_SignInBadName")), "the problem is read out");
fillIn(/^Name/, "Ada");
fillIn(/^Passphrase/, "open sesame");
activate("@G_SignInCreate");
const heard = listen();
expect(heard.includes("Signed in as Ada"), "the result is read out among " + heard);
expect(!heard.join().includes("sesame"), "the passphrase is not");
activate("@G_Close");
toggleReader();

startOnPlanet({ completedPlanets: 5 });
expect(!shown("@G_ConsentHeader"), "the answer was kept");
press("Energy Cells Button");
toggleReader();
activate("@A_ShopECWatchVideo");
expect(!shown("~Ada"), "the advert is not personalised");
wait(5);
activate("@G_AdvertCollect");
expect(listen().includes(text("@A_ShopYouRecievedEnerygcells")), "the reward is announced");
expectCells(15, "after the advert");
wait(5);
activate("@A_ShopECWatchVideo");
expect(listen().some(line => line.startsWith("The next advert is available in 59 min")), "the wait is told");
toggleReader();

// The desktop platform has a mock in place of the sign-in.
option("platform", "desktop");
restart();
openSettings("@G_SettingsAccount");
press("Account Button");
press("Account Button");
inspect("mock-sign-in");
press("@G_MockSignInAccept");
expectShown("DISCONNECT");
