#include <QGuiApplication>

#include "platform/device/LaunchOptions.h"
#include "platform/scene/SceneWindow.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/ScriptRunner.h"

// The script runs in this process and the game in a second one, so that a restart really is one.
int main(int argc, char** argv) {
    QCommandLineParser parser;
    {
        const QCoreApplication application(argc, argv);
        parser.setApplicationDescription("Plays the real game from a script, in simulated time.");
        LaunchOptions::AddTo(parser);
        parser.addOptions({
            {"seed", "The same seed gives the same run.", "number", "1"},
            {"render", "Open a window, so that screenshots can be taken."},
            {"listen", "Play the sounds on the sound device, in real time, so that a run can be recorded."},
            {"voice", "Speak with the game's own voice, as a player hears it, instead of a silent one."},
            {"locale", "The system's language, as a first start sees it.", "name", "en_US"},
            {"scene", "The scene to load.", "name", "Main"},
        });
        QCommandLineOption elapsed("elapsed", "Be the game, this long after the script began.", "seconds");
        elapsed.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(elapsed);
        // The device's clock set this far ahead of the true time, and the moment of the script at which the
        // device was last started (its up-time counts from there).
        for (const char* name : {"clock-ahead", "booted-at"}) {
            QCommandLineOption option(name, name, "seconds");
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
        parser.addPositionalArgument("script", "The JavaScript file to run.");
        LaunchOptions::Parse(parser, QCoreApplication::arguments());
        if (!parser.isSet("elapsed")) {
            return ScriptRunner(parser).Run();
        }
    }
    SceneWindow::PrepareQt(parser.isSet("render"), SceneWindow::Drawing::OnDemand);
    const QGuiApplication application(argc, argv);
    return DrivenGame(parser).Serve();
}
