/*
 * Works out where the focus is and has it highlighted, sounded and read. Openings are queued until
 * UpdateContainerActivations runs, while closing acts at once and hands the focus back; which
 * containers are active is computed afresh from the open ones at every query. A move changes the
 * current container or the position inside it, and UpdateCurrentItem must then run, since it
 * derives m_CurrentItem from those and shifts the highlight. The player's steps and swipes go
 * through Navigate, which wraps this order around them. Containers and elements that are
 * remembered between frames are held in QPointers, so a destroyed one turns null.
 */
#include "accessibility/reader/ReaderFocus.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/reader/ElementReader.h"
#include "accessibility/reader/ReaderCues.h"
#include "accessibility/reader/ReaderLog.h"
#include "platform/audio/Audio.h"

namespace {

using Manager = Ormlyn_AccessibilityManager;

// Containers open and close while the reader is switched off too, so the cue checks for that
// itself.
void PlayCue(const char* cue) {
    if (Manager::IsEnabled()) {
        Audio::Play(cue);
    }
}

/// What a page may open on: a control that every page of its kind shows.
bool IsControl(const Ormlyn_BaseElement* element) {
    return element && element->IsElementActive() &&
           element->Type() != Ormlyn_BaseElement::EUIElement::ELabel && element->IsInteractable() &&
           !element->m_IsIncidental;
}

bool IsUnder(const Ormlyn_BaseElement* element, QVector2D position) {
    return element && element->IsElementActive() && element->ScreenRect().contains(position.toPointF());
}

}  // namespace

void ReaderFocus::ActivateContainer(AccessibleUIGroupRoot* container, bool activate) {
    READER_LOG.Info((activate ? "Activating UI Container " : "Deactivating UI Container ") +
                    container->Object()->Name());
    // Dropping an earlier request first keeps a container from being queued twice, and lets a
    // deactivation cancel an opening that has not taken effect yet.
    std::erase(m_ContainersToActivate, container);
    if (activate) {
        m_ContainersToActivate.emplace_back(container);
    } else {
        Close(*container);
    }
}

void ReaderFocus::ElementRemoved(const Ormlyn_BaseElement* element) {
    // The old value is kept, so the removal of some other element does not cancel a reading that
    // is already due.
    m_ReadItemNextUpdate = m_ReadItemNextUpdate || element == m_CurrentItem;
}

void ReaderFocus::UpdateContainerActivations() {
    // Kept before anything opens, because a pop-up clears m_CurrentContainer in Open and the
    // comparisons below need the earlier state.
    const QPointer<AccessibleUIGroupRoot> containerBefore = m_CurrentContainer;
    const QPointer<Ormlyn_BaseElement> itemBefore = m_CurrentItem;
    Containers opened;
    // The queue is emptied before the loop, so a request made during it waits for the next frame
    // instead of changing the list being walked.
    for (const QPointer<AccessibleUIGroupRoot>& container : std::exchange(m_ContainersToActivate, {})) {
        if (container) {
            Open(*container);
            opened.push_back(container);
        }
    }
    // Taken after the openings, since Open may set the flag, and before the return below, so that
    // no stale reading is left over for when the reader is switched on.
    const bool isReadDue = std::exchange(m_ReadItemNextUpdate, false);
    if (!Manager::IsEnabled()) {
        return;
    }
    // Collected before UpdateCurrentItem, which marks the container it settles on as having had
    // the focus; afterwards a first visit could not be told from a return.
    Containers unseen;
    for (const OpenContainer& open : m_OpenContainers) {
        if (!open.m_HasHadFocus) {
            unseen.push_back(open.m_Container);
        }
    }
    // A screen that the game opens on a control of its choosing, as on the button that led to where the
    // player comes back from, has the focus there at once, whatever else opens with it.
    for (AccessibleUIGroupRoot* container : opened) {
        // A container that lies under a pop-up is not active and is passed over. If several
        // qualify, the last one opened wins.
        if (IsControl(container->StartItem()) && IsActive(container)) {
            m_CurrentContainer = container;
        }
    }
    UpdateCurrentItem(EHighlightSource::Internal);
    // A postponed reading lapses when the focus has gone to another container in the meantime.
    if (m_WholeReadingDue != m_CurrentContainer) {
        m_WholeReadingDue.clear();
    }
    // A page that opened while the reader took no keys, as under a loading picture, is read whole once it
    // does.
    const bool canRead = Manager::IsActive() && m_Manager.TakesInput();
    const bool isReadingDue = m_WholeReadingDue && canRead;
    const bool hasEntered = (m_CurrentContainer && m_CurrentContainer != containerBefore) || isReadingDue;
    // A window or dialog that has just opened, or that the focus comes to for the first time, is read whole;
    // one that the focus comes back to is not.
    const bool hasOpened =
        isReadingDue || (hasEntered && std::ranges::count(unseen, m_CurrentContainer.data()) > 0);
    // hasOpened implies a current container, so the pointer can be followed without a check.
    const bool readsWhole = hasOpened && m_CurrentContainer->m_ReadWholeOnOpen &&
                            (m_CurrentContainer->m_PopUp || m_CurrentContainer->m_AutoRead);
    // Nothing is said yet, not even the name. The remembered container makes isReadingDue true in
    // a later frame, which then counts as entering it although the focus has not moved.
    if (readsWhole && !canRead) {
        m_WholeReadingDue = m_CurrentContainer;
        return;
    }
    if (readsWhole) {
        m_WholeReadingDue.clear();
    }
    if (hasEntered && !(readsWhole && IsNamedByItsTitle(*m_CurrentContainer))) {
        m_Reader.ReadContainerName(*m_CurrentContainer);
    }
    if (readsWhole) {
        // A pop-up is read together with the containers inside it or joined to it; an ordinary
        // page is read alone, without its neighbours.
        ReadWhole(m_CurrentContainer->m_PopUp ? ActiveContainers() : Containers{m_CurrentContainer});
    } else if (m_Manager.TakesInput() && (isReadDue || m_CurrentItem != itemBefore)) {
        m_Reader.ReadItem(m_CurrentItem);
    }
}

