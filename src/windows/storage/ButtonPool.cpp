/*
 * Lends out storage rows and takes them back, moving each between a free and a busy list.
 */
#include "windows/storage/ButtonPool.h"

#include "platform/scene/Scene.h"
#include "windows/storage/StorageListButton.h"

void ButtonPool::OnEnable() {
    Instance = this;
    // Counts from the rows already free, so enabling the pool again only tops it up: with 1 free
    // and a start amount of 3, two are added.
    for (auto count = m_Free.size(); count < m_StartAmount; ++count) {
        AddFreeRow();
    }
}

void ButtonPool::AddFreeRow() {
    if (auto* row = Scene::Instantiate<StorageListButton>("UIElements/StorageWindowButton", Object())) {
        row->Object()->SetActive(false);
        m_Free.append(row);
    }
}

StorageListButton* ButtonPool::GetStorageListButtonFromPool() {
    if (Instance && Instance->m_Free.isEmpty()) {
        Instance->AddFreeRow();
    }
    if (!Instance || Instance->m_Free.isEmpty()) {
        return nullptr;
    }
    return Instance->m_Busy.emplace_back(Instance->m_Free.takeLast());
}

void ButtonPool::ReturnButton(StorageListButton* button) {
    // A row must be found among the busy ones, so returning it twice cannot list it as free twice.
    if (Instance && button &&
        Instance->m_Busy.removeIf([button](StorageListButton* busy) { return busy == button; }) > 0) {
        button->Object()->SetActive(false);
        button->Object()->SetParent(Instance->Object());
        Instance->m_Free.append(button);
    }
}
