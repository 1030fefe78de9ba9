#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

/// Notices that call the player back. They go to the desktop's notification service when they are due, as
/// long as the process lives; a desktop without that service shows nothing.
class LocalNotifications {
public:
    struct Channel {
        QString id;
        QString name;
        QString description;
    };

    struct Notification {
        QString title;
        QString text;
        /// Sprites of content/sprites/app/.
        QString smallIcon;
        QString largeIcon;
        QDateTime fireTime;
    };

    static void RegisterChannel(const Channel& channel);
    /// A notice on a channel that was not registered is an error.
    static void Send(const Notification& notification, const QString& channelId);
    /// Withdraws those that are waiting and those that are shown.
    static void CancelAll();
    static QList<Notification> Scheduled();
};
