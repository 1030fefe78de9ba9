/*
 * Places, turns and colours the arrow anew late in each frame, so that it follows buttons that
 * move and a connection that lights up.
 */
#include "progression/research/ConnectionArrow.h"

#include <map>

#include "platform/widgets/Sprite.h"
#include "progression/research/QuestButton.h"
#include "progression/research/ResearchLineConnector.h"

namespace {

using enum ConnectionArrow::EArrowDirection;

// Zero degrees is the sprite's own direction, to the right. Every direction needs an entry, since
// at() throws for a missing one.
const std::map<ConnectionArrow::EArrowDirection, qreal> CLOCKWISE_DEGREES = {
    {None, 0},          {LeftToRight, 0}, {LeftToDown, 45}, {UpToDown, 90},  {RightToDown, 135},
    {RightToLeft, 180}, {RightToUp, 225}, {DownToUp, 270},  {LeftToUp, 315},
};

QPointF CenterOf(const QuestButton& button) {
    const QQuickItem* item = button.Object()->Item();
    return item->position() + item->boundingRect().center();
}

}  // namespace

ConnectionArrow::EArrowDirection ConnectionArrow::DirectionOf(QPointF way) {
    constexpr EArrowDirection COMPASS[3][3] = {{RightToUp, DownToUp, LeftToUp},
                                               {RightToLeft, None, LeftToRight},
                                               {RightToDown, UpToDown, LeftToDown}};
    // Turns a sign into an index: negative 0, zero 1, positive 2. A way of (-80, 60) reads
    // COMPASS[2][0], RightToDown, which is 135 degrees.
    const auto side = [](qreal distance) { return 1 + (distance > 0) - (distance < 0); };
    return COMPASS[side(way.y())][side(way.x())];
}

void ConnectionArrow::OnLateFrame() {
    const QPointF from = CenterOf(*m_Connector->m_FromButton);
    const QPointF to = CenterOf(*m_Connector->m_ToButton);
    // setPosition moves the top left corner, so half the sprite's size is taken off. With a
    // midpoint of (100, 50), a 20 by 20 sprite goes to (90, 40).
    m_Sprite->setPosition((from + to) / 2 - m_Sprite->boundingRect().center());
    m_Sprite->setRotation(CLOCKWISE_DEGREES.at(DirectionOf(to - from)));
    m_Sprite->SetColor(m_Connector->Lit() ? m_EnabledColor : m_DisabledColor);
}