/// A window whose title says its name has it said once, by the title.
bool ReaderFocus::IsNamedByItsTitle(AccessibleUIGroupRoot& container) {
    // The title may stand after a back button.
    constexpr qsizetype TITLE_PLACES = 2;
    // Counts active elements only. With a back button first and the title second, the button
    // raises it to 1 and the title is still compared; a third element is not, because the second
    // miss raises it to 2.
    qsizetype place = 0;
    for (const auto& entry : container.GetElements()) {
        if (!entry.m_Object || !entry.m_Object->IsElementActive()) {
            continue;
        }
        if (entry.m_Object->GetTextToRead().compare(container.GetContainerName(), Qt::CaseInsensitive) == 0) {
            return true;
        }
        if (++place >= TITLE_PLACES) {
            break;
        }
    }
    return false;
}

void ReaderFocus::Open(AccessibleUIGroupRoot& container) {
    // Opening a container again changes nothing, so it keeps its place in the order and the origin
    // it first recorded.
    if (std::ranges::find(m_OpenContainers, &container, &OpenContainer::Get) != m_OpenContainers.end()) {
        return;
    }
    // The origin has to be stored before the pop-up branch clears m_CurrentContainer.
    m_OpenContainers.push_back({&container, m_CurrentContainer});
    if (container.m_PopUp) {
        PlayCue(ReaderCues::POP_UP_OPEN);
        StopContinuousReading();
        m_CurrentContainer.clear();
    }
    // A container beside the others leaves the focus, and what is being read, alone.
    m_ReadItemNextUpdate = m_ReadItemNextUpdate || (container.m_PopUp && IsActive(&container));
}

void ReaderFocus::Close(AccessibleUIGroupRoot& container) {
    const auto open = std::ranges::find(m_OpenContainers, &container, &OpenContainer::Get);
    if (open == m_OpenContainers.end()) {
        return;
    }
    // Asked while the container is still in the list; once erased, it would count as inactive.
    const bool wasActive = IsActive(&container);
    // The focus goes back to where it was before the container opened: from a pop-up always, and from one
    // beside the others when the player had gone there.
    const bool hadFocus = wasActive && (container.m_PopUp || m_CurrentContainer == &container);
    if (wasActive && container.m_PopUp) {
        PlayCue(ReaderCues::POP_UP_CLOSE);
    }
    if (hadFocus) {
        m_CurrentContainer = open->m_CameFrom;
    }
    // A window that replaced this one returns the focus to where this one would have.
    for (OpenContainer& other : m_OpenContainers) {
        // If page A led to pop-up B and B to pop-up C, closing B first makes A the origin of C, so
        // closing C later leads to A.
        if (other.m_CameFrom == &container) {
            other.m_CameFrom = open->m_CameFrom;
        }
    }
    // The entry goes last, because its origin is read above and erasing invalidates the iterator.
    m_OpenContainers.erase(open);
    m_ReadItemNextUpdate = m_ReadItemNextUpdate || hadFocus;
}

