/*
 * Keeps one language's texts in memory and answers lookups from them. Loading the stored language,
 * or setting a different one, fixes the current language, rebuilds the whole table from one
 * tab-separated file and moves the speech voice to the matching locale. Until then the table is
 * empty and a lookup gives back its own key.
 */
#include "accessibility/reader/ReaderTexts.h"

#include "accessibility/reader/ReaderLog.h"
#include "platform/device/Device.h"
#include "platform/device/KeyValueStore.h"
#include "platform/services/Speech.h"
#include "platform/text/Content.h"
#include "platform/text/Languages.h"
#include "platform/text/NumberFormat.h"

namespace {

constexpr const char* LANGUAGE_KEY = "Ormlyn_Language";
constexpr const char* TABLE_FILE = "texts/Ormlyn_InternalLocalization.txt";

// Only the first name is trimmed, so stray spaces are forgiven in a header cell or a requested
// language but not in the second name.
bool IsSameName(const QString& a, const QString& b) {
    return a.trimmed().compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

QString ReaderTexts::Get(const QString& key) {
    if (!m_CurrentLocalizationTable.contains(key)) {
        READER_LOG.Warning(QString("No localization available for key '%1'").arg(key));
    }
    return m_CurrentLocalizationTable.value(key, key);
}

void ReaderTexts::LoadStoredLanguage() {
    m_CurrentLanguage = KeyValueStore::GetString(LANGUAGE_KEY, Device::SystemLanguage());
    LoadLocalization();
}

void ReaderTexts::SetLanguage(const QString& language) {
    // With "English" current, " english " changes nothing: it is neither stored nor reloaded.
    if (!IsSameName(language, m_CurrentLanguage)) {
        m_CurrentLanguage = language;
        KeyValueStore::SetString(LANGUAGE_KEY, language);
        KeyValueStore::Flush();
        LoadLocalization();
    }
}

QLocale ReaderTexts::NumberCulture() {
    static const QStringList EUROPEAN{"german", "portuguese", "spanish", "french", "italian"};
    return EUROPEAN.contains(m_CurrentLanguage, Qt::CaseInsensitive) ? QLocale("de_DE")
                                                                     : NumberFormat::Culture();
}

QHash<QString, QString> ReaderTexts::ReadColumn(QString table, const QString& language) {
    // A Windows line end turns into two breaks here; the empty part between them is skipped along
    // with blank lines.
    const QStringList lines = table.replace('\r', '\n').split('\n', Qt::SkipEmptyParts);
    const QStringList header = lines.value(0).split('\t');
    if (lines.size() < 2 || header.size() < 2) {
        READER_LOG.Error("Localization table empty or invalid");
        return {};
    }
    // A language named twice takes its last column.
    qsizetype column = -1;
    // Cell 0 heads the key column, so languages start at 1.
    for (qsizetype cell = 1; cell < header.size(); ++cell) {
        column = IsSameName(header[cell], language) ? cell : column;
    }
    if (column < 0) {
        READER_LOG.Warning(QString("Current language '%1' is not supported. Defaulting to language %2")
                               .arg(language, header[1]));
        column = 1;
    }
    QHash<QString, QString> texts;
    for (const QString& line : lines.mid(1)) {
        const QStringList cells = line.split('\t');
        const QString key = cells.front().trimmed();
        // A row too short for the column is left out, so Get falls back to its key; a cell that is
        // there but empty is kept as an empty text.
        if (!key.isEmpty() && column < cells.size()) {
            texts.insert(key, cells[column]);
        }
    }
    return texts;
}

void ReaderTexts::LoadLocalization() {
    m_CurrentLocalizationTable = ReadColumn(Content::ReadText(TABLE_FILE), m_CurrentLanguage);
    Speech::Voice().SetLocale(LocaleOfLanguage(m_CurrentLanguage));
}
