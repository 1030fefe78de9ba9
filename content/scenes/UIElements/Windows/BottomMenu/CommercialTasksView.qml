import QtQuick
import QtQuick.Layouts
import Starstead

MenuPage {
    component TaskSlot: Tile {
        id: slot

        required property int index
        required property string key

        objectName: "Commercial Task " + index
        Layout.fillHeight: true

        UICommericalTaskSlot {
            m_DurationLabel: duration.label
            m_OutputPerMinLabel: income.label
        }
        TutorialHighlightObject2D {
        }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: 0

            Label {
                Layout.fillWidth: true
                bold: true
                key: slot.key
            }
            Figure {
                id: duration
                icon: "icon_time"
                ink: Theme.muted
                label.bold: false
                size: Theme.captionSize
                sprite.size: Theme.bodySize
            }
        }
        Figure {
            id: income
            icon: "topbar_icon_cash"
        }
        Chevron {
        }
    }

    spacing: Theme.tight

    BM_SelectCommercialTask {
        id: page
        m_HeaderKey: "@B_Menu_TaskHeader"
        m_TaskSlots: [first, second, third]
    }
    Note {
        key: "@B_Menu_TaskInfo"
    }
    TaskSlot {
        id: first
        index: 0
        key: "@B_Menu_Task1"
        onClicked: page.ActivateBuildingTask(index)
    }
    TaskSlot {
        id: second
        index: 1
        key: "@B_Menu_Task2"
        onClicked: page.ActivateBuildingTask(index)
    }
    TaskSlot {
        id: third
        index: 2
        key: "@B_Menu_Task3"
        onClicked: page.ActivateBuildingTask(index)
    }
}
