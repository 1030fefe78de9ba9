#pragma once

#include <QByteArray>
#include <QRandomGenerator>

/// Damages well-formed input. Most changes keep its syntax, so that they reach the code behind the parser.
/// STARSTEAD_FUZZ_SEED picks another series, and STARSTEAD_FUZZ_SCALE multiplies every test's rounds.
class Mutator {
public:
    Mutator();
    /// Reports how many inputs were made.
    ~Mutator();

    static int Rounds(int usual);

    QByteArray Damage(QByteArray input);
    QString Damage(const QString& input) { return QString::fromUtf8(Damage(input.toUtf8())); }

    bool OneIn(int chances) { return Below(chances) == 0; }
    template <class List>
    const auto& Pick(const List& list) {
        return list[Below(std::ssize(list))];
    }

private:
    qsizetype Below(qsizetype limit);
    void ReplaceValue(QByteArray& input);
    void ChangeBytes(QByteArray& input);

    QRandomGenerator m_Dice;
    int m_Count = 0;
};
