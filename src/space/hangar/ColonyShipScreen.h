#pragma once

#include "ui/GameScreen.h"

class Label;
class RatingBar;
class ShipListTab;
class SkinButton;
class Sprite;
class Tween;
struct ColonyShipData;

/// The hangar of a space station. Over the 3D view of the ship it offers three tabs: ship classes, paints and
/// flags.
class ColonyShipScreen : public GameScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<ColonyShipScreen> Instance;

    SCENE_REF(Tween, m_FadeOutTween)
    SCENE_REF(SceneObject, m_TopContainer)
    SCENE_REF(SceneObject, m_BottomContainer)
    SCENE_REF(ShipListTab, m_ShipListContainer)
    SCENE_REF(SceneObject, m_HullContainer)
    SCENE_REF(SceneObject, m_FlagContainer)
    SCENE_REF(SceneObject, m_ShipUnlockContainer)

    SCENE_REF(Label, m_SelectedShipLabel)
    SCENE_REF(Sprite, m_SelectedShipTexture)
    SCENE_REF(RatingBar, m_SpeedProgressSprites)
    SCENE_REF(RatingBar, m_ColonyPodsProgressSprites)
    SCENE_REF(Label, m_SkinDescriptionLabel)
    SCENE_REF(Label, m_UnlockedShipNameLabel)
    SCENE_REF(SceneObject, m_ShipUnlockContinueButton)

    void Setup() override;
    void Open() override;
    void HandleSystemKey(const QString& key) override;

    Q_INVOKABLE void OnTabShip();
    Q_INVOKABLE void OnTabHull();
    Q_INVOKABLE void OnTabFlags();
    /// Closes whichever tab is open, and shows the ship as it is now.
    Q_INVOKABLE void CloseTab();

    void SkinButtonSelected(SkinButton* button);
    Q_INVOKABLE void OnMakeSkinActive();

    void PresentBuiltShip(const ColonyShipData& ship);
    Q_INVOKABLE void ShipUpgradeOkButtonPressed();

    Q_INVOKABLE void OnCargoWindow();
    Q_INVOKABLE void OnBridgeWindow();
    Q_INVOKABLE void GoToShop();
    void BackFromShop();
    Q_INVOKABLE void GoBackToSpaceMap();
    Q_INVOKABLE void GoToNextScreen();

private:
    std::vector<SkinButton*> HullButtons() const;
    /// None closes all three.
    void ShowTab(const SceneObject* tab);
    void HideControls();
    void ChooseSkin(SkinButton* button);
    void EndPresentation();
    void UpdateSelectedShipData();
    Task UnlockSequence(ColonyShipData ship);

    SceneRef<SkinButton> m_SelectedSkinButton;
    TaskHandle m_UnlockSequence;
};
