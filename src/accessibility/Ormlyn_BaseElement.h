#pragma once

#include <QPoint>
#include <QRectF>
#include <QVector2D>
#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class AccessibleUIGroupRoot;
class Label;

/// What makes a control known to the screen reader: the text spoken for it, its place in the reading order,
/// and what activating it does. The kit's controls bring theirs along as `reader`.
///
/// Without a text of its own an element reads the labels on and below its object, and the elements of those
/// labels keep silent. So a row of figures becomes one stop by putting an AccessibleLabel on the row.
class Ormlyn_BaseElement : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of its kinds")
    /// Sets a text key as the element's text.
    Q_PROPERTY(QString key READ Key WRITE SetKey)

public:
    enum class EUIElement { EUndefined, EButton, ELabel, EToggle, ESlider, ETextEdit, EDropDown };
    /// Reading is the focus that goes along with the reader reading on: it rests nowhere, so nothing that a
    /// rest would choose is chosen by it.
    enum class EHighlightSource { Internal, UserInput, TouchExplore, Reading };
    Q_ENUM(EHighlightSource)
    using OrmlynHighlightCallback = Event<bool, EHighlightSource>;

    SCENE_FIELD(QString, m_Text, QString())
    SCENE_FIELD(bool, m_IsLocalizationKey, false)
    SCENE_FIELD(bool, m_TryToReadLabel, true)
    /// The label to read, if not those below the object.
    SCENE_OPTIONAL_REF(Label, m_NameLabel)
    /// Goes before the text, or around it where it holds "{0}"; "{1}" and on are the additional labels.
    SCENE_FIELD(QString, m_Prefix, QString())
    SCENE_FIELD(bool, m_PrefixIsLocalizationKey, true)
    SCENE_FIELD(bool, m_PrefixIsPostFix, false)
    SCENE_LIST(Label, m_AdditionalNameLabels)
    SCENE_FIELD(bool, m_FilterText, true)
    SCENE_FIELD(bool, m_ReadType, true)
    /// Sounds that are played instead of speaking the text or the hint.
    SCENE_FIELD(QString, m_TextAsAudio, QString())
    SCENE_FIELD(QString, m_HintAsAudio, QString())
    SCENE_FIELD(bool, m_CustomHint, false)
    SCENE_FIELD(QString, m_Hint, QString())
    SCENE_FIELD(bool, m_HintIsLocalizationKey, false)

    /// The object whose control this element stands for, if not its own.
    SCENE_OPTIONAL_REF(SceneObject, m_ReferenceElement)
    SCENE_FIELD(bool, m_UseTargetForOutline, false)
    SCENE_FIELD(bool, m_ForceStartHere, false)
    /// A control that only some pages of a kind show, such as a region's chips: a page that opens is never
    /// left on it, so that a page opens on the same control whether it shows one or not.
    SCENE_FIELD(bool, m_IsIncidental, false)
    /// Left out when its page is read whole as it opens, and read only when the focus comes to it: one of
    /// many entries that matter less, such as a research task that can be neither started nor claimed.
    SCENE_FIELD(bool, m_IsReadWhenReached, false)
    /// From 0 up, the element is read at the place of m_ManualPositionParent (its container by default), in
    /// this order among its like.
    SCENE_FIELD(int, m_ManualPositionOrder, -1)
    SCENE_OPTIONAL_REF(SceneObject, m_ManualPositionParent)
    /// Its cell, for an element of a map: in a container with 2D navigation the arrows then move from cell to
    /// cell, right to the next x and up to the next y, instead of by places on the screen.
    std::optional<QPoint> m_GridCell;

    Event<> m_OnInteractionStart;
    Event<> m_OnInteractionEnd;
    Event<> m_OnInteractionAbort;
    OrmlynHighlightCallback m_CallbackOnHighlight;

    /// Speaks this localised text from now on, instead of the label.
    Q_INVOKABLE void SetCustomText(const QString& itemText);
    void SetCustomHintText(const QString& hintText, bool isLocalizationKey = false);
    void ResetHintText() { m_CustomHint = false; }
    QString Key() const { return m_IsLocalizationKey ? m_Text : QString(); }
    void SetKey(const QString& key);

    /// Moves the focus here; false if the element or its container is not active.
    bool SelectItem(bool forceRepeatItem = false);
    void SetAsStartItem();

    /// Removes colour codes and style tags.
    static QString FilterText(QString text);

    QString GetTextToRead() const;
    QString GetCustomHint() const;
    SceneObject* GetTargetGameObject() const;
    AccessibleUIGroupRoot* GetUIGroupContainer() const;
    EUIElement Type() const { return m_Type; }

    void Interact();
    void InteractEnd();
    void InteractAbort();
    void HoverHighlight(bool enable, EHighlightSource source);

    virtual bool Is3DElement() const { return false; }
    virtual bool IsElementActive() const;
    virtual bool IsInteractable() const { return false; }
    virtual QString GetCurrentValueAsText() const { return {}; }
    virtual QString GetCurrentValueAsAudio() const { return {}; }
    /// Both answer whether the value could move.
    virtual bool Increment() { return false; }
    virtual bool Decrement() { return false; }
    /// Whether its kind is said after its value.
    virtual bool ReadsType() const { return m_ReadType; }
    /// Where it is on the screen, in pixels with y upward.
    virtual QRectF ScreenRect() const;

protected:
    explicit Ormlyn_BaseElement(EUIElement type) : m_Type(type) {}

    QString GetMainText() const;
    virtual void OnInteract() {}
    virtual void OnInteractEnd() {}
    virtual void OnInteractAbort() { OnInteractEnd(); }
    virtual void OnHoverHighlight(bool /*enable*/) {}

    /// The control of this class on the reference object, else on the element's own.
    template <class T>
    T* Control() const {
        T* control = m_ReferenceElement ? m_ReferenceElement->GetComponent<T>() : nullptr;
        return control ? control : GetComponent<T>();
    }

    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    QString LabelText() const;
    void RaiseThen(const Event<>& event, void (Ormlyn_BaseElement::*action)());
    QString CombineWithPrefix(const QString& text) const;

    EUIElement m_Type;
};
