import QtQuick
import QtQuick.Layouts
import Starstead

// The frame of a ModalSheet: a column on a card, above everything else. It takes the back key first and alone.
Item {
    id: frame

    default property alias content: column.rows
    property color backdrop: Theme.scrim
    required property ModalSheet sheet
    property string titleKey

    signal back

    anchors.fill: parent
    z: 2000

    data: [
        AccessibleUIGroupRoot {
            m_AutoRead: true
            m_PopUp: true
            m_StaysOnTop: true
        },
        Ormlyn_BackCloseEventListener {
            onBack: frame.back()
        },
        Blocker {
            Rectangle {
                anchors.fill: parent
                color: frame.backdrop
            }
        },
        Panel {
            anchors.centerIn: parent
            fill: Qt.alpha(Theme.panel, 1)
            height: Math.min(column.implicitHeight + 2 * Theme.wide, parent.height - 2 * Theme.margin)
            width: Math.min(9 * Theme.touch, parent.width - 2 * Theme.margin)

            ScrollView {
                id: column
                anchors.fill: parent
                anchors.margins: Theme.wide
                spacing: Theme.radius

                Title {
                    Layout.fillWidth: true
                    align: Text.AlignHCenter
                    key: frame.titleKey
                    visible: frame.titleKey !== ""
                }
            }
        }
    ]
}
