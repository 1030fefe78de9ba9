// Two installations on one hosted service: an outage, an account, and a backup that moves from one to the other.
include("lib/colony.js");
include("lib/ear.js");
include("lib/services.js");

function signIn(button, passphrase) {
    press("Sign-In Name");
    type("Ada");
    press("Sign-In Passphrase");
    type(passphrase);
    press(button);
}

option("backend", startHost());
wait(4);
expect(loggedIn() && /^Player \w{5}$/.test(stored("UserDisplayName")), "the first start logs in unasked");
preparePlayer({ player: { m_XP: 1000 } });
startQuietly({ money: 4321 });

// While the host is down the game goes on and a spend costs nothing.
press("Time Orb Button");
stopHost();
press("@G_TimeOrbActivateNow");
expectShown("@G_Error_CouldNotConnectLong");
press("Dialog OK Button");
expectCells(10, "after the failed spend");
closeWindow();
press("Energy Cells Button");
expectShown("@G_ShopOffline");
inspect("shop-offline");
startHost();
press("@G_ShopTabBoosters");
press("Buy UpgradeKitBundle_Small");
expectCells(0, "once the host is back");
closeWindow();

press("Settings Button");
press("@G_SettingsAccount");
press("Account Button");
inspect("sign-in");
signIn("@G_SignInCreate", "open sesame");
waitFor("Signed in as Ada");
closeWindow();
const playerId = stored("BackendID");
wait(310); // until the first backup
restart(60);

// A fresh installation signs in and is offered that backup.
option("data-dir", newFolder());
wait(1);
press("Dialog OK Button"); // before the first login
wait(3);
expect(stored("BackendID") !== playerId, "a new device has an account of its own");
signIn("@G_SignIn", "open barley");
waitFor("@G_SignInWrong");
press("Sign-In Passphrase");
type("open sesame");
press("@G_SignIn");
waitFor("@G_LoadFromCloudHeader");
screenshot("build/screenshots/backup-offer.png");
press("Dialog OK Button");
wait(5);
press("Dialog OK Button");
continuePlanet();
expect(stored("BackendID") === playerId && planet().money === 4321, "the first installation's colony");
expect(energyCells() === 0 && itemCount("UpgradeKit_Small") === 3, "its cells and items");
wait(20);
expect(!shown("@G_LoadFromCloudHeader"), "the backup is not offered again");
