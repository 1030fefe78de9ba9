#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>
#include <fstream>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "planet_ui/GameWorldScreen.h"
#include "platform/device/KeyValueStore.h"
#include "platform/device/SimulatedSurroundings.h"
#include "platform/render/StageRenderer.h"
#include "platform/scene/SceneWindow.h"
#include "space/hud/SpaceMapScreen.h"
#include "space/map/SpaceMap.h"
#include "space/sector/SectorData.h"
#include "space/sector/SpaceMapEditorTools.h"
#include "tools/bare_scene/BareScene.h"
#include "tools/colony/ColonyPlan.h"
#include "ui/ScreenSystem.h"
#include "ui/menu/MainScreen.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"

namespace {

constexpr float FRAME = 1.0f / 30;
/// Long enough for the planet to load, the veil to lift and the HUD to fade in.
constexpr int SETTLING_FRAMES = 240;
/// Long enough for the meshes to be built and the stage to settle on what this machine can draw.
constexpr int WARM_UP_FRAMES = 25;
constexpr double SECONDS_PER_DAY = 86400;
constexpr int MOST_RETURN_FRAMES = 2000;
/// A first start's menu shows its buttons after four seconds, having asked whether the player played before.
constexpr int MENU_ENTRANCE_FRAMES = 150;

/// As the player does, so that the main menu takes its own backdrop away.
void PressPlay() {
    ScreenSystem::GetCurrentScreen()->GetComponent<MainScreen>()->OnPlay();
}

void GoToColony(const benchmark::State& state) {
    ColonyPlan{.grown = static_cast<int>(state.range(0))}.Write();
    PressPlay();
}

/// The largest sector that we ship, with every object discovered and the ship in its middle.
void GoToSpace() {
    SaveGame::SpaceMap_Data& record = *SaveGame::saveGame->spaceMapData;
    record.m_CurrentSectorIndex = SpaceMapEditorTools::GetSectorCount() - 1;
    record.m_CurrentSectorAsString = SpaceMapEditorTools::MakeSectorText(record.m_CurrentSectorIndex);
    record.m_ShipLocation = "SpaceStationSector4";
    const std::optional<SectorData> sector = SectorData::LoadFromString(record.m_CurrentSectorAsString);
    for (const SectorData::SObjData& object : sector->m_SpaceObjectListMaster) {
        record.SetSpaceObjectData(object.uniqueID, static_cast<int>(ESpaceObjectState::Discovered));
    }
    SaveGame::saveGame->generalData->m_InitialShipJumpedIn = 1;
    PressPlay();
}

/// The whole game in a 540 x 960 window and simulated time, on its main menu.
class RunningGame {
public:
    RunningGame() {
        Device::SetDataFolder(m_DataFolder.path());
        m_Window->show();
        Scene::Load("Main");
        GameManager::SkipTutorialsMode = true;
        AnswerTheMenu();
    }

    ~RunningGame() {
        m_Window.reset();
        KeyValueStore::Close();
    }

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            m_Surroundings.Advance(FRAME);
            QCoreApplication::processEvents();
            m_Window->Step(FRAME);
        }
    }

    void Draw() { benchmark::DoNotOptimize(m_Window->grabWindow()); }
    qsizetype PictureTextureCount() const { return m_Window->PictureTextureCount(); }

    /// As a new player does: waits for the menu and cancels the question whether they played before. Its
    /// dialog and blurred backdrop would otherwise stand over every frame measured.
    void AnswerTheMenu() {
        for (int frame = 0; frame < MENU_ENTRANCE_FRAMES; ++frame) {
            Step();
            if (ScreenSystem::IsConfimartionWindowOpen()) {
                ScreenSystem::CloseConfirmationWindow();
            }
        }
    }
    /// As a player does: the game goes to the background, time passes, and it comes back.
    void BeAway(double seconds) {
        Device::SetInForeground(false);
        m_Surroundings.Advance(seconds);
        Device::SetInForeground(true);
    }

private:
    SimulatedSurroundings m_Surroundings;
    QTemporaryDir m_DataFolder;
    std::unique_ptr<SceneWindow> m_Window =
        std::make_unique<SceneWindow>(QSize(540, 960), SceneWindow::Drawing::OnDemand);
};

/// The main thread's own time, which other programs on the machine change less than the time on the clock.
double MainThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// All threads' time, the rasteriser's among them: the whole work of a frame, which the machine's load
/// stretches on the clock but hardly changes.
double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

