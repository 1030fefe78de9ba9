/*
 * Defers finding the picture's address to the polish step, so several changes before a frame cost
 * one lookup.
 */
#include "platform/widgets/Sprite.h"

#include "platform/scene/Scene.h"
#include "platform/widgets/Sprites.h"

Sprite::Sprite(QQuickItem* parent) : Widget(parent) {
    connect(this, &Sprite::nameChanged, this, &QQuickItem::polish);
    connect(this, &Widget::colorChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

void Sprite::updatePolish() {
    // A hidden sprite skips the work; becoming visible asks for a polish again.
    if (isVisible()) {
        SetSource(Sprites::Address(Scene::Engine(), SpriteName(), Color()));
    }
}
