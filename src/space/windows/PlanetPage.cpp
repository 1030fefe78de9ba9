/*
 * Fills the page for one planet and keeps its landing hint up to date. Show stores the planet
 * first, because the steps after it all read it. Deposits and mission are written once per Show,
 * while OnFrame renews the travel hint every half second, so the button follows the ship's arrival
 * without the page being opened again.
 */
#include "space/windows/PlanetPage.h"

#include "foundation/GameManager.h"
#include "platform/scene/FrameClock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "progression/missions/MissionGoals.h"
#include "space/SpaceSupport.h"
#include "space/map/SpaceMap.h"
#include "space/objects/Deposit.h"
#include "space/objects/Planet.h"
#include "space/widgets/RatingBar.h"
#include "space/widgets/RewardLine.h"
#include "space/widgets/SpokenText.h"
#include "ui/ScreenSystem.h"

using namespace space;

namespace {

constexpr float TRAVEL_HINT_INTERVAL = 0.5f;
constexpr const char* VOLCANO_DESCRIPTION =
    "This planet has a [AAEEFF]Volcanic Biosphere[-]. Rocky, inhabitable surface conditions make it hard to "
    "sustain colonists.";

QString RarityWord(EResourcePrevalence prevalence) {
    return Text(prevalence == EResourcePrevalence::High     ? "@S_ResourceRich"
                : prevalence == EResourcePrevalence::Medium ? "@S_ResourceCommon"
                                                            : "@S_ResourceRare");
}

}  // namespace

void PlanetPage::Show(Planet* planet) {
    m_Planet = planet;
    // Other climates find their text under a key made from the name of the enum value; the
    // volcano's text is the constant above.
    m_DescriptionLabel->SetText(planet->Climate() == EPlanetClimate::Volcano
                                    ? VOLCANO_DESCRIPTION
                                    : Text("@S_PlanetDesc_" + EnumName(planet->Climate())));
    ShowDeposits();
    ShowMission();
    UpdateTravelHint();
}

void PlanetPage::OnFrame() {
    m_TravelUpdateInterval -= FrameClock::Delta();
    // Frames can come before the first Show, when there is no planet to ask about.
    if (m_TravelUpdateInterval <= 0 && m_Planet) {
        UpdateTravelHint();
    }
}

void PlanetPage::ShowDeposits() {
    for (size_t row = 0; const Deposit& deposit : DEPOSITS) {
        // Every planet is generated with at least a little of each.
        EResourcePrevalence& prevalence = m_Planet->m_GenerationParams.*deposit.prevalence;
        // This is a reference into the planet's own parameters, so the clamp changes the planet
        // and not just the bar. Whoever reads the parameters afterwards gets the clamped value.
        prevalence = std::clamp(prevalence, EResourcePrevalence::Low, EResourcePrevalence::High);

        // Bars and deposits are paired by position, so m_Amounts must keep the order of DEPOSITS
        // and have a bar for each.
        RatingBar* bar = m_Amounts.at(row++);
        bar->Show(static_cast<int>(prevalence));
        SetSpokenText(bar->Object()->GetComponentInParents<Button>(),
                      Database::GetProductName(deposit.product) + ", " + RarityWord(prevalence));
    }
}

void PlanetPage::ShowMission() {
    const MissionGoals mission = MissionGoals::CreateMissionGoals(m_Planet);
    for (int index = 0; Label * goal : m_MissionGoals) {
        // With two goals and three labels, the third label is emptied and hidden. Goals beyond the
        // last label are not shown.
        const bool exists = index < mission.GetMissionGoalCount();
        goal->SetText(exists ? mission.GetMissionGoalDescription(index) : QString());
        goal->SetActive(exists);
        ++index;
    }
    for (int index = 0; RewardLine * line : m_MissionRewards) {
        const RewardData* reward = mission.GetMissionRewardByIndex(index++);
        // A missing reward is passed on as None, which makes the line hide itself.
        line->Show(reward ? reward->m_RewardType : EMissionRewardType::None,
                   reward ? reward->GetRewardDescription(false) : QString());
    }
}

void PlanetPage::UpdateTravelHint() {
    // Restarting the countdown here gives a call from Show a full interval too, before OnFrame
    // calls again.
    m_TravelUpdateInterval = TRAVEL_HINT_INTERVAL;
    const bool hasColony = m_Planet->IsActivePlanet();
    const bool isHere = SpaceMap::IsColonyShipAtObject(m_Planet);
    // The ship must be at the planet in every case. A running colony needs no free pod, and debug
    // mode waives the pod but not the journey.
    const bool canLand =
        isHere && (hasColony || GameManager::HasFreeLandingPods() || SpaceMap::IsInDebugMode());

    ScreenSystem::EnableButton(m_ColonizeButton, canLand);
    m_ButtonTextLabel->SetKey(hasColony ? "@G_Continue" : "@S_Colonize");
    m_InProgressLabel->SetActive(canLand && hasColony);
    m_CannotColonizeLabel->SetActive(!canLand);
    // At the planet, only the lack of a pod can prevent landing, so isHere alone is enough to pick
    // the reason. The text is also set while the label is hidden.
    m_CannotColonizeLabel->SetText(isHere ? UpperText("@S_NotEnoughColonizationPods")
                                          : Text("@S_YouMustTravelFirst"));
}

void PlanetPage::ExplainDeposit(EResourceType product) const {
    // The dialog words the deposit itself, from the parameters of the planet shown here.
    if (m_Planet) {
        ScreenSystem::OpenConfirmationWindow(ConfirmationWindow::ConfirmationId::PlanetResourcesInfo, {}, {},
                                             {}, {}, static_cast<int>(product));
    }
}
