/*
 * Compares two items by walking from each up to its root and finding where the two paths part; the
 * branches at that fork decide for everything within them.
 */
#include "platform/widgets/PaintOrder.h"

#include <QQuickItem>

bool IsPaintedOver(const QQuickItem* upper, const QQuickItem* lower) {
    QList<const QQuickItem*> uppers;
    QList<const QQuickItem*> lowers;
    for (const QQuickItem* item = upper; item; item = item->parentItem()) {
        uppers.prepend(item);
    }
    for (const QQuickItem* item = lower; item; item = item->parentItem()) {
        lowers.prepend(item);
    }
    qsizetype fork = 0;
    while (fork < uppers.size() && fork < lowers.size() && uppers[fork] == lowers[fork]) {
        ++fork;
    }
    // No common root, the same item twice, or one item holding the other: there are no two
    // branches to compare.
    if (fork == 0 || fork == uppers.size() || fork == lowers.size()) {
        return false;
    }
    const QQuickItem* upperBranch = uppers[fork];
    const QQuickItem* lowerBranch = lowers[fork];
    if (upperBranch->z() != lowerBranch->z()) {
        return upperBranch->z() > lowerBranch->z();
    }
    // With equal z, the later sibling is painted on top.
    const QList<QQuickItem*> siblings = uppers[fork - 1]->childItems();
    return siblings.indexOf(upperBranch) > siblings.indexOf(lowerBranch);
}
