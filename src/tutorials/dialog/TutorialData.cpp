/*
 * Matches the game's reports against the tutorials' data, to find the tutorial to start or to tell
 * whether a pointer has done its work. In the data, an empty text or a building of None accepts
 * whatever is reported. The set is searched from front to back, so the order of the list decides
 * between several matches. What the player has completed is read from and reset in the current
 * save game, which must exist before a search gets that far.
 */
#include "tutorials/dialog/TutorialData.h"

#include "foundation/SaveGame.h"
#include "tutorials/Pellarin.h"
#include "tutorials/TutorialLog.h"

bool TutorialData::TutorialTrigger::Matches(ETutorialTriggerType trigger,
                                            const TutorialDetails& details) const {
    bool numberMatches = true;
    // Zero is a case of its own: it takes a reported 0 and also the -1 of a report without a
    // number. With 3, a report of 3 or 5 matches and -1 does not, but for a special terrain only 3
    // does. A negative value skips both branches.
    if (m_IntData == 0) {
        numberMatches = details.number <= 0;
    } else if (m_IntData > 0) {
        numberMatches = trigger == ETutorialTriggerType::SpecialTerrainSelected ? details.number == m_IntData
                                                                                : details.number >= m_IntData;
    }
    return trigger == m_Trigger && numberMatches &&
           (m_StringData.isEmpty() || m_StringData == details.text) &&
           (m_BuildingType == EBuildingType::None || m_BuildingType == details.building);
}

// Unlike a trigger's number, this one must be equal, and only -1 accepts any: 0 matches a reported
// 0 and nothing else.
bool TutorialData::ObjectHighlight::IsEndedBy(EHighlightEndCondition condition,
                                              const TutorialDetails& details) const {
    return condition == m_EndCondition &&
           (m_EndConditionStringValue.isEmpty() || m_EndConditionStringValue == details.text) &&
           (m_EndConditionIntValue == -1 || m_EndConditionIntValue == details.number) &&
           (m_EndConditionBuildingType == EBuildingType::None ||
            m_EndConditionBuildingType == details.building);
}

QString TutorialData::MajorZevara_PageData::GetLocalizedText() const {
    return Pellarin::IsLocalizationKey(m_DialogText) ? Pellarin::LocalizeText(m_DialogText)
                                                     : "Localization key not found";
}

const TutorialData* TutorialSet::FindMatchingTutorial(dialog_tutorial::ETutorialTriggerType triggerType,
                                                      const TutorialDetails& details) const {
    const auto isCompleted = [](const QString& id) {
        return SaveGame::saveGame->tutorialData->HasCompletedTutorial(id);
    };
    // A tutorial without dependencies passes the middle test, as all_of is true for an empty list.
    // The result points into m_AllTutorials, so it holds only as long as that list is not changed.
    const auto found = std::ranges::find_if(m_AllTutorials, [&](const TutorialData& tutorial) {
        return tutorial.m_Trigger.Matches(triggerType, details) &&
               std::ranges::all_of(tutorial.m_Dependencies, isCompleted) &&
               !isCompleted(tutorial.m_TutorialID);
    });
    return found != m_AllTutorials.end() ? &*found : nullptr;
}

const TutorialData* TutorialSet::FindByID(const QString& id) const {
    const auto found = std::ranges::find(m_AllTutorials, id, &TutorialData::m_TutorialID);
    return found != m_AllTutorials.end() ? &*found : nullptr;
}

void TutorialSet::CheckForDuplicateIDs() const {
    for (const TutorialData& tutorial : m_AllTutorials) {
        // FindByID returns the first entry with an ID, so a different address means that an
        // earlier entry has it already. Of three that share an ID, the second and the third are
        // reported, both against the first.
        if (const TutorialData* first = FindByID(tutorial.m_TutorialID); first != &tutorial) {
            DIALOG_LOG.Error(QString("Tutorial %1 has the same ID (%2) as %3")
                                 .arg(&tutorial - m_AllTutorials.data())
                                 .arg(tutorial.m_TutorialID)
                                 .arg(first - m_AllTutorials.data()));
        }
    }
}

void TutorialSet::ResetTutorialsLinkedToPlanetID(const QString& planetID) const {
    for (const TutorialData& tutorial : m_AllTutorials) {
        // Tutorials linked to no planet have an empty m_ResetWithPlanetID, so an empty planetID
        // would reset all of those. Saving is left to the caller.
        if (!planetID.isEmpty() && tutorial.m_ResetWithPlanetID == planetID) {
            SaveGame::saveGame->tutorialData->ResetTutorial(tutorial.m_TutorialID);
        }
    }
}
