#pragma once

#include <QCommandLineParser>
#include <QJSEngine>
#include <QProcess>
#include <QTemporaryDir>

/// Runs a script. Each of the game's commands is a global function in it, answered by the game's process.
class ScriptRunner : public QObject {
    Q_OBJECT

public:
    explicit ScriptRunner(const QCommandLineParser& options);

    int Run();

    Q_INVOKABLE QVariant call(const QString& command, const QVariantList& arguments);
    /// Ends the game's process, politely or not; the next command starts a new one this much later.
    Q_INVOKABLE void stop(bool kill, double seconds);
    /// Sends a command and kills the game that much real time later, wherever in a frame it then is.
    Q_INVOKABLE void killDuring(double milliseconds, const QString& command, const QVariantList& arguments);
    Q_INVOKABLE bool isRunning() const { return m_Game.state() != QProcess::NotRunning; }
    /// The script's time, without starting the game.
    Q_INVOKABLE double elapsed() const { return m_Elapsed; }
    /// Sets an option for the next start of the game.
    Q_INVOKABLE void option(const QString& name, const QString& value);
    Q_INVOKABLE QString newFolder();
    /// A copy of the game's content/ in a new folder, for a script to change and hand to the game as
    /// `content`.
    Q_INVOKABLE QString copyContent();
    /// Writes a text file, making its folder; an error if it cannot.
    Q_INVOKABLE QString writeFile(const QString& path, const QString& text);
    /// Runs SQL statements on an SQLite file of the data folder, while the game is not running, as damage
    /// from outside would. Answers the first error, or nothing.
    Q_INVOKABLE QString dataSql(const QString& file, const QStringList& statements);
    /// Puts a folder where a file of the data folder belongs.
    Q_INVOKABLE void blockWithFolder(const QString& file);
    /// Damages a file of the data folder, as a failing disk would: turns every bit of one byte, or cuts the
    /// file to a size. Answers what went wrong, or nothing.
    Q_INVOKABLE QString flipByte(const QString& file, qint64 offset);
    Q_INVOKABLE QString cutFile(const QString& file, qint64 size);
    /// Writes a file of the data folder whole.
    Q_INVOKABLE QString writeDataFile(const QString& file, const QString& text);
    /// Holds the lock of the data folder's store, or lets it go, as another game on the device would.
    Q_INVOKABLE QString holdStoreLock(bool hold);
    /// Runs starstead-backend on loopback and answers its address. A second start finds the same port and
    /// data.
    Q_INVOKABLE QString startHost();
    Q_INVOKABLE void stopHost();
    Q_INVOKABLE void include(const QString& file);
    Q_INVOKABLE void print(const QString& text) const;

private:
    void StartGame();
    void Send(const QString& command, const QVariantList& arguments);
    QVariantMap Ask(const QString& command, const QVariantList& arguments);
    QJSValue Evaluate(const QString& path, QStringList* trace = nullptr);
    void ReportFailure(const QJSValue& error, const QStringList& trace);

    QString m_Script;
    QMap<QString, QString> m_GameOptions;
    QTemporaryDir m_Scratch;
    QProcess m_Game;
    QProcess m_Host;
    QUrl m_HostAddress;
    QJSEngine m_Engine;
    int m_HeldLock = -1;
    double m_Elapsed = 0;
    int m_FolderCount = 0;
};
