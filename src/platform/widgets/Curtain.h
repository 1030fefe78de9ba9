#pragma once

#include <QList>
#include <QPointer>

#include "platform/scene/Component.h"

class QQuickWindow;

/// Declared in an opaque item that can cover the whole window, such as a loading picture. While that item is
/// shown whole, fully opaque and over the whole window, nothing beneath it can be seen: the stages then leave
/// out their pictures, and their scenes go on as before.
class Curtain : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Whether a curtain hides everything in this window now.
    static bool IsDrawn(const QQuickWindow* window);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Hides(const QQuickWindow* window) const;

    static inline QList<QPointer<Curtain>> s_Curtains;
};
