#pragma once

#include <QRectF>
#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class SceneCamera;

/// Something that a tutorial step can point at by name. It sits on a control or on a world object, and
/// reports when the player selects it. The name may change at any time.
class TutorialHighlightObject_Base : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The object's own name when left empty.
    SCENE_FIELD(QString, m_UniqueObjectName, {})
    /// For world objects; without one, the camera of the current screen.
    SCENE_OPTIONAL_REF(SceneCamera, m_CameraRenderingThisObject)

    Event<TutorialHighlightObject_Base*> OnObjectSelected;
    Event<TutorialHighlightObject_Base*> OnObjectDeSelected;
    /// Raised when the arrow comes to the target, with whether that is out of sight: near or beyond the
    /// screen's edge, or under the open menu of a region. The blocker keeps the player from panning, so
    /// whoever owns a world object should then bring it into view; one in sight stays where the player aims
    /// at it.
    Event<bool> OnPointedAt;

    explicit TutorialHighlightObject_Base(const QString& name = {}) : m_UniqueObjectName(name) {}
    ~TutorialHighlightObject_Base() override;

    /// Reports the same state once a frame at most.
    void ObjectSelected(bool selected);
    /// Where it is seen, in the coordinates of `space`; none while it is hidden.
    std::optional<QRectF> PlaceIn(const QQuickItem* space) const;

    /// A tap on the control, or its activation by the screen reader.
    Q_INVOKABLE void OnClick() { ObjectSelected(true); }

protected:
    void OnStart() override;

private:
    qint64 m_LastEventFrameCount = -1;
    bool m_LastEventSelectionState = false;
};

/// A highlight target on a control of the interface.
class TutorialHighlightObject2D : public TutorialHighlightObject_Base {
    Q_OBJECT
    QML_ELEMENT

public:
    using TutorialHighlightObject_Base::TutorialHighlightObject_Base;
};

/// A highlight target on an object of the planet or the space map.
class TutorialHighlightObject3D : public TutorialHighlightObject_Base {
    Q_OBJECT
    QML_ELEMENT

public:
    using TutorialHighlightObject_Base::TutorialHighlightObject_Base;
};