constexpr double MEBIBYTE = 1024.0 * 1024.0;

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / MEBIBYTE;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / MEBIBYTE;
}

/// What a frame benchmark reports beside its time: the main thread's share of a frame, the samples to a pixel
/// of the pictures measured, and memory.
void ReportFrames(benchmark::State& state, double mainBefore, float samples) {
    state.counters["main ms"] =
        (MainThreadSeconds() - mainBefore) * 1e3 / static_cast<double>(state.iterations());
    state.counters["samples"] = samples;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.counters["rss MB"] = ResidentMegabytes();
}

bool HasDisplay(benchmark::State& state) {
    if (!qEnvironmentVariableIsSet("DISPLAY")) {
        state.SkipWithError("needs a display; run under xvfb-run");
    }
    return !state.error_occurred();
}

/// Frames at the default zoom, wherever `prepare` takes the game. They are drawn with smooth edges however
/// slowly they draw, so that they compare with the bare scene's like for like.
void MeasureFrames(benchmark::State& state, bool draws, const std::function<void()>& prepare,
                   const std::function<void()>& settled = {}) {
    if (draws && !HasDisplay(state)) {
        return;
    }
    StageRenderer::KeepSmoothEdges(true);
    RunningGame game;
    const auto frame = [&] {
        game.Step();
        if (draws) {
            game.Draw();
        }
    };
    prepare();
    game.Step(SETTLING_FRAMES);
    if (settled) {
        settled();
    }
    for (int count = 0; count < WARM_UP_FRAMES; ++count) {
        frame();
    }
    if (!SpaceMap::Instance && (!GameWorld::Instance || !GameWorld::Instance->IsTicking())) {
        state.SkipWithError("the view did not load");
    }
    StageRenderer::TakeFewestSamples();
    const double mainBefore = MainThreadSeconds();
    for ([[maybe_unused]] auto iteration : state) {
        frame();
    }
    ReportFrames(state, mainBefore, StageRenderer::TakeFewestSamples());
    StageRenderer::KeepSmoothEdges(false);
}

/// 43,200 at the normal tick length.
quint64 TicksInADay() {
    return static_cast<quint64>(SECONDS_PER_DAY / GameWorld::Instance->TickDurationInSeconds());
}

bool IsPlanetPlayable() {
    return GameWorld::Instance && GameWorld::Instance->IsTicking() && !GameWorld::IsLoading() &&
           !GameWorld::IsCatchingUp() && !ScreenSystem::IsLoadingWindowOpen();
}

/// Counts the ticks that the catch-up replays, from what is left of them in the planet's record.
class ReplayedTicks {
public:
    void Watch() {
        const SaveGame::PlanetData_LowFrequency* record = PlanetSave::LowFrequency();
        const quint32 remaining = record ? record->m_RemainingTicksToCatchUp : 0;
        if (remaining < m_Remaining) {
            m_Replayed += m_Remaining - remaining;
        }
        m_Remaining = remaining;
    }
    quint64 Count() const { return m_Replayed; }

private:
    quint32 m_Remaining = 0;
    quint64 m_Replayed = 0;
};

/// From Play, on a colony of 100 buildings after a day away, until it takes input. The time is the game's own
/// work in those frames; the longest frame and the time from Play to input include drawing, with the frames
/// drawn one after the other as fast as they can be, and so does the most processor time of one frame, of all
/// threads, which the load stretches less than the clock. The frames that replay ticks, and their work, are
/// counted apart.
void ReturnAfterADay(benchmark::State& state) {
    if (!HasDisplay(state)) {
        return;
    }
    for ([[maybe_unused]] auto iteration : state) {
        RunningGame game;
        game.Draw();
        ColonyPlan{.grown = 100}.Write();
        game.BeAway(SECONDS_PER_DAY);
        QElapsedTimer sincePlay;
        sincePlay.start();
        const double processBefore = ProcessSeconds();
        PressPlay();
        double work = 0;
        double longestFrame = 0;
        double mostMain = 0;
        int frames = 0;
        ReplayedTicks ticks;
        double tickingWork = 0;
        int tickingFrames = 0;
        double mostProcess = 0;
        for (QElapsedTimer timer; !IsPlanetPlayable() && frames < MOST_RETURN_FRAMES; ++frames) {
            const double mainBefore = MainThreadSeconds();
            const double frameProcessBefore = ProcessSeconds();
            timer.start();
            game.Step();
            const double frameWork = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
            work += frameWork;
            const quint64 ticksBefore = ticks.Count();
            ticks.Watch();
            if (ticks.Count() > ticksBefore) {
                tickingWork += frameWork;
                ++tickingFrames;
            }
            game.Draw();
            longestFrame = std::max(longestFrame, static_cast<double>(timer.nsecsElapsed()) * 1e-6);
            mostMain = std::max(mostMain, (MainThreadSeconds() - mainBefore) * 1e3);
            mostProcess = std::max(mostProcess, (ProcessSeconds() - frameProcessBefore) * 1e3);
        }
        state.SetIterationTime(work);
        state.counters["play to input ms"] = static_cast<double>(sincePlay.nsecsElapsed()) * 1e-6;
        state.counters["processor ms"] = (ProcessSeconds() - processBefore) * 1e3;
        state.counters["frames"] = frames;
        state.counters["ticking frames"] = tickingFrames;
        state.counters["ticking ms"] = tickingWork * 1e3;
        state.counters["longest frame ms"] = longestFrame;
        state.counters["most main ms"] = mostMain;
        state.counters["most processor ms"] = mostProcess;
        state.counters["ticks"] = static_cast<double>(ticks.Count());
        if (!IsPlanetPlayable()) {
            state.SkipWithError("the planet did not become playable");
        } else if (ticks.Count() != TicksInADay()) {
            state.SkipWithError(QString("replayed %1 ticks, not a day's %2")
                                    .arg(ticks.Count())
                                    .arg(TicksInADay())
                                    .toStdString()
                                    .c_str());
        }
    }
}

