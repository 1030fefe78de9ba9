#pragma once

#include <QPointF>

#include "ui/GameScreen.h"
#include "world/GameWorld.h"

class BoostBar;
class Button;
class ConnectionPopup;
class ConnectionTileHighlight;
class DestructionPopup;
class HudMissionBar;
class HudStatusBar;
class MissionEndAward;
class ProgressBar;
class Sprite;
class TileConnectionArrow;
class TimeOrbOverlay;
struct GamePlayEventParameter;

/// The screen of a planet: the HUD over the 3D view. It creates the planet world when it starts and deletes
/// it when it closes, and it runs the mode in which the player links buildings
/// (links/GameWorldScreenLinks.cpp).
///
/// The static operations do nothing without an open planet screen.
class GameWorldScreen : public GameScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Everything that fades in and out with the HUD.
    SCENE_REF(SceneObject, m_MainPanel)
    SCENE_LIST(SceneObject, m_Roots)
    SCENE_REF(HudStatusBar, m_StatusBar)
    SCENE_REF(HudMissionBar, m_MissionBar)
    SCENE_REF(BoostBar, m_BoostBar)
    SCENE_REF(TimeOrbOverlay, m_OrbPanel)
    SCENE_REF(SceneObject, m_SpaceButtonWidget)
    SCENE_REF(SceneObject, m_ShopButton)
    SCENE_REF(SceneObject, m_VirtualCurrencyContainer)
    SCENE_REF(SceneObject, m_TimeOrbContainer)
    SCENE_REF(SceneObject, m_WatchAdContainer)
    SCENE_REF(ProgressBar, m_WatchAdCountdownBar)
    SCENE_REF(Button, m_InventoryButton)
    SCENE_REF(Sprite, m_EnergyCellSprite)
    SCENE_REF(Sprite, m_CashSprite)
    SCENE_REF(SceneObject, m_CashTutorialGlow)
    SCENE_REF(SceneObject, m_ColonistsTutorialGlow)
    SCENE_REF(SceneObject, m_BottomBarTutorialGlow)
    SCENE_REF(SceneObject, m_IAPContainerTutorialGlow)

    static inline QPointer<GameWorldScreen> Instance;
    /// Lets a tutorial open the cargo before any planet is completed.
    static inline bool m_ForceInventoryButton = false;

    void Open() override;
    void Close() override;
    void HandleSystemKey(const QString& key) override;

    /// These two only mark labels as stale, so they are cheap to call many times in a frame.
    static void UpdateMoney();
    static void UpdatePopulation();
    /// Tells the player that the commercial task of that index has run out and the income with it.
    static void ShowCommercialTaskEnded(int taskIndex);
    /// Tells the player that the boost of that kind of building has run out.
    static void ShowBuildingBoostEnded(EBuildingType buildingType);
    /// Tells the player that the time orb has run out and the planet runs at its usual pace.
    static void ShowTimeOrbEnded();
    void UpdateBoosts();
    void UpdateMissionProgress();
    void UpdateVirtualCurrencyDisplay();
    void StartPlanetMusic();

    /// Fades the HUD in or out.
    static void EnableUI(bool bEnable, bool bFast);
    /// Switches the HUD on or off at once.
    void ShowUI(bool show);
    static void ShowBackToSpaceButton(bool show);
    /// Once a visit, to a player who looks for the way back to space while it is still closed: what opens it.
    static void HintWayToSpace();
    /// The shop button together with the energy cells.
    static void ShowIAPButton(bool show);
    /// Whether the player has been shown the shop, and with it the HUD's advert offers.
    static bool IsIAPButtonShown();
    static void ShowTimeOrbButton(bool show);
    static void ShowAdButton(bool show);
    /// The cargo button is always there; this makes it usable.
    static void ShowInventoryButton(bool show);
    static void ShowCashDisplayHighlight(bool show);
    static void ShowColonistsDisplayHighlight(bool show);
    static void ShowBottomBarHighlight(bool show);
    static void ShowIAPContainerHighlight(bool show);
    static void UpdateAdOfferCountdown(float val);
    static void PlayTimeOrbActivationAnimation();

    /// Where rewards fly to: the centres of the icons in the coordinates of the Qt Quick scene.
    static QPointF GetEnergyCellSpritePositon();
    static QPointF GetInventorySpritePositon();
    static QPointF GetCashSpritePositon();

    static void ShowBuildingDestructionPopUp(LandscapeTile* tile);
    static void RemoveBuildingDestructionPopup();

    /// Starts the award sequence of a completed mission.
    static void ClaimRewards();
    static bool IsClaimingRewards() { return m_ClaimingRewards; }
    static void RemoveClaimAwardObject();
    /// Leaves the planet and keeps its colony.
    Q_INVOKABLE void GoBackToSpace();
    /// Leaves the planet and deletes its colony.
    void AbandonPlanetAfterDelay();

    Q_INVOKABLE void ToggleSettingsMenu();
    Q_INVOKABLE void OpenInventoryWindow();
    Q_INVOKABLE void ShowTimeOrbWindow();
    Q_INVOKABLE void OnIAPButton();
    Q_INVOKABLE void OnShopButton();
    Q_INVOKABLE void OnWatchAd();
    Q_INVOKABLE void ShowMissionProgress();

    /// Opens the menu of a region and draws its links; with none, puts both away.
    void TileSelected(LandscapeTile* tile);
    /// Enters or leaves the connection mode. For a producer that is linked already, it unlinks instead.
    void ToggleConnectionMode();
    /// Ends the choice of a building to link with; the building stays selected and its menu open.
    void LeaveConnectionMode();
    bool GetConnectionModeStatus() const { return m_ConnectionModeActive; }
    /// Says why when the region holds a building that cannot receive from the selected one.
    bool IsValidConnectionTarget(LandscapeTile* targetTile) const;
    /// Whether the rules refuse the link from the selected building; if they do, the error sounds and a
    /// notice tells why and what to change.
    bool RefusesLinkTo(const Building& receiver) const;
    /// Links the selected building to the one on the region, or unlinks it.
    void SelectConnectionTarget(LandscapeTile* targetTile);
    void RemoveAllArrows();

    bool m_ConnectionModeActive = false;
    /// While a reward flies in, the money and energy-cell labels wait for it.
    bool m_CurrentlyAnimating = false;

