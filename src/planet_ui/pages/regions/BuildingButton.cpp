/*
 * Sets up one building's button and passes its press on. Init has to run first: it stores the
 * callback and the construction information, and ButtonClicked later hands that stored information
 * to the callback.
 */
#include "planet_ui/pages/regions/BuildingButton.h"

#include "foundation/Database.h"
#include "platform/text/EnumNames.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Toggle.h"
#include "tutorials/TutorialHighlightObject.h"
#include "ui/SpriteManager.h"
#include "world/GameWorld.h"

void BuildingButton::Init(ClickCallback clickCallback,
                          const GameWorld::SConstructionInformation& constructionInfo) {
    m_ClickCallback = std::move(clickCallback);
    m_ConstructionInfo = constructionInfo;

    const EBuildingType type = constructionInfo.m_Building;
    Object()->SetName("Build " + EnumName(type) + " Button");
    // The tutorial's name is read back from the object, so the object has to be renamed first.
    GetComponent<TutorialHighlightObject2D>()->m_UniqueObjectName = Object()->Name();

    // Only a missing unlock greys the icon and shows the mark; a building that is unavailable for
    // another reason looks like an available one here.
    const bool isLocked =
        !constructionInfo.m_Available && constructionInfo.m_Reason == GameWorld::EReason::NotUnlocked;
    m_BuildingIcon->SetSpriteName(SpriteManager::GetSpriteName(type));
    m_BuildingIcon->SetColor(isLocked ? QColor::fromRgbF(0.3f, 0.3f, 0.3f) : QColor(Qt::white));
    m_NameLabel->SetText(Database::GetBuildingName(type));
    m_LockedMark->SetActive(isLocked);
}

void BuildingButton::ButtonClicked() {
    if (m_ClickCallback) {
        m_ClickCallback(m_ConstructionInfo);
    }
}
