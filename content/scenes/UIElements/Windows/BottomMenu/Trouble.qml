import QtQuick
import QtQuick.Layouts
import Starstead

// What keeps the building from working, and what to do about it, at the top of its page.
RowLayout {
    readonly property alias note: note

    objectName: "Trouble Note"
    spacing: Theme.gap
    visible: false

    TroubleNote {
        id: note
        m_AdviceLabel: advice
        m_TitleLabel: title
    }
    AccessibleLabel {
    }
    Sprite {
        Layout.alignment: Qt.AlignTop
        name: "icon_warning"
        size: Theme.icon
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0

        Label {
            id: title
            objectName: "Trouble"
            Layout.fillWidth: true
            // A wrapped text's height is known only once its width is; the layout may not squeeze it.
            Layout.minimumHeight: implicitHeight
            bold: true
            ink: Theme.warning
            wrap: true
        }
        Paragraph {
            id: advice
            objectName: "Trouble Advice"
            Layout.minimumHeight: implicitHeight
            ink: Theme.muted
            size: Theme.captionSize
        }
    }
}
