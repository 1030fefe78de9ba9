/*
 * Lists the buildings of one category, lets the player choose one and builds it on the selected
 * region. Open fills a fixed set of rows with the current offers; a click on a row reaches
 * BuildingButtonClicked, which stores the choice in m_CurrentConstructionInfo. UpdateUIElements
 * then derives price, texts and the state of the Build button from that choice, and
 * BuildSelectedBuilding consumes it. The screen reader takes the same path: it clicks the row for
 * the player, then either moves on to the Build button or says what stands in the way.
 */
#include "planet_ui/pages/regions/BM_SelectBuildingPage.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_BaseElement.h"
#include "foundation/Database.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuText.h"
#include "planet_ui/pages/regions/BuildingButton.h"
#include "platform/audio/Audio.h"
#include "platform/text/EnumNames.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "tutorials/TutorialSystem.h"
#include "world/GameWorld.h"

namespace {

// The text key is made from the name of the enum member, so NotUnlocked looks up "@B_NotUnlocked";
// renaming a member needs a matching key. An available building gives an empty string.
QString DescribeReason(const GameWorld::SConstructionInformation& info) {
    return info.m_Available ? QString() : Localization::Get("@B_" + EnumName(info.m_Reason));
}

/// What a row says of its offer: the building, why it cannot be built, its price and how long it takes.
QString DescribeOffer(const GameWorld::SConstructionInformation& info, int price) {
    const EBuildingType type = info.m_Building;
    QStringList facts = {
        Database::GetBuildingName(type), DescribeReason(info),
        '$' + Ormlyn_AccessibilityManager::FormatNumberToCurrentLocale(price),
        Database::FormatTimeString_Accessibility(GameWorld::Instance->GetBuildDuration(type), true)};
    // An available building has no reason, and its empty entry would leave a doubled comma. The
    // entries "House", "", "$500" and "2 minutes" become "House, $500, 2 minutes".
    facts.removeAll(QString());
    return facts.join(", ");
}

}  // namespace

void BM_SelectBuildingPage::OnCreate() {
    // The rows are collected once and belong to the scene; Open only refills and hides them. The
    // subscriptions below therefore read a row's offer when they fire, not now.
    m_BuildingButtons = Object()->GetComponentsInChildren<BuildingButton>();
    // For the screen reader, resting on a building chooses it, and activating it leads to the Build button,
    // which builds it: the same two steps as with a finger. Reading the page passes over the rows without
    // choosing, so activating a row chooses it first.
    using Source = Ormlyn_BaseElement::EHighlightSource;
    for (BuildingButton* row : m_BuildingButtons) {
        Ormlyn_BaseElement* element = &MenuText::ReaderOf(row);
        // The click has to come first: it sets the choice and its price, which SpeakChoice then
        // reads.
        const auto choose = [this, row, element] {
            row->Object()->Send("OnClick");
            SpeakChoice(*element);
        };
        element->m_CallbackOnHighlight.Subscribe(this, [this, choose](bool highlighted, Source source) {
            if (highlighted && IsOpen() && source != Source::Reading) {
                choose();
            }
        });
        element->m_OnInteractionStart.Subscribe(this, [this, row, choose] {
            // A row that is already chosen is not clicked again, so activating it goes straight to
            // the confirmation.
            if (!m_CurrentConstructionInfo ||
                m_CurrentConstructionInfo->m_Building != row->ConstructionInfo().m_Building) {
                choose();
            }
            ConfirmOrSayWhyNot();
        });
    }
}

void BM_SelectBuildingPage::Open() {
    BottomMenuPage::Open();
    BottomMenu::SetHeader(Database::GetBuildingCategoryName(m_BuildingCategory));
    // Forgets the choice of the previous opening, so BuildSelectedBuilding does nothing until a
    // row is chosen.
    m_CurrentConstructionInfo.reset();
    m_BuildingNameLabel->SetText(Localization::Get("@G_SelectBuilding"));
    m_BuildingCostLabel->SetText({});
    m_BuildingTimeLabel->SetText({});
    m_BuildingCannotBuildLabel->SetText({});

    const auto offers = GameWorld::Instance->GetAvailableBuildingsForSelectedTileOfType(m_BuildingCategory);
    // Offers and rows are matched by index. With five rows and three offers, rows 0 to 2 are
    // filled and rows 3 and 4 are hidden.
    for (int index = 0; index < std::ssize(m_BuildingButtons); ++index) {
        BuildingButton& row = *m_BuildingButtons[index];
        row.m_Toggle->SetCheckedSilently(false);
        row.Object()->SetActive(index < offers.size());
        if (index < offers.size()) {
            row.Init([this](const auto& info) { BuildingButtonClicked(info); }, offers[index]);
            // Each row says its own offer, also when the page is read whole; a row is reused for
            // another building when the page opens again.
            MenuText::ReaderOf(&row).SetCustomText(DescribeOffer(
                offers[index], GameWorld::Instance->GetBuildingPrice(offers[index].m_Building)));
        }
    }
}

void BM_SelectBuildingPage::GoBack() {
    BottomMenu::GoToPage(EPageID::BuildMenu);
}