ReaderFocus::Containers ReaderFocus::ActiveContainers() const {
    const AccessibleUIGroupRoot* popUp = nullptr;
    for (const OpenContainer& open : m_OpenContainers) {
        // The latest pop-up wins, except that one which stays on top yields only to a later one of
        // its kind. With P1 on top and P2 ordinary, opened in that order, P1 is kept.
        if (open.m_Container && open.m_Container->m_PopUp &&
            (!popUp || !popUp->m_StaysOnTop || open.m_Container->m_StaysOnTop)) {
            popUp = open.m_Container;
        }
    }
    Containers active;
    bool mayJoin = !popUp;
    for (const OpenContainer& open : m_OpenContainers) {
        if (open.m_Container && (mayJoin || open.m_Container->Object()->IsSelfOrChildOf(popUp->Object()))) {
            active.push_back(open.m_Container);
        }
        // Set after the pop-up's own entry, so only containers opened later may join. For A, P, B
        // in opening order, with P allowing it, P and B are active and A is not. Without a pop-up
        // mayJoin is true from the start and popUp is not followed.
        mayJoin = mayJoin || (open.m_Container == popUp && popUp->m_AllowExternalJoining);
    }
    // The sort is stable, so containers of equal priority stay in the order in which they opened.
    std::ranges::stable_sort(active, std::greater(), &AccessibleUIGroupRoot::m_Priority);
    return active;
}

bool ReaderFocus::IsActive(const AccessibleUIGroupRoot* container) const {
    return std::ranges::count(ActiveContainers(), container) > 0;
}

void ReaderFocus::UpdateCurrentItem(EHighlightSource source) {
    Containers candidates = ActiveContainers();
    if (const auto current = std::ranges::find(candidates, m_CurrentContainer.data());
        current != candidates.end()) {
        // The search begins at the current container and goes round from there: with A, B, C and
        // the focus in B, it tries B, C, A. If the current one is no longer active, it begins at
        // the highest priority.
        std::ranges::rotate(candidates, current);
    }
    // A container set aside does not draw the focus to itself, but keeps it once it has it. The
    // second search accepts such containers when no other has an element.
    auto found = std::ranges::find_if(candidates, [this](AccessibleUIGroupRoot* each) {
        return (!each->m_Aside || each == m_CurrentContainer) && each->GetCurrentElement();
    });
    if (found == candidates.end()) {
        found = std::ranges::find_if(candidates,
                                     [](AccessibleUIGroupRoot* each) { return each->GetCurrentElement(); });
    }
    m_CurrentContainer = found == candidates.end() ? nullptr : *found;
    // A destroyed container leaves a null entry, which the search would match when nothing is
    // current; the test of m_CurrentContainer rules that out.
    if (const auto open = std::ranges::find(m_OpenContainers, m_CurrentContainer.data(), &OpenContainer::Get);
        m_CurrentContainer && open != m_OpenContainers.end()) {
        open->m_HasHadFocus = true;
    }

    const QPointer<Ormlyn_BaseElement> item =
        m_CurrentContainer ? m_CurrentContainer->GetCurrentElement() : nullptr;
    const QPointer<Ormlyn_BaseElement> previous = std::exchange(m_CurrentItem, item);
    // The item is tracked even while the reader is switched off; just the highlighting is left
    // out.
    if (item == previous || !Manager::IsEnabled()) {
        return;
    }
    if (previous) {
        previous->HoverHighlight(false, source);
    }
    if (item) {
        item->HoverHighlight(true, source);
    }
}

