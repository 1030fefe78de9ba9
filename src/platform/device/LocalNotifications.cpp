/*
 * Holds each notice in a single-shot timer and, when it is due, sends it over D-Bus to the
 * desktop's notification service. Channels must be registered before Send uses them. Send fills
 * the list of waiting notices and Show the list of the service's answers; CancelAll empties both.
 */
#include "platform/device/LocalNotifications.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QPointer>
#include <QTimer>

#include "platform/device/Device.h"
#include "platform/text/Content.h"
#include "platform/text/Log.h"

namespace {

using Notification = LocalNotifications::Notification;

struct Waiting {
    Notification notification;
    // The application object owns the timer, so this turns null if the timer is deleted with it.
    QPointer<QTimer> timer;
};

QMap<QString, LocalNotifications::Channel> s_Channels;
QList<Waiting> s_Waiting;
/// The service answers each notice with the number by which it can be withdrawn.
QList<QDBusPendingReply<uint>> s_Shown;

// The call does not wait for the service, so a slow or absent one does not hold up the game.
QDBusPendingCall CallService(const QString& method, const QVariantList& arguments) {
    constexpr const char* SERVICE = "org.freedesktop.Notifications";
    QDBusMessage call =
        QDBusMessage::createMethodCall(SERVICE, "/org/freedesktop/Notifications", SERVICE, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(call);
}

QString IconFile(const QString& name) {
    return Content::Path("sprites/app/" + name + ".svg");
}

void Show(const Notification& notification) {
    // D-Bus matches arguments by type: the service expects an unsigned number here and a signed
    // one for the timeout. Zero asks for a new notice, not a change to an earlier one.
    constexpr uint REPLACES_NONE = 0;
    constexpr int DEFAULT_TIMEOUT = -1;
    const QVariantMap hints = {{"image-path", IconFile(notification.largeIcon)}};
    s_Shown.append(CallService(
        "Notify", {"Starstead", REPLACES_NONE, IconFile(notification.smallIcon), notification.title,
                   notification.text, QStringList(), hints, DEFAULT_TIMEOUT}));
}

}  // namespace

void LocalNotifications::RegisterChannel(const Channel& channel) {
    s_Channels[channel.id] = channel;
}

void LocalNotifications::Send(const Notification& notification, const QString& channelId) {
    if (!s_Channels.contains(channelId)) {
        Log("Notifications").Error("There is no channel " + channelId);
        return;
    }
    // Frames stand still while the game is away, so this waits on Qt's own clock.
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setSingleShot(true);
    // Qt's default coarse timer may stray by 5 percent, which is three minutes in an hour's wait.
    timer->setTimerType(Qt::PreciseTimer);
    timer->callOnTimeout([notification] { Show(notification); });
    // Worked out once, from the device's clock at this moment. A fireTime five seconds past gives
    // -5000, which is raised to 0, so the notice shows as soon as the event loop runs.
    const qint64 wait = Device::UtcNow().msecsTo(notification.fireTime);
    timer->start(static_cast<int>(std::clamp<qint64>(wait, 0, std::numeric_limits<int>::max())));
    s_Waiting.append({notification, timer});
}

void LocalNotifications::CancelAll() {
    // Deleting the timer stops it, so its notice is not shown any more; for one that has already
    // fired this only frees it.
    for (const Waiting& waiting : std::exchange(s_Waiting, {})) {
        delete waiting.timer;
    }
    for (const QDBusPendingReply<uint>& shown : std::exchange(s_Shown, {})) {
        // Without a normal answer, as when the desktop has no such service, there is no number to
        // withdraw by.
        if (shown.isValid()) {
            CallService("CloseNotification", {shown.value()});
        }
    }
}

QList<Notification> LocalNotifications::Scheduled() {
    QList<Notification> scheduled;
    for (const Waiting& waiting : s_Waiting) {
        // A timer that has fired stays in the list but is no longer active, which tells shown
        // notices from waiting ones.
        if (waiting.timer && waiting.timer->isActive()) {
            scheduled.append(waiting.notification);
        }
    }
    return scheduled;
}
