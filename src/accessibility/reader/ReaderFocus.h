#pragma once

#include <QPointer>
#include <vector>

#include "accessibility/AccessibleUIGroupRoot.h"
#include "accessibility/reader/ElementReader.h"

class Ormlyn_AccessibilityManager;

/// Which containers count, and which of their elements has the focus. Every move is read aloud.
///
/// The active containers follow from all the open ones: the latest pop-up with what lies inside it or may
/// join it, or everything when no pop-up is open. So containers may close in any order.
class ReaderFocus {
public:
    using EHighlightSource = Ormlyn_BaseElement::EHighlightSource;
    using Containers = std::vector<AccessibleUIGroupRoot*>;

    ReaderFocus(const Ormlyn_AccessibilityManager& manager, ElementReader& reader)
        : m_Manager(manager), m_Reader(reader) {}

    /// Activation takes effect in the next frame, deactivation at once.
    void ActivateContainer(AccessibleUIGroupRoot* container, bool activate);
    void ElementRemoved(const Ormlyn_BaseElement* element);
    /// The first step of the reader's frame.
    void UpdateContainerActivations();

    /// Highest priority first.
    Containers ActiveContainers() const;
    AccessibleUIGroupRoot* CurrentContainer() const { return m_CurrentContainer; }
    Ormlyn_BaseElement* CurrentItem() const { return m_CurrentItem; }

    /// `step` is 1 for the next and -1 for the previous.
    void MoveByElement(int step);
    void MoveByContainer(int step);
    void Navigate2DUIElement(ESDirection direction);
    void SelectElementUnderFinger(QVector2D position);
    bool MakeActiveContainer(AccessibleUIGroupRoot* container, bool forceRepeatActiveItem);
    void SetFocusToTopOfPage(ElementReader::Asked asked = ElementReader::Asked::ByGame);
    void StartScreenOver();
    /// Reads a dialog that holds the focus from its top to its end, as one reading; false when none does.
    bool ReadPopUpWhole();
    /// Reads a page that has just opened whole, as one reading that ends on its first control, where the
    /// focus then is: so a page always opens at the same place, and nothing on it is chosen by the reading.
    void ReadContainerWhole(AccessibleUIGroupRoot& container, Ormlyn_BaseElement* focus = nullptr);
    /// Finds the focus anew, highlights it and reads it in full.
    void RepeatCurrentItem();

    void StartReadingFromTop();
    void StartReadingFromCurrentElement();
    void StopContinuousReading() { m_ContinuousReading = false; }
    bool IsReadingContinuously() const { return m_ContinuousReading; }
    /// Goes on to the next element, or stops at the end of the page.
    void ReadOn();

private:
    struct OpenContainer {
        QPointer<AccessibleUIGroupRoot> m_Container;
        /// For a pop-up, where the focus was before it.
        QPointer<AccessibleUIGroupRoot> m_CameFrom;
        /// A window that opened under another, as under the loading picture, is read whole when the focus
        /// first comes to it.
        bool m_HasHadFocus = false;

        AccessibleUIGroupRoot* Get() const { return m_Container; }
    };

    using EUIElement = Ormlyn_BaseElement::EUIElement;

    void ReadWhole(const Containers& containers);
    static bool IsNamedByItsTitle(AccessibleUIGroupRoot& container);
    void Open(AccessibleUIGroupRoot& container);
    void Close(AccessibleUIGroupRoot& container);
    bool IsActive(const AccessibleUIGroupRoot* container) const;
    void UpdateCurrentItem(EHighlightSource source);
    /// The next container in that direction that has anything to read.
    AccessibleUIGroupRoot* Neighbour(int step, bool mayWrap) const;
    bool EnterNeighbour(int step, bool mayWrap);
    /// Says that a move by direction would leave a container that names its edge, once for each element and
    /// direction; false when the move is to be made.
    bool SayEdge(ESDirection direction);
    /// Runs a move of the player's, then sounds and reads where it led.
    void Navigate(const std::function<void()>& move);

    const Ormlyn_AccessibilityManager& m_Manager;
    ElementReader& m_Reader;
    std::vector<QPointer<AccessibleUIGroupRoot>> m_ContainersToActivate;
    std::vector<OpenContainer> m_OpenContainers;  // oldest first
    QPointer<AccessibleUIGroupRoot> m_CurrentContainer;
    QPointer<Ormlyn_BaseElement> m_CurrentItem;
    struct Edge {
        QPointer<Ormlyn_BaseElement> m_Item;
        ESDirection m_Direction;

        bool operator==(const Edge& other) const {
            return m_Item == other.m_Item && m_Direction == other.m_Direction;
        }
    };
    /// The last edge that was spoken.
    Edge m_EdgeHeard{};
    bool m_ReadItemNextUpdate = false;
    /// A page to be read whole as soon as the reader takes keys again.
    QPointer<AccessibleUIGroupRoot> m_WholeReadingDue;
    bool m_ContinuousReading = false;
};
