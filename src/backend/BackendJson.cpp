/*
 * Turns request bodies into JSON values and reads their members with checks of type and range,
 * throwing a BackendRefusal of kind Malformed for what does not fit. Parse goes over the text
 * twice: a ShapeCheck pass that builds nothing and stops at the first excess, then the ordinary
 * parser. A RequestFields keeps a reference to its JSON value and no copy, so that value must
 * outlive it and the RequestFields that Object and ObjectList take from it.
 */
#include "backend/BackendJson.h"

#include "backend/BackendRefusal.h"

namespace {

// Containers that may be open at once, the outermost included: the sixteenth still opens, the
// seventeenth is refused.
constexpr size_t MAX_DEPTH = 16;

[[noreturn]] void RefuseField(const char* name, const QString& expected) {
    throw BackendRefusal(EBackendError::Malformed, QString("'%1' must be %2").arg(name, expected));
}

/// Reads a JSON text's shape before it is built into a value, in time that grows with its length: how deeply
/// it nests, and how many members each object or list holds. (A parse with a callback would take time in the
/// square of a list's length, as each container is looked over again when it closes.)
class ShapeCheck {
public:
    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(BackendJson::number_integer_t) { return Value(); }
    bool number_unsigned(BackendJson::number_unsigned_t) { return Value(); }
    bool number_float(BackendJson::number_float_t, const BackendJson::string_t&) { return Value(); }
    bool string(BackendJson::string_t&) { return Value(); }
    bool binary(BackendJson::binary_t&) { return Value(); }
    bool start_object(std::size_t) { return Open(); }
    // A key is not counted, because the value that follows it is.
    bool key(BackendJson::string_t&) { return true; }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(); }
    bool end_array() { return Close(); }
    // Returning false makes sax_parse return false, and Parse then throws with this fault as its
    // message.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        m_Fault = "Expected a JSON object";
        return false;
    }

    QString Fault() const { return m_Fault; }

private:
    bool Value() {
        // Counts towards the innermost open container; the outermost value has none. The 256th
        // member passes and the 257th is refused. A key given twice counts twice, although the
        // built object keeps it once.
        if (!m_Members.empty() && ++m_Members.back() > RequestFields::MAX_MEMBERS) {
            m_Fault =
                QString("A JSON object or list holds more than %1 members").arg(RequestFields::MAX_MEMBERS);
            return false;
        }
        return true;
    }
    bool Open() {
        // A container is also a member of the one around it, so it is counted there before its own
        // count starts at 0.
        if (!Value()) {
            return false;
        }
        if (m_Members.size() >= MAX_DEPTH) {
            m_Fault = "The JSON is nested too deeply";
            return false;
        }
        m_Members.push_back(0);
        return true;
    }
    bool Close() {
        // The parser reports an end only after the matching start, so there is a count to remove.
        m_Members.pop_back();
        return true;
    }

    std::vector<size_t> m_Members;  ///< of each container that is open
    QString m_Fault;
};

}  // namespace

QByteArray ToBytes(const BackendJson& value) {
    // Invalid UTF-8 becomes the replacement character; with the default handler dump would throw
    // on it.
    return QByteArray::fromStdString(value.dump(-1, ' ', false, BackendJson::error_handler_t::replace));
}

RequestFields::RequestFields(const BackendJson& object) : m_Object(object) {
    if (!object.is_object() || object.size() > MAX_MEMBERS) {
        throw BackendRefusal(EBackendError::Malformed, "Expected a JSON object");
    }
}

BackendJson RequestFields::Parse(const QByteArray& text) {
    ShapeCheck check;
    if (!BackendJson::sax_parse(text.begin(), text.end(), &check)) {
        throw BackendRefusal(EBackendError::Malformed, check.Fault());
    }
    // Without exceptions a failed parse gives a discarded value, which is no object either, so the
    // check below covers it along with a bare number or list.
    BackendJson value = BackendJson::parse(text.begin(), text.end(), nullptr, false);
    if (!value.is_object()) {
        throw BackendRefusal(EBackendError::Malformed, "Expected a JSON object");
    }
    return value;
}

bool RequestFields::Has(const char* name) const {
    const auto member = m_Object.find(name);
    // An explicit null counts as missing. The other readers ask Has before m_Object[name], since
    // that operator must not be used on a const object for an absent key.
    return member != m_Object.end() && !member->is_null();
}

QString RequestFields::Text(const char* name, qsizetype minLength, qsizetype maxLength) const {
    if (Has(name) && m_Object[name].is_string()) {
        QString text = QString::fromStdString(m_Object[name].get_ref<const std::string&>());
        // QString counts UTF-16 units, so an emoji outside the basic plane takes two of the
        // allowed characters.
        if (text.size() >= minLength && text.size() <= maxLength) {
            return text;
        }
    }
    RefuseField(name, QString("a text of %1 to %2 characters").arg(minLength).arg(maxLength));
}

qint64 RequestFields::Integer(const char* name, qint64 minimum, qint64 maximum) const {
    if (Has(name) && m_Object[name].is_number_integer()) {
        const BackendJson& member = m_Object[name];
        const auto value = member.get<qint64>();
        // A number above the qint64 range turns negative in the conversion: 18446744073709551615
        // becomes -1, which could otherwise pass a range that includes -1.
        const bool wrapped = member.is_number_unsigned() && value < 0;
        if (!wrapped && value >= minimum && value <= maximum) {
            return value;
        }
    }
    RefuseField(name, QString("a whole number from %1 to %2").arg(minimum).arg(maximum));
}

bool RequestFields::Flag(const char* name) const {
    if (Has(name) && !m_Object[name].is_boolean()) {
        RefuseField(name, "true or false");
    }
    return Has(name) && m_Object[name].get<bool>();
}

QStringList RequestFields::TextList(const char* name) const {
    QStringList texts;
    for (const BackendJson& entry : List(name)) {
        // Measured in UTF-8 bytes, unlike in Text: 64 letters of two bytes each fit, 65 do not.
        if (!entry.is_string() || entry.get_ref<const std::string&>().size() > MAX_NAME_LENGTH) {
            RefuseField(name, "a list of short texts");
        }
        texts.append(QString::fromStdString(entry.get<std::string>()));
    }
    return texts;
}

RequestFields RequestFields::Object(const char* name) const {
    // Static, because the returned RequestFields goes on referring to it.
    static const BackendJson empty = BackendJson::object();
    if (Has(name) && !m_Object[name].is_object()) {
        RefuseField(name, "an object");
    }
    return RequestFields(Has(name) ? m_Object[name] : empty);
}

std::vector<RequestFields> RequestFields::ObjectList(const char* name) const {
    std::vector<RequestFields> objects;
    for (const BackendJson& entry : List(name)) {
        objects.emplace_back(entry);
    }
    return objects;
}

std::vector<std::string> RequestFields::Names() const {
    std::vector<std::string> names;
    // Includes members that are null, which Has reports as missing.
    for (auto member = m_Object.begin(); member != m_Object.end(); ++member) {
        names.push_back(member.key());
    }
    return names;
}

const BackendJson& RequestFields::List(const char* name) const {
    static const BackendJson empty = BackendJson::array();
    if (!Has(name)) {
        return empty;
    }
    if (!m_Object[name].is_array() || m_Object[name].size() > MAX_MEMBERS) {
        RefuseField(name, QString("a list of at most %1 entries").arg(MAX_MEMBERS));
    }
    return m_Object[name];
}
