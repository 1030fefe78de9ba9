/*
 * Sends lines of text to standard error and to the listeners of OnLine. Tagged writes and, once
 * Install has run, Qt's own messages meet in Emit, which prints first and then notifies. The
 * verbose tags are consulted only by IsVerbose, so they hold back Info but neither Notice nor Qt's
 * messages.
 */
#include "platform/text/Log.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <cstdio>

namespace {

QStringList s_VerboseTags;
// Atomic because Qt may call the message handler from any thread.
std::atomic<bool> s_IsSilent = false;

void Emit(Log::Level level, const QString& line) {
    // Indexed by Level, so the order must match that enum.
    static constexpr const char* PREFIXES[] = {"", "warning: ", "error: "};
    if (!s_IsSilent) {
        std::fprintf(stderr, "%s%s\n", PREFIXES[static_cast<int>(level)], qUtf8Printable(line));
    }
    // On the application's thread the listeners run before this returns; from another thread the
    // call is queued. A line written before the application object exists is printed but reaches
    // no listener.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(application, [level, line] { Log::OnLine.Raise(level, line); });
    }
}

void HandleQtMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
    // Without a picture every 3D view says that it will not be drawn.
    if (text.contains("Qt Quick 3D is not functional") || text.contains("not based on QRhi")) {
        return;
    }
    if (type == QtFatalMsg) {
        // Qt ends the program after a fatal message, so its text must reach standard error even in
        // silence.
        s_IsSilent = false;
    }
    if (type == QtDebugMsg || type == QtInfoMsg) {
        Emit(Log::Level::Info, text);
    } else {
        Emit(type == QtWarningMsg && !text.contains(".qml") ? Log::Level::Warning : Log::Level::Error, text);
    }
}

}  // namespace

void Log::Info(const QString& text) const {
    if (IsVerbose()) {
        Write(Level::Info, text);
    }
}

void Log::Notice(const QString& text) const {
    Write(Level::Info, text);
}

void Log::Warning(const QString& text) const {
    Write(Level::Warning, text);
}

void Log::Error(const QString& text) const {
    Write(Level::Error, text);
}

bool Log::IsVerbose() const {
    return s_VerboseTags.contains(QLatin1String(m_Tag)) || s_VerboseTags.contains(QLatin1String("*"));
}

void Log::Install() {
    qInstallMessageHandler(HandleQtMessage);
}

void Log::SetVerboseTags(const QStringList& tags) {
    s_VerboseTags = tags;
}

void Log::SetSilent(bool silent) {
    s_IsSilent = silent;
}

void Log::Write(Level level, const QString& text) const {
    Emit(level, QString("[%1] %2").arg(m_Tag, text));
}
