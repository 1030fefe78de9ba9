/*
 * Keeps a plain list of pointers to targets and searches it by each target's present name, so a
 * renamed target needs no new registration.
 */
#include "tutorials/highlight/TutorialHighlightingManager.h"

#include "tutorials/TutorialHighlightObject.h"
#include "tutorials/TutorialLog.h"

void TutorialHighlightingManager::RegisterHighlightObject(TutorialHighlightObject_Base* target) {
    const TutorialHighlightObject_Base* holder = GetHighlightTarget(target->m_UniqueObjectName);
    // Registering the same target twice under its name changes nothing, since it is then its own
    // holder.
    if (!holder) {
        m_RegisteredHighlightTargets.append(target);
    } else if (holder != target) {
        TIMELINE_LOG.Error(
            QString("Duplicate name on highlight object. Target '%1' is held by %2 and wanted by %3. Names "
                    "must be unique.")
                .arg(target->m_UniqueObjectName, holder->Object()->Path(), target->Object()->Path()));
    }
}

void TutorialHighlightingManager::UnregisterHighlightObject(TutorialHighlightObject_Base* target) {
    // A target that was refused is not in the list, and removing it does nothing.
    m_RegisteredHighlightTargets.removeOne(target);
}

TutorialHighlightObject_Base* TutorialHighlightingManager::GetHighlightTarget(const QString& name) {
    const auto& targets = m_RegisteredHighlightTargets;
    const auto found = std::ranges::find(targets, name, &TutorialHighlightObject_Base::m_UniqueObjectName);
    return found != targets.end() && !name.isEmpty() ? *found : nullptr;
}
