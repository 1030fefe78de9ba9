#pragma once

#include <QList>
#include <QString>

/// The forms that a noun takes after a whole number, by the rules of each language. A text table gives a form
/// as a row of its own, keyed by the plain key and the form's suffix ("@G_Building#one"); the plain key is
/// the form for every other count.
enum class PluralForm { One, Few, Many, Other };

/// The form that follows the count in the language, given by its English name. A language without rules of
/// its own, or without plural forms (Japanese, Korean), always takes Other; so does Turkish, whose nouns stay
/// singular after a number.
PluralForm PluralFormOf(const QString& language, qint64 count);
/// The forms besides Other that the language uses.
QList<PluralForm> PluralFormsOf(const QString& language);
/// "#one", "#few", "#many"; empty for Other.
QString PluralSuffix(PluralForm form);
