/*
 * Hands out pop-ups from three lists, one for each kind. The static functions go through Instance,
 * take a finished pop-up or make one under the pool's own object, and spawn it at the attach
 * point. Nothing is taken out of the lists, so a new pop-up is made only when all of its kind are
 * in use.
 */
#include "planet_ui/popups/PopUpPool.h"

#include "planet_ui/links/ConnectionPopup.h"
#include "planet_ui/popups/ExplorationPopup.h"
#include "planet_ui/popups/ProductionPopUp.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Scene.h"

// A reused pop-up still reads as finished when it is returned, and nothing here marks it as taken.
// The callers therefore spawn it at once, before another search.
template <class PopUp>
PopUp* PopUpPool::TakeFree(std::vector<PopUp*>& pool, const QString& templatePath) {
    const auto found = std::ranges::find_if(pool, &PopUp::IsFinished);
    return found != pool.end() ? *found
                               : pool.emplace_back(Scene::Instantiate<PopUp>(templatePath, Object()));
}

void PopUpPool::SpawnProductionPopUp(EResourceType product, SceneObject* attachPoint,
                                     float productionAmount) {
    if (Instance && attachPoint) {
        Audio::Play("whoosh");
        Instance->TakeFree(Instance->m_ExistingPopUps, "UIElements/ProductionPopUp")
            ->Spawn(product, attachPoint, productionAmount);
    }
}

void PopUpPool::SpawnExplorationPopUp(SceneObject* attachPoint, const QString& sText) {
    if (Instance && attachPoint) {
        Audio::Play("product_pop_up");
        Instance->TakeFree(Instance->m_ExistingExplorationPopUps, "UIElements/ExplorationPopUp")
            ->Spawn(attachPoint, sText);
    }
}

// Returns null without a pool or an attach point. The marker stays in the pool's list and may be
// handed out again once it has finished.
ConnectionPopup* PopUpPool::SpawnConnectionPopUp(SceneObject* attachPoint) {
    if (!Instance || !attachPoint) {
        return nullptr;
    }
    Audio::Play("product_pop_up");
    ConnectionPopup* marker =
        Instance->TakeFree(Instance->m_ExistingConnectionPopUps, "UIElements/ConnectionPopUp");
    marker->Spawn(attachPoint);
    return marker;
}

void PopUpPool::DisableAllConnectionPopUps() {
    if (Instance) {
        std::ranges::for_each(Instance->m_ExistingConnectionPopUps, &ConnectionPopup::Disable);
    }
}
