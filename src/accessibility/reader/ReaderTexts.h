#pragma once

#include <QHash>
#include <QLocale>

/// The screen reader's own words, such as element types and hints, in its language.
class ReaderTexts {
public:
    /// The key itself, with a warning, if the table lacks it.
    static QString Get(const QString& key);

    /// The stored language, else the system's.
    static void LoadStoredLanguage();
    static void SetLanguage(const QString& language);
    static QLocale NumberCulture();

    /// One language's column of a tab-separated table; the first language's if it has no such column.
    static QHash<QString, QString> ReadColumn(QString table, const QString& language);

private:
    static void LoadLocalization();

    static inline QString m_CurrentLanguage = "English";
    static inline QHash<QString, QString> m_CurrentLocalizationTable;
};
