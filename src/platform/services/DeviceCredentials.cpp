/*
 * Stores each credential as a file whose path PathOf derives from its name and the host in
 * backendUrl, so another host means another set of files. DeviceId writes a new token when none is
 * stored, then returns what Read finds. A failed write therefore yields an empty id.
 */
#include "platform/services/DeviceCredentials.h"

#include <QDir>
#include <QSaveFile>

#include "backend/Secrets.h"
#include "platform/device/Device.h"
#include "platform/text/Config.h"
#include "platform/text/Log.h"

namespace {

constexpr Log LOG("Credentials");

/// Each host has credentials of its own, so that none learns what opens an account elsewhere.
QString PathOf(const QString& name) {
    const QString host =
        QUrl(QString::fromStdString(Config::Get<Json>("online").value("backendUrl", ""))).host();
    return QDir(Device::DataFolder())
        .filePath(host.isEmpty() ? name : name + '@' + QUrl::toPercentEncoding(host));
}

}  // namespace

QString DeviceCredentials::DeviceId() {
    const QString name = "device-id";
    // A missing file has size 0 too.
    if (QFileInfo(PathOf(name)).size() == 0) {
        Write(name, QString::fromLatin1(Secrets::NewToken()));
    }
    return Read(name);
}

QString DeviceCredentials::Read(const QString& name) {
    QFile file(PathOf(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

bool DeviceCredentials::Write(const QString& name, const QString& value) {
    QSaveFile file(PathOf(name));
    // The permissions are narrowed before the value is written, and commit replaces the old file
    // only at the end, so a failure keeps the old value.
    const bool isWritten = file.open(QIODevice::WriteOnly) &&
                           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                           file.write(value.toUtf8()) >= 0 && file.commit();
    if (!isWritten) {
        LOG.Error("Could not write " + file.fileName() + ": " + file.errorString());
    }
    return isWritten;
}

void DeviceCredentials::Remove(const QString& name) {
    QFile::remove(PathOf(name));
}
