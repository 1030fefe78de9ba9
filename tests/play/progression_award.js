// Turning a mission in: the celebration, the doubled rewards, and what is left of it afterwards.
include("lib/progression.js");

const REACHED = { Task1: { TaskType: "Cash", Amount: 500 }, Task2: { TaskType: "BuildingsCount", Amount: 1 } };
const ITEMS = { m_Reward1: { m_RewardType: "XPBoost", m_RewardValue: 1 }, m_Reward2: { m_RewardType: "VirtualCurrency", m_RewardValue: 3 } };

function turnIn() {
    tap("Mission Bar");
    waitFor("Mission Complete Button");
    wait(0.5);
    sounds();
    tap("Mission Complete Button");
}

// A new building is all that is shown, and no advert is offered. A game closed before OK has counted nothing.
preparePlayer({ player: { m_XP: xpOfLevel(5) - 10 } });
startOnPlanet({ unlocked: false, completedPlanets: 1, tasks: REACHED, rewards: { m_Reward1: { m_RewardType: "UnlockGasHarvester", m_RewardValue: 1 } } });
turnIn();
wait(3);
expect(!shown("@MG_MissionAccomplished"), "the title waits for the fireworks");
wait(1.5);
expectShown("@MG_MissionAccomplished");
expectHeard("firework_01");
screenshot("build/screenshots/award_fireworks.png");
waitFor("AwardOk", 20);
expectShown("+1 " + text("@G_Skillpoints#one"));
expectShown("@MG_Reward_NewBuildingDesc");
inspect("award_building");
restart();
expect(saved("Player").m_CompletedPlanets === 1 && saved("Player").m_XP === xpOfLevel(5) - 10, "nothing is counted yet");

// The back key skips the waits, and OK awards once.
continuePlanet();
turnIn();
wait(1);
key("Escape");
waitFor("AwardOk", 2);
tap("AwardOk");
waitFor("SpaceMap Level Button", 30);
let player = saved("Player");
expect(player.m_CompletedPlanets === 2, "the planet is counted once");
expect(player.m_AvailableSkillPoints >= 1 && player.m_XP > xpOfLevel(5), "the experience has arrived");
expect(saved("Unlock").gH === 1, "the building is unlocked");
expect(!stored("Save_PlanetData_HF_FirstPlanetSector1"), "the planet's save is gone");
expect(saved("SpaceMap").m_SpaceObjData.some(o => o.m_ID === "FirstPlanetSector1" && o.m_State === 3), "the planet is completed");

// From the second sector on, an advert doubles the rewards.
option("data-dir", newFolder());
restart();
preparePlayer({ spaceMap: { m_CurrentSectorIndex: 1 } });
startOnPlanet({ completedPlanets: 5, tasks: REACHED, rewards: ITEMS });
turnIn();
waitFor("@G_DoubleRewards", 20);
expectShown("3 x " + text("@G_VirtualCurrency"));
inspect("award_rewards");
tap("@G_DoubleRewards");
waitFor("@G_AdvertCollect");
tap("@G_AdvertCollect");
wait(3);
expectShown("2 x XP Boost");
expectShown("6 x " + text("@G_VirtualCurrency"));
tap("AwardOk");
waitFor("SpaceMap Level Button", 30);
expect(textOf("SpaceMap Energy Cells") === "16", "six cells were added to the first ten");

// With the screen reader nothing is waited for, and the whole outcome can be read.
option("data-dir", newFolder());
option("backend", "http://127.0.0.1:1");
restart();
// A planet that pays cells, as the hosted service pays only what the sector files give a planet.
startOnPlanet({ id: "FifthPlanetSector1", completedPlanets: 1, tasks: REACHED, rewards: ITEMS });
tap("Mission Bar");
wait(1);
toggleReader();
activate("@B_Menu_Complete");
goTo(/Mission goals: \d+ XP/);
goTo("3 " + text("@G_VirtualCurrency"));
activate("@G_OK");
wait(3);
expect(saved("Player").m_CompletedPlanets === 2, "the planet is completed by ear");

// That was without the backend, so the rewards arrive after the next login.
const waiting = () => JSON.parse(stored("IACache_Timer")).m_CachedObjectsToGain.length;
expect(waiting() === 2, "both rewards wait");
option("backend", startHost());
kill();
wait(15);
expect(waiting() === 0, "the queue has been worked off");
expectCells(13, "with the mission's three");
