#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

/// A list of listeners, for events that are static or whose listeners get replaced; between two objects a Qt
/// signal serves as well. A listener dies with its owner. Listeners may subscribe, unsubscribe, or destroy
/// the event itself while it is being raised; one that is added meanwhile hears the next raise.
template <class... Args>
class Event {
public:
    void Subscribe(const QObject* owner, std::function<void(Args...)> call) {
        std::erase_if(m_Listeners, [](const auto& listener) { return !listener->m_Owner; });
        m_Listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(call)}));
    }

    template <class Owner, class Base, class... Params>
    void Subscribe(Owner* owner, void (Base::*method)(Params...)) {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes all listeners of this owner.
    void Unsubscribe(const QObject* owner) {
        for (const auto& listener : m_Listeners) {
            if (listener->m_Owner == owner) {
                listener->m_Owner.clear();
            }
        }
    }

    void Clear() {
        for (const auto& listener : std::exchange(m_Listeners, {})) {
            listener->m_Owner.clear();
        }
    }

    bool HasListeners() const {
        return std::ranges::any_of(m_Listeners,
                                   [](const auto& listener) { return !listener->m_Owner.isNull(); });
    }

    void Raise(Args... args) const {
        for (const auto& listener : std::vector(m_Listeners)) {
            if (listener->m_Owner) {
                listener->m_Call(args...);
            }
        }
    }

private:
    struct Listener {
        QPointer<const QObject> m_Owner;
        std::function<void(Args...)> m_Call;
    };

    std::vector<std::shared_ptr<Listener>> m_Listeners;
};

/// Wraps a callback so that it does nothing once its owner is destroyed. A callback that answers something
/// answers its type's empty value (false, zero) then.
template <class Callback>
auto Guarded(const QObject* owner, Callback callback) {
    return [owner = QPointer<const QObject>(owner), callback = std::move(callback)](auto&&... args) {
        using Result = decltype(callback(std::forward<decltype(args)>(args)...));
        if (!owner) {
            return Result();
        }
        return callback(std::forward<decltype(args)>(args)...);
    };
}

template <class Owner, class Base, class Result, class... Params>
auto Guarded(Owner* owner, Result (Base::*method)(Params...)) {
    return Guarded(static_cast<const QObject*>(owner),
                   [owner, method](Params... params) { return (owner->*method)(params...); });
}
