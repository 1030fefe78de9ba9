#pragma once

#include <QColor>
#include <QQuickItem>
#include <QVector2D>

#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

/// A piece of the interface. Its state lives in C++; a QML skin in the kit draws it. Placement has the
/// operations that work on any item.
class Widget : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool blocksTouches READ BlocksTouches WRITE SetBlocksTouches)

public:
    enum class Probe { Tap, Swipe };

    /// A tint; white leaves the skin's own colours.
    NOTIFYING_FIELD(QColor, color, Color, QColor(Qt::white))
    /// Blocks taps only, and lets the world be panned through it.
    SCENE_FIELD(bool, passesSwipes, false)

    explicit Widget(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    /// The topmost widget that takes a touch at this screen point, leaving out what lies under `ignored`.
    static Widget* At(QVector2D screenPoint, Probe probe = Probe::Tap, const QQuickItem* ignored = nullptr);

    SceneObject* Object() const { return SceneObject::Of(this); }
    void SetActive(bool active) { Object()->SetActive(active); }
    bool IsActive() const { return Object()->IsActiveInHierarchy(); }

    float Alpha() const { return static_cast<float>(opacity()); }
    void SetAlpha(float alpha) { setOpacity(alpha); }

    /// Whether a touch on it is kept from everything behind it, the 3D view included.
    bool BlocksTouches() const { return acceptedMouseButtons() != Qt::NoButton; }
    void SetBlocksTouches(bool blocks) { setAcceptedMouseButtons(blocks ? Qt::LeftButton : Qt::NoButton); }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override;
};
