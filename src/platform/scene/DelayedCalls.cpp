/*
 * Keeps waiting calls sorted by due time, so that Step only has to look at the front.
 */
#include "platform/scene/DelayedCalls.h"

#include <algorithm>

#include "platform/scene/FrameClock.h"

void DelayedCalls::Add(QObject* owner, const QString& name, float seconds, std::function<void()> call) {
    const double dueTime = FrameClock::Now() + std::max(seconds, 0.0f);
    // Goes behind entries with the same due time, so equal ones run in the order they were added.
    const auto place = std::ranges::upper_bound(m_Entries, dueTime, {}, &Entry::m_DueTime);
    m_Entries.insert(place, {owner, name, dueTime, m_NextSerial++, std::move(call)});
}

void DelayedCalls::Cancel(const QObject* owner, const std::optional<QString>& name) {
    std::erase_if(m_Entries, [&](const Entry& entry) {
        return entry.m_Owner == owner && (!name || entry.m_Name == *name);
    });
}

bool DelayedCalls::IsPending(const QObject* owner, const QString& name) const {
    return std::ranges::any_of(
        m_Entries, [&](const Entry& entry) { return entry.m_Owner == owner && entry.m_Name == name; });
}

void DelayedCalls::Step() {
    // If this is 7, a call added during the loop gets serial 7 or more and ends the loop once it
    // reaches the front.
    const quint64 firstNewSerial = m_NextSerial;
    while (!m_Entries.empty() && FrameClock::HasReached(m_Entries.front().m_DueTime) &&
           m_Entries.front().m_Serial < firstNewSerial) {
        // Taken out before it runs, because the call may add or cancel entries and so shift the
        // vector.
        const Entry entry = std::move(m_Entries.front());
        m_Entries.erase(m_Entries.begin());
        if (entry.m_Owner) {
            entry.m_Call();
        }
    }
}
