#pragma once

#include <QMap>
#include <QMetaEnum>
#include <QString>
#include <optional>

/// Members that authored content adds to an enumeration after those that the code names, such as a kind of
/// building that is only a record. Once added, they are named, read and checked like the others.
template <class Enum>
class ContentMembers {
public:
    static void Add(int number, const QString& name) { Members().insert(number, name); }
    static const QMap<int, QString>& All() { return Members(); }

private:
    static QMap<int, QString>& Members() {
        static QMap<int, QString> members;
        return members;
    }
};

/// The member name of a Q_ENUM value, or its number if it has none.
template <class Enum>
QString EnumName(Enum value) {
    const char* name = QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
    if (name) {
        return QString::fromLatin1(name);
    }
    return ContentMembers<Enum>::All().value(static_cast<int>(value),
                                             QString::number(static_cast<int>(value)));
}

template <class Enum>
std::optional<Enum> EnumFromName(const QString& name) {
    bool isKnown = false;
    const int value = QMetaEnum::fromType<Enum>().keyToValue(qUtf8Printable(name), &isKnown);
    if (isKnown) {
        return static_cast<Enum>(value);
    }
    const int added = ContentMembers<Enum>::All().key(name, -1);
    return added >= 0 && !name.isEmpty() ? std::optional(static_cast<Enum>(added)) : std::nullopt;
}

/// The member with this number, if there is one; for numbers that come from outside.
template <class Enum>
std::optional<Enum> EnumFromNumber(int number) {
    const bool isMember =
        QMetaEnum::fromType<Enum>().valueToKey(number) || ContentMembers<Enum>::All().contains(number);
    return isMember ? std::optional(static_cast<Enum>(number)) : std::nullopt;
}