AccessibleUIGroupRoot* ReaderFocus::Neighbour(int step, bool mayWrap) const {
    const Containers active = ActiveContainers();
    const auto count = std::ssize(active);
    const auto start = std::ranges::find(active, m_CurrentContainer.data()) - active.begin();
    // Stopping at count - 1 keeps the starting container from being returned as its own neighbour.
    // Of three, a step of 1 from index 2 gives 3, which wraps to (3 + 3) % 3 = 0, and a step of -1
    // from 0 gives -1, which wraps to 2.
    for (auto distance = 1; distance < count; ++distance) {
        const auto index = start + qsizetype{step} * distance;
        if (!mayWrap && (index < 0 || index >= count)) {
            break;
        }
        if (AccessibleUIGroupRoot* container = active[(index + count) % count];
            container->GetCurrentElement()) {
            return container;
        }
    }
    return nullptr;
}

bool ReaderFocus::EnterNeighbour(int step, bool mayWrap) {
    AccessibleUIGroupRoot* neighbour = Neighbour(step, mayWrap);
    if (!neighbour) {
        return false;
    }
    m_CurrentContainer = neighbour;
    // Entering at the near end lets a walk by elements go on without a gap: forwards from the
    // first element, backwards from the last.
    if (step > 0) {
        neighbour->JumpToFirst();
    } else {
        neighbour->JumpToLast();
    }
    return true;
}

void ReaderFocus::Navigate(const std::function<void()>& move) {
    if (!m_Manager.TakesInput()) {
        return;
    }
    // Finds the focus anew before the old state is noted, so a change that came about by itself is
    // not taken for the player's move.
    UpdateCurrentItem(EHighlightSource::UserInput);
    const QPointer<AccessibleUIGroupRoot> containerBefore = m_CurrentContainer;
    const QPointer<Ormlyn_BaseElement> itemBefore = m_CurrentItem;
    // The moves passed in follow m_CurrentContainer unchecked and rely on this test.
    if (m_CurrentContainer) {
        // Things may have moved on the screen since the order was found.
        m_CurrentContainer->RefreshContainer();
        move();
        UpdateCurrentItem(EHighlightSource::UserInput);
    }
    PlayCue(m_CurrentItem == itemBefore ? ReaderCues::BOUNDS_REACHED : ReaderCues::NAVIGATION_CLICK);
    // Leaving the element forgets its edge, so the edge is spoken again when the player returns to
    // it.
    if (m_CurrentItem != itemBefore) {
        m_EdgeHeard = {};
    }
    if (m_CurrentContainer && m_CurrentContainer != containerBefore) {
        m_Reader.ReadContainerName(*m_CurrentContainer);
    }
    // Read even if nothing moved, so that after the bounds cue the player hears where the focus
    // still is.
    m_Reader.ReadItem(m_CurrentItem, ElementReader::Detail::Full, ElementReader::Asked::ByPlayer);
}

void ReaderFocus::MoveByElement(int step) {
    Navigate([&] {
        const bool isCyclic = m_Manager.m_CyclicMenus;
        // A page holds the focus at its ends; from other containers a failed step goes on into the
        // neighbour.
        if (!(step > 0 ? m_CurrentContainer->IncrementCurrentItem(isCyclic)
                       : m_CurrentContainer->DecrementCurrentItem(isCyclic)) &&
            !m_CurrentContainer->m_IsPage) {
            EnterNeighbour(step, isCyclic);
        }
    });
}

void ReaderFocus::MoveByContainer(int step) {
    Navigate([&] {
        if (AccessibleUIGroupRoot* neighbour = Neighbour(step, m_Manager.m_CyclicMenus)) {
            m_CurrentContainer = neighbour;
            neighbour->ResetToStart();
        }
    });
}

void ReaderFocus::Navigate2DUIElement(ESDirection direction) {
    // The first swipe against a named edge is answered with its name alone; repeating it gets past
    // this check and may leave the container.
    if (SayEdge(direction)) {
        return;
    }
    Navigate([&] {
        if (!m_CurrentContainer->MoveFocus2D(direction) &&
            !m_CurrentContainer->IsConstrainedToContainer(direction) &&
            !EnterNeighbour(1, m_Manager.m_CyclicMenus)) {
            // Swipes are a touch player's only way out, also of a map that comes last.
            EnterNeighbour(-1, false);
        }
    });
}

