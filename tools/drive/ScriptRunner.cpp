/*
 * Runs a JavaScript file whose global functions reach this object as `driver`, and passes the
 * game's commands on to a separate game process. Each command travels as one line of JSON on the
 * process's standard input, and one line of JSON comes back as its answer. The process starts only
 * when a command needs it, with the options in m_GameOptions and the time in m_Elapsed, so a
 * script can end it, change its data folder or options, and go on. C++ methods report faults
 * either as a returned text, which the prelude throws, or through the engine's throwError.
 */
#include "tools/drive/ScriptRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/device/LaunchOptions.h"
#include "platform/text/Content.h"
#include "tools/drive/DriverCommands.h"

namespace {

// Limits each wait for more output rather than a whole script, and also the wait for the process
// to end after a quit.
constexpr int ANSWER_TIMEOUT_MS = 10 * 60 * 1000;

// Functions that change files of the data folder call restart() first, so the game is not running
// meanwhile and reads the changed files at its next start. setClock and reboot restart because
// options are handed over only at a start. Helpers that answer a fault as text have it thrown
// here, which stops the script at the calling line.
constexpr const char* PRELUDE = R"(
    function print(...values) { driver.print(values.map(v => typeof v === "string" ? v : JSON.stringify(v)).join(" ")); }
    function expect(ok, message) { if (!ok) throw new Error("expected: " + message); }
    function include(file) { driver.include(file); }
    function option(name, value) { driver.option(name, String(value)); }
    function newFolder() { return driver.newFolder(); }
    function copyContent() { return driver.copyContent(); }
    function writeFile(path, text) { const fault = driver.writeFile(path, text); if (fault) throw new Error(fault); }
    function dataSql(file, ...statements) { restart(); const fault = driver.dataSql(file, statements); if (fault) throw new Error(fault); }
    function storeSql(...statements) { dataSql("store.sqlite", ...statements); }
    function blockStoreWithFolder() { restart(); driver.blockWithFolder("store.sqlite"); }
    function atRest(fault) { if (fault) throw new Error(fault); }
    function flipByte(file, offset) { restart(); atRest(driver.flipByte(file, offset)); }
    function cutFile(file, size) { restart(); atRest(driver.cutFile(file, size)); }
    function writeDataFile(file, text) { restart(); atRest(driver.writeDataFile(file, text)); }
    function blockWithFolder(file) { restart(); driver.blockWithFolder(file); }
    function holdStoreLock(hold) { atRest(driver.holdStoreLock(hold)); }
    function startHost() { return driver.startHost(); }
    function stopHost() { driver.stopHost(); }
    function restart(seconds = 0) { driver.stop(false, seconds); }
    function kill(seconds = 0) { driver.stop(true, seconds); }
    function setClock(secondsAhead) { restart(); option("clock-ahead", secondsAhead); }
    function reboot(seconds = 0) { restart(seconds); option("booted-at", driver.elapsed()); }
    function killDuring(milliseconds, command, ...a) { driver.killDuring(milliseconds, command, a); }
    function running() { return driver.isRunning(); }
    function plain(value) { return value === undefined ? undefined : JSON.parse(JSON.stringify(value)); }
)";

}  // namespace

ScriptRunner::ScriptRunner(const QCommandLineParser& options)
    : m_Script(options.positionalArguments().value(0)) {
    if (options.positionalArguments().size() != 1 || !QFileInfo(m_Script).isFile()) {
        LaunchOptions::Refuse("name one script file to run");
    }
    // Set before the loop below, so that a data-dir given on the command line replaces the
    // temporary one.
    m_GameOptions["data-dir"] = newFolder();
    for (const QString& name : options.optionNames()) {
        // The empty value makes StartGame pass a bare `--render`.
        m_GameOptions[name] = name == "render" ? QString() : options.value(name);
    }
    // Standard output stays unforwarded, because Ask reads the answers from it.
    m_Game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // An object without a parent that is handed to newQObject would otherwise belong to the
    // engine, whose garbage collector could delete this runner.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    m_Engine.globalObject().setProperty("driver", m_Engine.newQObject(this));
    m_Engine.globalObject().setProperty("rendering", options.isSet("render"));
    m_Engine.globalObject().setProperty("seed", options.value("seed").toInt());
    m_Engine.evaluate(PRELUDE, "driver");
    for (const QString& command : DriverCommands::Names()) {
        // Both %1 become the command's name, so `texts` turns into a function that calls
        // driver.call('texts', a). plain() rebuilds the answer through JSON as an ordinary
        // JavaScript value.
        m_Engine.evaluate(QString("function %1(...a) { return plain(driver.call('%1', a)); }").arg(command),
                          "driver");
    }
}

