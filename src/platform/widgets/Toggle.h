#pragma once

#include "platform/widgets/Button.h"

/// A button that is on or off. Of the toggles that share a group name at most one is on, and a click cannot
/// switch that one off.
class Toggle : public Button {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleWidget)
    Q_PROPERTY(bool checked READ IsChecked WRITE SetCheckedSilently NOTIFY checkedChanged)

public:
    /// Unique in the whole game.
    SCENE_FIELD(QString, group, QString())

    explicit Toggle(QQuickItem* parent = nullptr);
    ~Toggle() override;

    bool IsChecked() const { return m_IsChecked; }
    /// Raises `toggled` on every toggle that changes.
    void SetChecked(bool checked) { Change(checked, true); }
    void SetCheckedSilently(bool checked) { Change(checked, false); }

Q_SIGNALS:
    /// For the skin; listen to `toggled`.
    void checkedChanged();
    void toggled(bool checked);

private:
    void Activate() override;
    void Change(bool checked, bool notify);

    static inline std::vector<Toggle*> s_All;
    bool m_IsChecked = false;
};
