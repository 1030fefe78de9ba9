#pragma once

#include <QDateTime>
#include <QLocale>
#include <QUrl>

#include "platform/scene/Event.h"

class Surroundings;

enum class PlatformKind { Android, Ios, Desktop };
enum class ScreenOrientation { Portrait, LandscapeLeft };

/// Facts about the device and the application, and the little that the game may ask of them.
class Device {
public:
    static PlatformKind Platform() { return s_Platform; }
    static void SetPlatform(PlatformKind platform) { s_Platform = platform; }
    static bool IsPhone() { return s_Platform != PlatformKind::Desktop; }

    static QString DataFolder() { return s_DataFolder; }
    static void SetDataFolder(const QString& folder) { s_DataFolder = folder; }

    static QString Version();
    static int VersionCode();

    static QDateTime UtcNow();
    static double UpTime();
    static bool IsTimeSimulated();
    static bool IsNetworkReachable();
    static QLocale SystemLocale();
    /// The English name of the system's language, such as "German".
    static QString SystemLanguage();
    static void OpenUrl(const QString& address);
    static void SetClipboard(const QString& text);
    static QString Clipboard();
    /// Replaces the real surroundings; none brings them back. The caller keeps ownership.
    static void SetSurroundings(Surroundings* surroundings);

    static int TargetFrameRate() { return s_TargetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { s_TargetFrameRate = framesPerSecond; }

    /// The orientation that the player chose. A change turns the window, which can still be resized freely.
    static ScreenOrientation Orientation() { return s_Orientation; }
    static void SetOrientation(ScreenOrientation orientation);
    static inline Event<> OnOrientationChosen;

    static bool HasFocus() { return s_HasFocus; }
    /// Goes to the background or returns from it: components hear OnFocus and OnPause.
    static void SetInForeground(bool inForeground);

    /// Asks the window to close after this frame.
    static void Quit() { OnQuitRequested.Raise(); }
    static inline Event<> OnQuitRequested;

private:
    static inline PlatformKind s_Platform = PlatformKind::Android;
    static inline QString s_DataFolder;
    static inline int s_TargetFrameRate = 30;
    static inline ScreenOrientation s_Orientation = ScreenOrientation::Portrait;
    static inline bool s_HasFocus = true;
};
