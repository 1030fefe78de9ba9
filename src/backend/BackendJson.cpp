#include "backend/BackendJson.h"

#include "backend/BackendRefusal.h"

namespace {

constexpr int MAX_DEPTH = 16;
constexpr size_t MAX_MEMBERS = 256;

[[noreturn]] void RefuseField(const char* name, const QString& expected) {
    throw BackendRefusal(EBackendError::Malformed, QString("'%1' must be %2").arg(name, expected));
}

}  // namespace

QByteArray ToBytes(const BackendJson& value) {
    return QByteArray::fromStdString(value.dump(-1, ' ', false, BackendJson::error_handler_t::replace));
}

RequestFields::RequestFields(const BackendJson& object) : m_Object(object) {
    if (!object.is_object() || object.size() > MAX_MEMBERS) {
        throw BackendRefusal(EBackendError::Malformed, "Expected a JSON object");
    }
}

BackendJson RequestFields::Parse(const QByteArray& text) {
    const auto limitDepth = [](int depth, BackendJson::parse_event_t, BackendJson&) {
        if (depth > MAX_DEPTH) {
            throw BackendRefusal(EBackendError::Malformed, "The JSON is nested too deeply");
        }
        return true;
    };
    BackendJson value = BackendJson::parse(text.begin(), text.end(), limitDepth, false);
    if (!value.is_object()) {
        throw BackendRefusal(EBackendError::Malformed, "Expected a JSON object");
    }
    return value;
}

bool RequestFields::Has(const char* name) const {
    const auto member = m_Object.find(name);
    return member != m_Object.end() && !member->is_null();
}

QString RequestFields::Text(const char* name, qsizetype minLength, qsizetype maxLength) const {
    if (Has(name) && m_Object[name].is_string()) {
        QString text = QString::fromStdString(m_Object[name].get_ref<const std::string&>());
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
        if (!entry.is_string() || entry.get_ref<const std::string&>().size() > MAX_NAME_LENGTH) {
            RefuseField(name, "a list of short texts");
        }
        texts.append(QString::fromStdString(entry.get<std::string>()));
    }
    return texts;
}

RequestFields RequestFields::Object(const char* name) const {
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
