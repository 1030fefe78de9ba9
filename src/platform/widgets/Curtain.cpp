#include "platform/widgets/Curtain.h"

#include <QQuickItem>
#include <QQuickWindow>

#include "platform/widgets/PaintOrder.h"

bool Curtain::IsDrawn(const QQuickWindow* window) {
    return window && std::ranges::any_of(s_Curtains, [window](const Curtain* curtain) {
               return curtain && curtain->Hides(window);
           });
}

bool Curtain::IsLiftedButWhole(const QQuickWindow* window) {
    return window && !IsDrawn(window) && std::ranges::any_of(s_Curtains, [window](const Curtain* curtain) {
               return curtain && curtain->m_IsLifted && curtain->IsWhole(window);
           });
}

bool Curtain::Covers(const QQuickItem* item) {
    const QQuickWindow* window = item ? item->window() : nullptr;
    return window && std::ranges::any_of(s_Curtains, [item, window](const Curtain* curtain) {
               return curtain && curtain->Hides(window) && IsPaintedOver(curtain->Object()->Item(), item);
           });
}

void Curtain::AfterLifted(QQuickItem* owner, std::function<void()> call) {
    s_Waiting.push_back({owner, std::move(call)});
}

void Curtain::OnEnable() {
    m_IsLifted = false;
    s_Curtains.append(this);
}

void Curtain::OnDisable() {
    s_Curtains.removeAll(this);
    CallThoseLifted();
}

/// After the frame's steps, so that a curtain that began to fade in this frame lets its labels be laid out
/// before the frame is drawn.
void Curtain::OnLateFrame() {
    CallThoseLifted();
}

void Curtain::CallThoseLifted() {
    if (s_Waiting.empty()) {
        return;
    }
    // Nearly always one window, whose curtain is looked at once.
    const QQuickWindow* window = nullptr;
    bool isDrawn = false;
    std::vector<Waiting> due;
    std::erase_if(s_Waiting, [&](Waiting& waiting) {
        if (!waiting.owner) {
            return true;
        }
        if (const QQuickWindow* own = waiting.owner->window(); own != window || !window) {
            window = own;
            isDrawn = IsDrawn(own);
        }
        if (isDrawn) {
            return false;
        }
        due.push_back(std::move(waiting));
        return true;
    });
    for (Waiting& waiting : due) {
        if (waiting.owner) {
            waiting.call();
        }
    }
}

bool Curtain::IsWhole(const QQuickWindow* window) const {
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
