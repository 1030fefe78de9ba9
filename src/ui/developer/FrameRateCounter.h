/*
 * Counts frames against unscaled time and, once at least a second has gathered, writes the rounded
 * average to the Label on the same object and starts again; 90 frames in 1.5 seconds read as 60
 * fps.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/FrameClock.h"
#include "platform/widgets/Label.h"

/// Shows the frames of the last second on its label.
class FrameRateCounter : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnFrame() override {
        ++m_Frames;
        m_Seconds += FrameClock::UnscaledDelta();
        if (m_Seconds >= 1) {
            GetComponent<Label>()->SetText(QString("%1 fps").arg(qRound(m_Frames / m_Seconds)));
            m_Frames = m_Seconds = 0;
        }
    }

private:
    float m_Frames = 0;
    float m_Seconds = 0;
};
