#pragma once

#include "ui/GameScreen.h"

class Label;
class ShipSelector;
class ShipTravelTimer;
class SpaceObject;
class Sprite;
class Tween;

/// The HUD over the space map. It creates the map, shows the sector, the ship and the player's standing, and
/// leads to the windows, to research and down to a planet. Its static operations do nothing without a screen.
class SpaceMapScreen : public GameScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<SpaceMapScreen> Instance;
    /// The planet to mark completed the next time that the screen starts.
    static inline QString m_SpaceObjectToComplete;

    SCENE_REF(Tween, m_FadeOutTween)
    SCENE_REF(Label, m_SectorName)
    SCENE_REF(Label, m_SectorCompletionLabel)
    SCENE_REF(SceneObject, m_DebugModeLabel)
    SCENE_REF(SceneObject, m_IAPContainer)
    SCENE_REF(Label, m_IAPCount)
    SCENE_REF(SceneObject, m_LevelContainer)
    SCENE_REF(Label, m_PlayerLevel)
    SCENE_REF(SceneObject, m_NewRewardMarker)
    SCENE_REF(SceneObject, m_ResearchUI)
    SCENE_REF(SceneObject, m_ColonyShipUI)
    SCENE_REF(Sprite, m_ShipIcon)
    SCENE_REF(Label, m_ColonyShipClassName)
    SCENE_REF(Label, m_EnginesNumberLabel)
    SCENE_REF(Label, m_PodsNumberLabel)
    SCENE_REF(Label, m_AvailableLandingPods)
    SCENE_REF(SceneObject, m_TravelDestinationHint)
    SCENE_REF(ShipTravelTimer, m_TravelTimer)
    SCENE_REF(ShipSelector, m_ShipSelector)

    void Setup() override;
    void Open() override;
    void HandleSystemKey(const QString& key) override;
    /// A tap that neither a control nor a space object took clears the selection.
    static void OnFallthroughClick();

    static void EnableUI(bool show);
    static void EnableDebugMode(bool enable);
    static void UpdateSectorName();
    static void UpdateShipClassName();
    static void UpdateIAPAndLvlCount();
    static void ShowIAPButton(bool show);
    /// Shows the shop button if the player has come far enough and the ship is not jumping.
    static void ShowIAPButtonConditionally();
    static bool IsLevelButtonUnlocked();
    static void TriggerResearchReminders();

    static void SelectColonyShip(bool show);
    static void ShowDestiantionSelectionText(bool show);
    static void ShowTravelTimer(bool show);
    static void SetDestinationSelectionMode(bool active);
    static bool IsTravelModeActive();

    /// Opens the window of the selected object.
    static void OpenSpaceObjectWindow();
    void OnGoToPlanet(SpaceObject* object);
    /// The map is about to give way to another view. Until the screen is shown again it takes no input, and
    /// the back key does not tear the map down under the running sequence.
    static void BeginHandOver();

    Q_INVOKABLE void ShowShopScreen();
    Q_INVOKABLE void ShowLevelWindow();
    Q_INVOKABLE void ToggleSettingsMenu();
    Q_INVOKABLE void OnShowColonyShipInfo();
    Q_INVOKABLE void OnGoToResearchTree();
    Q_INVOKABLE void GoToNextScreen();
    Q_INVOKABLE void OnOrientationChanged();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void ShowOrHideButtons();
    void ShowShipFigures();
    void CompleteFinishedPlanet();
    void OnTutorialEvent(const QString& eventName);
    static void ClearSelections();
    void FadeOutTo(ScreenSystem::ScreenId screen, float delay);

    ScreenSystem::ScreenId m_NextScreen = ScreenSystem::ScreenId::SpaceMap;
    bool m_TravelMode = false;
    bool m_IsHandingOver = false;
    /// Back from the research lab, the screen reader's focus is on the button that led there.
    static inline bool s_FocusResearchOnReturn = false;
    float m_IAPUpdateInterval = 0;
    float m_RewardCheckTimer = 0;
    float m_CloudCheckTimer = 0;
};
