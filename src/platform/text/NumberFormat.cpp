/*
 * Formats numbers by working on their decimal text, never on the binary value. Format turns the
 * number into digits, FormatDigits picks the section of the pattern, ReadPicture parses that
 * section, and Rounded and Draw produce the text. The shared culture is only the default argument,
 * read at each call that names none.
 */
#include "platform/text/NumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

QLocale s_Culture(QLocale::English, QLocale::UnitedStates);

/// What one section of a pattern asks for.
struct Picture {
    QString prefix;
    QString suffix;
    qsizetype leastWholeDigits = 0;
    qsizetype leastDecimals = 0;
    qsizetype mostDecimals = 0;
    bool isGrouped = false;
    // False for a section without placeholders, which is drawn as its literal text alone.
    bool hasDigits = true;
};

/// A magnitude as its decimal digits, without leading zeros in the whole part.
struct Decimal {
    QString whole;
    QString fraction;

    bool IsZero() const { return whole.isEmpty() && fraction.count('0') == fraction.size(); }
};

bool IsPlaceholder(QChar character) {
    return character == '0' || character == '#';
}

Picture ReadPicture(const QString& section) {
    // "N2" becomes one whole digit at least, exactly two decimals and grouping.
    if (section.size() == 2 && section[0].toUpper() == 'N' && section[1].isDigit()) {
        const int decimals = section[1].digitValue();
        return {
            .leastWholeDigits = 1, .leastDecimals = decimals, .mostDecimals = decimals, .isGrouped = true};
    }
    const auto first = std::ranges::find_if(section, IsPlaceholder) - section.begin();
    if (first == section.size()) {
        return {.prefix = section, .hasDigits = false};
    }
    // The picture runs from the first placeholder to the last; what lies outside is literal.
    // "+0.0#" gives the prefix "+", one whole digit at least, and one to two decimals.
    const auto end = section.rend() - std::find_if(section.rbegin(), section.rend(), IsPlaceholder);
    const QString digits = section.sliced(first, end - first);
    const QString whole = digits.section('.', 0, 0);
    const QString fraction = digits.section('.', 1);
    return {.prefix = section.first(first),
            .suffix = section.sliced(end),
            .leastWholeDigits = whole.count('0'),
            .leastDecimals = fraction.count('0'),
            .mostDecimals = fraction.size(),
            .isGrouped = whole.contains(',')};
}

Decimal Rounded(const QString& magnitude, qsizetype decimals) {
    // Padded to one digit more than is kept, so that the digit which decides the rounding always
    // exists.
    const QString fraction = magnitude.section('.', 1).leftJustified(decimals + 1, '0');
    // The leading zero gives a carry a place to stop. 9.96 to one decimal starts as "099"; the 6
    // rounds up, both nines turn to 0 and the zero to 1, which makes "100", read as 10.0.
    QString digits = '0' + magnitude.section('.', 0, 0) + fraction.first(decimals);
    if (fraction[decimals] >= '5') {
        qsizetype place = digits.size() - 1;
        for (; digits[place] == '9'; --place) {
            digits[place] = '0';
        }
        digits[place] = QChar(digits[place].unicode() + 1);
    }
    Decimal rounded{digits.chopped(decimals), digits.last(decimals)};
    // The helper zero goes, and so does a lone zero before the point: 0.5 has an empty whole part
    // until Draw pads it. Under "#" nothing pads it, so zero draws as an empty text.
    while (rounded.whole.startsWith('0')) {
        rounded.whole.remove(0, 1);
    }
    return rounded;
}

QString Draw(const QString& magnitude, const Picture& picture, const QLocale& culture) {
    if (!picture.hasDigits) {
        return picture.prefix;
    }
    auto [whole, fraction] = Rounded(magnitude, picture.mostDecimals);
    whole = whole.rightJustified(picture.leastWholeDigits, '0');
    // Working from the right keeps the remaining places valid after each insertion: 1234567 is
    // split at 4, then at 1.
    for (qsizetype place = whole.size() - 3; picture.isGrouped && place > 0; place -= 3) {
        whole.insert(place, culture.groupSeparator());
    }
    // Optional decimals vanish when they are trailing zeros: 1.5 under "0.##" is rounded to "50"
    // and drawn as 1.5.
    while (fraction.size() > picture.leastDecimals && fraction.endsWith('0')) {
        fraction.chop(1);
    }
    return picture.prefix + whole + (fraction.isEmpty() ? "" : culture.decimalPoint() + fraction) +
           picture.suffix;
}

/// The shortest decimal that reads back as the same value, so that 0.15f rounds as the 0.15 that was meant.
template <class Real>
QString ShortestDigits(Real value) {
    // Ample for fixed notation: even the tiniest double needs fewer than 350 characters, so the
    // result is not checked for overflow.
    std::array<char, 1100> text{};
    const auto written = std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed);
    return QString::fromLatin1(text.data(), written.ptr - text.data());
}

}  // namespace

QString NumberFormat::Format(float value, const QString& pattern, const QLocale& culture) {
    return std::isfinite(value) ? FormatDigits(ShortestDigits(value), pattern, culture)
                                : culture.toString(value);
}

QString NumberFormat::Format(double value, const QString& pattern, const QLocale& culture) {
    return std::isfinite(value) ? FormatDigits(ShortestDigits(value), pattern, culture)
                                : culture.toString(value);
}

QString NumberFormat::FormatDigits(const QString& digits, const QString& pattern, const QLocale& culture) {
    const bool isNegative = digits.startsWith('-');
    const QString magnitude = digits.sliced(isNegative ? 1 : 0);
    // One "#" for each decimal present and one to spare, so "G" loses no digit to rounding.
    const QString general = "0.#" + QString(magnitude.section('.', 1).size(), '#');
    const QStringList sections = (pattern == "G" ? general : pattern).split(';');

    const bool hasOwnSection = isNegative && sections.size() > 1;
    const Picture picture = ReadPicture(sections[hasOwnSection ? 1 : 0]);
    // Zero is judged after rounding: -0.04 under "0.0" takes the zero section, or the first if
    // there is none, and prints 0.0 without a minus.
    if (Rounded(magnitude, picture.mostDecimals).IsZero()) {
        return Draw("0", ReadPicture(sections.value(2, sections[0])), culture);
    }
    // A section for negative numbers writes its own sign: -5 under "+0;-0;0" gets its minus from
    // the prefix "-0" carries, and a second one must not be added.
    return (isNegative && !hasOwnSection ? "-" : "") + Draw(magnitude, picture, culture);
}

QLocale NumberFormat::Culture() {
    return s_Culture;
}

void NumberFormat::SetCulture(const QLocale& culture) {
    s_Culture = culture;
}
