/*
 * Turns the command line into the game's settings in two steps. Parse checks the options and ends
 * the process on a bad one before the store is opened; Apply then sets the platform, lays
 * configuration files and the backend over the settings, and opens the store last. A store that
 * fails to open does not end the process: FirstScene, asked after Apply, leads to another scene
 * instead.
 */
#include "platform/device/LaunchOptions.h"

#include <QDir>
#include <QRegularExpression>
#include <cstdio>

#include "platform/device/Device.h"
#include "platform/device/KeyValueStore.h"
#include "platform/services/BackendClient.h"
#include "platform/text/Config.h"
#include "platform/text/Content.h"
#include "platform/text/Log.h"

namespace {

// Both bounds are allowed, and both sides of the window must keep to them.
constexpr int SMALLEST_SIDE = 200;
constexpr int LARGEST_SIDE = 8192;

struct LogSettings {
    QStringList verboseTags;
    JSON_FIELDS(verboseTags)
};

void RefuseOnFault(const QString& fault) {
    if (!fault.isEmpty()) {
        LaunchOptions::Refuse(fault);
    }
}

// Parse calls this only for its check and Apply for its result. Refuse does not return, so the
// lookup at the end finds its key.
PlatformKind ReadPlatform(const QString& name) {
    const QHash<QString, PlatformKind> kinds{
        {"android", PlatformKind::Android}, {"ios", PlatformKind::Ios}, {"desktop", PlatformKind::Desktop}};
    if (!kinds.contains(name)) {
        LaunchOptions::Refuse(QString("--platform must be android, ios or desktop, not '%1'").arg(name));
    }
    return kinds[name];
}

// The address is read back from the configuration, so one from a --config file is checked like one
// from --backend. An empty address passes.
void ChooseBackend(const QCommandLineParser& parser) {
    if (parser.isSet("backend")) {
        RefuseOnFault(Config::Override({{"online", {{"backendUrl", ToJson(parser.value("backend"))}}}}));
    }
    const QString url = Config::Get<BackendClient::Settings>("online").backendUrl;
    if (!url.isEmpty() && !BackendClient::IsServiceAddress(url)) {
        LaunchOptions::Refuse(QString("the backend must be an http or https address, not '%1'").arg(url));
    }
}

}  // namespace

void LaunchOptions::AddTo(QCommandLineParser& parser) {
    parser.addOptions({
        {{"h", "help"}, "Show this help."},
        {"data-dir", "Where saves and settings are kept.", "folder"},
        {"size", "The window's size at the start.", "WxH", "450x900"},
        {"platform", "The platform that the game sees: android, ios or desktop.", "kind", "android"},
        {"config", "A JSON file whose settings replace those of content/config.json.", "file"},
        {"backend", "A hosted game service to use in place of the embedded one.", "url"},
        {"content", "A folder of authored content to read in place of the game's own data, texts and models.",
         "folder"},
    });
}

void LaunchOptions::Parse(QCommandLineParser& parser, const QStringList& arguments) {
    // Unlike process(), parse() only reports a mistake and does not act on --help, so both are
    // handled here.
    if (!parser.parse(arguments)) {
        Refuse(parser.errorText());
    }
    if (parser.isSet("help")) {
        parser.showHelp();
    }
    // The size is dropped here; the call is made so that a bad one is refused at once.
    WindowSize(parser);
    ReadPlatform(parser.value("platform"));
    if (parser.isSet("content")) {
        if (!QFileInfo(parser.value("content")).isDir()) {
            Refuse(QString("the content folder '%1' does not exist").arg(parser.value("content")));
        }
        // Made absolute so that a later change of working directory does not move it.
        Content::SetFolder(QDir(parser.value("content")).absolutePath());
    }
}

void LaunchOptions::Apply(const QCommandLineParser& parser, const QString& defaultDataFolder) {
    Device::SetPlatform(ReadPlatform(parser.value("platform")));
    // --config may be given several times; the files are applied in the order of the command line.
    for (const QString& file : parser.values("config")) {
        RefuseOnFault(Config::OverrideFromFile(file));
    }
    ChooseBackend(parser);
    Log::SetVerboseTags(Config::Get<LogSettings>("log").verboseTags);

    // The platform, configuration and backend are settled by now, so a wrong option has ended the
    // process before the data folder is touched.
    const QString folder = parser.isSet("data-dir") ? parser.value("data-dir") : defaultDataFolder;
    Device::SetDataFolder(QDir(folder).absolutePath());
    // The game's window says why it cannot start (`KeyValueStore::Refused`); the console hears it too.
    if (const QString fault = KeyValueStore::Open(Device::DataFolder()); !fault.isEmpty()) {
        std::fprintf(stderr, "starstead: %s\n", qUtf8Printable(fault));
        Log("Start").Warning("The game cannot start: " + fault);
    }
}

QString LaunchOptions::FirstScene(const QString& wanted) {
    return KeyValueStore::Refused() ? QString("StartRefused") : wanted;
}

QSize LaunchOptions::WindowSize(const QCommandLineParser& parser) {
    // Text that does not match captures nothing, and a number too large for an int converts to 0,
    // so both fail the lower bound below. For instance, 450x900 gives 450 and 900, while 450 alone
    // gives 0 and 0.
    const QRegularExpressionMatch match = QRegularExpression(R"(^(\d+)x(\d+)$)").match(parser.value("size"));
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (std::min(size.width(), size.height()) < SMALLEST_SIDE ||
        std::max(size.width(), size.height()) > LARGEST_SIDE) {
        Refuse(QString("--size must look like 540x960, each side from %1 to %2")
                   .arg(SMALLEST_SIDE)
                   .arg(LARGEST_SIDE));
    }
    return size;
}

void LaunchOptions::Refuse(const QString& reason) {
    std::fprintf(stderr, "starstead: %s\n", qUtf8Printable(reason));
    // Ends at once with code 2, running no destructors or exit handlers, so it can be called at
    // any point of a half-finished start.
    std::_Exit(2);
}
