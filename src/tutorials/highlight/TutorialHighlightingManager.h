#pragma once

#include <QList>
#include <QString>

class TutorialHighlightObject_Base;

/// Finds highlight targets by the name that they have at the moment.
class TutorialHighlightingManager {
public:
    /// A second target of the same name is refused with an error.
    static void RegisterHighlightObject(TutorialHighlightObject_Base* target);
    static void UnregisterHighlightObject(TutorialHighlightObject_Base* target);
    static TutorialHighlightObject_Base* GetHighlightTarget(const QString& name);

private:
    static inline QList<TutorialHighlightObject_Base*> m_RegisteredHighlightTargets;
};