bool ReaderFocus::SayEdge(ESDirection direction) {
    if (!m_Manager.TakesInput() || !m_CurrentContainer || m_CurrentContainer->GetEdgeName().isEmpty()) {
        return false;
    }
    UpdateCurrentItem(EHighlightSource::UserInput);
    const Edge edge{m_CurrentItem, direction};
    // Just the last edge is remembered. Right at the edge speaks, right again returns false so
    // that the move is made, but another blocked direction in between makes right speak once more.
    if (!m_CurrentItem || m_CurrentContainer->CanMoveFocus2D(direction) ||
        m_CurrentContainer->IsConstrainedToContainer(direction) || edge == m_EdgeHeard) {
        return false;
    }
    m_EdgeHeard = edge;
    PlayCue(ReaderCues::BOUNDS_REACHED);
    m_Reader.ReadEdge(*m_CurrentContainer);
    return true;
}

void ReaderFocus::SelectElementUnderFinger(QVector2D position) {
    // A finger resting or sliding within the focused element must not start its reading over.
    if (IsUnder(m_CurrentItem, position)) {
        return;
    }
    for (AccessibleUIGroupRoot* container : ActiveContainers()) {
        const auto& entries = container->GetElements();
        const auto hit = std::ranges::find_if(
            entries, [&](const auto& entry) { return IsUnder(entry.m_Object, position); });
        if (hit == entries.end()) {
            continue;
        }
        // Without touch exploration a container is entered as a whole: its name is read and its
        // own current element gets the focus, whichever one was touched. While the finger stays in
        // it, nothing more happens.
        if (container->m_AllowTouchExplore) {
            container->SetCurrentElement(hit->m_Object);
        } else if (container == m_CurrentContainer) {
            return;
        } else {
            m_Reader.ReadContainerName(*container);
        }
        m_CurrentContainer = container;
        PlayCue(ReaderCues::NAVIGATION_CLICK);
        UpdateCurrentItem(EHighlightSource::TouchExplore);
        m_Reader.ReadItem(m_CurrentItem, ElementReader::Detail::Full, ElementReader::Asked::ByPlayer);
        return;
    }
}

bool ReaderFocus::MakeActiveContainer(AccessibleUIGroupRoot* container, bool forceRepeatActiveItem) {
    // A null container is turned away here as well, since the active list holds no null.
    // Continuous reading is stopped after this test, so an ignored call does not interrupt it.
    if (!IsActive(container)) {
        READER_LOG.Info("Trying to select an item in a container that is inactive. Ignoring call.");
        return false;
    }
    StopContinuousReading();
    const QPointer<Ormlyn_BaseElement> itemBefore = m_CurrentItem;
    m_CurrentContainer = container;
    UpdateCurrentItem(EHighlightSource::Internal);
    if (forceRepeatActiveItem || m_CurrentItem != itemBefore) {
        m_Reader.ReadItem(m_CurrentItem);
    }
    return true;
}

void ReaderFocus::SetFocusToTopOfPage(ElementReader::Asked asked) {
    const Containers active = ActiveContainers();
    if (!m_Manager.TakesInput() || active.empty()) {
        return;
    }
    const QPointer<AccessibleUIGroupRoot> containerBefore = std::exchange(m_CurrentContainer, active.front());
    active.front()->JumpToFirst();
    UpdateCurrentItem(asked == ElementReader::Asked::ByPlayer ? EHighlightSource::Reading
                                                              : EHighlightSource::Internal);
    if (m_CurrentContainer && m_CurrentContainer != containerBefore) {
        m_Reader.ReadContainerName(*m_CurrentContainer);
    }
    m_Reader.ReadItem(m_CurrentItem, ElementReader::Detail::WithoutHint, asked);
}

void ReaderFocus::StartScreenOver() {
    if (const Containers active = ActiveContainers(); !active.empty()) {
        active.front()->ResetToStart();
        RepeatCurrentItem();
    }
}

bool ReaderFocus::ReadPopUpWhole() {
    const Containers active = ActiveContainers();
    if (active.empty() || !active.front()->m_PopUp || !m_Manager.TakesInput()) {
        return false;
    }
    ReadWhole(active);
    return true;
}

