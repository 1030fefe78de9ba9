#pragma once

#include <QList>
#include <QPointer>
#include <QRectF>
#include <optional>
#include <vector>

#include "platform/scene/Component.h"

class QQuickItem;

/// Something that tells the player something at a glance and that the guide's task line and the game's hints
/// step aside from, as they do from the arrow's target: in the world, the badge of a building's trouble or a
/// planet's ring on the space map; on the screen, a text that hangs on such a sign, or the open menu of a
/// region. Each registers itself while it is enabled, so that nobody searches the scene for them.
class KeepInView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// How far a sign of the world reaches from its node's origin, in world units. A control keeps its own
    /// area clear.
    SCENE_FIELD(float, m_Radius, 1)
    /// A ring in its node's own plane, as on the space map, of which only what lies inside counts; otherwise
    /// a round sign that faces the camera.
    SCENE_FIELD(bool, m_Flat, false)
    /// Whether a line may lie over it where nothing leaves both it and the controls, arrows and targets in
    /// view: so for a sign, but not for the open menu.
    SCENE_FIELD(bool, m_GivesWay, true)

    struct Seen {
        QRectF place;
        const KeepInView* sign;
    };

    /// Where each one is seen now, in the coordinates of `space`. None while a window covers the screen.
    static std::vector<Seen> PlacesIn(const QQuickItem& space);
    /// The same, for a caller that knows that no window covers the screen.
    static std::vector<Seen> PlacesInOpenView(const QQuickItem& space);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<QRectF> PlaceIn(const QQuickItem& space) const;
    std::optional<QRectF> PlaceOfSign(const QQuickItem& space) const;

    static inline QList<QPointer<KeepInView>> s_Shown;
};
