#pragma once

#include <QStringList>

#include "platform/text/Json.h"

/// The authored files of content/, by their path below it. A missing or faulty file is an error in the log
/// that names the file and the field.
class Content {
public:
    static QString Path(const QString& file);
    /// Reads content from this folder instead of the game's own.
    static void SetFolder(const QString& folder);
    /// A file that the build made, such as "assets/audio/pop.wav".
    static QString BuildPath(const QString& file);

    static bool Exists(const QString& file);
    /// The files in a folder and below it that match a pattern such as "*.json", sorted.
    static QStringList List(const QString& folder, const QString& pattern);

    static QString ReadText(const QString& file);
    /// Null if the file cannot be read.
    static Json ReadJson(const QString& file);

    template <class T>
    static T Load(const QString& file) {
        return Read<T>(ReadJson(file), file);
    }

    /// Reads a part of a file strictly; `source` names it in errors.
    template <class T>
    static T Read(const Json& json, const QString& source) {
        T value{};
        JsonReader reader(JsonReader::Mode::Strict);
        reader.Read(json, value);
        for (const QString& fault : reader.Faults()) {
            ReportFault(source, fault);
        }
        return value;
    }

    /// For the rules that a loader checks itself; `fault` should begin with the field.
    static void ReportFault(const QString& file, const QString& fault);
};
