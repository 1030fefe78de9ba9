/*
 * On each fixed step, climbs from the target to the ancestor that shares the effect's parent and
 * restacks the effect against it, because Qt stacks only siblings against each other.
 */
#include "ui/behaviours/RenderQueueModifier.h"

void RenderQueueModifier::OnFixedStep() {
    QQuickItem* effect = Object()->Item();
    QQuickItem* neighbour = m_target;
    while (effect && neighbour && neighbour->parentItem() != effect->parentItem()) {
        neighbour = neighbour->parentItem();
    }
    if (!effect || !neighbour || neighbour == effect) {
        return;
    }
    // Z outranks the order of siblings, so it has to match before the stacking below can count.
    effect->setZ(neighbour->z());
    if (m_type == RenderType::FRONT) {
        effect->stackAfter(neighbour);
    } else {
        effect->stackBefore(neighbour);
    }
}
