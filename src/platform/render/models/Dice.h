#pragma once

#include <QVector3D>

/// Cheap, repeatable chance for looks alone. It keeps models and particles away from the game's
/// shared random source, so that a run is the same whether it is drawn or not.
class Dice {
public:
    explicit Dice(quint32 seed) : m_State(seed * 747796405u + 2891336453u) {}

    quint32 Next() {
        m_State = m_State * 747796405u + 2891336453u;
        const quint32 word = ((m_State >> ((m_State >> 28u) + 4u)) ^ m_State) * 277803737u;
        return (word >> 22u) ^ word;
    }
    /// In [0, 1).
    float Fraction() { return float(Next() >> 8u) / float(1u << 24u); }
    /// In [-1, 1).
    float Signed() { return Fraction() * 2 - 1; }
    QVector3D InCube() { return {Signed(), Signed(), Signed()}; }

private:
    quint32 m_State;
};
