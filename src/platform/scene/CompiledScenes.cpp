/*
 * Compares the files of a folder with MD5 sums kept in a text file beside it. Vouch writes a line
 * for each file, its name, a space and the hex sum; DropUnvouched reads those lines back and
 * deletes each file that does not match. A file written after the last Vouch therefore counts as
 * unvouched at the next DropUnvouched.
 */
#include "platform/scene/CompiledScenes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// The sums find damage, not tampering: whoever can write the cache folder can write the game's data too.
constexpr auto SUM = QCryptographicHash::Md5;

QString SumsFile(const QString& folder) {
    return folder + ".sums";
}

QByteArray SumOf(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(SUM);
    // A file that cannot be read gives an empty sum. The line that Vouch writes for it trims down
    // to the name alone, which KeptSums skips.
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result().toHex() : QByteArray();
}

QStringList Files(const QString& folder) {
    return QDir(folder).entryList(QDir::Files);
}

/// The kept sums by file name; lines that do not read as a name and a sum are left out.
QHash<QString, QByteArray> KeptSums(const QString& folder) {
    QHash<QString, QByteArray> sums;
    QFile file(SumsFile(folder));
    if (!file.open(QIODevice::ReadOnly)) {
        return sums;
    }
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split(' ');
        if (fields.size() == 2 && !fields[0].isEmpty() && !fields[1].isEmpty()) {
            sums.insert(QString::fromUtf8(fields[0]), fields[1]);
        }
    }
    return sums;
}

}  // namespace

QString CompiledScenes::Folder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/qmlcache";
}

void CompiledScenes::DropUnvouched(const QString& folder) {
    const QHash<QString, QByteArray> sums = KeptSums(folder);
    for (const QString& name : Files(folder)) {
        const QString path = folder + "/" + name;
        if (!sums.contains(name) || sums.value(name) != SumOf(path)) {
            QFile::remove(path);
        }
    }
}

void CompiledScenes::Vouch(const QString& folder) {
    QByteArray lines;
    for (const QString& name : Files(folder)) {
        // KeptSums splits at spaces, so a name such as `a b` would give three fields there. Such a
        // file gets no sum, and DropUnvouched removes it.
        if (!name.contains(' ')) {
            lines += name.toUtf8() + ' ' + SumOf(folder + "/" + name) + '\n';
        }
    }
    if (!QDir().mkpath(QFileInfo(SumsFile(folder)).path())) {
        return;
    }
    QSaveFile file(SumsFile(folder));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(lines);
        file.commit();
    }
}
