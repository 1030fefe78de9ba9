#pragma once

#include "foundation/types/BuildingTypes.h"
#include "platform/scene/Component.h"

class ConnectionPopup;
class ExplorationPopup;
class ProductionPopUp;

/// Keeps the pop-ups that float over the planet, on the layer of the HUD that it sits on. A free one is used
/// again before another is made. Without a HUD or an attach point, nothing is spawned.
class PopUpPool : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<PopUpPool> Instance;

    static void SpawnProductionPopUp(EResourceType product, SceneObject* attachPoint, float productionAmount);
    static void SpawnExplorationPopUp(SceneObject* attachPoint, const QString& sText);
    static ConnectionPopup* SpawnConnectionPopUp(SceneObject* attachPoint);
    static void DisableAllConnectionPopUps();

protected:
    void OnCreate() override { Instance = this; }

private:
    template <class PopUp>
    PopUp* TakeFree(std::vector<PopUp*>& pool, const QString& templatePath);

    std::vector<ProductionPopUp*> m_ExistingPopUps;
    std::vector<ExplorationPopup*> m_ExistingExplorationPopUps;
    std::vector<ConnectionPopup*> m_ExistingConnectionPopUps;
};
