#pragma once

#include <QMetaEnum>
#include <QString>
#include <optional>

/// The member name of a Q_ENUM value, or its number if it has none.
template <class Enum>
QString EnumName(Enum value) {
    const char* name = QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
    return name ? QString::fromLatin1(name) : QString::number(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> EnumFromName(const QString& name) {
    bool isKnown = false;
    const int value = QMetaEnum::fromType<Enum>().keyToValue(qUtf8Printable(name), &isKnown);
    return isKnown ? std::optional(static_cast<Enum>(value)) : std::nullopt;
}

/// The member with this number, if there is one; for numbers that come from outside.
template <class Enum>
std::optional<Enum> EnumFromNumber(int number) {
    return QMetaEnum::fromType<Enum>().valueToKey(number) ? std::optional(static_cast<Enum>(number))
                                                          : std::nullopt;
}
