/*
 * Registers a named target for the tutorial steps, passes on its selection events and tells where
 * it is seen. The registration lasts from OnStart to the destructor.
 */
#include "tutorials/TutorialHighlightObject.h"

#include "platform/render/SceneCamera.h"
#include "platform/scene/FrameClock.h"
#include "tutorials/highlight/TargetPlace.h"
#include "tutorials/highlight/TutorialHighlightingManager.h"

TutorialHighlightObject_Base::~TutorialHighlightObject_Base() {
    TutorialHighlightingManager::UnregisterHighlightObject(this);
}

void TutorialHighlightObject_Base::OnStart() {
    if (m_UniqueObjectName.isEmpty()) {
        m_UniqueObjectName = Object()->Name();
    }
    TutorialHighlightingManager::RegisterHighlightObject(this);
}

void TutorialHighlightObject_Base::ObjectSelected(bool selected) {
    // Only the last report is compared: selecting twice in one frame raises one event, but select,
    // deselect, select raises three. The state is stored before raising, so a listener that
    // reports the same state again is stopped here.
    if (m_LastEventFrameCount == FrameClock::FrameCount() && m_LastEventSelectionState == selected) {
        return;
    }
    m_LastEventFrameCount = FrameClock::FrameCount();
    m_LastEventSelectionState = selected;
    (selected ? OnObjectSelected : OnObjectDeSelected).Raise(this);
}

std::optional<QRectF> TutorialHighlightObject_Base::PlaceIn(const QQuickItem* space) const {
    return PlaceOfTarget(Object(), space, m_CameraRenderingThisObject);
}
