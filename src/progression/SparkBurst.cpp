/*
 * Raises the progress from 0 to 1 over the duration, frame by frame; playing again stops the
 * earlier run first.
 */
#include "progression/SparkBurst.h"

#include "platform/scene/FrameClock.h"

void SparkBurst::Play() {
    m_Run.Stop();
    m_Run = Tasks::Run(Run(), this);
}

Task SparkBurst::Run() {
    for (float elapsed = 0; elapsed < duration; elapsed += FrameClock::Delta()) {
        SetProgress(elapsed / duration);
        co_await NextFrame();
    }
    // The loop ends without setting 1, and a duration of 0 skips it altogether.
    SetProgress(1);
}
