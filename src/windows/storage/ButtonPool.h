#pragma once

#include "platform/scene/Component.h"

class StorageListButton;

/// Keeps spare storage rows, for a list that needs more of them than its scene has.
class ButtonPool : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_FIELD(int, m_StartAmount, 3)

    static inline QPointer<ButtonPool> Instance;

    /// The row is hidden. None without a pool.
    static StorageListButton* GetStorageListButtonFromPool();
    static void ReturnButton(StorageListButton* button);

private:
    void OnEnable() override;
    void AddFreeRow();

    QList<SceneRef<StorageListButton>> m_Free;
    QList<SceneRef<StorageListButton>> m_Busy;
};
