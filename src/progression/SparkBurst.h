#pragma once

#include "platform/scene/Task.h"
#include "platform/widgets/Widget.h"

/// A burst of sparks from the middle of the widget, on the game's clock. Its skin draws them from `progress`.
class SparkBurst : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(SparkBurstWidget)

public:
    SCENE_FIELD(float, duration, 1)
    /// 1 while there is nothing to see.
    NOTIFYING_FIELD(float, progress, Progress, 1)

    using Widget::Widget;

    Q_INVOKABLE void Play();

private:
    Task Run();

    TaskHandle m_Run;
};
