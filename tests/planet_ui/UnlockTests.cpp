/*
 * Checks which parts of the planet interface a player sees at a given progress. A test writes the
 * progress straight into the save, and Earned then asks PlanetUnlocks about each part and joins
 * the names of those shown into one string to compare. Asking is not a pure read: some parts, once
 * earned, stay open even if the progress is lower later.
 */
#include "planet_ui/PlanetUnlocks.h"
#include "tests/support/SceneTest.h"

class PlanetUnlocksTest : public SceneTest {
protected:
    void SetProgress(int tutorialVersion, int sector, int completedPlanets) const {
        m_Save->generalData->m_TutorialVersion = tutorialVersion;
        m_Save->spaceMapData->m_CurrentSectorIndex = sector;
        m_Save->playerData->m_CompletedPlanets = completedPlanets;
    }

    /// The names of all that is shown, in a fixed order.
    static QString Earned() {
        const PlanetUnlocks::HudButtons hud = PlanetUnlocks::EarnedHudButtons();
        // The order here is the order in the result, so the expected strings of the tests must
        // name the parts in the same order.
        const std::pair<bool, const char*> parts[] = {
            {PlanetUnlocks::HasBuildingConnections(), "links"},
            {hud.cargo, "cargo"},
            {hud.shop, "shop"},
            {PlanetUnlocks::HasBuildingUpgrades(), "upgrades"},
            {hud.boostBar, "bar"},
            {hud.backToSpace, "space"},
            {PlanetUnlocks::HasBuildingBoosts(), "boosts"},
            {hud.timeOrb, "orb"},
        };
        QStringList names;
        for (const auto& [isShown, name] : parts) {
            if (isShown) {
                names << name;
            }
        }
        return names.join(' ');
    }

    SaveGame* m_Save = Add<SaveGame>();
};

TEST_F(PlanetUnlocksTest, CompletedPlanetsOpenTheInterfaceStepByStep) {
    const struct {
        int tutorialVersion, sector, planets;
        const char* earned;
    } cases[] = {
        {2, 0, 0, ""},
        {2, 0, 1, "links cargo shop upgrades"},
        {2, 0, 2, "links cargo shop upgrades bar"},
        {2, 0, 3, "links cargo shop upgrades bar space"},
        {2, 0, 5, "links cargo shop upgrades bar space boosts"},
        {2, 0, 6, "links cargo shop upgrades bar space boosts orb"},
        {2, 1, 1, "links cargo shop upgrades space orb"},
        {1, 0, 0, "links"},
        {1, 0, 2, "links cargo bar space"},
        {1, 0, 3, "links cargo shop bar space"},
        {1, 0, 4, "links cargo shop upgrades bar space boosts"},
    };
    for (const auto& test : cases) {
        // Unlocks outlast the progress that earned them. Without the reset, the boosts of the row
        // with six planets would still show in the next row, which expects none.
        m_Save->Reset();
        SetProgress(test.tutorialVersion, test.sector, test.planets);
        EXPECT_EQ(Earned(), test.earned)
            << "tutorial " << test.tutorialVersion << ", planets " << test.planets;
    }
}

TEST_F(PlanetUnlocksTest, WhatWasEarnedOrTaughtIsStored) {
    m_Save->SaveAll();
    SetProgress(2, 0, 6);
    // Called for its effect alone: asking at six planets stores the unlocks. No SaveAll follows,
    // so what is there after LoadAll was kept by this call and by Grant.
    Earned();
    PlanetUnlocks::Grant(PlanetUnlocks::Element::BuildingConnections);

    m_Save->LoadAll();
    SetProgress(2, 0, 0);
    // Cargo, shop, bar and space are missing because they follow the current progress, which is
    // back at zero.
    EXPECT_EQ(Earned(), "links upgrades boosts orb");
}
