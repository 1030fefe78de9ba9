#include "planet_ui/menu/TroubleNote.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "platform/widgets/Label.h"
#include "world/buildings/Building.h"

void TroubleNote::Show(const Building* building) {
    const BuildingTrouble trouble = building ? BuildingTrouble::Of(*building) : BuildingTrouble();
    const bool isNews = building == m_Building && trouble != m_Trouble && !trouble.IsNone();
    m_Building = building;
    m_Trouble = trouble;
    // Texts are looked up at every refresh, so that they follow a change of language; a label is only touched
    // when its text changes, which would make the reader take the page in anew.
    for (const auto& [label, text] :
         {std::pair(m_TitleLabel.get(), trouble.Title()), std::pair(m_AdviceLabel.get(), trouble.Advice())}) {
        if (label->Text() != text) {
            label->SetText(text);
        }
    }
    if (Object()->IsActiveSelf() == trouble.IsNone()) {
        Object()->SetActive(!trouble.IsNone());
    }
    if (isNews) {
        Ormlyn_AccessibilityManager::SayInTurn(trouble.Title() + ". " + trouble.Advice());
    }
}
