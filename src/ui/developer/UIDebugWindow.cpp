/*
 * Rewrites a text report in each frame in which the report label is active: the path of the widget
 * under the pointer, the path at the latest press, the touches and the accessibility state.
 * Presses made while the report is hidden are not noticed.
 */
#include "ui/developer/UIDebugWindow.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "platform/input/Input.h"
#include "platform/widgets/Label.h"

void UIDebugWindow::OnToggleDebug() {
    m_Report->SetActive(!m_Report->IsActive());
}

void UIDebugWindow::OnFrame() {
    if (!m_Report->IsActive()) {
        return;
    }
    const Widget* hovered = Widget::At(Input::PointerPosition());
    const QString hover = hovered ? hovered->Object()->Path() : QString();
    if (Input::WasPointerPressed()) {
        // A press over no widget clears the selection, as the path is then empty.
        m_Selection = hover;
    }
    QStringList lines = {"Hover: " + hover, "Selection: " + m_Selection,
                         "Touch Count: " + QString::number(Input::TouchCount())};
    if (Input::TouchCount() > 0) {
        const QVector2D position = Input::Touches().front().m_Position;
        lines.append(QString("(%1, %2)").arg(position.x()).arg(position.y()));
    }
    lines.append(Ormlyn_AccessibilityManager::IsActive() ? "Acc: True" : "Acc: False");
    m_Report->SetText(lines.join('\n'));
}
