/*
 * Holds the texts of all loaded tables in one dictionary and answers them in the current language.
 * Loaded fills it on first use, CurrentColumn settles the language, and Get and Plural read that
 * column of an entry. LoadTable may also be called directly and then counts as the load. A change
 * of language, or a merge after the first load, is announced to the listeners and then to the
 * scene.
 */
#include "platform/text/Localization.h"

#include <QScopedValueRollback>

#include "platform/device/KeyValueStore.h"
#include "platform/scene/Scene.h"
#include "platform/text/Content.h"
#include "platform/text/Csv.h"
#include "platform/text/FontLocalizer.h"
#include "platform/text/Languages.h"
#include "platform/text/Log.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/PluralForms.h"

namespace {

const Log LOG("Localization");
constexpr const char* LANGUAGE_KEY = "Language";

struct Dictionary {
    QStringList m_Languages;
    // Each list runs parallel to m_Languages, but is shorter where a later table added a language
    // without this key; value() then gives an empty text.
    QHash<QString, QStringList> m_Entries;
    QString m_Current;
    bool m_IsLoaded = false;
    /// Nobody has seen a text before the first load ends, so nobody needs to hear of its merges.
    bool m_IsLoading = false;
};

Dictionary s_Dictionary;

Dictionary& Loaded() {
    // The flag is set before loading, so a call that comes back here from loadFunction returns at
    // once instead of loading again.
    if (std::exchange(s_Dictionary.m_IsLoaded, true)) {
        return s_Dictionary;
    }
    const QScopedValueRollback loading(s_Dictionary.m_IsLoading, true);
    if (!Localization::loadFunction || !Localization::loadFunction()) {
        for (const QString& file : Content::List("texts", "*.csv")) {
            // The first usable table replaces the dictionary, and those after it merge into it.
            Localization::LoadTable(Content::ReadText(file), !s_Dictionary.m_Languages.isEmpty());
        }
    }
    return s_Dictionary;
}

void AnnounceChange() {
    Localization::onLocalizeListeners.Raise();
    Scene::Root()->Broadcast("OnLocalize");
}

void MakeCurrent(const QString& language) {
    s_Dictionary.m_Current = language;
    NumberFormat::SetCulture(LocaleOfLanguage(language));
}

qsizetype CurrentColumn(Dictionary& dictionary) {
    if (dictionary.m_Current.isEmpty()) {
        // The stored choice comes first, then the first language of the tables, then English.
        MakeCurrent(KeyValueStore::GetString(LANGUAGE_KEY, dictionary.m_Languages.value(0, "English")));
    }
    if (!dictionary.m_Languages.isEmpty() && !dictionary.m_Languages.contains(dictionary.m_Current)) {
        LOG.Warning("Language not found: " + dictionary.m_Current);
        MakeCurrent(dictionary.m_Languages.front());
    }
    // With no languages loaded this is -1, for which value() gives an empty text.
    return dictionary.m_Languages.indexOf(dictionary.m_Current);
}

/// For each cell of the header, the dictionary's column for it, or -1.
QList<qsizetype> MatchColumns(const QStringList& header, bool merge) {
    // The first cell heads the keys, so it has no column. With English and German known, merging
    // the header Key,German,French adds French and gives -1, 1, 2.
    QList<qsizetype> columns = {-1};
    for (const QString& language : header.mid(1)) {
        if (!s_Dictionary.m_Languages.contains(language) && !(merge && language == "TranslatorInformation")) {
            s_Dictionary.m_Languages.append(language);
        }
        const qsizetype column = s_Dictionary.m_Languages.indexOf(language);
        // The list always holds a -1, so without the first test a cell that has no column would
        // count as repeated.
        const bool isRepeated = column >= 0 && columns.contains(column);
        if (isRepeated) {
            LOG.Warning(
                QString(
                    "Language '%1' already exists in the database (Index: %2)! Has Language? True Skipping.")
                    .arg(language)
                    .arg(column));
        }
        columns.append(isRepeated ? -1 : column);
    }
    return columns;
}

}  // namespace

