#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "Clip.h"

/// The short tone that goes out with each key or tap of a measured run, stereo, above every sound of the
/// game, where `--presses` finds it.
Clip KeyMark();

/// One key or tap of a run, in milliseconds from its start.
struct Sent {
    /// A key by the name that the window system gives it (`Down`, `Tab`, `Return`), or a tap at a place of
    /// the window, `tap:X,Y`.
    QString what;
    long downMs = 0;
    long upMs = 0;

    bool IsTap() const { return what.startsWith("tap:"); }
    /// The moment that the game answers, which the mark goes out with: a key's press, a tap's lifting.
    long MarkedMs() const { return IsTap() ? upMs : downMs; }
};

/// The run: `count` keys or taps, taken from `what` in turn, each held `heldMs`. The first is marked after
/// `firstMs`, and each next a gap drawn from `fewestGapMs` to `mostGapMs` from `seed` after the one before,
/// so that they fall at every phase of the game's frames. `--presses` looks for a press for 0.4 s after each
/// mark, so the gaps are longer than that.
std::vector<Sent> PlanRun(const QStringList& what, int count, unsigned seed, int firstMs = 1500,
                          int fewestGapMs = 450, int mostGapMs = 900, int heldMs = 60);

/// Where a run goes: the window system, and a sound stream on the sink that is recorded.
class RunTarget {
public:
    virtual ~RunTarget() = default;
    /// The key or finger goes down or up at once.
    virtual void Down(const Sent& sent) = 0;
    virtual void Up(const Sent& sent) = 0;
    /// Queues frames of the stream; returns when the stream holds no more than it keeps ahead, which is what
    /// paces the run.
    virtual void Play(std::span<const float> frames) = 0;
    /// How long until the last frame queued is heard, in seconds.
    virtual double Latency() = 0;
    /// A steady clock, in seconds.
    virtual double Now() = 0;
};

/// Sends the run, a millisecond of the stream at a time. The moment that the game answers leaves when its
/// mark is first heard, not when the mark is queued: the stream holds a few milliseconds ahead, and a key
/// sent as its mark is queued would be timed that much late.
void SendRun(const std::vector<Sent>& run, RunTarget& target);
