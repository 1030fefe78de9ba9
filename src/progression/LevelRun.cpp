/*
 * Turns two amounts of experience into a level and a fraction each, then steps from one to the
 * other.
 */
#include "progression/LevelRun.h"

#include "foundation/GameManager.h"

LevelRun::LevelRun(int fromXP, int toXP) {
    m_Level = GameManager::CalculateLevelFromXP(fromXP, m_Progress);
    m_FinalLevel = GameManager::CalculateLevelFromXP(std::max(fromXP, toXP), m_FinalProgress);
    m_WholeWay = WayLeft();
}

bool LevelRun::Advance(float levels) {
    m_Progress += levels;
    // At most one level is gained per call: level 3 at 0.9 plus 0.2 becomes level 4 at about 0.1.
    const bool isLevelUp = m_Level < m_FinalLevel && m_Progress >= 1;
    if (isLevelUp) {
        ++m_Level;
        m_Progress -= 1;
    }
    if (m_Level == m_FinalLevel) {
        m_Progress = std::min(m_Progress, m_FinalProgress);
    }
    return isLevelUp;
}

float LevelRun::WayLeft() const {
    return static_cast<float>(m_FinalLevel - m_Level) + m_FinalProgress - m_Progress;
}

float LevelRun::Share() const {
    // Asking IsOver first keeps a run of no length from dividing by zero.
    return IsOver() ? 1 : 1 - WayLeft() / m_WholeWay;
}
