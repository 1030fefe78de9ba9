/*
 * Sets up two tutorial objects and reads back only the text that is visible on them.
 */
#pragma once

#include "foundation/SaveGame.h"
#include "platform/text/Content.h"
#include "platform/widgets/Label.h"
#include "tests/support/SceneTest.h"
#include "tutorials/TutorialWindow.h"

/// A save, the page window and the task line, without the rest of the game.
class TutorialTest : public SceneTest {
protected:
    TutorialTest() {
        Scene::Instantiate("Tutorials/TaskLine");
        Scene::Instantiate("UIElements/TutorialWindow");
    }

    // An inactive label gives an empty string even when it still holds text.
    static QString ShownText(const QString& name) {
        const SceneObject* label = Scene::Find(name);
        return label->IsActiveInHierarchy() ? label->GetComponent<Label>()->Text() : QString();
    }

    static QString Page() { return ShownText("Tutorial Text"); }
    static QString TaskLine() { return ShownText("Tutorial Task"); }
    static void TurnPage() { TutorialWindow::Instance->OnButtonClick(); }

    template <class T>
    static T Authored(const char* json) {
        return Content::Read<T>(ParseJson(json).value(), "the test");
    }

    // Member initialisers run before the constructor body, so the save is already there when the
    // two objects are instantiated.
    SaveGame* m_Save = Add<SaveGame>();
};
