#pragma once

#include <QString>

/// A planet's terrain as text: one digit for each region, in index order. In the stored form "#" separates
/// sections, each either plain digits or a run written as "count,digit".
namespace LandscapeText {

QString Compress(const QString& landscape);
/// A malformed section is logged and skipped. The result is cut off just beyond `maxLength`, whatever a count
/// asks for.
QString Expand(const QString& compressed, qsizetype maxLength);

}  // namespace LandscapeText
