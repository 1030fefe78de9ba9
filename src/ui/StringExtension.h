#pragma once

#include <QColor>
#include <QString>

/// Small reshapings of text.
class StringExtension {
public:
    /// Marks a part of a log line with a colour. Labels have their own codes.
    static QString Color(const QString& stringToModify, const QColor& color);
    /// "BaseStation01" becomes "Base Station 01"; "GRS" stays.
    static QString SeparateCamelCase(const QString& stringToModify);
    /// Removes blanks, and no other white space.
    static QString RemoveWhiteSpaces(const QString& stringToModify);
};
