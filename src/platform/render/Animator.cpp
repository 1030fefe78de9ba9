/*
 * Moves the current clip forward by the frame time scaled by the speed. The initial clip and each
 * successor start through SetTrigger, which poses the clip at time 0 at once.
 */
#include "platform/render/Animator.h"

#include "platform/scene/FrameClock.h"
#include "platform/text/Log.h"

namespace {
const Log LOG("Animator");
}

void Animator::OnEnable() {
    if (!initial.isEmpty() && (!m_Clip || restartOnEnable)) {
        SetTrigger(initial);
    }
}

void Animator::SetTrigger(const QString& name) {
    const auto found = std::ranges::find(m_Clips, name, &AnimationClip::name);
    if (found == m_Clips.end()) {
        LOG.Error(QString("%1 has no clip '%2'").arg(Object()->Path(), name));
        return;
    }
    m_Clip = *found;
    m_Time = 0;
    m_IsPlaying = true;
    m_Clip->Apply(0);
    Q_EMIT m_Clip->started();
}

void Animator::OnFrame() {
    if (!m_IsPlaying || speed == 0) {
        return;
    }
    m_Time += FrameClock::Delta() * speed;
    if (m_Clip->loop && m_Clip->duration > 0) {
        // The wrapped time stays below the duration, so a looping clip never reaches the end check
        // and its successor never starts.
        m_Time = std::fmod(m_Time, m_Clip->duration);
    }
    m_Clip->Apply(m_Time);
    if (m_Time >= m_Clip->duration) {
        // Cleared first, so that an unknown successor leaves the animator stopped.
        m_IsPlaying = false;
        if (!m_Clip->next.isEmpty()) {
            SetTrigger(m_Clip->next);
        }
    }
}
