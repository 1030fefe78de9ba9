/*
 * Maps a language name to a rule and a count to the form by that rule. PluralFormOf and
 * PluralFormsOf switch over the same rules, so a new rule needs a case in both, and the forms that
 * one lists must be those that the other can return.
 */
#include "platform/text/PluralForms.h"

#include <QHash>

namespace {

enum class Rule { None, OneIsOne, OneIsZeroOrOne, EastSlavic, WestSlavic };

const QHash<QString, Rule> RULES = {
    {"English", Rule::OneIsOne},   {"German", Rule::OneIsOne},     {"Italian", Rule::OneIsOne},
    {"Spanish", Rule::OneIsOne},   {"Portuguese", Rule::OneIsOne}, {"French", Rule::OneIsZeroOrOne},
    {"Russian", Rule::EastSlavic}, {"Polish", Rule::WestSlavic},
};

/// 2, 3 and 4 take the "few" form in the Slavic languages, also at the end of larger numbers, but 12 to 14 do
/// not.
bool EndsInTwoToFour(qint64 count) {
    // The last digit decides unless the last two are 12 to 14: 22 and 104 pass, 12 and 113 do not.
    return count % 10 >= 2 && count % 10 <= 4 && (count % 100 < 12 || count % 100 > 14);
}

}  // namespace

PluralForm PluralFormOf(const QString& language, qint64 count) {
    // The sign does not matter: -1 takes the form of 1.
    count = count < 0 ? -count : count;
    switch (RULES.value(language, Rule::None)) {
        case Rule::None: return PluralForm::Other;
        case Rule::OneIsOne: return count == 1 ? PluralForm::One : PluralForm::Other;
        // Zero counts as one here, unlike under OneIsOne, where it takes Other.
        case Rule::OneIsZeroOrOne: return count <= 1 ? PluralForm::One : PluralForm::Other;
        case Rule::EastSlavic:
            // 1, 21 and 101 take One; 11 and 111 fall through to Many.
            if (count % 10 == 1 && count % 100 != 11) {
                return PluralForm::One;
            }
            return EndsInTwoToFour(count) ? PluralForm::Few : PluralForm::Many;
        case Rule::WestSlavic:
            // Only 1 itself takes One, so 21 is Many here, though it is One under EastSlavic.
            if (count == 1) {
                return PluralForm::One;
            }
            return EndsInTwoToFour(count) ? PluralForm::Few : PluralForm::Many;
    }
    return PluralForm::Other;
}

QList<PluralForm> PluralFormsOf(const QString& language) {
    switch (RULES.value(language, Rule::None)) {
        case Rule::None: return {};
        case Rule::OneIsOne:
        case Rule::OneIsZeroOrOne: return {PluralForm::One, PluralForm::Other};
        case Rule::EastSlavic:
        case Rule::WestSlavic: return {PluralForm::One, PluralForm::Few, PluralForm::Many};
    }
    return {};
}

QString PluralSuffix(PluralForm form) {
    switch (form) {
        case PluralForm::One: return "#one";
        case PluralForm::Few: return "#few";
        case PluralForm::Many: return "#many";
        case PluralForm::Other: return "#other";
    }
    return {};
}
