#pragma once

/// The way of an experience bar from one amount of experience to another. Every level takes the bar once from
/// empty to full, however much experience it spans.
class LevelRun {
public:
    LevelRun() = default;
    LevelRun(int fromXP, int toXP);

    /// Moves on by a share of a level, and answers whether that reached the next level.
    bool Advance(float levels);

    int Level() const { return m_Level; }
    int FinalLevel() const { return m_FinalLevel; }
    /// How full the bar is.
    float Progress() const { return m_Progress; }
    /// How much of the whole way is done; exactly 1 at the end.
    float Share() const;
    bool IsOver() const { return m_Level >= m_FinalLevel && m_Progress >= m_FinalProgress; }

private:
    float WayLeft() const;

    int m_Level = 1;
    int m_FinalLevel = 1;
    float m_Progress = 0;
    float m_FinalProgress = 0;
    float m_WholeWay = 0;
};
