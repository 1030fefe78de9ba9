#include "ui/GameScreen.h"

#include "platform/widgets/Placement.h"
#include "platform/widgets/Tween.h"
#include "tutorials/TutorialSystem.h"
#include "ui/InterfaceLog.h"

void GameScreen::Setup() {
    if (!ScreenSystem::GetUIRoot()) {
        INTERFACE_LOG.Warning("UI Root is null!");
    } else if (!Object()->Item()) {
        INTERFACE_LOG.Warning("Game Screen seems to have no UIPanel");
    } else {
        Placement::Fill(Object()->Item(), ScreenSystem::GetUIRoot()->Item());
    }
}

void GameScreen::Open() {
    if (ScreenSystem::WasFadedToBlack()) {
        ScreenSystem::FadeFromBlack();
    }
    TutorialSystem::OnNewScreenOpened();
}

void GameScreen::Close() {
    Object()->Destroy();
}

void GameScreen::CheckTween(const Tween& tween) const {
    if (!tween.OnFinished.HasListeners()) {
        INTERFACE_LOG.Warning("Tween Callback for " + Object()->Name() +
                              " not set. Something will probably break...");
    }
}
