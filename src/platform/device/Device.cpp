/*
 * Answers questions about the machine through one replaceable Surroundings pointer, which starts
 * at the real one, so that clock, network and locale are swapped together. The clipboard bypasses
 * it and goes straight to Qt. The setters for orientation and foreground store the new value first
 * and announce it only if it differs from the old one.
 */
#include "platform/device/Device.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <ctime>

#include "platform/device/Surroundings.h"
#include "platform/scene/CompiledScenes.h"
#include "platform/scene/Lifecycle.h"

namespace {

class RealSurroundings : public Surroundings {
public:
    QDateTime UtcNow() const override { return QDateTime::currentDateTimeUtc(); }

    double UpTime() const override {
        // The boot clock goes on counting while the device sleeps and ignores changes to the wall
        // clock; 12 s and 500,000,000 ns give 12.5.
        timespec time{};
        clock_gettime(CLOCK_BOOTTIME, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    }

    bool IsNetworkReachable() const override {
        // Looks only at this machine's own interface addresses and contacts no server, so true
        // does not prove that the internet answers.
        return std::ranges::any_of(QNetworkInterface::allAddresses(), &QHostAddress::isGlobal);
    }

    QLocale SystemLocale() const override { return QLocale::system(); }
    void OpenUrl(const QUrl& url) override { QDesktopServices::openUrl(url); }
};

RealSurroundings s_RealSurroundings;
Surroundings* s_Surroundings = &s_RealSurroundings;

}  // namespace

QString Device::Version() {
    return "1.0.0";
}

int Device::VersionCode() {
    return 1;
}

QDateTime Device::UtcNow() {
    return s_Surroundings->UtcNow();
}

double Device::UpTime() {
    return s_Surroundings->UpTime();
}

bool Device::IsTimeSimulated() {
    return s_Surroundings->IsTimeSimulated();
}

bool Device::IsNetworkReachable() {
    return s_Surroundings->IsNetworkReachable();
}

QLocale Device::SystemLocale() {
    return s_Surroundings->SystemLocale();
}

QString Device::SystemLanguage() {
    const QLocale::Language language = SystemLocale().language();
    // The C locale names no human language, so it counts as English.
    return QLocale::languageToString(language == QLocale::C ? QLocale::English : language);
}

void Device::OpenUrl(const QString& address) {
    s_Surroundings->OpenUrl(QUrl(address));
}

void Device::SetClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QString Device::Clipboard() {
    return QGuiApplication::clipboard()->text();
}

void Device::SetSurroundings(Surroundings* surroundings) {
    s_Surroundings = surroundings ? surroundings : &s_RealSurroundings;
}

void Device::SetOrientation(ScreenOrientation orientation) {
    if (std::exchange(s_Orientation, orientation) != orientation) {
        OnOrientationChosen.Raise();
    }
}

void Device::SetInForeground(bool inForeground) {
    if (std::exchange(s_HasFocus, inForeground) != inForeground) {
        // s_HasFocus has already changed here, so a listener that asks HasFocus() gets the new
        // value; focus is announced before pause in both directions.
        Lifecycle::Get().AnnounceFocus(inForeground);
        Lifecycle::Get().AnnouncePause(!inForeground);
        if (!inForeground) {
            // A game in the background may be ended without a word.
            CompiledScenes::Vouch(CompiledScenes::Folder());
        }
    }
}
