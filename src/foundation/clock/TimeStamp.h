#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

/// The text in which the game stores a moment: UTC, as "12/20/2026 5:33:21 AM". The midnight hour is written
/// 0.
namespace time_stamp {

QString Format(const QDateTime& moment);
std::optional<QDateTime> Parse(const QString& text);

}  // namespace time_stamp
