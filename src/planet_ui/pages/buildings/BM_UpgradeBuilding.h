#pragma once

#include "planet_ui/pages/BuildingSubPage.h"

class Building;
class Button;
class Label;
class Sprite;
class Toggle;
class UpgradeInfoElement;

/// Raises a building straight to a higher level with one upgrade kit of that level.
class BM_UpgradeBuilding : public BuildingSubPage {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Toggle, m_CurrentLevelButton)
    SCENE_REF(Sprite, m_CurrentLevelSprite)
    /// One entry each for superior, rare and epic.
    SCENE_LIST(Toggle, m_UpgradeButtons)
    SCENE_LIST(Label, m_UpgradeKitAmountLabels)
    SCENE_REF(Sprite, m_SelectedLevelSprite)
    SCENE_REF(Label, m_SelectedHeaderLabel)
    SCENE_REF(UpgradeInfoElement, m_ChangeInlay_01)
    SCENE_REF(Button, m_PerformUpgradeButton)
    /// Why the chosen level cannot be had.
    SCENE_REF(Label, m_MissingKitLabel)

    BM_UpgradeBuilding() : BuildingSubPage(EPageID::UpgradeBuilding) {}

    void Open() override;
    Q_INVOKABLE void ConfirmBuildingUpgrade();

protected:
    void OnCreate() override;

private:
    /// On the planet that teaches upgrades, the superior level takes no kit.
    static bool IsTutorialOverride();
    static bool IsFree(int level);

    Toggle* ButtonOf(int level) const;
    /// Kits that an upgrade to the level may take: none for the present level or a lower one.
    int KitsFor(int level) const;
    QString HeaderFor(int level) const;
    /// The level, its kit and how many are held, and what the level brings.
    QString SpokenOffer(int level) const;
    void UpdateUIForSelectedLevel(int level);
    void AttemptUpgrade_Access();
    void PlayerConfirmedUpgrade(Building& building, int level);

    int m_BuildingLevel = 1;
    int m_LevelToUpgradeTo = 1;
};
