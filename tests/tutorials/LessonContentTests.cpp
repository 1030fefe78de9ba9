// Everything that a lesson names must exist: a misspelt name would leave the player waiting for ever.

#include <QDirIterator>
#include <QRegularExpression>

#include "foundation/GameManager.h"
#include "platform/text/Content.h"
#include "platform/text/Localization.h"
#include "tests/support/SceneTest.h"
#include "tutorials/dialog/TutorialData.h"
#include "tutorials/timeline/TutorialsCollection.h"

namespace {

/// The game's code, scenes and sector files: wherever an event, a target or a space object gets its name.
QString GameSources() {
    // The canonical path resolves symbolic links, so "../src" is looked up from the real content
    // folder even if the tests reach it through a link.
    const QDir content(QFileInfo(Content::Path("config.json")).canonicalPath());
    QString text;
    for (const char* folder : {"../src", "scenes", "data/SpaceMap"}) {
        for (QDirIterator files(content.filePath(folder), {"*.cpp", "*.qml", "*.jsonl"}, QDir::Files,
                                QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            // A file that cannot be opened adds nothing, so names found nowhere else are then
            // reported as missing.
            text += file.open(QIODevice::ReadOnly) ? file.readAll() : "";
        }
    }
    return text;
}

class LessonContentTest : public SceneTest {
protected:
    // The quotes make this a search for a whole literal: "Farm" is not found inside "FarmCount". A
    // name that the code pieces together at run time is not found either, which is why IsTarget
    // knows some patterns.
    bool IsNamed(const QString& name) const { return m_Sources.contains('"' + name + '"'); }

    /// Some targets are named after a building, a product, an item or a space object.
    bool IsTarget(const QString& name) const {
        // The pattern must fit the whole name. Each form captures its variable part in a named
        // group, except the commercial tasks, whose numbers 0 to 2 are spelled out in the pattern.
        // Being static, it is compiled once.
        static const QRegularExpression FORMED(
            "^(?:Building (?<building>\\w+)|Build (?<row>\\w+) Button|Category (?<category>\\w+) Button|"
            "Factory Product "
            "(?<product>\\w+)|InventoryItem_(?<item>\\w+)|SpaceObjectSelector_(?:Info|Travel)_(?<object>\\w+)"
            "|Commercial Task [0-2])$");
        const QRegularExpressionMatch parts = FORMED.match(name);
        // A match without any captured group can only be a commercial task, which needs no lookup.
        // At most one group is filled, so joining "building" and "row" gives whichever is present:
        // "Build Farm Button" yields an empty text plus "Farm". The object is looked up only if
        // its group was captured, because the text of an uncaptured group is empty and would turn
        // the search into one for a bare pair of quotes.
        return IsNamed(name) || (parts.hasMatch() && parts.lastCapturedIndex() == 0) ||
               EnumFromName<EBuildingType>(parts.captured("building") + parts.captured("row")) ||
               EnumFromName<EBuildingCategory>(parts.captured("category")) ||
               EnumFromName<EResourceType>(parts.captured("product")) ||
               EnumFromName<EITemType>(parts.captured("item")) ||
               (parts.hasCaptured("object") && IsNamed(parts.captured("object")));
    }

    // A condition without an event is allowed. An event that is named must be declared in the
    // collection's own list, and the timeline test checks that list against the sources.
    void Check(const TriggerConditions& conditions, const TutorialsCollection& collection) const {
        const GamePlayEventInstance& event = conditions.TriggerEvent;
        EXPECT_TRUE(!event.IsValid() || collection.m_GamePlayEvents.contains(event.EventName))
            << qPrintable(event.EventName);
        for (const GamePlayEventParameter& parameter : event.Parameters) {
            const QString& text = parameter.StringValue;
            // Parameters in the shipped lessons must be texts: a building type, or another name
            // that the sources quote.
            EXPECT_EQ(parameter.ParameterType, GamePlayEventParameter::EParameterType::String);
            EXPECT_TRUE(EnumFromName<EBuildingType>(text) || IsNamed(text)) << qPrintable(text);
        }
        for (const GamePlayValueInstance& value : conditions.GamePlayConditions) {
            // A condition on a value the game does not know is never met, so a step waiting for it
            // could not finish.
            EXPECT_TRUE(GameManager::GetGamePlayValueNames().contains(value.GamePlayValueName))
                << qPrintable(value.GamePlayValueName);
        }
    }

    void Check(const TutorialStep& step) const {
        // The three lists are joined, so an event is checked whichever moment of the step sends
        // it.
        for (const auto& event : step.m_SendTutorialEventOnStart + step.m_SendTutorialEventOnDialogComplete +
                                     step.m_SendTutorialEventOnComplete) {
            EXPECT_TRUE(IsNamed(event.EventName)) << qPrintable(event.EventName);
        }
        for (const auto& target : step.m_HighlightChain) {
            EXPECT_TRUE(IsTarget(target.m_ObjectName)) << qPrintable(target.m_ObjectName);
        }
        for (const auto& page : step.m_TextPages) {
            EXPECT_TRUE(Localization::Has(page.m_DialogText)) << qPrintable(page.m_DialogText);
        }
        // An empty text means that the step has no task line; any other text must be a known
        // localization key.
        EXPECT_TRUE(step.m_TaskCheckboxText.isEmpty() || Localization::Has(step.m_TaskCheckboxText));
    }

    // Read once for each test object, since collecting the sources walks whole folder trees.
    const QString m_Sources = GameSources();
};

TEST_F(LessonContentTest, TimelinesNameOnlyWhatExists) {
    const QStringList files = Content::List("data/tutorials", "timeline_*.json");
    // Expects one timeline file for each tutorial version. Stopping here also keeps the loop from
    // passing with no files to check.
    ASSERT_EQ(files.size(), GameManager::LATEST_TUTORIALVERSION);
    for (const QString& file : files) {
        const auto collection = TutorialsCollection::Load(file);
        for (const QString& event : collection->m_GamePlayEvents) {
            EXPECT_TRUE(IsNamed(event)) << qPrintable(event);
        }
        for (const TimelineEntry& entry : collection->m_Timeline) {
            SCOPED_TRACE(qPrintable(file + ": " + entry.m_TutorialName));
            // An entry needs some way to begin: an event, a positive delay after the previous
            // entry, or a name that the game's code quotes and can therefore force. A delay of 0
            // starts nothing by itself, so it does not count.
            EXPECT_TRUE(entry.m_StartConditions.TriggerEvent.IsValid() ||
                        entry.m_AutoStartXXSecAfterPrevious > 0 || IsNamed(entry.m_TutorialName));
            for (const TriggerConditions& conditions :
                 {entry.m_StartConditions, entry.m_EndConditions, entry.m_ResetConditions}) {
                Check(conditions, *collection);
            }
            for (const TutorialStep& step : entry.m_TutorialSteps) {
                Check(step);
                // The overload for conditions needs the collection as well, to compare the event
                // with the declared ones.
                Check(step.m_FullfillmentCondition, *collection);
            }
        }
    }
}

TEST_F(LessonContentTest, DialogsNameOnlyWhatExists) {
    for (const QString& file : Content::List("data/tutorials", "dialogs*.json")) {
        const auto set = Content::Load<TutorialSet>(file);
        set.CheckForDuplicateIDs();
        for (const TutorialData& tutorial : set.m_AllTutorials) {
            SCOPED_TRACE(qPrintable(file + ": " + tutorial.m_TutorialID));
            // The trigger's text, such as a planet's id, must appear as a literal in the sources,
            // or no report could match it.
            EXPECT_TRUE(IsNamed(tutorial.m_Trigger.m_StringData));
            for (const QString& id : tutorial.m_Dependencies + tutorial.m_DisablesOtherTutorials) {
                // The search covers this file's set alone, so a dependency on a tutorial from
                // another dialog file fails.
                EXPECT_TRUE(set.FindByID(id));
            }
            for (const auto& page : tutorial.m_Pages) {
                EXPECT_TRUE(Localization::Has(page.m_DialogText));
            }
        }
    }
}

}  // namespace
