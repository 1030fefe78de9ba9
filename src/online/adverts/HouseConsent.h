#pragma once

#include "platform/services/AdvertServices.h"

class Component;

/// The game's own consent service: a form with two answers, and the answer in the key-value store.
class HouseConsent : public ConsentService {
public:
    /// Completions are never called once `owner` is destroyed.
    explicit HouseConsent(Component& owner) : m_Owner(owner) {}

    static bool IsOptOutStored();

    EStatus Status() const override { return m_Status; }
    /// The player may always change the answer.
    EPrivacyOptions PrivacyOptions() const override { return EPrivacyOptions::Required; }
    bool IsFormAvailable() const override { return true; }
    bool HasOptedOut() const override { return IsOptOutStored(); }

    void Update(bool alwaysRequired, Completion completion) override;
    void ShowForm(Completion completion) override;
    void Reset() override;

private:
    Component& m_Owner;
    EStatus m_Status = EStatus::Unknown;
};
