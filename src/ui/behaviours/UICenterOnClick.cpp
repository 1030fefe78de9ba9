#include "ui/behaviours/UICenterOnClick.h"

#include "platform/scene/FrameClock.h"
#include "platform/widgets/ScrollView.h"

namespace {

/// The share of the remaining way that the view covers in a second, as an exponent.
constexpr float SPRING_RATE = 8;
constexpr float ARRIVED = 0.5f;

/// Ends when the view has arrived, or when something else, a finger or another entry, has moved it.
Task SpringTo(QPointer<ScrollView> view, QVector2D target) {
    for (QVector2D at = view->Offset(); at.distanceToPoint(target) > ARRIVED;) {
        view->SetOffset(at + (target - at) * (1 - std::exp(-SPRING_RATE * FrameClock::UnscaledDelta())));
        at = view->Offset();
        co_await NextFrame();
        if (!view || view->Offset() != at) {
            co_return;
        }
    }
    view->SetOffset(target);
}

}  // namespace

void UICenterOnClick::OnClick() {
    if (m_IsEnabled) {
        CenterNow(false);
    }
}

void UICenterOnClick::CenterNow(bool instant) {
    auto* view = Object()->GetComponentInParents<ScrollView>();
    if (!view) {
        return;
    }
    Tasks::StopAll(view);
    const QVector2D start = view->Offset();
    view->CenterOn(Object()->Item());
    view->SetOffset(view->Offset() + QVector2D(-m_Offset.x(), m_Offset.y()));
    if (!instant) {
        const QVector2D target = view->Offset();
        view->SetOffset(start);
        Tasks::Run(SpringTo(view, target), view);
    }
}