// Finds the visible row that offers this building, or null if there is none. Hidden rows are
// skipped because they can still hold an offer from an earlier opening.
BuildingButton* BM_SelectBuildingPage::GetBuildingButtonForBuildingType(EBuildingType type) const {
    const auto found = std::ranges::find_if(m_BuildingButtons, [type](const BuildingButton* row) {
        return row->Object()->IsActiveSelf() && row->ConstructionInfo().m_Building == type;
    });
    return found == m_BuildingButtons.end() ? nullptr : *found;
}

void BM_SelectBuildingPage::BuildingButtonClicked(
    const GameWorld::SConstructionInformation& constructionInfo) {
    // The screen reader's activation also clicks the row, after the building has been started.
    if (!IsOpen() || !BottomMenu::m_CurrentTile->CanBuildBuilding()) {
        return;
    }
    const EBuildingType type = constructionInfo.m_Building;
    // Stored before UpdateUIElements, which reads the choice and computes m_BuildingPrice from it.
    m_CurrentConstructionInfo = constructionInfo;
    m_BuildingNameLabel->SetText(Database::GetBuildingName(type));
    GameWorld::ShowBuildingPreview(true, type);
    UpdateUIElements();
    TutorialSystem::OnBuildMenuBuildingSelected(type);
}

// Refreshes everything that depends on the chosen building. m_BuildingPrice is the price that is
// shown, tested and finally charged, so it is renewed here before CanBuildChoice decides about the
// button.
void BM_SelectBuildingPage::UpdateUIElements() {
    if (m_CurrentConstructionInfo) {
        // A boost that starts or ends changes the price while the player looks at it.
        const EBuildingType type = m_CurrentConstructionInfo->m_Building;
        m_BuildingPrice = GameWorld::Instance->GetBuildingPrice(type);
        m_BuildingCostLabel->SetText(Database::GetFormattedMoneyString(m_BuildingPrice));
        m_BuildingCostLabel->SetColor(GameWorld::CanAfford(m_BuildingPrice) ? Tint::Normal : Tint::Worse);
        // A building that is unavailable tells its reason, whatever the money; only an available
        // one is measured against the price.
        m_BuildingCannotBuildLabel->SetText(m_CurrentConstructionInfo->m_Available
                                                ? MenuText::Shortfall(m_BuildingPrice)
                                                : DescribeReason(*m_CurrentConstructionInfo));
        m_BuildingTimeLabel->SetText(
            Database::GetFormattedTimeString(GameWorld::Instance->GetBuildDuration(type)));
    }
    m_BuildButton->SetInteractable(CanBuildChoice());
}

// True only with a choice that is available and affordable at the price last computed. The order
// matters, since the choice may be empty and must be tested before it is read.
bool BM_SelectBuildingPage::CanBuildChoice() const {
    return m_CurrentConstructionInfo && m_CurrentConstructionInfo->m_Available &&
           GameWorld::CanAfford(m_BuildingPrice);
}

void BM_SelectBuildingPage::BuildSelectedBuilding() {
    if (!CanBuildChoice()) {
        return;
    }
    // Taking the choice out empties it before anything is built, so a second call stops at the
    // check above and does not charge again. The price remains in m_BuildingPrice for the
    // deduction below.
    const EBuildingType type = std::exchange(m_CurrentConstructionInfo, std::nullopt)->m_Building;
    GameWorld::ShowBuildingPreview(false, EBuildingType::None);
    GameWorld::SubtractMoney(m_BuildingPrice);
    GameWorld::Instance->BuildOnSelected(type);
}

// Renews the row's spoken offer with the price just computed, and names the chosen building on the
// Build button. Without a choice, as when the click was turned down, both texts stay as they were.
void BM_SelectBuildingPage::SpeakChoice(Ormlyn_BaseElement& element) const {
    if (!m_CurrentConstructionInfo) {
        return;
    }
    const EBuildingType type = m_CurrentConstructionInfo->m_Building;
    element.SetCustomText(DescribeOffer(*m_CurrentConstructionInfo, m_BuildingPrice));
    MenuText::Speak(m_BuildButton,
                    Localization::Get("@A_BuildThis").replace("XX", Database::GetBuildingName(type)));
}

// Second step of the screen reader: a choice that can be built moves the selection to the Build
// button, and any other plays the error sound and speaks the obstacle.
void BM_SelectBuildingPage::ConfirmOrSayWhyNot() {
    if (!m_CurrentConstructionInfo) {
        return;
    }
    if (CanBuildChoice()) {
        MenuText::ReaderOf(m_BuildButton).SelectItem(true);
        return;
    }
    QString obstacle = DescribeReason(*m_CurrentConstructionInfo);
    // For an available building the reason is empty and only money can be lacking, so the
    // shortfall is spoken. A locked building has its own spoken text in place of the one on the
    // label.
    if (m_CurrentConstructionInfo->m_Available) {
        obstacle = MenuText::Shortfall(m_BuildingPrice);
    } else if (m_CurrentConstructionInfo->m_Reason == GameWorld::EReason::NotUnlocked) {
        obstacle = Localization::Get("@A_BuildingTypeNotUnlocked");
    }
    Audio::Play("error_01");
    Ormlyn_AccessibilityManager::Say(obstacle);
}
