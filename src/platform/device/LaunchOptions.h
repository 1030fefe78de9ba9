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
    /// with one line if an option is wrong; a store that cannot be opened is for `FirstScene` to show.
    static void Apply(const QCommandLineParser& parser, const QString& defaultDataFolder);
    /// The scene asked for, or the one that says why the game cannot start on its data folder.
    static QString FirstScene(const QString& wanted);
    static QSize WindowSize(const QCommandLineParser& parser);

    [[noreturn]] static void Refuse(const QString& reason);
};
