#include "tests/fuzz/Mutator.h"

#include <QRegularExpression>
#include <iostream>

#include "platform/text/Log.h"

namespace {

const QByteArrayList AWKWARD_VALUES =
    QByteArray(
        R"(0 1 -1 2 3 7 17 33 50 99 624 625 65535 -70000 30000000 2147483647 -2147483648 4294967295 )"
        R"(9223372036854775807 -9223372036854775808 18446744073709551615 0.5 3e38 -3e38 1e999 )"
        R"(null true false [] {} [[]] [-1,2147483647] [{}] "" "-1" "%1{0}{9}" "\ud800" "\u0000" "../x")")
        .split(' ');

}  // namespace

// Damaged input fills the log with complaints, in which a sanitizer's report would be lost.
Mutator::Mutator() : m_Dice(qEnvironmentVariableIntValue("STARSTEAD_FUZZ_SEED")) {
    Log::SetSilent(true);
}

Mutator::~Mutator() {
    Log::SetSilent(false);
    std::cout << m_Count << " inputs tried" << std::endl;
}

int Mutator::Rounds(int usual) {
    return usual * std::max(qEnvironmentVariableIntValue("STARSTEAD_FUZZ_SCALE"), 1);
}

QByteArray Mutator::Damage(QByteArray input) {
    ++m_Count;
    do {
        OneIn(8) ? ChangeBytes(input) : ReplaceValue(input);
    } while (!OneIn(3));
    return input;
}

qsizetype Mutator::Below(qsizetype limit) {
    return m_Dice.bounded(std::max<qsizetype>(limit, 1));
}

void Mutator::ReplaceValue(QByteArray& input) {
    // A number, a flag, a flat list or a text that is not a member's name.
    static const QRegularExpression VALUE(
        R"re(-?\d[\d.]*|true|false|\[[^][{]*\]|(?<=[:,[])"[^"\\]*"(?!:))re");
    QList<QRegularExpressionMatch> values;
    for (const QRegularExpressionMatch& value : VALUE.globalMatch(QString::fromLatin1(input))) {
        values.append(value);
    }
    if (values.isEmpty()) {
        ChangeBytes(input);
        return;
    }
    const QRegularExpressionMatch& victim = Pick(values);
    input.replace(victim.capturedStart(), victim.capturedLength(),
                  OneIn(4) ? Pick(values).captured().toLatin1() : Pick(AWKWARD_VALUES));
}

void Mutator::ChangeBytes(QByteArray& input) {
    constexpr qsizetype LONGEST_PIECE = 64;
    const qsizetype place = Below(input.size());
    switch (Below(4)) {
        case 0: input.replace(place, 1, QByteArray(1, static_cast<char>(Below(256)))); break;
        case 1: input.remove(place, Below(LONGEST_PIECE)); break;
        case 2: input.insert(place, input.mid(Below(input.size()), Below(LONGEST_PIECE))); break;
        default: input.truncate(place);
    }
}
