#pragma once

#include "online/OnlineCallbacks.h"
#include "planet_ui/BottomMenuPage.h"

class Button;
class Label;
class LandscapeTile;
class Sprite;
class Tween;

/// The page of the planet's alien artifact, where it is woken for energy cells.
class BM_Artifact : public BottomMenuPage {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_EffectNameLabel)
    SCENE_REF(Label, m_EffectDescriptionLabel)
    SCENE_REF(Sprite, m_StatusSprite)
    SCENE_REF(Label, m_StatusDescriptionLabel)
    SCENE_REF(Tween, m_StatusErrorColorTween)
    SCENE_REF(Label, m_CostLabel)
    SCENE_REF(Button, m_ExploreButton)

    BM_Artifact() : BottomMenuPage(EPageID::AlienArtifact) {}

    void Open() override;
    Q_INVOKABLE void OnExploreArtifact();

private:
    void ShowStatus();
    /// `tile` is the artifact that was paid for; none if its planet has been left meanwhile.
    /// Answers whether the artifact was activated.
    bool OnSpendEnergyCellsCallback(OnlineServices_ErrorCodes resultCode, LandscapeTile* tile, int price);

    bool m_WaitingForCallback = false;
};
