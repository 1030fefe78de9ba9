/*
 * Switches two lists of objects in opposite directions as the reader goes on or off, for as long
 * as the component is enabled.
 */
#include "accessibility/Ormlyn_GameObjectEnabler.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"

void Ormlyn_GameObjectEnabler::OnEnable() {
    Ormlyn_AccessibilityManager::m_OnAccessibilityModeChanged.Subscribe(this,
                                                                        &Ormlyn_GameObjectEnabler::Apply);
    // Catches up with changes missed while unsubscribed.
    Apply(Ormlyn_AccessibilityManager::IsEnabled());
}

void Ormlyn_GameObjectEnabler::OnStart() {
    Apply(Ormlyn_AccessibilityManager::IsEnabled());
}

void Ormlyn_GameObjectEnabler::OnDisable() {
    Ormlyn_AccessibilityManager::m_OnAccessibilityModeChanged.Unsubscribe(this);
}

void Ormlyn_GameObjectEnabler::Apply(bool isReaderOn) {
    // The second list is applied last, so it decides for an object that is in both.
    for (const auto& [objects, isShown] :
         {std::pair{&m_ObjectsToEnable, isReaderOn}, {&m_ObjectsToDisable, !isReaderOn}}) {
        for (SceneObject* object : *objects) {
            if (object) {
                object->SetActive(isShown);
            }
        }
    }
}
