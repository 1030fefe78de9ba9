/*
 * Moves two background layers by a tenth of the scrolling, each times its own scale, leaving out
 * negative vertical scrolling.
 */
#include "progression/research/ResearchTreeBackground.h"

#include "platform/widgets/Placement.h"

void ResearchTreeBackground::UpdateScrolling(QVector2D scrolled) const {
    const QVector2D drift = 0.1f * QVector2D(-scrolled.x(), std::max(scrolled.y(), 0.0f));
    Placement::SetOffset(m_Background_Close, drift * m_Background_Close_MoveScale);
    Placement::SetOffset(m_Background_Far, drift * m_Background_Far_MoveScale);
}
