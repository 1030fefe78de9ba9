#pragma once

#include <QColor>
#include <QStringList>
#include <QVector2D>
#include <QVector3D>
#include <array>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "platform/text/EnumNames.h"

/// Keeps the order of members and all 64 bits of integers, and writes 0.1f as 0.1.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

/// None if the text is not JSON, or is nested unreasonably deep.
std::optional<Json> ParseJson(const QString& text, QString* error = nullptr);
/// Compact text.
QString JsonText(const Json& json);

/// Lists the members of a record that are written to JSON and read from it, under their own names and in this
/// order. Members may be numbers, bools, QString, enumerations, QColor, QVector2D/3D, Json, other records,
/// and vector, QList, array, map<QString, T>, optional and shared_ptr of these.
#define JSON_FIELDS(...)                                  \
    template <class Visit>                                \
    void VisitJsonFields(Visit&& visit) {                 \
        VisitEachField(visit, #__VA_ARGS__, __VA_ARGS__); \
    }

/// The same for a record whose base class has fields too; those come first.
#define JSON_FIELDS_WITH_BASE(Base, ...)                  \
    template <class Visit>                                \
    void VisitJsonFields(Visit&& visit) {                 \
        Base::VisitJsonFields(visit);                     \
        VisitEachField(visit, #__VA_ARGS__, __VA_ARGS__); \
    }

/// Takes the next name off a comma-separated list.
std::string TakeFieldName(std::string_view& names);

template <class Visit, class... Fields>
void VisitEachField(Visit& visit, std::string_view names, Fields&... fields) {
    (visit(TakeFieldName(names), fields), ...);
}

template <class T>
concept JsonRecord =
    requires(T& record) { record.VisitJsonFields(std::declval<void (*)(std::string, int)>()); };
template <class T>
concept JsonMap = requires { typename T::mapped_type; };
template <class T>
concept JsonNullable = requires(T& value) { *value, value.reset(); };

/// Enumerations are written as numbers.
template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, Json> || std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_same_v<T, QString>) {
        return value.toStdString();
    } else if constexpr (std::is_same_v<T, QColor>) {
        return value.name(QColor::HexArgb).toStdString();
    } else if constexpr (std::is_same_v<T, QVector2D>) {
        return {{"x", value.x()}, {"y", value.y()}};
    } else if constexpr (std::is_same_v<T, QVector3D>) {
        return {{"x", value.x()}, {"y", value.y()}, {"z", value.z()}};
    } else if constexpr (JsonRecord<T>) {
        Json object = Json::object();
        const_cast<T&>(value).VisitJsonFields(
            [&](const std::string& name, const auto& field) { object[name] = ToJson(field); });
        return object;
    } else if constexpr (JsonNullable<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (JsonMap<T>) {
        Json object = Json::object();
        for (const auto& [key, entry] : value) {
            object[key.toStdString()] = ToJson(entry);
        }
        return object;
    } else {
        Json list = Json::array();
        for (const auto& entry : value) {
            list.push_back(ToJson<typename T::value_type>(entry));
        }
        return list;
    }
}

/// Overwrites a value with the members that a JSON value holds. It never throws: whatever has the wrong type
/// or does not fit keeps its old value and is listed among the faults, with its path. Enumerations are read
/// from numbers, and a Q_ENUM also from its member names.
class JsonReader {
public:
    /// Authored content is read strictly: a member that no field has is a fault too.
    enum class Mode { Lenient, Strict };

    explicit JsonReader(Mode mode = Mode::Lenient) : m_Mode(mode) {}

    const QStringList& Faults() const { return m_Faults; }

    template <class T>
    void Read(const Json& json, T& value) {
        if constexpr (JsonRecord<T>) {
            ReadRecord(json, value);
        } else if constexpr (std::is_enum_v<T>) {
            ReadEnum(json, value);
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            ReadInteger(json, value);
        } else if constexpr (requires { ReadPlain(json, value); }) {
            ReadPlain(json, value);
        } else if constexpr (JsonNullable<T>) {
            ReadNullable(json, value);
        } else if constexpr (JsonMap<T>) {
            ReadMap(json, value);
        } else {
            ReadList(json, value);
        }
    }

private:
    void ReadPlain(const Json& json, Json& value);
    void ReadPlain(const Json& json, bool& value);
    void ReadPlain(const Json& json, float& value);
    void ReadPlain(const Json& json, double& value);
    void ReadPlain(const Json& json, QString& value);
    void ReadPlain(const Json& json, QColor& value);
    void ReadPlain(const Json& json, QVector2D& value);
    void ReadPlain(const Json& json, QVector3D& value);

    /// Lists a fault at the current path when `holds` is false, with what stood there instead, if anything.
    bool Expect(bool holds, const QString& what, const Json* found);
    void ReportUnknownMembers(const Json& json, const std::vector<std::string>& known);

    template <class T>
    void ReadAt(const std::string& step, const Json& json, T& value) {
        m_Path.push_back(step);
        Read(json, value);
        m_Path.pop_back();
    }

    template <class T>
    void ReadRecord(const Json& json, T& record) {
        if (!Expect(json.is_object(), "an object", &json)) {
            return;
        }
        std::vector<std::string> known;
        record.VisitJsonFields([&](const std::string& name, auto& field) {
            known.push_back(name);
            if (const auto member = json.find(name); member != json.end()) {
                ReadAt(name, *member, field);
            }
        });
        ReportUnknownMembers(json, known);
    }

    template <class T>
    void ReadInteger(const Json& json, T& value) {
        const bool fits = json.is_number_unsigned()
                              ? std::in_range<T>(json.get<std::uint64_t>())
                              : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
        if (Expect(fits, "a whole number in range", &json)) {
            value = json.get<T>();
        }
    }

    template <class T>
    void ReadEnum(const Json& json, T& value) {
        int number = static_cast<int>(value);
        if constexpr (QtPrivate::IsQEnumHelper<T>::Value) {
            if (json.is_string()) {
                const std::optional<T> named =
                    EnumFromName<T>(QString::fromStdString(json.get<std::string>()));
                const QString what =
                    QString("the name of a member of %1").arg(QMetaEnum::fromType<T>().name());
                value = Expect(named.has_value(), what, &json) ? *named : value;
                return;
            }
        }
        ReadInteger(json, number);
        if constexpr (QtPrivate::IsQEnumHelper<T>::Value) {
            // Saves may hold numbers of members that a later version added; content may not.
            if (m_Mode == Mode::Strict && json.is_number_integer() &&
                !Expect(EnumFromNumber<T>(number).has_value(),
                        QString("the number of a member of %1").arg(QMetaEnum::fromType<T>().name()),
                        &json)) {
                return;
            }
        }
        value = static_cast<T>(number);
    }

    template <class T>
    void ReadNullable(const Json& json, T& value) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        if (!value) {
            if constexpr (requires { value.emplace(); }) {
                value.emplace();
            } else {
                value.reset(new typename T::element_type());
            }
        }
        Read(json, *value);
    }

    template <class T>
    void ReadMap(const Json& json, T& map) {
        if (Expect(json.is_object(), "an object", &json)) {
            map.clear();
            for (const auto& member : json.items()) {
                ReadAt(member.key(), member.value(), map[QString::fromStdString(member.key())]);
            }
        }
    }

    template <class T>
    void ReadList(const Json& json, T& list) {
        if (!Expect(json.is_array(), "a list", &json)) {
            return;
        }
        if constexpr (requires { list.resize(0); }) {
            list.clear();
            list.resize(json.size());
        }
        const auto size = static_cast<size_t>(list.size());
        Expect(json.size() == size, QString("a list of %1 entries").arg(size), &json);
        for (size_t index = 0; index < std::min(size, json.size()); ++index) {
            typename T::value_type entry = std::move(list[index]);
            ReadAt(std::to_string(index), json[index], entry);
            list[index] = std::move(entry);
        }
    }

    Mode m_Mode;
    std::vector<std::string> m_Path;
    QStringList m_Faults;
};

/// Overwrites `value` with the members present, and answers whether all of them could be read.
template <class T>
bool FromJson(const Json& json, T& value) {
    JsonReader reader;
    reader.Read(json, value);
    return reader.Faults().isEmpty();
}