/// The trip after which the caches are full and nothing more should be kept.
constexpr int SETTLED_TRIP = 20;
/// Time to arrive and look round before leaving again.
constexpr int VISIT_FRAMES = 30;
/// Frames drawn and timed at a visit to the planet in the first and the last trips.
constexpr int TIMED_VISIT_FRAMES = 3;
constexpr int MOST_ARRIVAL_FRAMES = 1000;

bool IsSpaceMapPlayable() {
    return ScreenSystem::GetCurrentScreenID() == ScreenSystem::ScreenId::SpaceMap && SpaceMap::Instance &&
           SpaceMapScreen::Instance && !ScreenSystem::IsLoadingWindowOpen() &&
           !ScreenSystem::WasFadedToBlack();
}

/// The planet's frames at the visits of some trips: on the clock, on the main thread and of all threads, in
/// ms.
struct VisitFrames {
    double clock = 0;
    double main = 0;
    double process = 0;
    int count = 0;

    void Report(benchmark::State& state, const std::string& trip) const {
        const double frames = std::max(count, 1);
        state.counters["frame_ms_" + trip] = clock / frames;
        state.counters["main_ms_" + trip] = main / frames;
        state.counters["processor_ms_" + trip] = process / frames;
    }
};

/// Planet and space map in turn, as a player goes between them, with a picture drawn at each visit. The live
/// heap after the first twenty trips and after the last, and the resident memory then, in MiB; and the
/// planet's drawn frame in the first twenty trips and in the last twenty, so that a long game is seen not to
/// slow down.
void RoundTrips(benchmark::State& state) {
    if (!HasDisplay(state)) {
        return;
    }
    const QString planet = ColonyPlan{}.id;
    for ([[maybe_unused]] auto iteration : state) {
        RunningGame game;
        SaveGame::SpaceMap_Data& record = *SaveGame::saveGame->spaceMapData;
        record.m_ShipLocation = planet;
        record.SetSpaceObjectData(planet, static_cast<int>(ESpaceObjectState::Discovered));
        SaveGame::saveGame->generalData->m_InitialShipJumpedIn = 1;
        ColonyPlan{.grown = 100}.Write();
        VisitFrames first;
        VisitFrames last;
        VisitFrames* timed = nullptr;
        const auto arrive = [&](const std::function<bool()>& isPlayable) {
            for (int frame = 0; !isPlayable() && frame < MOST_ARRIVAL_FRAMES; ++frame) {
                game.Step();
            }
            game.Step(VISIT_FRAMES);
            game.Draw();
            // The first picture of a visit makes the stage's buffers; those after it are the frames of play.
            for (int frame = 0; timed && frame < TIMED_VISIT_FRAMES; ++frame) {
                QElapsedTimer clock;
                clock.start();
                const double mainBefore = MainThreadSeconds();
                const double processBefore = ProcessSeconds();
                game.Step();
                game.Draw();
                timed->clock += static_cast<double>(clock.nsecsElapsed()) * 1e-6;
                timed->main += (MainThreadSeconds() - mainBefore) * 1e3;
                timed->process += (ProcessSeconds() - processBefore) * 1e3;
                ++timed->count;
            }
            return isPlayable();
        };
        PressPlay();
        bool arrived = arrive(IsPlanetPlayable);
        for (int trip = 1; arrived && trip <= state.range(0); ++trip) {
            GameWorldScreen::Instance->GoBackToSpace();
            arrived = arrive(IsSpaceMapPlayable);
            if (arrived) {
                SpaceMapScreen::Instance->OnGoToPlanet(SpaceMap::GetSpaceObjectByID(planet));
                timed = trip <= SETTLED_TRIP                   ? &first
                        : trip > state.range(0) - SETTLED_TRIP ? &last
                                                               : nullptr;
                arrived = arrive(IsPlanetPlayable);
                timed = nullptr;
            }
            if (trip == SETTLED_TRIP) {
                state.counters["heap_mb_20"] = HeapMegabytes();
                state.counters["textures_20"] = static_cast<double>(game.PictureTextureCount());
            }
        }
        state.counters["heap_mb_" + std::to_string(state.range(0))] = HeapMegabytes();
        state.counters["rss_mb_" + std::to_string(state.range(0))] = ResidentMegabytes();
        state.counters["textures_" + std::to_string(state.range(0))] =
            static_cast<double>(game.PictureTextureCount());
        first.Report(state, std::to_string(SETTLED_TRIP));
        last.Report(state, std::to_string(state.range(0)));
        if (!arrived) {
            state.SkipWithError("a trip did not arrive");
        }
    }
}

