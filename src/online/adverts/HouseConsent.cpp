/*
 * Keeps the player's answer as one integer in the key-value store and derives the status from
 * whether that key exists. The status is Unknown until Update's delayed call has run or the form
 * has been answered, and again after Reset.
 */
#include "online/adverts/HouseConsent.h"

#include "online/adverts/AdvertSettings.h"
#include "online/sheets/ConsentForm.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/Event.h"

namespace {

/// Absent until the player has answered.
constexpr const char* OPT_OUT_KEY = "AdConsent_OptOut";

}  // namespace

bool HouseConsent::IsOptOutStored() {
    return KeyValueStore::GetInt(OPT_OUT_KEY) != 0;
}

void HouseConsent::Update(bool alwaysRequired, Completion completion) {
    m_Owner.CallAfter(0, [this, alwaysRequired, completion = std::move(completion)] {
        if (KeyValueStore::HasKey(OPT_OUT_KEY)) {
            m_Status = EStatus::Obtained;
        } else {
            // The || binds before the ?:, so either flag alone gives Required.
            m_Status = alwaysRequired || AdvertSettings::Get().consentRequired ? EStatus::Required
                                                                               : EStatus::NotRequired;
        }
        completion({});
    });
}

void HouseConsent::ShowForm(Completion completion) {
    const auto store = [this, completion](bool allowsPersonalization) {
        // The key holds the opt-out, so the answer is inverted: allowing personalisation stores 0,
        // refusing it stores 1.
        KeyValueStore::SetInt(OPT_OUT_KEY, allowsPersonalization ? 0 : 1);
        KeyValueStore::Flush();
        m_Status = EStatus::Obtained;
        completion({});
    };
    // False while nothing is stored, so KeepAnswer on a first showing stores 1.
    const bool currentAnswer = KeyValueStore::HasKey(OPT_OUT_KEY) && !IsOptOutStored();
    if (!ConsentForm::Show(currentAnswer, Guarded(&m_Owner, store))) {
        completion("The consent form could not be loaded");
    }
}

void HouseConsent::Reset() {
    KeyValueStore::DeleteKey(OPT_OUT_KEY);
    m_Status = EStatus::Unknown;
}
