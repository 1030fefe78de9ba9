#pragma once

#include <QLocale>
#include <QString>
#include <concepts>

/// The one number formatter. Patterns: "N0", "N1", "N2" (grouped, with that many decimals); digit pictures
/// such as "0", "00", "0.0", "0.##" and "#"; sign sections such as "+0;-0;0"; and "G" for the shortest text
/// that gives the same float back. Ties go away from zero, and "-0" is never printed.
class NumberFormat {
public:
    static QString Format(float value, const QString& pattern, const QLocale& culture = Culture());
    static QString Format(double value, const QString& pattern, const QLocale& culture = Culture());

    template <std::integral Integer>
    static QString Format(Integer value, const QString& pattern, const QLocale& culture = Culture()) {
        return FormatDigits(QString::number(value), pattern, culture);
    }

    /// The culture that numbers are shown in; it follows the game's language.
    static QLocale Culture();
    static void SetCulture(const QLocale& culture);

private:
    /// `digits` is plain decimal text such as "-1234.5".
    static QString FormatDigits(const QString& digits, const QString& pattern, const QLocale& culture);
};
