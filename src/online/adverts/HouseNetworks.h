#pragma once

#include "platform/services/AdvertServices.h"

class Component;

// Both advert networks, served by the game's own advert card. They answer through `owner`'s delayed calls, so
// never once that is destroyed.

class HousePrimaryNetwork : public PrimaryAdNetwork {
public:
    explicit HousePrimaryNetwork(Component& owner) : m_Owner(owner) {}

    void Initialize(std::function<void()> completion) override;
    void Load(const AdvertRequest& request, LoadHandler handler) override;

private:
    Component& m_Owner;
};

class HouseFallbackNetwork : public FallbackAdNetwork {
public:
    explicit HouseFallbackNetwork(Component& owner) : m_Owner(owner) {}

    void Initialize(const QString& gameId, bool testMode, Listener& listener) override;
    bool IsInitialized() const override { return m_Listener != nullptr; }
    bool IsShowing() const override { return m_IsShowing; }
    void Load(const QString& placement) override;
    void Show(const QString& placement) override;

private:
    Component& m_Owner;
    Listener* m_Listener = nullptr;
    bool m_IsShowing = false;
};
