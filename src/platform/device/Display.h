#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QRectF>
#include <QVector2D>

#include "platform/scene/Event.h"

/// The screen. Game code measures it in pixels with y upward; scenes lay themselves out in interface units,
/// of which there are always at least 360 x 760 in portrait and 960 x 540 in landscape.
class Display : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool portrait READ IsPortrait NOTIFY changed)
    Q_PROPERTY(bool landscape READ IsLandscape NOTIFY changed)
    Q_PROPERTY(float width READ WidthInUnits NOTIFY changed)
    Q_PROPERTY(float height READ HeightInUnits NOTIFY changed)
    Q_PROPERTY(float scale READ PixelsPerUnit NOTIFY changed)
    Q_PROPERTY(float renderScale READ RenderScale NOTIFY changed)

public:
    static constexpr float MAX_PORTRAIT_ASPECT = 0.83f;

    Display() { OnResized.Subscribe(this, &Display::changed); }

    static int Width() { return s_Size.width(); }
    static int Height() { return s_Size.height(); }
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
    static bool IsPortrait() { return Aspect() <= MAX_PORTRAIT_ASPECT; }
    static bool IsLandscape() { return !IsPortrait(); }
    static float Dpi() { return 160 * PixelsPerUnit(); }
    /// The part that no notch or system bar covers, in pixels. A desktop window has neither.
    static QRectF SafeArea() { return {QPointF(), s_Size}; }

    static float PixelsPerUnit();
    static float WidthInUnits() { return static_cast<float>(Width()) / PixelsPerUnit(); }
    static float HeightInUnits() { return static_cast<float>(Height()) / PixelsPerUnit(); }

    /// Between Qt's window points (y downward) and the game's screen points (y upward).
    static QVector2D ToScreen(QPointF windowPoint) {
        return QVector2D(QPointF(windowPoint.x(), Height() - windowPoint.y()));
    }
    static QPointF ToWindow(QVector2D screenPoint) {
        return {screenPoint.x(), Height() - double{screenPoint.y()}};
    }

    /// The share of the screen's pixels, each way, at which 3D views are drawn.
    static float RenderScale() { return s_RenderScale; }
    static void SetRenderScale(float scale) {
        s_RenderScale = scale;
        OnResized.Raise();
    }

    static void SetSize(QSize size);
    static inline Event<> OnResized;

Q_SIGNALS:
    void changed();

private:
    static inline float s_RenderScale = 1;
    static inline QSize s_Size{540, 960};
};
