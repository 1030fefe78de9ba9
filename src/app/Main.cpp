/*
 * Starts the game: it settles the command line, creates the Qt application, applies log, options
 * and random seed, then builds the window, loads the first scene and runs the loop whose result is
 * the exit code.
 */
#include <QGuiApplication>
#include <QIcon>
#include <QRandomGenerator>
#include <QStandardPaths>

#include "platform/audio/Speakers.h"
#include "platform/device/LaunchOptions.h"
#include "platform/scene/Random.h"
#include "platform/scene/RealTimeLoop.h"
#include "platform/scene/SceneWindow.h"
#include "platform/text/Log.h"
#include "platform/widgets/Sprites.h"

namespace {

constexpr QSize ICON_SIZE(128, 128);

/// Before any window system is touched, so that --help and a bad option work without a display.
void ReadCommandLine(QCommandLineParser& parser, int argc, char** argv) {
    // Exists only while the arguments are read. It must be gone before main makes the
    // QGuiApplication, because Qt allows one application object at a time.
    const QCoreApplication application(argc, argv);
    parser.setApplicationDescription("Starstead: land on planets, build supply chains, fly on.");
    LaunchOptions::AddTo(parser);
    LaunchOptions::Parse(parser, QCoreApplication::arguments());
    if (!parser.positionalArguments().isEmpty()) {
        LaunchOptions::Refuse(QString("unexpected argument '%1'").arg(parser.positionalArguments().front()));
    }
    // An X11 or Wayland display will do, or a platform named outright, such as offscreen. With
    // none of them Qt would abort the process while creating the QGuiApplication.
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        LaunchOptions::Refuse("there is no display to open a window on");
    }
}

}  // namespace

int main(int argc, char** argv) {
    SceneWindow::PrepareQt(true, SceneWindow::Drawing::Continuous);
    QCommandLineParser parser;
    ReadCommandLine(parser, argc, argv);

    const QGuiApplication application(argc, argv);
    Log::Install();
    LaunchOptions::Apply(parser, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    Random::Seed(QRandomGenerator::global()->generate());

    SceneWindow window(LaunchOptions::WindowSize(parser), SceneWindow::Drawing::Continuous);
    window.setIcon(QPixmap::fromImage(Sprites::Draw("large_icon", ICON_SIZE)));
    Speakers::Connect();
    Scene::Load(LaunchOptions::FirstScene("Main"));
    // Connected before the window is shown, so the first frame cannot be missed; the signal comes
    // with every frame, hence the single shot.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [] { Log("Start").Info("The first frame is drawn"); },
        Qt::SingleShotConnection);
    window.Step(0);
    window.show();
    return RealTimeLoop(window).Run();
}
