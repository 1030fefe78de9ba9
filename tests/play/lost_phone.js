// The lost phone: its backup, damaged on the service, is refused on the new phone without holding up that
// phone's own backups; the new phone plays on, is backed up as it goes away, and a third installation restores
// that play.
include("lib/colony.js");
include("lib/services.js");

function signIn(button) {
    press("Sign-In Name");
    type("Ada");
    press("Sign-In Passphrase");
    type("open sesame");
    press(button);
}

// A fresh installation whose player says they have played before, and signs in.
function newInstallation() {
    restart();
    option("data-dir", newFolder());
    wait(1);
    press("Dialog OK Button");
    wait(3);
    signIn("@G_SignIn");
}

function accountPage() {
    press("Settings Button");
    press("@G_SettingsAccount");
}

option("backend", startHost());
wait(4);
preparePlayer({ player: { m_XP: 15000 } });
startQuietly({ money: 5000 });
accountPage();
press("Account Button");
signIn("@G_SignInCreate");
waitFor("Signed in as Ada");
closeWindow();
restart(60); // leaving is a backup

// The file is cut in half on the service.
stopHost();
const SAVE_DATA = `json_extract(${STORED_TEXT}, '$.saveData')`;
dataSql("../host.db", ...storedFileSql(`json_set(${STORED_TEXT}, '$.saveData', substr(${SAVE_DATA}, 1, ` +
                                       `length(${SAVE_DATA}) / 2))`));
startHost();

newInstallation();
waitFor("@G_RestoreFailedHeader", 30);
expect(!shown("@G_LoadFromCloudHeader"), "a backup that cannot be restored is not offered");
press("Dialog OK Button");
openSettings("@G_SettingsAccount");
expect(shown("@G_CloudSaveNone"), "no backup of this game is said to be kept");
closeWindow();
startQuietly({ money: 1000, grown: 100 });
wait(60);
const played = planet().money;
expect(played > 1000, "the colony earned in a minute of play");
away(30);
accountPage();
const lastBackup = "~" + text("@G_CloudSaveHeld").split("DD")[0];
expect(shown(lastBackup) && shown("~player level 1."), "the page tells of the backup: " + texts().join(" | "));
closeWindow();

newInstallation();
waitFor("@G_LoadFromCloudHeader", 30);
expect(shown("~" + text("@G_PlayerLevel") + ": 1"), "the offer names the level in the file: " + texts().join(" | "));
press("Dialog OK Button");
wait(5);
press("Dialog OK Button");
continuePlanet();
expect(planet().money >= played, `the second phone's play is restored: ${planet().money} against ${played}`);
