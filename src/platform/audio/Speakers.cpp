#include "platform/audio/Speakers.h"

#include <QCoreApplication>
#include <QThread>

#include "platform/audio/SoundDevice.h"
#include "platform/scene/FrameClock.h"
#include "platform/services/Speech.h"

namespace {

SoundDevice* s_Device = nullptr;
QThread* s_Thread = nullptr;
bool s_IsPaused = false;

/// What sounds now, handed to the mixer: once a frame for the fades and levels, and at once whenever a sound
/// starts, so that a press is heard in the device's next buffer rather than after the frame.
void HandOver() {
    if (!s_Device) {
        return;
    }
    std::vector<Voice> audible = Audio::HandOver();
    for (Voice& voice : audible) {
        voice.m_Volume = s_IsPaused ? 0 : Audio::Level(voice);
    }
    s_Device->Play(audible, Speech::Voice().Samples());
}

}  // namespace

void Speakers::Connect() {
    s_Thread = new QThread(qApp);
    s_Thread->setObjectName("Sound");
    s_Device = new SoundDevice;
    s_Device->moveToThread(s_Thread);
    connect(s_Thread, &QThread::finished, s_Device, &QObject::deleteLater);
    connect(qApp, &QCoreApplication::aboutToQuit, s_Thread, &Speakers::Disconnect);
    s_Thread->start(QThread::TimeCriticalPriority);
    QMetaObject::invokeMethod(
        s_Device, [device = s_Device] { device->Open(); }, Qt::BlockingQueuedConnection);
    Audio::OnPlayed.Subscribe(s_Device, [](const QString&) { HandOver(); });
}

void Speakers::Disconnect() {
    if (!s_Thread) {
        return;
    }
    Audio::OnPlayed.Unsubscribe(s_Device);
    QMetaObject::invokeMethod(
        s_Device, [device = s_Device] { device->Close(); }, Qt::BlockingQueuedConnection);
    s_Device = nullptr;
    s_Thread->quit();
    s_Thread->wait();
    s_Thread = nullptr;
}

void Speakers::OnLateFrame() {
    if (!s_Device) {
        return;
    }
    // A voice that the mixer plays lowers the music there, at the very sample it begins.
    const Speech& speech = Speech::Voice();
    Audio::FollowSpeech(!speech.Samples() && speech.IsSpeaking(), FrameClock::UnscaledDelta());
    HandOver();
}

/// No frames run in the background, so the silence is handed over at once.
void Speakers::OnPause(bool paused) {
    s_IsPaused = paused;
    OnLateFrame();
}

void Speakers::OnDestroy() {
    Audio::StopEverything();
}
