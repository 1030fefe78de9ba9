#include "foundation/save/ExportText.h"

#include <array>

#include "platform/text/Log.h"

namespace export_text {
namespace {

/// A white-space character and the character that, three times over, stands for it.
struct Token {
    QChar plain;
    QChar mark;

    QString Text() const { return QString(3, mark); }
};

constexpr std::array<Token, 3> TOKENS = {{{u'\n', u'^'}, {u'\r', u'`'}, {u'\t', u'|'}}};
const Log LOG("SaveGame");
constexpr int SHIFT = 1;
constexpr QStringView CHECKSUM_MARKER = u"???";

QString Shifted(QString text, int amount) {
    for (QChar& unit : text) {
        if (unit != u'\n' && unit != u'\r' && unit != u'\t') {
            unit = QChar(static_cast<char16_t>(unit.unicode() + amount));
        }
    }
    return text;
}

/// Shifting must not make a zero, which would end the checksum early, or half a surrogate pair, which no
/// encoding carries. So nothing but plain ASCII is left unescaped.
bool NeedsEscape(QChar unit) {
    return unit.unicode() > '}' ||
           std::ranges::any_of(TOKENS, [&](const Token& token) { return token.mark == unit; });
}

}  // namespace

qint32 Checksum(QStringView text) {
    std::array<quint32, 2> accumulators = {5381, 5381};
    for (qsizetype i = 0; i < text.size() && !text[i].isNull(); ++i) {
        quint32& accumulator = accumulators[i % 2];
        accumulator = (accumulator * 33) ^ text[i].unicode();
    }
    return static_cast<qint32>(accumulators[0] + accumulators[1] * 1566083941U);
}

QString Scramble(const QString& plain) {
    QString text = plain;
    for (const Token& token : TOKENS) {
        text.replace(token.plain, token.Text());
    }
    text = Shifted(text, SHIFT);
    return text + CHECKSUM_MARKER.toString() + QString::number(Checksum(text));
}

std::optional<QString> Unscramble(const QString& text) {
    const QString trimmed = text.trimmed();
    const qsizetype marker = trimmed.lastIndexOf(CHECKSUM_MARKER);
    if (marker < 0) {
        return std::nullopt;
    }
    const QString scrambled = trimmed.left(marker);
    const QString computed = QString::number(Checksum(scrambled));
    const QString stored = trimmed.mid(marker + CHECKSUM_MARKER.size());
    if (computed != stored) {
        LOG.Warning(QString("Checksum invalid. Calculated %1 but it should be %2").arg(computed, stored));
        return std::nullopt;
    }
    LOG.Info("Valid Checksum");

    QString plain = Shifted(scrambled, -SHIFT);
    for (const Token& token : TOKENS) {
        plain.replace(token.Text(), QString(token.plain));
    }
    return plain;
}

QString EscapeTokens(QString json) {
    // The closing brace is the last character that JSON uses outside its strings.
    for (qsizetype i = json.size() - 1; i >= 0; --i) {
        if (NeedsEscape(json[i])) {
            json.replace(i, 1, QString("\\u%1").arg(static_cast<int>(json[i].unicode()), 4, 16, QChar('0')));
        }
    }
    return json;
}

}  // namespace export_text
