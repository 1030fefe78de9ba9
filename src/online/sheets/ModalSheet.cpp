/*
 * Creates a sheet under the loading screen's camera, or without a parent if there is no screen
 * system, and closes it with one answer.
 */
#include "online/sheets/ModalSheet.h"

#include "platform/scene/Scene.h"
#include "ui/ScreenSystem.h"

ModalSheet* ModalSheet::Instantiate(const QString& path, CallbackWithBool callback) {
    SceneObject* topLayer =
        ScreenSystem::Instance ? ScreenSystem::Instance->m_LoadingScreenCamera.get() : nullptr;
    auto* sheet = Scene::Instantiate<ModalSheet>(path, topLayer);
    if (sheet) {
        sheet->m_Callback = std::move(callback);
    }
    return sheet;
}

void ModalSheet::Finish(bool answer) {
    Object()->SetActive(false);
    Object()->Destroy();
    // The member is emptied before the call, so a second Finish, even from inside the callback,
    // finds nothing to call.
    if (const CallbackWithBool callback = std::exchange(m_Callback, {})) {
        callback(answer);
    }
}
