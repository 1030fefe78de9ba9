#pragma once

#include <QVariantList>

#include "platform/scene/Component.h"

class Label;

/// Lays the characters of its label along an arch. The kit's CurvedLabel draws them where this says.
/// Sizes are in the label's own unit, `m_UnitLength` interface units long.
class WarpedTextMesh : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_FIELD(float, m_UnitLength, 50)
    SCENE_FIELD(float, m_FontSize, 0.3f)
    SCENE_FIELD(QString, m_OriginalFont, {})
    /// The arch's height is half of it; below 0 it hangs.
    Q_PROPERTY(float curveScale MEMBER CurveScale)
    float CurveScale = 45;
    /// Bends a longer text more, so that texts of all lengths lie on about the same circle.
    SCENE_FIELD(bool, m_GlobalCurvature, true)
    SCENE_FIELD(float, m_GlobalAdjustRate, 13)
    SCENE_FIELD(bool, m_GlobalAdjustBottomMargin, true)
    SCENE_FIELD(float, m_GlobalMarginAdjustRate, -0.1f)

    /// For the skin: each character with its `text`, its centre `x` and `y` from the label's, and its
    /// `angle`.
    NOTIFYING_FIELD(QVariantList, glyphs, Glyphs, {})
    NOTIFYING_FIELD(int, pixelSize, PixelSize, 1)

    float EffectiveScale(int characterCount) const;
    void OnLocalizeFont();

protected:
    void OnCreate() override;
    void OnEnable() override { OnLocalizeFont(); }
    void OnFrame() override;

private:
    void Rebuild();

    SceneRef<Label> m_TextComponent;
    bool m_RequiresUpdate = true;
    float m_PrevCurveScale = -1;
};
