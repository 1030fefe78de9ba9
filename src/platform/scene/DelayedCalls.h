#pragma once

#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

/// Calls that wait for some game time. Each has an owner and is forgotten with it.
class DelayedCalls {
public:
    void Add(QObject* owner, const QString& name, float seconds, std::function<void()> call);
    /// Cancels the owner's calls of this name, or all of them.
    void Cancel(const QObject* owner, const std::optional<QString>& name);
    bool IsPending(const QObject* owner, const QString& name) const;

    /// Makes the calls that are due, earliest first. One added meanwhile waits for the next frame.
    void Step();

private:
    struct Entry {
        QPointer<QObject> m_Owner;
        QString m_Name;
        double m_DueTime;
        quint64 m_Serial;
        std::function<void()> m_Call;
    };

    std::vector<Entry> m_Entries;  // by due time
    quint64 m_NextSerial = 0;
};
