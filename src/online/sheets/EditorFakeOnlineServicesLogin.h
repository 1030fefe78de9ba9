#pragma once

#include "online/sheets/ModalSheet.h"

/// Stands in for the sign-in on the desktop platform: the developer chooses how the attempt ends.
class EditorFakeOnlineServicesLogin : public ModalSheet {
    Q_OBJECT
    QML_ELEMENT

public:
    static void EditorLogin(const CallbackWithBool& callback) {
        if (!Open<EditorFakeOnlineServicesLogin>("Misc/Editor Mock Login Window", callback)) {
            callback(false);
        }
    }

    Q_INVOKABLE void OnLoginSuccesss_Pressed() { Finish(true); }
    Q_INVOKABLE void OnLoginRefused_Pressed() { Finish(false); }
};
