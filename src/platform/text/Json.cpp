/*
 * Parses and writes JSON text, and holds the parts of the reader that need no template. The scalar
 * ReadPlain overloads assign only when Expect agrees, so a wrong value leaves the old one in
 * place, while vectors go back through Read as small records. m_Path holds the steps down to the
 * present value and gives a fault its place.
 */
#include "platform/text/Json.h"

namespace {

/// Copying and writing JSON recurse, so outside text must not choose the depth.
constexpr int MAX_DEPTH = 64;

struct Coordinates {
    float x = 0;
    float y = 0;
    float z = 0;
    JSON_FIELDS(x, y, z)
};

}  // namespace

std::optional<Json> ParseJson(const QString& text, QString* error) {
    // The parser calls this as it goes, so text nested too deeply is given up midway; the
    // exception ends in the same handler as a syntax error.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_DEPTH) {
            throw std::length_error("nested too deeply");
        }
        return true;
    };
    try {
        return Json::parse(text.toStdString(), limitDepth);
    } catch (const std::exception& fault) {
        if (error) {
            *error = fault.what();
        }
        return std::nullopt;
    }
}

QString JsonText(const Json& json) {
    // -1 keeps the text on one line, and `replace` substitutes bytes that are not valid UTF-8,
    // where the default would throw.
    return QString::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::string TakeFieldName(std::string_view& names) {
    // Given "x, y", the first call answers "x" and leaves ", y"; the next drops the comma and the
    // space and answers "y". The list must still hold a name.
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return std::string(name);
}

void JsonReader::ReadPlain(const Json& json, Json& value) {
    value = json;
}

void JsonReader::ReadPlain(const Json& json, bool& value) {
    if (Expect(json.is_boolean(), "true or false", &json)) {
        value = json.get<bool>();
    }
}

void JsonReader::ReadPlain(const Json& json, float& value) {
    if (Expect(json.is_number(), "a number", &json)) {
        value = json.get<float>();
    }
}

void JsonReader::ReadPlain(const Json& json, double& value) {
    if (Expect(json.is_number(), "a number", &json)) {
        value = json.get<double>();
    }
}

void JsonReader::ReadPlain(const Json& json, QString& value) {
    if (Expect(json.is_string(), "a text", &json)) {
        value = QString::fromStdString(json.get_ref<const std::string&>());
    }
}

void JsonReader::ReadPlain(const Json& json, QColor& value) {
    // Anything but a string becomes an invalid colour, so one check covers a wrong type and an
    // unknown name.
    const QColor color(json.is_string() ? QString::fromStdString(json.get<std::string>()) : QString());
    if (Expect(color.isValid(), "a colour such as \"#3FD0E0\"", &json)) {
        value = color;
    }
}

void JsonReader::ReadPlain(const Json& json, QVector2D& value) {
    // Starting from the old value keeps a coordinate that is absent: (1, 2) read from {"y": 5}
    // becomes (1, 5). A z is accepted and dropped.
    Coordinates point{value.x(), value.y()};
    Read(json, point);
    value = {point.x, point.y};
}

void JsonReader::ReadPlain(const Json& json, QVector3D& value) {
    Coordinates point{value.x(), value.y(), value.z()};
    Read(json, point);
    value = {point.x, point.y, point.z};
}

bool JsonReader::Expect(bool holds, const QString& what, const Json* found) {
    if (!holds) {
        QStringList path;
        for (const std::string& step : m_Path) {
            path.append(QString::fromStdString(step));
        }
        // Enough of the value to find it in its file, not a whole list.
        constexpr int SHOWN = 60;
        QString fault = QString("%1: expected %2").arg(path.isEmpty() ? "(top)" : path.join('.'), what);
        if (found) {
            const QString value = JsonText(*found);
            fault += ", not " + (value.size() > SHOWN ? value.left(SHOWN) + "..." : value);
        }
        m_Faults.append(fault);
    }
    return holds;
}

void JsonReader::ReportUnknownMembers(const Json& json, const std::vector<std::string>& known) {
    if (m_Mode != Mode::Strict) {
        return;
    }
    for (const auto& member : json.items()) {
        // The member's own name has to be on the path while Expect runs, or the fault would name
        // only the record around it.
        m_Path.push_back(member.key());
        Expect(std::ranges::find(known, member.key()) != known.end(), "no member of this name", nullptr);
        m_Path.pop_back();
    }
}
