#include "ui/StringExtension.h"

#include <QRegularExpression>

QString StringExtension::Color(const QString& stringToModify, const QColor& color) {
    const QString digits =
        QString::asprintf("%02X%02X%02X%02X", color.red(), color.green(), color.blue(), color.alpha());
    return "<color=#" + digits + ">" + stringToModify + "</color>";
}

QString StringExtension::SeparateCamelCase(const QString& stringToModify) {
    // The first choice takes the opening capitals or digits out of the search without a match.
    static const QRegularExpression wordStart(
        R"(^(?:[A-Z]+(?![a-z])|\d+|.)(*SKIP)(*FAIL)|([A-Z][a-z]|[A-Z\d]+(?=[A-Z][a-z]|$)|\d+))");
    return QString(stringToModify).replace(wordStart, " \\1");
}

QString StringExtension::RemoveWhiteSpaces(const QString& stringToModify) {
    return QString(stringToModify).remove(' ');
}
