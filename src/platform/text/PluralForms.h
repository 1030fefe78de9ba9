#pragma once

#include <QList>
#include <QString>

/// The forms that a noun takes after a whole number, by the rules of each language. A text table gives a form
/// as a row of its own, keyed by the plain key and the form's suffix ("@G_Building#one"); where a language
/// has no row for the form, the plain key serves. A plain text in the plural needs a "#one" form, one in the
/// singular (the name of an item) an "#other" form.
enum class PluralForm { One, Few, Many, Other };

/// The form that follows the count in the language, given by its English name. A language without rules of
/// its own, or without plural forms (Japanese, Korean), always takes Other; so does Turkish, whose nouns stay
/// singular after a number.
PluralForm PluralFormOf(const QString& language, qint64 count);
/// The forms that the language tells apart; none for a language whose nouns do not change after numbers.
QList<PluralForm> PluralFormsOf(const QString& language);
/// "#one", "#few", "#many", "#other".
QString PluralSuffix(PluralForm form);