int ScriptRunner::Run() {
    QStringList trace;
    // The trace is checked along with the result because a script can throw something that is not
    // an Error, such as a string; isError() is then false but the trace is not empty.
    QJSValue result = Evaluate(m_Script, &trace);
    if (trace.isEmpty() && !result.isError()) {
        // Quitting is part of the test: a game that fails on its way out fails the script. It goes
        // through the engine so that the error thrown by call() ends up in result and trace.
        result = m_Engine.evaluate("restart()", "driver", 1, &trace);
    }
    stopHost();
    if (trace.isEmpty() && !result.isError()) {
        print(QFileInfo(m_Script).fileName() + ": passed");
        return 0;
    }
    ReportFailure(result, trace);
    // Killed only after the report, which may still ask the running game for its texts.
    m_Game.kill();
    m_Game.waitForFinished();
    return 1;
}

// throwError only marks the exception in the engine and this method still returns; the script sees
// the exception, not the value. An answer without a value reaches the script as undefined.
QVariant ScriptRunner::call(const QString& command, const QVariantList& arguments) {
    const QVariantMap answer = Ask(command, arguments);
    if (answer.contains("failure")) {
        m_Engine.throwError(QString("%1: %2").arg(command, answer["failure"].toString()));
    }
    return answer["value"];
}

void ScriptRunner::stop(bool kill, double seconds) {
    if (kill) {
        m_Game.kill();
        m_Game.waitForFinished();
    } else if (isRunning()) {
        // Skipped when nothing runs, since sending a quit would start a game first.
        call("quit", {});
    }
    // Added after the quit, because its answer overwrites m_Elapsed. If that answer says 120 and
    // seconds is 30, the next game starts with `--elapsed 150.000`.
    m_Elapsed += seconds;
}

void ScriptRunner::killDuring(double milliseconds, const QString& command, const QVariantList& arguments) {
    // More than the command can have simulated, so that the next start does not find the clock turned back.
    constexpr double SECONDS_UNTIL_NEXT_START = 60;
    // Send waits only for the process to start, so if no game was running the delay below also
    // covers its loading.
    Send(command, arguments);
    m_Game.waitForBytesWritten();
    QThread::usleep(static_cast<unsigned long>(milliseconds * 1000));
    // A killed game gives no answer, so m_Elapsed still holds the time of the last one: 40 becomes
    // 100 for the next start.
    stop(true, SECONDS_UNTIL_NEXT_START);
}

void ScriptRunner::option(const QString& name, const QString& value) {
    m_GameOptions[name] = value;
}

QString ScriptRunner::newFolder() {
    // The counter rises before use, so folders are named 1, 2, 3 and none is handed out twice.
    // They vanish with m_Scratch.
    QString folder = m_Scratch.filePath(QString::number(++m_FolderCount));
    QDir().mkpath(folder);
    return folder;
}

