#include "platform/audio/HeldAhead.h"

#include <algorithm>

bool HeldAhead::RanDry(size_t step, double now) {
    if (step != m_Step) {
        return false;
    }
    // A shorter length that ran dry before it had held as long as the longer one had: not so soon again.
    if (m_WasShortened && now - m_Since < m_Calm) {
        m_Calm = std::min(CALMEST_SECONDS, m_Calm * 2);
    }
    m_WasShortened = false;
    m_Since = now;
    if (m_Step + 1 >= SECONDS.size()) {
        return false;
    }
    ++m_Step;
    return true;
}

bool HeldAhead::Shortens(double now) {
    if (m_Step == 0 || now - m_Since < m_Calm) {
        return false;
    }
    --m_Step;
    m_Since = now;
    m_WasShortened = true;
    return true;
}