void ReaderFocus::ReadWhole(const Containers& containers) {
    if (!m_Manager.TakesInput()) {
        return;
    }
    StopContinuousReading();
    std::vector<Ormlyn_BaseElement*> elements;
    AccessibleUIGroupRoot* focusContainer = nullptr;
    Ormlyn_BaseElement* focus = nullptr;
    // This pass settles the focus before the elements are gathered, because one that is read when
    // reached joins the list only if it is the focus. Containers come in the order given, and the
    // first that offers a choice decides.
    for (AccessibleUIGroupRoot* container : containers) {
        // Where the game chose an element before the container opened, as one that opens again where it was
        // left, the focus goes there; and where the page names the control that it starts on, there.
        if (!focus && container->HasElementChosen() && container->GetCurrentElement()) {
            focus = container->GetCurrentElement();
            focusContainer = container;
        } else if (!focus && IsControl(container->StartItem())) {
            focus = container->StartItem();
            focusContainer = container;
        }
    }
    for (AccessibleUIGroupRoot* container : containers) {
        for (const auto& entry : container->GetElements()) {
            if (Ormlyn_BaseElement* element = entry.m_Object; element && element->IsElementActive()) {
                if (!element->m_IsReadWhenReached || element == focus) {
                    elements.push_back(element);
                }
                if (!focus && IsControl(element) && !element->m_IsReadWhenReached) {
                    focus = element;
                    focusContainer = container;
                }
            }
        }
    }
    if (elements.empty()) {
        return;
    }
    // With no control at all, as on a page of plain labels, the focus goes to the first element
    // read.
    if (!focus) {
        focus = elements.front();
        focusContainer = focus->GetUIGroupContainer();
    }
    // Both the container's element and m_CurrentContainer must be set before UpdateCurrentItem,
    // which would otherwise bring back the old item.
    focusContainer->SetCurrentElement(focus);
    m_CurrentContainer = focusContainer;
    UpdateCurrentItem(EHighlightSource::Internal);
    m_Reader.ReadWhole(elements, *focus);
}

void ReaderFocus::ReadContainerWhole(AccessibleUIGroupRoot& container, Ormlyn_BaseElement* focus) {
    // An inactive container, such as one beneath a pop-up, is left untouched, position included.
    if (IsActive(&container)) {
        container.ResetToStart();
        // A control that the container holds becomes its chosen element, on which the reading ends.
        if (focus && focus->IsElementActive()) {
            container.SetCurrentElement(focus);
        }
        ReadWhole({&container});
    }
}

void ReaderFocus::RepeatCurrentItem() {
    if (m_CurrentItem) {
        // Emptying m_CurrentItem makes UpdateCurrentItem see a change, so the same element is
        // highlighted again.
        std::exchange(m_CurrentItem, nullptr)->HoverHighlight(false, EHighlightSource::Internal);
    }
    UpdateCurrentItem(EHighlightSource::Internal);
    // A whole reading that is still owed takes the place of the single element and is then
    // settled.
    if (m_WholeReadingDue && m_WholeReadingDue == m_CurrentContainer && m_Manager.TakesInput()) {
        ReadWhole(m_WholeReadingDue->m_PopUp ? ActiveContainers() : Containers{m_WholeReadingDue});
        m_WholeReadingDue.clear();
    } else {
        m_Reader.ReadItem(m_CurrentItem);
    }
}

void ReaderFocus::StartReadingFromTop() {
    SetFocusToTopOfPage(ElementReader::Asked::ByPlayer);
    // The top element has been read by the call above; ReadOn supplies those after it. With no
    // item or no input there is nothing to continue.
    m_ContinuousReading = m_Manager.TakesInput() && m_CurrentItem;
}

void ReaderFocus::StartReadingFromCurrentElement() {
    UpdateCurrentItem(EHighlightSource::Reading);
    m_ContinuousReading = m_Manager.TakesInput() && m_CurrentItem;
    if (m_ContinuousReading) {
        m_Reader.ReadItem(m_CurrentItem, ElementReader::Detail::Continuous, ElementReader::Asked::ByPlayer);
    }
}

void ReaderFocus::ReadOn() {
    // Moves without wrapping, so the reading comes to an end. With A1, A2 and B1 in two
    // containers, it goes from A1 to A2, then says the name of B and reads B1, and the next call
    // stops it.
    if (!m_CurrentContainer || !m_CurrentContainer->IncrementCurrentItem(false)) {
        if (!m_CurrentContainer || !EnterNeighbour(1, false)) {
            StopContinuousReading();
            return;
        }
        m_Reader.ReadContainerName(*m_CurrentContainer);
    }
    UpdateCurrentItem(EHighlightSource::Reading);
    m_Reader.ReadItem(m_CurrentItem, ElementReader::Detail::Continuous);
}
