#include <QFileInfo>
#include <QRegularExpression>

#include "accessibility/reader/ReaderTexts.h"
#include "platform/text/Content.h"
#include "platform/text/Csv.h"
#include "platform/text/PluralForms.h"
#include "tests/support/SceneTest.h"

namespace {

using Texts = QHash<QString, QString>;

/// All texts of one language, the screen reader's own included.
Texts TextsOf(const QString& language) {
    Texts texts =
        ReaderTexts::ReadColumn(Content::ReadText("texts/Ormlyn_InternalLocalization.txt"), language);
    for (const QString& file : Content::List("texts", "*.csv")) {
        const std::vector<QStringList> rows = ParseCsv(Content::ReadText(file));
        const qsizetype column = rows.front().indexOf(language);
        for (const QStringList& row : rows | std::views::drop(column < 0 ? rows.size() : 1)) {
            texts[row.front()] = row.value(column);
        }
    }
    // Every language is offered under its own name, whichever is current.
    texts.removeIf([](const auto& entry) { return entry.key().startsWith("@G_Language_"); });
    return texts;
}

/// What the code replaces or interprets in a text. Some spoken texts use a digit or a letter as a
/// placeholder.
QString Placeholders(const QString& key, const QString& text) {
    QString pattern = R"(XX|YY|PP|BB|CC|SS|AA|TT|777|888|999|\{\d\}|</?b>|\[(?:[0-9A-Fa-f]{6}|-|/?b)\])";
    if (key.contains(QRegularExpression("^@A_(Tradeport|Shop|ProductName)"))) {
        pattern += "|5|6";
    } else if (key == "Keyboard_CapitalLetter") {
        pattern += "|X";
    }
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text)) {
        found.append(match.captured());
    }
    found.sort();
    return found.join(' ');
}

/// The plural forms of the language's texts, taken out of them: a form is given only where the plain text
/// does not suit a count, and only in the forms that the language has, each with the plain text's
/// placeholders.
QStringList TakePluralForms(Texts& texts, const QString& language) {
    QStringList faults;
    QStringList suffixes;
    for (const PluralForm form : PluralFormsOf(language)) {
        suffixes.append(PluralSuffix(form));
    }
    for (const QString& key : texts.keys()) {
        const qsizetype mark = key.indexOf('#');
        if (mark < 0) {
            continue;
        }
        const QString plain = key.left(mark);
        const QString text = texts.take(key);
        if (!suffixes.contains(key.mid(mark))) {
            faults.append(key + " is not a form of " + language);
        } else if (!texts.contains(plain)) {
            faults.append(key + " has no plain text");
        } else if (Placeholders(key, text) != Placeholders(plain, texts[plain])) {
            faults.append(key + " has other placeholders than " + plain);
        }
    }
    return faults;
}

using Translations = SceneTest;

TEST_F(Translations, PluralFormsAreTheLanguagesOwn) {
    QStringList languages = {"English"};
    for (const QString& file : Content::List("texts/translations", "*.csv")) {
        languages.append(QFileInfo(file).baseName());
    }
    for (const QString& language : languages) {
        Texts texts = TextsOf(language);
        EXPECT_EQ(TakePluralForms(texts, language).join('\n'), QString()) << language.toStdString();
    }
}

TEST_F(Translations, EachHasEveryKeyWithItsPlaceholders) {
    Texts english = TextsOf("English");
    TakePluralForms(english, "English");
    for (const QString& file : Content::List("texts/translations", "*.csv")) {
        const QString language = QFileInfo(file).baseName();
        Texts texts = TextsOf(language);
        TakePluralForms(texts, language);
        QStringList faults;
        qsizetype untranslated = 0;
        for (const auto& [key, source] : english.asKeyValueRange()) {
            const QString text = texts.take(key);
            untranslated += text == source ? 1 : 0;
            if (text.trimmed().isEmpty()) {
                faults.append(key + " is missing");
            } else if (Placeholders(key, text) != Placeholders(key, source)) {
                faults.append(QString("%1 has the placeholders '%2' for '%3'")
                                  .arg(key, Placeholders(key, text), Placeholders(key, source)));
            }
        }
        EXPECT_EQ(faults.join('\n'), QString()) << language.toStdString();
        EXPECT_EQ(texts.keys().join(' '), QString())
            << language.toStdString() << " has keys that English lacks";
        EXPECT_LT(untranslated, english.size() / 8) << language.toStdString() << " is largely English";
    }
}

}  // namespace
