#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

/// For the OnCreate of a manager that outlives scene reloads: the first becomes its class's Instance and is
/// kept, and the copy that each reload brings removes itself.
template <class Manager>
void BecomeSurvivingInstance(Manager* manager) {
    if (Manager::Instance) {
        manager->SetEnabled(false);
        manager->Object()->Destroy();
        return;
    }
    Manager::Instance = manager;
    Scene::KeepOnReload(manager->Object());
}
