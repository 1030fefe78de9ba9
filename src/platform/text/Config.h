#pragma once

#include "platform/text/Content.h"

/// Addresses, identifiers and debug switches: content/config.json, with whatever --config lays over it.
class Config {
public:
    /// One top-level section, read into a record with JSON_FIELDS.
    template <class T>
    static T Get(const char* section) {
        return Content::Read<T>(Section(section), QString("configuration \"%1\"").arg(section));
    }

    /// Replaces the values that `changes` holds. Answers what is wrong with it, or nothing; a setting that
    /// the shipped configuration lacks, or one of another type, is wrong.
    static QString Override(const Json& changes);
    static QString OverrideFromFile(const QString& path);
    /// Back to the shipped configuration.
    static void Reset();

private:
    static Json Section(const char* section);
};
