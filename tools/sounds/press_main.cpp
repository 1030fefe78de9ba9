// Presses keys and taps a window through the window system's test extension, each with a short mark above
// every sound of the game played on the recorded sink at the moment it leaves, so that
// `starstead-sounds --presses` can time each press from the recording. See docs/sound.md.

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <pthread.h>
#include <sched.h>

#include "Sender.h"

// The window system's headers define names that Qt's use, and so come last.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <pulse/error.h>
#include <pulse/simple.h>

namespace {

constexpr const char* USAGE =
    "Usage: starstead-press [--sink SINK] [--count N] [--seed N] [--gap FEWEST-MOST] [--held MS] WHAT...\n"
    "  WHAT is a key by its X name (Down, Tab, Return) or a tap at a place of the screen, tap:X,Y;\n"
    "  they are sent in turn, N in all (60), marked FEWEST to MOST ms (450-900) apart.\n";
/// The marks' stream holds so little ahead that the moment a mark is heard is known to a millisecond.
constexpr uint32_t STREAM_AHEAD_BYTES = 4 * 44 * 2 * sizeof(float);

struct Options {
    QString sink;
    int count = 60;
    unsigned seed = 7;
    int fewestGapMs = 450;
    int mostGapMs = 900;
    int heldMs = 60;
    QStringList what;
};

std::optional<Options> Parse(QStringList arguments) {
    Options options;
    arguments.removeFirst();
    while (!arguments.isEmpty() && arguments.front().startsWith("--")) {
        const QString option = arguments.takeFirst();
        if (arguments.isEmpty())
            return std::nullopt;
        const QString value = arguments.takeFirst();
        bool isNumber = true;
        if (option == "--sink") {
            options.sink = value;
        } else if (option == "--count") {
            options.count = value.toInt(&isNumber);
        } else if (option == "--seed") {
            options.seed = value.toUInt(&isNumber);
        } else if (option == "--held") {
            options.heldMs = value.toInt(&isNumber);
        } else if (option == "--gap" && value.count('-') == 1) {
            bool isMost = true;
            options.fewestGapMs = value.section('-', 0, 0).toInt(&isNumber);
            options.mostGapMs = value.section('-', 1, 1).toInt(&isMost);
            isNumber = isNumber && isMost && options.fewestGapMs <= options.mostGapMs;
        } else {
            return std::nullopt;
        }
        if (!isNumber || options.count < 0 || options.heldMs < 1 || options.fewestGapMs < 0)
            return std::nullopt;
    }
    options.what = arguments;
    // A key or finger is up again before the next goes down.
    const bool isApart = options.fewestGapMs > 2 * options.heldMs;
    return options.what.isEmpty() || !isApart ? std::nullopt : std::optional(options);
}

/// The window system's test extension and a stream on the sound server.
class XAndPulse : public RunTarget {
public:
    XAndPulse(Display* display, pa_simple* stream) : m_Display(display), m_Stream(stream) {}

    /// Why a key or tap of the run cannot be sent, if one cannot.
    QString Refused(const std::vector<Sent>& run) const {
        for (const Sent& sent : run) {
            if (sent.IsTap() ? !Place(sent) : Key(sent) == 0)
                return "\"" + sent.what + "\" is neither a key that this display has nor a tap:X,Y";
        }
        return {};
    }

    void Down(const Sent& sent) override { Send(sent, true); }
    void Up(const Sent& sent) override { Send(sent, false); }

    void Play(std::span<const float> frames) override {
        int error = 0;
        if (pa_simple_write(m_Stream, frames.data(), frames.size_bytes(), &error) < 0)
            throw std::runtime_error(std::string("the marks' stream failed: ") + pa_strerror(error));
    }

    double Latency() override {
        int error = 0;
        const pa_usec_t latency = pa_simple_get_latency(m_Stream, &error);
        return latency == pa_usec_t(-1) ? 0 : double(latency) / 1e6;
    }

    double Now() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

private:
    static std::optional<std::pair<int, int>> Place(const Sent& sent) {
        const QStringList place = sent.what.mid(4).split(',');
        bool isX = false, isY = false;
        const int x = place.value(0).toInt(&isX), y = place.value(1).toInt(&isY);
        return place.size() == 2 && isX && isY && x >= 0 && y >= 0 ? std::optional(std::pair(x, y))
                                                                   : std::nullopt;
    }

    KeyCode Key(const Sent& sent) const {
        const KeySym symbol = XStringToKeysym(sent.what.toLatin1().constData());
        return symbol == NoSymbol ? 0 : XKeysymToKeycode(m_Display, symbol);
    }

    void Send(const Sent& sent, bool isDown) {
        if (sent.IsTap()) {
            const auto [x, y] = *Place(sent);
            if (isDown)
                XTestFakeMotionEvent(m_Display, -1, x, y, 0);
            XTestFakeButtonEvent(m_Display, 1, isDown, 0);
        } else {
            XTestFakeKeyEvent(m_Display, Key(sent), isDown, 0);
        }
        XFlush(m_Display);
        // The steady clock is the one that the window system stamps its events with here, so that a log of
        // the game can be lined up with these.
        std::printf("%s %s %.3f\n", sent.what.toUtf8().constData(), isDown ? "down" : "up", Now());
    }

    Display* m_Display;
    pa_simple* m_Stream;
};

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const std::optional<Options> options = Parse(QCoreApplication::arguments());
    if (!options) {
        std::cerr << USAGE;
        return 2;
    }
    // On a busy machine a sender that waits its turn lets a key go late after its mark, which the
    // recording then counts against the game; so it is served first, as the game's sound is, where the
    // system allows it. Its stream's own thread, started below, takes the same standing.
    const sched_param first{.sched_priority = sched_get_priority_min(SCHED_FIFO)};
    if (pthread_setschedparam(pthread_self(), SCHED_FIFO, &first) != 0)
        std::cerr << "starstead-press: not served first, so on a busy machine a key may leave late\n";
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!display || !XTestQueryExtension(display.get(), &event, &error, &major, &minor)) {
        std::cerr << "starstead-press: no display with the test extension (is DISPLAY set?)\n";
        return 1;
    }
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, Clip::SAMPLE_RATE, 2};
    const pa_buffer_attr ahead{uint32_t(-1), STREAM_AHEAD_BYTES, uint32_t(-1), uint32_t(-1), uint32_t(-1)};
    const QByteArray sink = options->sink.toUtf8();
    const std::unique_ptr<pa_simple, void (*)(pa_simple*)> stream(
        pa_simple_new(nullptr, "starstead-press", PA_STREAM_PLAYBACK, sink.isEmpty() ? nullptr : sink.data(),
                      "marks", &spec, nullptr, &ahead, &error),
        pa_simple_free);
    if (!stream) {
        std::cerr << "starstead-press: no sound server for the marks: " << pa_strerror(error) << '\n';
        return 1;
    }
    XAndPulse target(display.get(), stream.get());
    const std::vector<Sent> run = PlanRun(options->what, options->count, options->seed, 1500,
                                          options->fewestGapMs, options->mostGapMs, options->heldMs);
    if (const QString refused = target.Refused(run); !refused.isEmpty()) {
        std::cerr << "starstead-press: " << refused.toStdString() << '\n';
        return 2;
    }
    try {
        SendRun(run, target);
    } catch (const std::exception& failure) {
        std::cerr << "starstead-press: " << failure.what() << '\n';
        return 1;
    }
    std::cerr << "sent " << run.size() << "; the marks' stream held " << 1000 * target.Latency()
              << " ms ahead at the end\n";
    pa_simple_drain(stream.get(), &error);
    return 0;
}
