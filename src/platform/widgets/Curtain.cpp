#include "platform/widgets/Curtain.h"

#include <QQuickItem>
#include <QQuickWindow>

bool Curtain::IsDrawn(const QQuickWindow* window) {
    return window && std::ranges::any_of(s_Curtains, [window](const Curtain* curtain) {
               return curtain && curtain->Hides(window);
           });
}

void Curtain::OnEnable() {
    s_Curtains.append(this);
}

void Curtain::OnDisable() {
    s_Curtains.removeAll(this);
}

bool Curtain::Hides(const QQuickWindow* window) const {
    const QQuickItem* item = Object()->Item();
    if (!item || item->window() != window || !item->isVisible()) {
        return false;
    }
    // A fading curtain lets the picture beneath it through.
    for (const QQuickItem* level = item; level; level = level->parentItem()) {
        if (level->opacity() < 1) {
            return false;
        }
    }

    // Scaled interface units land a fraction of a pixel beside the window's edges.
    const QRectF covered =
        item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).adjusted(-1, -1, 1, 1);
    return covered.contains(QRectF(QPointF(0, 0), window->size()));
}
