#include "platform/audio/Speakers.h"

#include <QCoreApplication>
#include <QThread>

#include "platform/audio/SoundDevice.h"
#include "platform/scene/FrameClock.h"
#include "platform/services/Speech.h"

namespace {

SoundDevice* s_Device = nullptr;
QThread* s_Thread = nullptr;

}  // namespace

void Speakers::Connect() {
    s_Thread = new QThread(qApp);
    s_Device = new SoundDevice;
    s_Device->moveToThread(s_Thread);
    connect(s_Thread, &QThread::finished, s_Device, &QObject::deleteLater);
    connect(qApp, &QCoreApplication::aboutToQuit, s_Thread, &Speakers::Disconnect);
    s_Thread->start();
}

void Speakers::Disconnect() {
    if (!s_Thread) {
        return;
    }
    s_Device = nullptr;
    s_Thread->quit();
    s_Thread->wait();
    s_Thread = nullptr;
}

void Speakers::OnLateFrame() {
    if (!s_Device) {
        return;
    }
    Audio::FollowSpeech(Speech::Voice().IsSpeaking(), FrameClock::UnscaledDelta());
    const double now = FrameClock::UnscaledNow();
    std::vector<Voice> audible = Audio::HandOver();
    for (Voice& voice : audible) {
        voice.m_Volume = m_IsPaused ? 0 : Audio::Loudness(voice);
    }
    QMetaObject::invokeMethod(s_Device, [device = s_Device, audible, now] { device->Play(audible, now); });
}

/// No frames run in the background, so the silence is handed over at once.
void Speakers::OnPause(bool paused) {
    m_IsPaused = paused;
    OnLateFrame();
}

void Speakers::OnDestroy() {
    Audio::StopEverything();
}
