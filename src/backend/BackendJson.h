#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

using BackendJson = nlohmann::json;

QByteArray ToBytes(const BackendJson& value);

/// Checked access to the members of a JSON object that came from outside. A member that is
/// missing, of another type or out of range refuses the request and is named in the message.
class RequestFields {
public:
    static constexpr int MAX_NAME_LENGTH = 128;
    static constexpr size_t MAX_MEMBERS = 256;

    explicit RequestFields(const BackendJson& object);

    /// Parses a JSON object in time that grows with its length, refusing one that is nested absurdly deep or
    /// holds a container of more than MAX_MEMBERS members.
    static BackendJson Parse(const QByteArray& text);

    bool Has(const char* name) const;
    QString Text(const char* name, qsizetype minLength = 1, qsizetype maxLength = MAX_NAME_LENGTH) const;
    qint64 Integer(const char* name, qint64 minimum, qint64 maximum) const;

    /// These four read a missing member as false or empty.
    bool Flag(const char* name) const;
    QStringList TextList(const char* name) const;
    RequestFields Object(const char* name) const;
    std::vector<RequestFields> ObjectList(const char* name) const;

    /// The names of all members.
    std::vector<std::string> Names() const;

private:
    const BackendJson& List(const char* name) const;

    const BackendJson& m_Object;
};
