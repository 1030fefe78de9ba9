#pragma once

#include <QColor>

#include "platform/scene/Component.h"

class Building;
class Button;
class Label;
class ProgressBar;
class Sprite;
class Tween;

/// The ring of the bottom menu that fills while something is explored, built or made. It has a picture in its
/// centre, a line inside and a line below.
class ProductionRing : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, m_ProductionInfoButton)
    SCENE_REF(Sprite, m_ProductionCircleSprite)
    SCENE_REF(Sprite, m_ProductionCircleBuildingSprite)
    SCENE_REF(ProgressBar, m_ProductionProgress)
    SCENE_REF(Label, m_ProductionAmount)
    SCENE_REF(Label, m_ProductionEfficiency)
    SCENE_REF(SceneObject, m_ProgressParticles)
    SCENE_REF(Tween, m_SpriteTween)

    /// Added to the time that is left, so that the label does not read zero while the ring still moves.
    static constexpr float TIME_LABEL_LEAD = 0.4f;

    /// As a button, the ring leads to the building's details.
    enum class Role { Picture, Button };

    /// Shows an empty ring around an icon.
    void Show(const QString& spriteName, Role role);
    /// Shows an empty ring around the larger picture of a building.
    void ShowBuilding(const QString& textureName);
    void Hide();

    void SetProductionCircleSprite(const QString& spriteName);
    void SetProgress(float progress);
    void SetAmount(const QString& text, const QColor& tint = Qt::white);
    void SetEfficiency(const QString& text, const QColor& tint = Qt::white);
    /// The output scale as a percentage, green above 100 and red below.
    void SetOutputScale(float scale);
    void SetSpokenText(const QString& text);
    /// The sparks at the head of the ring.
    void ShowProductionFX(bool show);
    void PulseSprite();

    /// Follows the unit that a building is making, and lets a pop-up rise when it is done. Call it in every
    /// frame.
    void SetProductionCircleProgress(const Building& building);

private:
    /// Where the ring stood in the last frame; it falls back when a unit is finished.
    float m_LastFrameCircleProgressValue = 0;
};
