// The profile window: level boxes, the stamp card, skills, statistics and leaderboards.
include("lib/progression.js");

function openProfile() {
    waitFor("SpaceMap Level Button");
    tap("SpaceMap Level Button");
    waitFor("@G_ProfileTabSkills");
    wait(0.5);
}

function close() {
    tap("Window Close Button");
    wait(1);
}

function learn(skill) {
    tap("Skill_" + skill);
    tap("@SK_Assign");
}

function openStampCard() {
    openProfile();
    tap("DailyRewardButton");
    waitFor("Stamp1");
    wait(0.5);
}

// The rating offer needs a store to send the player to.
option("config", "tests/play/lib/store-config.json");
startAsVeteran({ player: { m_XP: xpOfLevel(4) + 100 }, research: { m_CompletedResearchTasks: ["FFE76F76"] } });
prepareItems("LevelUpRewardBox");
openProfile();
expect(textOf("ProfileLevel") === "4" && shown("25%"), "level and progress are shown");
toggleReader();
wait(0.5);
const share = text("@A_LevelProgress").replace("XX", "25%").replace("YY", "5");
expect(readingOrder().includes(share), `the share of the level says where it leads, "${share}": ` + readingOrder().join(" | "));
toggleReader();
inspect("profile_level");

tap("@G_OpenLevelUpReward");
expectShown("Level 4 reward");
inspect("profile_box");
tap("LevelUpBox");
waitFor("@G_Great");
expectShown("~1 x ");
inspect("profile_box_open");
tap("@G_Great");
expect(!shown("@G_OpenLevelUpReward"), "the only box is gone");

tap("@G_ProfileTabSkills");
expectShown("@SK_LockedUntilLevel");

tap("@G_ProfileTabStats");
inspect("profile_statistics");
tap("@B_Category_Industrial");
tap("Stats_Farm");
expect(shown("-10%") && shown("±0%"), "the claimed research is in force after the restart");
tap("@B_Category_Commercial");
tap("Stats_TradePort");
expectShown("120 " + text("@G_MinutesLong"));

tap("@G_ProfileTabLevel");
tap("@G_LeaderboardSignIn");
press("Sign-In Name");
type("Ada");
press("Sign-In Passphrase");
type("correct horse battery");
press("@G_SignInCreate");
waitFor("@G_AllTimeLeaderboard");
expectShown("#1");
inspect("profile_ranks");
tap("@G_AllTimeLeaderboard");
expect(shown("Level: 4") && !canTap("LowerRanks") && !canTap("BetterRanks"), "the player is alone on the only page");
inspect("profile_leaderboard");
close();

// One stamp a day.
openStampCard();
inspect("daily_card");
tap("DailyClaim");
wait(2);
expectShown("@G_ComeBackTomorrow");
inspect("daily_claimed");
tap("Stamp2");
expect(!canTap("DailyClaim") && shown("@G_ComeBackTomorrow"), "the next stamp must wait");
close();
restart(86400);
continueInSpace();
openStampCard();
tap("DailyClaim");
wait(2);
expectShown("XP Boost");
close();
restart(86400);
continueInSpace();
toggleReader();
wait(0.5);
const waits = text("@A_DailyRewardWaiting");
expect(readingOrder().some(line => /^LEVEL \d+, /.test(line) && line.endsWith(waits)),
       "the level button says that a daily reward waits: " + readingOrder().join(" | "));
toggleReader();
openStampCard();
toggleReader();
const days = readingOrder();
for (const [day, state] of [[2, "Claimed"], [3, "Today"], [4, "ToCome"]]) {
    const said = `DAY ${day}, ${text("@A_DailyRewardDay" + state)}, `;
    expect(days.some(line => line.startsWith(said)), `a day says whether it is claimed: "${said}" in ` + days.join(" | "));
}
activate("Day 3,");
expect(listen().includes(text("@A_DailyRewardClaimed")), "with the reader, selecting today's stamp claims it");
const sixthDay = contentData("economy.json").DailyRewards[5];
const sixthStamp = sixthDay.Amount + " " + text("@I_Item_Name_Cash#other");
expect(sixthDay.Amount > 1 && readingOrder().some(line => line.endsWith(sixthStamp)),
       "a stamp names its items in the form of their count");
toggleReader();
close();
toggleReader();
wait(0.5);
expect(!readingOrder().some(line => line.endsWith(waits)), "once claimed, no reward waits: " + readingOrder().join(" | "));
toggleReader();

// Skills open their successors, and the seventieth point opens the paragon skills.
const levels = [0, 5, 5, 5, 5, 5, 5, 0, 5, 5, 0, 5, 3, 1, 5, 5, 0, 0, 0, 0, 0, 0, 0, 3, 1, 5];
preparePlayer({ player: { m_XP: xpOfLevel(5), m_AvailableSkillPoints: 1 } });
kill();
continueInSpace();
openProfile();
tap("@G_ProfileTabSkills");
expectShown("1 " + text("@G_Skillpoints#one").toUpperCase());
tap("Skill_HigherTaxIncome");
expect(!canTap("@SK_Assign"), "a skill waits for its predecessor");
learn("StartingCash");
expect(textOf("SkillLevel") === "1/5" && shown("~+500") && !canTap("@SK_Assign"), "the only point is spent");
expectShown("~starts with $500 more");
inspect("profile_skills");
close();
expect(shown("@G_RateHeader"), "raising a skill leads to the rating offer");
inspect("rate_game");

preparePlayer({ player: { m_XP: xpOfLevel(76), m_AvailableSkillPoints: 3, m_SkillUpgrades: levels } });
kill();
continueInSpace();
openProfile();
tap("@G_ProfileTabSkills");
learn("StartingCash");
tap("ParagonButton");
expect(shown("69/70") && shown("@SK_ParagonLocked"), "one point is missing");
toggleReader();
activate("Seed Money");
expect(listen().some(said => said.includes(text("@A_SkillLeveledUp"))), "with the reader, activating a skill raises it");
toggleReader();
tap("ParagonButton");
tap("ParagonResidential");
expectShown("0.5%");
sounds();
tap("ParagonResidential");
expectHeard("error_01");
inspect("profile_paragon");
