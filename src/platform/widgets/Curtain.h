#pragma once

#include <QList>
#include <QPointer>
#include <functional>

#include "platform/scene/Component.h"

class QQuickItem;
class QQuickWindow;

/// Declared in an opaque item that can cover the whole window, such as a loading picture. While that item is
/// shown whole, fully opaque and over the whole window, nothing beneath it can be seen: the stages then leave
/// out their pictures, and the labels beneath it their layout, and their scenes go on as before.
class Curtain : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Whether a curtain hides everything in this window now.
    static bool IsDrawn(const QQuickWindow* window);
    /// Whether a lifted curtain still covers this window whole, so that what lies beneath draws but nobody
    /// sees it yet.
    static bool IsLiftedButWhole(const QQuickWindow* window);
    /// Whether `item` lies beneath a curtain that hides its window, so that nobody can see it now.
    static bool Covers(const QQuickItem* item);
    /// Calls `call` once no curtain hides the window of `owner` any more, before that frame is drawn; the
    /// call goes with its owner.
    static void AfterLifted(QQuickItem* owner, std::function<void()> call);
    /// A lifted curtain hides nothing though it is still drawn whole, so that what lies beneath can catch up
    /// in the frame before the curtain begins to fade. Showing it again lowers it.
    void SetLifted(bool lifted) { m_IsLifted = lifted; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    struct Waiting {
        QPointer<QQuickItem> owner;
        std::function<void()> call;
    };

    bool Hides(const QQuickWindow* window) const { return !m_IsLifted && IsWhole(window); }
    /// Shown whole, fully opaque and over the whole window.
    bool IsWhole(const QQuickWindow* window) const;
    static void CallThoseLifted();

    bool m_IsLifted = false;
    static inline QList<QPointer<Curtain>> s_Curtains;
    static inline std::vector<Waiting> s_Waiting;
};
