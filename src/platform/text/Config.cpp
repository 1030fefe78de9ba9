/*
 * Keeps one copy of the configuration in memory, read on first use, and lays changes over it. A
 * set of changes is checked whole against the present values before the merge, so a faulty one
 * alters nothing. Faults travel back as text, and an empty text means success.
 */
#include "platform/text/Config.h"

#include <QFile>

namespace {

Json& Settings() {
    static Json settings = Content::ReadJson("config.json");
    return settings;
}

QString FindFault(const Json& known, const Json& changes, const QString& path) {
    // JSON tells 1 and 1.5 apart by type, so numbers are matched as one group.
    if (known.type() != changes.type() && !(known.is_number() && changes.is_number())) {
        return QString("%1 must be of type %2").arg(path.isEmpty() ? "the file" : path, known.type_name());
    }
    // Lists are compared by type alone: their entries go unchecked, and the merge replaces a list
    // whole.
    if (!changes.is_object()) {
        return {};
    }
    for (const auto& change : changes.items()) {
        const QString name = (path.isEmpty() ? "" : path + '.') + QString::fromStdString(change.key());
        if (!known.contains(change.key())) {
            return "there is no setting " + name;
        }
        if (QString fault = FindFault(known[change.key()], change.value(), name); !fault.isEmpty()) {
            return fault;
        }
    }
    return {};
}

}  // namespace

QString Config::Override(const Json& changes) {
    QString fault = FindFault(Settings(), changes, {});
    if (fault.isEmpty()) {
        // A merge patch deletes a member that is set to null, but FindFault turns null away unless
        // the setting is null itself.
        Settings().merge_patch(changes);
    }
    return fault;
}

QString Config::OverrideFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return path + ": " + file.errorString();
    }
    QString fault;
    if (const std::optional<Json> changes = ParseJson(QString::fromUtf8(file.readAll()), &fault)) {
        fault = Override(*changes);
    }
    return fault.isEmpty() ? fault : path + ": " + fault;
}

void Config::Reset() {
    Settings() = Content::ReadJson("config.json");
}

Json Config::Section(const char* section) {
    return Settings().value(section, Json());
}