QString Localization::Get(const QString& key) {
    Dictionary& dictionary = Loaded();
    // An entry for the key with " Mobile" behind it takes precedence over the plain one.
    auto entry = dictionary.m_Entries.constFind(key + " Mobile");
    if (entry == dictionary.m_Entries.cend()) {
        entry = dictionary.m_Entries.constFind(key);
    }
    if (entry == dictionary.m_Entries.cend()) {
        if (key.startsWith('@')) {
            LOG.Error("No text for the key " + key);
        }
        return key;
    }
    const QString text = entry->value(CurrentColumn(dictionary));
    // A text missing in the current language is answered in the first one.
    return text.isEmpty() ? entry->value(0) : text;
}

QString Localization::Plural(const QString& key, qint64 count) {
    Dictionary& dictionary = Loaded();
    const qsizetype column = CurrentColumn(dictionary);
    const auto form = dictionary.m_Entries.constFind(key + PluralSuffix(PluralFormOf(language(), count)));
    // A form that is empty in the current language gives way to the plain key, not to the same
    // form in the first language.
    if (form != dictionary.m_Entries.cend() && !form->value(column).isEmpty()) {
        return form->value(column);
    }
    return Get(key);
}

bool Localization::Has(const QString& key) {
    return Loaded().m_Entries.contains(key);
}

QString Localization::language() {
    // Called for its effect: it fills in m_Current, or corrects a language that the tables lack.
    CurrentColumn(Loaded());
    return s_Dictionary.m_Current;
}

void Localization::SetLanguage(const QString& name) {
    const QString previous = language();
    MakeCurrent(name);
    // language() has by now replaced a name that no table has, so the language really in use is
    // stored. With English first and German current, an unknown name stores and announces English.
    KeyValueStore::SetString(LANGUAGE_KEY, language());
    if (language() != previous) {
        AnnounceChange();
    }
}

QStringList Localization::KnownLanguages() {
    return Loaded().m_Languages;
}

QString Localization::ToUpper(const QString& text) {
    // Turkish has a dotted capital, so "i" must become "İ", which the plain conversion does not
    // give.
    return language() == "Turkish" ? QLocale(QLocale::Turkish).toUpper(text) : text.toUpper();
}

QString Localization::LocalizeFont(const QString& font) {
    if (font.isEmpty() || !m_GameFontLocalizer) {
        return font;
    }
    const QString replacement = m_GameFontLocalizer->GetLocalizedFont(font);
    if (replacement.isEmpty()) {
        LOG.Error(
            QString(
                "FONT LOCALIZATION ERROR: Localized font is null! Please correct the entry for font %1 for "
                "language %2")
                .arg(font, language()));
        return font;
    }
    return replacement;
}

bool Localization::LoadTable(const QString& text, bool merge) {
    const std::vector<QStringList> rows = ParseCsv(text);
    // Checked before anything is cleared, so an unusable text leaves the dictionary as it was.
    if (rows.empty() || rows.front().size() < 2) {
        return false;
    }
    if (!merge) {
        s_Dictionary.m_Languages.clear();
        s_Dictionary.m_Entries.clear();
    }
    // From here on Loaded will not read the content files, which would otherwise replace or mix
    // with this table on first use.
    s_Dictionary.m_IsLoaded = true;
    const QList<qsizetype> columns = MatchColumns(rows.front(), merge);
    for (const QStringList& row : rows | std::views::drop(1)) {
        if (row.size() < 2 || row.front().isEmpty()) {
            continue;
        }
        // In a fresh table a repeated key drops the earlier row whole; in a merge the row
        // overwrites only the languages that its table has.
        if (!merge && s_Dictionary.m_Entries.remove(row.front())) {
            LOG.Warning(QString("Localization key '%1' is already present").arg(row.front()));
        }
        QStringList& texts = s_Dictionary.m_Entries[row.front()];
        texts.resize(s_Dictionary.m_Languages.size());
        // A short row leaves its remaining languages untouched, and cells beyond the header are
        // ignored.
        for (qsizetype cell = 1; cell < std::min(row.size(), columns.size()); ++cell) {
            if (columns[cell] >= 0) {
                texts[columns[cell]] = row[cell];
            }
        }
    }
    if (merge && !s_Dictionary.m_IsLoading) {
        AnnounceChange();
    }
    return true;
}

void Localization::Unload() {
    // This also clears the loaded flag and the language, so the next use loads again and rereads
    // the stored choice.
    s_Dictionary = {};
    NumberFormat::SetCulture(LocaleOfLanguage("English"));
}
