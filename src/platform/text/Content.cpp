/*
 * Finds the authored files, reads them as text or JSON and logs what fails. The readers here go
 * through Path, so SetFolder affects only later reads. After a failure the caller gets an empty
 * text or a null JSON value.
 */
#include "platform/text/Content.h"

#include <QCoreApplication>
#include <QDirIterator>

#include "platform/text/Log.h"

namespace {

QString& Folder() {
    static QString folder;
    return folder;
}

}  // namespace

QString Content::Path(const QString& file) {
    return Folder().isEmpty() ? BuildPath("content/" + file) : Folder() + '/' + file;
}

void Content::SetFolder(const QString& folder) {
    Folder() = folder;
}

QString Content::BuildPath(const QString& file) {
    return QCoreApplication::applicationDirPath() + '/' + file;
}

bool Content::Exists(const QString& file) {
    return QFileInfo::exists(Path(file));
}

QStringList Content::List(const QString& folder, const QString& pattern) {
    const QString root = Path(folder);
    QStringList files;
    for (QDirIterator entry(root, {pattern}, QDir::Files, QDirIterator::Subdirectories); entry.hasNext();) {
        // Cutting the root off leaves a rest such as "/menu/a.csv", so the result begins with
        // `folder` again and can go straight to ReadText.
        files.append(folder + entry.next().mid(root.size()));
    }
    // A directory walk has no fixed order, while Localization loads its tables in the order given
    // here.
    files.sort();
    return files;
}

QString Content::ReadText(const QString& file) {
    QFile source(Path(file));
    if (!source.open(QIODevice::ReadOnly)) {
        ReportFault(file, source.errorString());
        return {};
    }
    QString text = QString::fromUtf8(source.readAll());
    // Some editors begin a UTF-8 file with a byte-order mark, which is no part of its text.
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    return text;
}

Json Content::ReadJson(const QString& file) {
    QString error;
    // A file that could not be opened arrives as empty text, which is no JSON either, so both
    // cases end in null.
    std::optional<Json> json = ParseJson(ReadText(file), &error);
    if (!json) {
        ReportFault(file, error);
    }
    return std::move(json).value_or(Json());
}

void Content::ReportFault(const QString& file, const QString& fault) {
    Log("Content").Error(file + ": " + fault);
}