protected:
    void OnEnable() override;
    void Setup() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowEarnedButtons();
    bool m_HasHintedWayToSpace = false;
    /// Until then, by ear, the back key on the map opens the settings: it has said so once.
    double m_BackToldUntil = 0;
    void Fade();
    void OnTutorialEvent(const QString& eventName, const QList<GamePlayEventParameter>& parameters);

    void EnterConnectionMode(Building& supplier);
    void ShowRangeOverlay(const LandscapeTile& centre);
    void MarkPotentialReceivers(const Building& supplier);
    void ToggleLink(Building& supplier, Building& receiver);
    void DisconnectBuildings(Building& mainBuilding, Building& building);
    void ShowArrow(Building* from, Building* to, bool outgoing, bool newlyCreated);

    static inline bool m_ClaimingRewards = false;

    bool m_UIEnabled = false;
    /// Alpha a second.
    float m_EnableFadeTime = 1;
    GameWorld::ELeaveReason m_ReasonToLeave = GameWorld::ELeaveReason::AbandonPlanet;
    SceneRef<MissionEndAward> m_AwardObject;
    SceneRef<DestructionPopup> m_DestructionPopup;

    SceneRef<SceneObject> m_ConnectionRangeOverlay;
    std::vector<SceneRef<ConnectionTileHighlight>> m_ConnectionHighlights;
    std::vector<SceneRef<TileConnectionArrow>> m_SupplyChainArrows;
};
