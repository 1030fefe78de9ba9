#pragma once

#include <QCommandLineParser>
#include <QSize>

/// The command-line options that the game and the driver share.
class LaunchOptions {
public:
    static void AddTo(QCommandLineParser& parser);
    /// Reads the command line; --help and a bad option end the process.
    static void Parse(QCommandLineParser& parser, const QStringList& arguments);

    /// Sets the platform kind and the configuration and opens the store in the data folder. Ends the process
    /// with one line if any of that fails.
    static void Apply(const QCommandLineParser& parser, const QString& defaultDataFolder);
    static QSize WindowSize(const QCommandLineParser& parser);

    [[noreturn]] static void Refuse(const QString& reason);
};
