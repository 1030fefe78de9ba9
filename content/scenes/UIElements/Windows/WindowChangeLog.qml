import QtQuick
import QtQuick.Layouts
import Starstead

WindowFrame {
    preferredWidth: 12 * Theme.touch
    titleKey: "@G_ChangeLog"
    window: WindowChangeLog {
        id: log
    }

    ScrollView {
        anchors.fill: parent

        Paragraph {
            align: Text.AlignHCenter
            ink: Theme.muted
            key: "@G_ChangeLogEmpty"
            visible: log.entries.length === 0
        }
        Repeater {
            model: log.entries

            Card {
                id: entry

                required property var modelData

                Heading {
                    Layout.fillWidth: true
                    plain: true
                    text: entry.modelData.header
                }
                Paragraph {
                    plain: true
                    text: entry.modelData.changes
                }
            }
        }
    }
}
