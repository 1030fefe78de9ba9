/*
 * Lays a label's text out along an arch, glyph by glyph. A change of text, font or curve only
 * marks the layout as stale, and OnFrame then calls Rebuild at most once a frame. Rebuild measures
 * the text, maps each glyph's middle to a fraction of the width, and takes height and tilt from
 * VertexCurve, scaled by EffectiveScale.
 */
#include "ui/text/WarpedTextMesh.h"

#include <QFontMetricsF>
#include <QtMath>

#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"

namespace {

constexpr int USUAL_LENGTH = 13;
/// Longer texts bend like this one; the formula would fold them, and turn them over from 32 characters.
constexpr int LONGEST_ADJUSTED = 20;

/// From 0 up to 0.5 in the middle and down again, leaving with the slope 2 and arriving with -2.5.
float VertexCurve(float x) {
    const bool isRising = x < 0.5f;
    // Mirrors the right half onto the left, so t runs from 0 to 1 and back. At x = 0.25, t is 0.5
    // and the result 0.375; at 0.75 the steeper slope gives about 0.406. The clamp holds an x just
    // past either end at height 0.
    const float t = 2 * std::clamp(isRising ? x : 1 - x, 0.0f, 0.5f);
    const float slope = isRising ? 2 : 2.5f;
    return 0.5f * (t * t * (3 - 2 * t) + slope * t * (1 - t) * (1 - t));
}

}  // namespace

void WarpedTextMesh::OnCreate() {
    m_TextComponent = GetComponent<Label>();
    m_TextComponent->SetFontFamily(m_OriginalFont);
    connect(m_TextComponent, &Label::textChanged, this, [this] { m_RequiresUpdate = true; });
    Localization::onLocalizeListeners.Subscribe(this, &WarpedTextMesh::OnLocalizeFont);
}

void WarpedTextMesh::OnLocalizeFont() {
    const QString font = Localization::LocalizeFont(m_OriginalFont);
    if (font == m_TextComponent->FontFamily()) {
        return;
    }
    // The Japanese curve of 2.75 doubles as a marker: a CurveScale above 2.7 at the next font
    // change brings the other pair of values back. A smaller scale is left as it was.
    if (Localization::language() == "Japanese") {
        m_FontSize = 0.4f;
        CurveScale = 2.75f;
    } else if (CurveScale > 2.7f) {
        m_FontSize = 0.3f;
        CurveScale = 1.08f;
    }
    m_TextComponent->SetFontFamily(font);
    m_RequiresUpdate = true;
}

void WarpedTextMesh::OnFrame() {
    // Evaluated in a statement of its own, as inside the condition a pending update would skip it
    // and m_PrevCurveScale would lag behind, causing a second rebuild.
    const bool isRescaled = std::exchange(m_PrevCurveScale, CurveScale) != CurveScale;
    if (std::exchange(m_RequiresUpdate, false) || isRescaled) {
        Rebuild();
    }
}

float WarpedTextMesh::EffectiveScale(int characterCount) const {
    const auto count = static_cast<float>(std::min(characterCount, LONGEST_ADJUSTED));
    // The divisor is m_GlobalAdjustRate itself at 13 characters, 5 more at 6 and 5 less at 20, so
    // longer texts arch higher. `count` is a float, which keeps the division by 7 from truncating.
    return m_GlobalCurvature ? CurveScale / (m_GlobalAdjustRate + (USUAL_LENGTH - count) / 7 * 5) * count
                             : CurveScale;
}

void WarpedTextMesh::Rebuild() {
    constexpr float STEP = 0.001f;
    const QString text = m_TextComponent->VisibleText();
    const auto count = static_cast<int>(text.size());
    // QFont accepts only pixel sizes above zero, hence the minimum of 1.
    SetPixelSize(std::max(qRound(m_FontSize * m_UnitLength), 1));
    QFont font(m_TextComponent->FontFamily());
    font.setPixelSize(PixelSize());
    const QFontMetricsF metrics(font);
    const auto width = static_cast<float>(metrics.horizontalAdvance(text));
    const float scale = EffectiveScale(count) * m_UnitLength;
    // A margin below a centred text lifts it by half.
    const float lift = m_GlobalAdjustBottomMargin
                           ? m_GlobalMarginAdjustRate *
                                 float(std::min(count, LONGEST_ADJUSTED) - USUAL_LENGTH) * m_UnitLength / 2
                           : 0;

    QVariantList glyphs;
    // The test of the width guards the divisions by it below; an empty text hands SetGlyphs an
    // empty list, which leaves nothing of the old one.
    for (int index = 0; index < count && width > 0; ++index) {
        // Averages the advances before and after the glyph: 30 and 50 give 40, which in a width of
        // 200 is the fraction 0.2 and, centred, x = -60.
        const auto middle = static_cast<float>(metrics.horizontalAdvance(text, index) +
                                               metrics.horizontalAdvance(text, index + 1)) /
                            2;
        const float height = VertexCurve(middle / width) * scale;
        // The height gained over a thousandth of the width gives the slope for the tilt. In Qt
        // Quick y grows downwards and positive angles turn clockwise, so both are negated below.
        const float rise = VertexCurve(middle / width + STEP) * scale - height;
        glyphs.append(QVariantMap{{"text", text.mid(index, 1)},
                                  {"x", middle - width / 2},
                                  {"y", -height - lift},
                                  {"angle", -qRadiansToDegrees(std::atan2(rise, STEP * width))}});
    }
    SetGlyphs(glyphs);
}
