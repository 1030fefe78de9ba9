#pragma once

#include <QString>
#include <optional>

/// The scrambled form of a save's export text. It keeps casual hands off a backup and shows damage in
/// transit; it is no encryption.
namespace export_text {

/// `plain` on one line, shifted, and closed by "???" and its checksum.
QString Scramble(const QString& plain);
/// The plain text, or nothing when the checksum is missing or wrong.
std::optional<QString> Unscramble(const QString& text);
/// Two interleaved djb2 accumulators over the UTF-16 units.
qint32 Checksum(QStringView text);
/// Writes the characters that stand for line breaks in the scrambled form as JSON escapes.
QString EscapeTokens(QString json);

}  // namespace export_text
