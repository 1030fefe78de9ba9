#pragma once

#include <QString>

#include "platform/scene/Event.h"

/// The log of one part of the game. Each line carries the tag in brackets: `const Log LOG("SaveGame");`.
/// Warnings and errors are always written; an error also fails a played script. Information is written only
/// for the tags that the configuration lists under "log.verboseTags".
class Log {
public:
    enum class Level { Info, Warning, Error };

    constexpr explicit Log(const char* tag) : m_Tag(tag) {}

    void Info(const QString& text) const;
    /// Information that is written whatever the configuration lists.
    void Notice(const QString& text) const;
    void Warning(const QString& text) const;
    void Error(const QString& text) const;
    bool IsVerbose() const;

    /// Hears every line written, on the main thread, including Qt's own. QML warnings count as errors.
    static inline Event<Level, const QString&> OnLine;

    /// Routes Qt's messages through this log.
    static void Install();
    static void SetVerboseTags(const QStringList& tags);
    /// Stops lines from going to standard error; the listeners still hear them.
    static void SetSilent(bool silent);

private:
    void Write(Level level, const QString& text) const;

    const char* m_Tag;
};
