/*
 * Shows the state of the whole colony: mission progress, head counts, taxes, the planet's climate
 * and the way back to space. Open sets the climate picture and the research text, while
 * UpdateUIElements refreshes the figures from GameWorld. The button handlers open the storage,
 * cargo and planet windows, the last with the climate's name from the same lookup that gave the
 * picture.
 */
#include "planet_ui/pages/buildings/BM_ColonyBase.h"

#include "planet_ui/MenuText.h"
#include "planet_ui/PlanetUiLog.h"
#include "planet_ui/PlanetUnlocks.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"
#include "progression/missions/MissionGoals.h"
#include "progression/research/ResearchManager.h"
#include "ui/ConfirmationWindow.h"
#include "ui/GameWindow.h"
#include "ui/ScreenSystem.h"
#include "world/GameWorld.h"

namespace {

struct ClimateLook {
    const char* sprite;
    const char* nameKey;
};

// Keeps picture and name together, so that the page and the planet window agree. A climate without
// a case of its own borrows the jungle picture but has a null name key, which callers must check.
ClimateLook CurrentClimateLook() {
    switch (GameWorld::GetCurrentClimate()) {
        case EPlanetClimate::Ice: return {"icon_IcePlanet", "@G_BiomeIce"};
        case EPlanetClimate::Desert: return {"icon_DesertPlanet", "@G_BiomeDesert"};
        case EPlanetClimate::Tropical: return {"icon_JunglePlanet", "@G_BiomeJungle"};
        default: return {"icon_JunglePlanet", nullptr};
    }
}

}  // namespace

void BM_ColonyBase::Open() {
    BottomMenuPage::Open();
    m_PlanetSprite->SetSpriteName(CurrentClimateLook().sprite);
    // Research is done on the space map, not on a planet: the tile says where, and when that opens.
    m_ResearchTasksProgress->SetText(Localization::Get(
        ResearchManager::IsResearchTreeOpen() ? "@B_Menu_ResearchOnSpaceMap" : "@B_Menu_ResearchOpensLater"));
}

void BM_ColonyBase::UpdateUIElements() {
    UpdateMissionGoals();
    ShowWayToSpace();
    const GameWorld& world = *GameWorld::Instance;
    // The count is passed to Plural as well, so that the noun agrees with the number before it.
    const auto counted = [](qint64 count, const QString& key) {
        return QString::number(count) + ' ' + Localization::Plural(key, count);
    };
    m_ColonyDetailsLabel->SetText(counted(world.m_CurrentColonistCount, "@PR_Product_Population") + '\n' +
                                  counted(world.GetTotalBuildingCount(), "@G_Building") + '\n' +
                                  counted(world.GetExploredTileCount(), "@G_Regions"));
    // x is the income of the whole colony, y the share of a single colonist; the two go on
    // separate lines.
    const QVector2D tax = world.GetTaxIncomeInformation();
    m_TaxIncomeLabel->SetText(MenuText::Rate(NumberFormat::Format(tax.x(), "N1")) + '\n' +
                              NumberFormat::Format(tax.y(), "N2") + ' ' +
                              Localization::Get("@G_PerColonist"));
}

void BM_ColonyBase::UpdateMissionGoals() {
    const MissionGoals* goals = GameWorld::Instance->GetMissionGoals();
    // Without goals the status, bar and spoken text stay as they were, and the rest of the page is
    // still refreshed.
    if (!goals) {
        PLANET_UI_LOG.Error("Current Mission Goals are null");
        return;
    }
    // Cut rather than rounded, so that it never reads 100% too early.
    const float progress = goals->GetProgressOverallAsFloat();
    // A progress of 0.9996 becomes 999.6, is cut to 999 and reads 99.9%. The bar below gets the
    // uncut value.
    const QString percent = NumberFormat::Format(std::floor(progress * 1000) / 10, "0.0") + '%';
    m_ObjectiveStatus->SetText(percent);
    m_ObjectiveProgressBar->SetValue(progress);
    MenuText::Speak(m_ObjectiveButton, Localization::Get("@G_MissionProgress") + ' ' + percent);
}

void BM_ColonyBase::ShowWayToSpace() {
    const QString note = PlanetUnlocks::WayToSpaceNote();
    // Touched only when it changes, which would make the reader take the page in anew.
    if (m_WayToSpaceLabel->Text() != note) {
        m_WayToSpaceLabel->SetText(note);
    }
    // True just when the label's visibility is wrong: shown with an empty note, or hidden with a
    // note to tell.
    if (m_WayToSpaceLabel->Object()->IsActiveSelf() == note.isEmpty()) {
        m_WayToSpaceLabel->SetActive(!note.isEmpty());
    }
}

void BM_ColonyBase::OnOpenStorageWindow_Pressed() {
    ScreenSystem::ShowWindow(GameWindow::WindowId::Storage, true, true);
}

void BM_ColonyBase::OnOpenCargoWindow_Pressed() {
    ScreenSystem::ShowWindow(GameWindow::WindowId::Cargo, true, true);
}

void BM_ColonyBase::OnOpenPlanetWindow_Pressed() {
    const char* nameKey = CurrentClimateLook().nameKey;
    // A null name key must not reach Localization::Get, so the window is given an empty text
    // instead.
    ScreenSystem::OpenConfirmationWindow(ConfirmationWindow::ConfirmationId::PlanetInformation, {}, {},
                                         nameKey ? Localization::Get(nameKey) : QString(), {}, -1, true);
}
