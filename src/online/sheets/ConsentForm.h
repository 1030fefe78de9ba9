#pragma once

#include "online/sheets/ModalSheet.h"

/// Asks whether adverts may be personalised.
class ConsentForm : public ModalSheet {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The back key leaves the answer as it is.
    static bool Show(bool currentAnswer, CallbackWithBool callback) {
        auto* form = Open<ConsentForm>("Online/ConsentSheet", std::move(callback));
        if (form) {
            form->m_CurrentAnswer = currentAnswer;
        }
        return form != nullptr;
    }

    Q_INVOKABLE void KeepAnswer() { Finish(m_CurrentAnswer); }

private:
    bool m_CurrentAnswer = false;
};
