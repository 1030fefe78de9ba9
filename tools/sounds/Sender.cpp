/*
 * Plans a run of keys and taps and sends it in time with marks in a sound stream. PlanRun fixes
 * when each mark is due; SendRun then feeds the stream a millisecond at a time, and the target's
 * Play paces its loop. Input events wait in a list until the clock reaches them.
 */
#include "Sender.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

/// High enough that no sound of the game reaches it, loud and long enough to stand above the recording's
/// hiss over a millisecond.
constexpr double MARK_HERTZ = 18000;
constexpr double MARK_SECONDS = 0.01;
constexpr float MARK_PEAK = 0.25F;
constexpr int CHANNELS = 2;
constexpr size_t MS_FRAMES = Clip::SAMPLE_RATE / 1000;

}  // namespace

Clip KeyMark() {
    const auto frames = size_t(MARK_SECONDS * Clip::SAMPLE_RATE);
    Clip mark{CHANNELS, std::vector<float>(frames * CHANNELS)};
    for (size_t frame = 0; frame < frames; ++frame) {
        const auto sample = float(
            MARK_PEAK * std::sin(2 * std::numbers::pi * MARK_HERTZ * double(frame) / Clip::SAMPLE_RATE));
        mark.samples[frame * CHANNELS] = mark.samples[frame * CHANNELS + 1] = sample;
    }
    return mark;
}

std::vector<Sent> PlanRun(const QStringList& what, int count, unsigned seed, int firstMs, int fewestGapMs,
                          int mostGapMs, int heldMs) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> gap(fewestGapMs, std::max(fewestGapMs, mostGapMs));
    std::vector<Sent> run;
    // Leaves room for a first tap to go down before its mark without starting before the run does.
    long marked = std::max(firstMs, heldMs);
    for (int i = 0; i < count && !what.isEmpty(); ++i) {
        Sent sent{what[i % what.size()]};
        // A tap is marked as it lifts, a key as it goes down: for a mark at 1500 held 60, a tap
        // lasts from 1440 to 1500 and a key from 1500 to 1560.
        sent.downMs = sent.IsTap() ? marked - heldMs : marked;
        sent.upMs = sent.downMs + heldMs;
        run.push_back(sent);
        marked += gap(random);
    }
    return run;
}

void SendRun(const std::vector<Sent>& run, RunTarget& target) {
    const Clip mark = KeyMark();
    const std::vector<float> silence(MS_FRAMES * CHANNELS);
    struct Event {
        double at;
        const Sent* sent;
        bool isDown;
    };
    std::vector<Event> pending;
    const double start = target.Now();
    // A finger goes down when the run says; only the moment that the game answers waits for its mark.
    for (const Sent& sent : run)
        if (sent.IsTap())
            pending.push_back({start + double(sent.downMs) / 1000, &sent, true});
    size_t next = 0;
    size_t markAt = mark.samples.size();
    while (next < run.size() || !pending.empty() || markAt < mark.samples.size()) {
        const double now = target.Now();
        std::ranges::stable_sort(pending, {}, &Event::at);
        while (!pending.empty() && pending.front().at <= now) {
            const Event event = pending.front();
            pending.erase(pending.begin());
            event.isDown ? target.Down(*event.sent) : target.Up(*event.sent);
        }
        // A mark that falls due while another is playing waits until that one has ended.
        const bool isMarkDue = next < run.size() && markAt >= mark.samples.size() &&
                               (now - start) * 1000 >= double(run[next].MarkedMs());
        if (isMarkDue)
            markAt = 0;
        if (markAt >= mark.samples.size()) {
            target.Play(silence);
            continue;
        }
        // The mark's 441 frames do not divide into pieces of 44, so the last piece is a single
        // frame.
        const size_t length = std::min(silence.size(), mark.samples.size() - markAt);
        target.Play(std::span(mark.samples).subspan(markAt, length));
        markAt += length;
        if (!isMarkDue)
            continue;
        // The mark's first millisecond is heard once the stream has played what it held before it.
        const Sent& sent = run[next++];
        // The latency now includes the millisecond just queued, which is taken off to reach its
        // start: 5 ms of latency means that the mark begins in 4 ms.
        const double heardAt = target.Now() + std::max(0.0, target.Latency() - 0.001);
        // A tap lifts here and is done; a key goes down, and its release follows after the planned
        // hold, counted from this moment.
        pending.push_back({heardAt, &sent, !sent.IsTap()});
        if (!sent.IsTap())
            pending.push_back({heardAt + double(sent.upMs - sent.downMs) / 1000, &sent, false});
    }
}