/// The bare scene's frames, drawn as the game's are, to hold them against. Its ground turns a little each
/// frame.
void BareSceneFrame(benchmark::State& state) {
    if (!HasDisplay(state)) {
        return;
    }
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(BARE_SCENE, QUrl());
    const std::unique_ptr<QQuickItem> scene(qobject_cast<QQuickItem*>(component.create()));
    QObject* turntable = scene ? scene->findChild<QObject*>("turntable") : nullptr;
    if (!turntable) {
        state.SkipWithError(component.errorString().toStdString().c_str());
        return;
    }
    QQuickWindow window;
    window.resize(540, 960);
    scene->setParentItem(window.contentItem());
    window.show();
    QQuickItem* view = nullptr;
    for (QQuickItem* item : scene->childItems()) {
        view = item->inherits("QQuick3DViewport") ? item : view;
    }
    if (!view) {
        state.SkipWithError("the bare scene has no view");
        scene->setParentItem(nullptr);
        return;
    }
    float samples = 0;
    QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &window,
        [&] { samples = StageRenderer::SamplesPerPixel(*view); }, Qt::DirectConnection);
    float angle = 0;
    const auto frame = [&] {
        turntable->setProperty("eulerRotation", QVector3D(0, angle += 0.5f, 0));
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.grabWindow());
    };
    for (int count = 0; count < WARM_UP_FRAMES; ++count) {
        frame();
    }
    const double mainBefore = MainThreadSeconds();
    for ([[maybe_unused]] auto iteration : state) {
        frame();
    }
    ReportFrames(state, mainBefore, samples);
    scene->setParentItem(nullptr);
}

void Frame(benchmark::State& state) {
    MeasureFrames(state, true, [&state] { GoToColony(state); });
}

void Logic(benchmark::State& state) {
    MeasureFrames(state, false, [&state] { GoToColony(state); });
}

void SpaceMapFrame(benchmark::State& state) {
    MeasureFrames(state, true, GoToSpace);
}

/// The planet's frames with a window open over its blurred picture, as the welcome back after a day away.
void WindowFrame(benchmark::State& state) {
    MeasureFrames(
        state, true, [&state] { GoToColony(state); },
        [] { ScreenSystem::ShowWindow(GameWindow::WindowId::Settings, true, true); });
}

}  // namespace

BENCHMARK(Frame)->Arg(100)->Arg(500)->Iterations(120)->MeasureProcessCPUTime()->UseRealTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(SpaceMapFrame)
    ->Name("Frame/SpaceMap")
    ->Iterations(120)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(WindowFrame)
    ->Name("Frame/Window")
    ->Arg(100)
    ->Iterations(120)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BareSceneFrame)
    ->Name("Frame/BareScene")
    ->Iterations(120)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Logic)->Arg(100)->Iterations(1800)->Unit(benchmark::kMillisecond);
BENCHMARK(RoundTrips)->Name("Trips")->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(ReturnAfterADay)->Name("Return/Day")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
