/*
 * Drives a label's progress from 0 to 1 over its duration, one step per frame while subscribed to
 * the frame event.
 */
#include "platform/widgets/AnimatedText.h"

#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "platform/scene/Scene.h"

void AnimatedText::Play() {
    SetProgress(0);
    SetActive(true);
    // Playing again midway only rewinds; a second subscription would advance it twice a frame.
    if (!std::exchange(m_IsPlaying, true)) {
        Scene::OnFrameBegin.Subscribe(this, &AnimatedText::Advance);
    }
}

void AnimatedText::Play(const QString& text) {
    SetText(text);
    Play();
}

void AnimatedText::Advance() {
    SetProgress(duration > 0 ? Clamp01(Progress() + FrameClock::Delta() / duration) : 1);
    if (Progress() < 1) {
        return;
    }
    // Cleared before the signal, so that a listener may call Play again.
    m_IsPlaying = false;
    Scene::OnFrameBegin.Unsubscribe(this);
    if (!Stays()) {
        SetActive(false);
    }
    Q_EMIT finished();
}