QString ScriptRunner::copyContent() {
    // The canonical path has no trailing slash, so cutting its length off a file's path leaves a
    // part that begins with a slash: `/x/y.json` lands at copy + `/x/y.json`.
    const QString source = QFileInfo(Content::Path("")).canonicalFilePath();
    const QString copy = newFolder() + "/content";
    for (QDirIterator entry(source, QDir::Files, QDirIterator::Subdirectories); entry.hasNext();) {
        const QString file = entry.next();
        const QString target = copy + file.mid(source.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
    return copy;
}

QString ScriptRunner::writeFile(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) {
        return path + ": " + file.errorString();
    }
    return {};
}

QString ScriptRunner::dataSql(const QString& file, const QStringList& statements) {
    const QString connection = "driver store";
    QString fault;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
        database.setDatabaseName(m_GameOptions["data-dir"] + "/" + file);
        if (!database.open()) {
            fault = database.lastError().text();
        }
        QSqlQuery query(database);
        for (const QString& statement : statements) {
            // After the first fault the remaining statements are skipped. Those already run stay
            // in effect unless the script opened a transaction itself.
            if (fault.isEmpty() && !query.exec(statement)) {
                fault = statement + ": " + query.lastError().text();
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return fault;
}

void ScriptRunner::blockWithFolder(const QString& file) {
    const QString path = m_GameOptions["data-dir"] + "/" + file;
    // The file has to go first, as a folder cannot be made where a file of that name exists.
    QFile::remove(path);
    QDir().mkpath(path);
}

QString ScriptRunner::flipByte(const QString& file, qint64 offset) {
    QFile data(m_GameOptions["data-dir"] + "/" + file);
    char byte = 0;
    // Reading moves the position on by one, hence the second seek. Byte 0x41 becomes 0xBE, and a
    // second flip restores it. An offset past the end fails at getChar, before anything is
    // written.
    if (!data.open(QIODevice::ReadWrite) || !data.seek(offset) || !data.getChar(&byte) ||
        !data.seek(offset) || !data.putChar(static_cast<char>(~byte))) {
        return QString("cannot change byte %1 of %2: %3").arg(offset).arg(file, data.errorString());
    }
    return {};
}

QString ScriptRunner::cutFile(const QString& file, qint64 size) {
    QFile data(m_GameOptions["data-dir"] + "/" + file);
    // A size above the present one lengthens the file with zero bytes.
    return data.resize(size) ? QString() : QString("cannot cut %1: %2").arg(file, data.errorString());
}

QString ScriptRunner::writeDataFile(const QString& file, const QString& text) {
    QFile data(m_GameOptions["data-dir"] + "/" + file);
    return data.open(QIODevice::WriteOnly) && data.write(text.toUtf8()) >= 0 ? QString() : data.errorString();
}

QString ScriptRunner::holdStoreLock(bool hold) {
    // Closing the descriptor releases the lock. Doing so first lets a repeated hold take a new
    // lock instead of colliding with its own.
    if (m_HeldLock >= 0) {
        ::close(std::exchange(m_HeldLock, -1));
    }
    if (!hold) {
        return {};
    }
    const QByteArray path = QFile::encodeName(m_GameOptions["data-dir"] + "/store.lock");
    // O_CLOEXEC keeps a game started later from inheriting the descriptor, which would keep the
    // lock alive after it is closed here.
    m_HeldLock = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // LOCK_NB makes this fail at once, instead of hanging, when a running process has the lock.
    return m_HeldLock >= 0 && ::flock(m_HeldLock, LOCK_EX | LOCK_NB) == 0 ? QString()
                                                                          : "cannot lock " + QString(path);
}

QString ScriptRunner::startHost() {
    // m_HostAddress is empty at the first start, which gives port 0; later starts pass the port
    // read from the host's first answer.
    m_Host.start(QCoreApplication::applicationDirPath() + "/starstead-backend",
                 {"--db", m_Scratch.filePath("host.db"), "--port", QString::number(m_HostAddress.port(0)),
                  "--developer"});
    if (!m_Host.waitForReadyRead()) {
        m_Engine.throwError("the host did not start: " + m_Host.readAllStandardError() +
                            m_Host.errorString());
    }
    // The host's first line must end in its address, as the text after the last blank is taken.
    m_HostAddress = QUrl(QString::fromUtf8(m_Host.readLine()).trimmed().section(' ', -1));
    return m_HostAddress.toString();
}

// Does nothing if no host runs, so Run can call it after every script. The address is kept for the
// next start.
void ScriptRunner::stopHost() {
    m_Host.kill();
    m_Host.waitForFinished();
}

void ScriptRunner::include(const QString& file) {
    // Paths count from the main script's folder, even when an included file in another folder
    // includes a further one.
    if (const QJSValue result = Evaluate(QFileInfo(m_Script).dir().filePath(file)); result.isError()) {
        m_Engine.throwError(result);
    }
}

void ScriptRunner::print(const QString& text) const {
    std::puts(qUtf8Printable(text));
    // Shows each line at once even when the output goes to a pipe, where it would be buffered.
    std::fflush(stdout);
}

void ScriptRunner::StartGame() {
    QStringList arguments{"--elapsed", QString::number(m_Elapsed, 'f', 3)};
    for (const auto& [name, value] : m_GameOptions.asKeyValueRange()) {
        arguments.append(value.isEmpty() ? "--" + name : QString("--%1=%2").arg(name, value));
    }
    // The game is this same executable, started again with other arguments.
    m_Game.start(QCoreApplication::applicationFilePath(), arguments);
    m_Game.waitForStarted();
}

void ScriptRunner::Send(const QString& command, const QVariantList& arguments) {
    if (!isRunning()) {
        StartGame();
    }
    const QVariantMap request{{"command", command}, {"arguments", arguments}};
    // Compact JSON escapes line breaks inside strings, so the newline marks the end of the
    // request.
    m_Game.write(QJsonDocument::fromVariant(request).toJson(QJsonDocument::Compact) + '\n');
}

QVariantMap ScriptRunner::Ask(const QString& command, const QVariantList& arguments) {
    Send(command, arguments);
    while (!m_Game.canReadLine()) {
        // Also returns false when the process ends, so a crash is noticed without waiting for the
        // timeout.
        if (!m_Game.waitForReadyRead(ANSWER_TIMEOUT_MS)) {
            m_Game.kill();
            m_Game.waitForFinished();
            return {{"failure", "the game crashed, ended or stopped answering"}};
        }
    }
    QVariantMap answer = QJsonDocument::fromJson(m_Game.readLine()).toVariant().toMap();
    m_Elapsed = answer["elapsed"].toDouble();
    if (answer.contains("size")) {
        // Carries a size that the game reports over to its next start.
        m_GameOptions["size"] = answer["size"].toString();
    }
    if (answer["hasQuit"].toBool()) {
        // Waiting for the process to end lets the script change the data folder afterwards without
        // the game still using it.
        m_Game.waitForFinished(ANSWER_TIMEOUT_MS);
        if (m_Game.exitStatus() != QProcess::NormalExit || m_Game.exitCode() != 0) {
            answer["failure"] = "the game failed while quitting";
        }
    }
    return answer;
}

QJSValue ScriptRunner::Evaluate(const QString& path, QStringList* trace) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return m_Engine.newErrorObject(QJSValue::GenericError, path + ": " + file.errorString());
    }
    return m_Engine.evaluate(QString::fromUtf8(file.readAll()), path, 1, trace);
}

void ScriptRunner::ReportFailure(const QJSValue& error, const QStringList& trace) {
    print(QString("%1: FAILED at %2 s: %3")
              .arg(QFileInfo(m_Script).fileName())
              .arg(m_Elapsed)
              .arg(error.toString()));
    // A frame is "function:line:column:file".
    for (const QString& frame : trace) {
        if (const QString file = frame.section('/', -1); file.endsWith(".js")) {
            print(QString("  at %1:%2").arg(file.section(':', -1), frame.section(':', 1, 1)));
        }
    }
    if (trace.isEmpty()) {
        print(QString("  at line %1").arg(error.property("lineNumber").toInt()));
    }
    // Without this check, asking would start a new game and show its screen instead of the failed
    // one.
    if (isRunning()) {
        print("  on screen: " + Ask("texts", {})["value"].toStringList().join(" | "));
    }
}
