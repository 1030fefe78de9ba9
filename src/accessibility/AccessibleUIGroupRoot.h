#pragma once

#include <QVector2D>

#include "accessibility/Ormlyn_BaseElement.h"

enum class ESDirection { EUp, EDown, ELeft, ERight };

/// A container of the screen reader: it collects the elements below its object, sorts them into reading order
/// and keeps its own current one. Every screen, window and page has one; it counts while it is enabled and
/// its object is active.
class AccessibleUIGroupRoot : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using EUIElement = Ormlyn_BaseElement::EUIElement;

    /// A pop-up suspends all other containers while it is active.
    SCENE_FIELD(bool, m_PopUp, false)
    /// For a pop-up that is drawn above all windows: only a later one of its kind takes the reader from it.
    SCENE_FIELD(bool, m_StaysOnTop, false)
    SCENE_FIELD(bool, m_AllowExternalJoining, false)
    /// Stands beside the screen, as a message does: the focus goes there only when the player moves there, by
    /// group or from the top of the page, never of itself.
    SCENE_FIELD(bool, m_Aside, false)
    /// Reads the whole container when it gets the focus.
    SCENE_FIELD(bool, m_AutoRead, false)
    /// A pop-up, or a container that reads itself, is read whole when it opens, and the focus rests on its
    /// first control; one of many keys, such as a keyboard, says only where the focus is.
    SCENE_FIELD(bool, m_ReadWholeOnOpen, true)
    /// A page beside the rest of the screen, such as a region's menu: moves by element stop at its ends,
    /// which are bounds as a window's are, instead of running on into the screen around it. The group keys
    /// and swipes up and down go on from it.
    SCENE_FIELD(bool, m_IsPage, false)
    /// Higher comes first.
    SCENE_FIELD(int, m_Priority, 0)
    /// Spoken when the focus enters the container; a text key unless m_IsLocalizationKey is cleared.
    SCENE_FIELD(QString, m_ContainerName, QString())
    SCENE_FIELD(bool, m_IsLocalizationKey, true)
    /// Swipes and arrows move by direction on the screen.
    SCENE_FIELD(bool, m_2DNavigation, false)
    SCENE_FIELD(bool, m_ConstrainToContainerUp, false)
    SCENE_FIELD(bool, m_ConstrainToContainerDown, false)
    SCENE_FIELD(bool, m_ConstrainToContainerLeft, false)
    SCENE_FIELD(bool, m_ConstrainToContainerRight, false)
    /// Spoken when a move by direction finds nothing that way; the next move that way leaves the container. A
    /// text key unless m_IsLocalizationKey is cleared.
    SCENE_FIELD(QString, m_EdgeName, QString())
    SCENE_FIELD(bool, m_AllowTouchExplore, true)
    /// Waits one more frame before it activates, for a screen that is still laying itself out.
    SCENE_FIELD(bool, m_DoubleCheckUIElementsPositions, true)

    struct Accessible_UIElement {
        QPointer<Ormlyn_BaseElement> m_Object;
        QVector2D m_Pos;
    };

    void CheckForRegister(Ormlyn_BaseElement* element);
    void UnRegister(Ormlyn_BaseElement* element);
    void SetAsStartItem(Ormlyn_BaseElement* element);
    /// The element that the container starts on, if one was set.
    Ormlyn_BaseElement* StartItem() const { return m_CurrentStartItem; }
    /// An element that was activated; should the page that it led to go again, the focus returns to it.
    void NoteOpener(Ormlyn_BaseElement* element) { m_Opener = element; }
    void RefreshContainer();
    void RefreshNextUpdate() { m_RefreshNextFrame = true; }

    /// In reading order, inactive ones included.
    const std::vector<Accessible_UIElement>& GetElements();
    /// The current element, or else the nearest active one, preferably after it.
    Ormlyn_BaseElement* GetCurrentElement();
    bool SetCurrentElement(Ormlyn_BaseElement* element);
    void ResetToStart();
    /// Whether the game has put the focus on an element since the container opened.
    bool HasElementChosen() const { return !m_IsAtStart; }
    void JumpToFirst();
    void JumpToLast();
    /// Both answer false at the end of the list, also when they roll over.
    bool IncrementCurrentItem(bool rollOverAllowed) { return StepCurrentItem(1, rollOverAllowed); }
    bool DecrementCurrentItem(bool rollOverAllowed) { return StepCurrentItem(-1, rollOverAllowed); }
    bool MoveFocus2D(ESDirection direction);
    /// Whether a move by direction would find an element.
    bool CanMoveFocus2D(ESDirection direction) { return Find2D(direction) >= 0; }
    bool IsConstrainedToContainer(ESDirection direction) const;

    bool SelectItem(Ormlyn_BaseElement* element, bool forceRepeatItem = false);
    QString GetContainerName() const;
    QString GetEdgeName() const;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    int IndexOf(const Ormlyn_BaseElement* element) const;
    /// The first active element from `start` on in the direction of `step`, or -1.
    int FindActive(int start, int step) const;
    bool StepCurrentItem(int step, bool rollOverAllowed);
    /// The element that a move by direction reaches, or -1.
    int Find2D(ESDirection direction);
    int FindCell(QPoint cell) const;
    void MoveTo(int index);

    std::vector<Accessible_UIElement> m_AllElements;
    QPointer<Ormlyn_BaseElement> m_CurrentStartItem;
    QPointer<Ormlyn_BaseElement> m_Opener;
    int m_CurrentItemIndex = 0;
    bool m_IsAtStart = true;
    bool m_RefreshNextFrame = true;
    int m_FramesUntilActivation = 0;
};
