/*
 * Keeps the elements of one container in reading order and remembers which is current. Changes to
 * the set of elements ask for a refresh, and GetElements rebuilds the list through
 * RefreshContainer when one is due, carrying the current position over. Steps, jumps and 2D moves
 * search that list for an active element and hand its index to MoveTo. Enabling starts a short
 * countdown in OnFrame, after which the container is announced to the reader's focus; disabling
 * withdraws it.
 */
#include "accessibility/AccessibleUIGroupRoot.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/reader/ReaderFocus.h"
#include "accessibility/reader/ReadingOrder.h"

namespace {

using Manager = Ormlyn_AccessibilityManager;

/// A move goes to an element that lies at least this much more along the direction than across it.
constexpr float SECTOR_SLOPE = 1.1f;

// The dot product is the distance along the direction, the other term the distance across it. The
// axes stand in the order up, down, left, right, with y pointing up. An offset of (10, 9) lies to
// the right, as 10 > 9.9; (10, 9.5) lies neither to the right, as 10 < 10.45, nor up, as 9.5 < 11.
bool LiesTowards(QVector2D offset, ESDirection direction) {
    constexpr std::array<QVector2D, 4> AXES{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
    const QVector2D axis = AXES[static_cast<size_t>(direction)];
    return QVector2D::dotProduct(offset, axis) >
           SECTOR_SLOPE * std::abs(offset.x() * axis.y() + offset.y() * axis.x());
}

}  // namespace

void AccessibleUIGroupRoot::OnEnable() {
    // The double check costs one frame more: OnFrame counts 2 down to 1 and activates on the frame
    // after.
    m_FramesUntilActivation = m_DoubleCheckUIElementsPositions ? 2 : 1;
    m_RefreshNextFrame = true;
    // Until MoveTo clears this, each refresh puts the position back on the start item, so elements
    // that arrive late don't shift it.
    m_IsAtStart = true;
}

/// An empty container waits for its first element.
void AccessibleUIGroupRoot::OnFrame() {
    if (m_FramesUntilActivation > 1) {
        --m_FramesUntilActivation;
    } else if (m_FramesUntilActivation == 1 && Manager::instance && !GetElements().empty()) {
        // 0 means done, so activation happens once for each time the container is enabled.
        m_FramesUntilActivation = 0;
        Manager::instance->Focus().ActivateContainer(this, true);
    }
}

void AccessibleUIGroupRoot::OnDisable() {
    if (Manager::instance) {
        Manager::instance->Focus().ActivateContainer(this, false);
    }
}

void AccessibleUIGroupRoot::CheckForRegister(Ormlyn_BaseElement* element) {
    // If several elements ask for this, the last to register wins.
    if (element->m_ForceStartHere) {
        m_CurrentStartItem = element;
    }
    RefreshNextUpdate();
}

void AccessibleUIGroupRoot::UnRegister(Ormlyn_BaseElement* element) {
    RefreshNextUpdate();
    if (Manager::instance) {
        Manager::instance->Focus().ElementRemoved(element);
    }
}

void AccessibleUIGroupRoot::SetAsStartItem(Ormlyn_BaseElement* element) {
    m_CurrentStartItem = element;
    RefreshNextUpdate();
}

/// The current element stays current wherever it comes to stand; if it has gone, its successor takes over.
void AccessibleUIGroupRoot::RefreshContainer() {
    m_RefreshNextFrame = false;
    // Taken from the old list, before it is replaced below. The index can lie past the end, as it
    // does while the list is still empty.
    const bool hasCurrent = m_CurrentItemIndex < std::ssize(m_AllElements);
    const Ormlyn_BaseElement* current =
        hasCurrent ? m_AllElements[m_CurrentItemIndex].m_Object.data() : nullptr;

    std::vector<Ormlyn_BaseElement*> elements =
        Object()->GetComponentsInChildren<Ormlyn_BaseElement>(Include::ActiveOnly);
    // Elements under a nested container are found as well, but belong to that one.
    std::erase_if(elements, [this](const Ormlyn_BaseElement* element) {
        return element->GetUIGroupContainer() != this;
    });
    m_AllElements = InReadingOrder(elements, *Object());

    int index = IndexOf(m_IsAtStart ? m_CurrentStartItem.data() : current);
    // What the current element opened has gone again: the focus goes back to it.
    if (index < 0 && !m_IsAtStart && IndexOf(m_Opener) >= 0) {
        index = IndexOf(std::exchange(m_Opener, nullptr));
    }
    // If nothing was found later on, the index stays: when the element at 3 goes, the former 4
    // moves to 3 and becomes current. The index may now lie past the end, which GetCurrentElement
    // deals with.
    m_CurrentItemIndex = index >= 0 ? index : m_IsAtStart ? 0 : m_CurrentItemIndex;
}

const std::vector<AccessibleUIGroupRoot::Accessible_UIElement>& AccessibleUIGroupRoot::GetElements() {
    if (m_RefreshNextFrame) {
        RefreshContainer();
    }
    return m_AllElements;
}

Ormlyn_BaseElement* AccessibleUIGroupRoot::GetCurrentElement() {
    const auto count = static_cast<int>(GetElements().size());
    // The current element is no longer active, so the one in m_Opener is preferred to a neighbour.
    // It is used once and then cleared.
    if (FindActive(m_CurrentItemIndex, 1) != m_CurrentItemIndex && m_Opener && m_Opener->IsElementActive() &&
        IndexOf(m_Opener) >= 0) {
        m_CurrentItemIndex = IndexOf(std::exchange(m_Opener, nullptr));
    }
    int index = FindActive(m_CurrentItemIndex, 1);
    if (index < 0) {
        // Nothing active follows, so the search turns back. The clamp is needed because FindActive
        // gives up at once on a start past the end.
        index = FindActive(std::min(m_CurrentItemIndex, count - 1), -1);
    }
    if (index < 0) {
        return nullptr;
    }
    m_CurrentItemIndex = index;
    return m_AllElements[index].m_Object;
}

bool AccessibleUIGroupRoot::SetCurrentElement(Ormlyn_BaseElement* element) {
    // An element that isn't in the list may have appeared since the last refresh, so the list is
    // rebuilt once before giving up.
    if (m_RefreshNextFrame || IndexOf(element) < 0) {
        RefreshContainer();
    }
    MoveTo(IndexOf(element));
    return IndexOf(element) >= 0;
}

void AccessibleUIGroupRoot::ResetToStart() {
    m_IsAtStart = true;
    RefreshNextUpdate();
}

void AccessibleUIGroupRoot::JumpToFirst() {
    RefreshContainer();
    MoveTo(FindActive(0, 1));
}

void AccessibleUIGroupRoot::JumpToLast() {
    RefreshContainer();
    MoveTo(FindActive(static_cast<int>(m_AllElements.size()) - 1, -1));
}

bool AccessibleUIGroupRoot::StepCurrentItem(int step, bool rollOverAllowed) {
    // Called for its effect: it refreshes the list if needed and settles the index on an active
    // element, from which the step is counted.
    GetCurrentElement();
    const int next = FindActive(m_CurrentItemIndex + step, step);
    // Rolling over still returns false. On the last of 4 active elements, a step of 1 moves to
    // index 0, while `next` stays -1 and the MoveTo below does nothing.
    if (next < 0 && rollOverAllowed) {
        MoveTo(FindActive(step > 0 ? 0 : static_cast<int>(m_AllElements.size()) - 1, step));
    }
    MoveTo(next);
    return next >= 0;
}

bool AccessibleUIGroupRoot::MoveFocus2D(ESDirection direction) {
    const int next = Find2D(direction);
    MoveTo(next);
    return next >= 0;
}

int AccessibleUIGroupRoot::Find2D(ESDirection direction) {
    if (!GetCurrentElement()) {
        return -1;
    }
    // An element with a grid cell moves by cells alone: if no active element has the neighbouring
    // cell, the result is -1 and positions aren't tried. Up adds 1 to y, so rows count upwards.
    if (const std::optional<QPoint> cell = m_AllElements[m_CurrentItemIndex].m_Object->m_GridCell) {
        constexpr std::array<QPoint, 4> STEPS{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
        return FindCell(*cell + STEPS[static_cast<size_t>(direction)]);
    }
    const QVector2D origin = m_AllElements[m_CurrentItemIndex].m_Pos;
    int nearest = -1;
    float shortest = std::numeric_limits<float>::max();
    for (int index = FindActive(0, 1); index >= 0; index = FindActive(index + 1, 1)) {
        const QVector2D offset = m_AllElements[index].m_Pos - origin;
        // The current element can't find itself: its offset is zero, and 0 > 0 is false.
        if (LiesTowards(offset, direction) && offset.lengthSquared() < shortest) {
            nearest = index;
            shortest = offset.lengthSquared();
        }
    }
    return nearest;
}

int AccessibleUIGroupRoot::FindCell(QPoint cell) const {
    for (int index = FindActive(0, 1); index >= 0; index = FindActive(index + 1, 1)) {
        if (m_AllElements[index].m_Object->m_GridCell == cell) {
            return index;
        }
    }
    return -1;
}

bool AccessibleUIGroupRoot::IsConstrainedToContainer(ESDirection direction) const {
    // The order has to match the values of ESDirection, as in the tables of LiesTowards and
    // Find2D.
    const std::array constraints{m_ConstrainToContainerUp, m_ConstrainToContainerDown,
                                 m_ConstrainToContainerLeft, m_ConstrainToContainerRight};
    return constraints[static_cast<size_t>(direction)];
}

bool AccessibleUIGroupRoot::SelectItem(Ormlyn_BaseElement* element, bool forceRepeatItem) {
    // The focus is asked for only once the element has been found in this container.
    return SetCurrentElement(element) && Manager::instance &&
           Manager::instance->Focus().MakeActiveContainer(this, forceRepeatItem);
}

QString AccessibleUIGroupRoot::GetContainerName() const {
    return m_IsLocalizationKey && !m_ContainerName.isEmpty() ? Manager::Localize(m_ContainerName)
                                                             : m_ContainerName;
}

QString AccessibleUIGroupRoot::GetEdgeName() const {
    return m_IsLocalizationKey && !m_EdgeName.isEmpty() ? Manager::Localize(m_EdgeName) : m_EdgeName;
}

int AccessibleUIGroupRoot::IndexOf(const Ormlyn_BaseElement* element) const {
    const auto found =
        std::ranges::find(m_AllElements, element, [](const auto& entry) { return entry.m_Object.data(); });
    // An entry can hold null, as FindActive allows for, so a search for null must not count as a
    // match.
    return !element || found == m_AllElements.end() ? -1 : static_cast<int>(found - m_AllElements.begin());
}

// `start` itself is included, and one outside the list gives -1. `step` must not be 0, or the loop
// would never leave an inactive element.
int AccessibleUIGroupRoot::FindActive(int start, int step) const {
    for (int index = start; index >= 0 && index < std::ssize(m_AllElements); index += step) {
        if (const Ormlyn_BaseElement* element = m_AllElements[index].m_Object;
            element && element->IsElementActive()) {
            return index;
        }
    }
    return -1;
}

/// -1 leaves the current element as it is.
void AccessibleUIGroupRoot::MoveTo(int index) {
    if (index >= 0) {
        m_CurrentItemIndex = index;
        m_IsAtStart = false;
    }
}
