#pragma once

#include <QLocale>

/// The usual culture of a language, given by its English name such as "German"; English for an unknown one.
inline QLocale LocaleOfLanguage(const QString& name) {
    for (int number = QLocale::C; number <= QLocale::LastLanguage; ++number) {
        const auto language = static_cast<QLocale::Language>(number);
        if (QLocale::languageToString(language).compare(name, Qt::CaseInsensitive) == 0) {
            return {language};
        }
    }
    return {QLocale::English};
}
