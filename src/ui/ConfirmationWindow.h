#pragma once

#include <functional>

#include "platform/scene/Component.h"

class Button;
class Label;
class QQuickItem;
class Sprite;
struct DialogContent;

/// The one modal dialog. Its kind decides what it shows and whether it has a cancel button. Open it through
/// ScreenSystem::OpenConfirmationWindow.
class ConfirmationWindow : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Its OK loses something: the skin then makes cancelling the inviting choice.
    Q_PROPERTY(bool destructive READ IsDestructive NOTIFY destructiveChanged)

public:
    enum class ConfirmationId {
        None,
        Quit,
        RegionPropInfo,
        CloudSaveConfirm,
        CloudLoadConfirm,
        AbandonPlanet,
        PlanetResourcesInfo,
        BoostCancellation,
        PlanetInformation,
        /// The given header and text, with a single button.
        Notice
    };
    Q_ENUM(ConfirmationId)

    using OkCallback = std::function<void()>;
    using CancelCallback = std::function<void()>;

    /// The frame; its `minimumHeight` follows the screen, and a long text makes it taller.
    SCENE_REF(QQuickItem, m_MainContainer)
    SCENE_REF(Button, m_OKSingleButton)
    SCENE_REF(Button, m_OKButton)
    SCENE_REF(Button, m_CancelButton)
    SCENE_REF(Label, m_HeaderText)
    SCENE_REF(Sprite, m_Picture)
    SCENE_REF(Label, m_SimpleText)
    SCENE_REF(Label, m_DetailText)

    void Open(ConfirmationId windowID, OkCallback okCallback, CancelCallback cancelCallback,
              const QString& headerText, const QString& labelText, int iValue, bool blur);
    /// Hides the dialog without calling either action, as the back key does.
    void Close();

    Q_INVOKABLE void OnOk();
    Q_INVOKABLE void OnCancel();
    Q_INVOKABLE void OnOrientationChanged();
    bool IsDestructive() const { return m_IsDestructive; }

Q_SIGNALS:
    void destructiveChanged();

private:
    void Show(const DialogContent& content);

    ConfirmationId m_WindowID = ConfirmationId::None;
    bool m_IsDestructive = false;
    OkCallback m_OkCallback;
    CancelCallback m_CancelCallback;
};
