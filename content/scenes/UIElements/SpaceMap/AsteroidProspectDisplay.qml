import QtQuick
import QtQuick.Layouts
import Starstead

Item {
    component Slot: Rectangle {
        Layout.fillWidth: true
        implicitWidth: Theme.touch
        implicitHeight: 2 * Theme.touch
        radius: Theme.radius
        color: Theme.panel
        border.color: picture.visible ? Theme.accent : Theme.line

        ProspectingSlot {
            m_RewardsQuestionmark: mark
            m_RewardsSprite: picture
            m_NameLabel: name
        }
        Title {
            id: mark
            anchors.centerIn: parent
            text: "?"
            size: Theme.displaySize
            ink: Theme.muted
            reader.enabled: false
        }

        Sprite {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.gap
            size: Theme.touch
            visible: false

            TweenScale {
                duration: 0.5
                easing.type: Easing.OutBack
                autoPlay: true
            }
            Sparkles {
                anchors.fill: parent
                rate: 5
            }
        }

        Caption {
            id: name
            anchors.fill: parent
            anchors.margins: Theme.tight / 2
            anchors.topMargin: picture.y + picture.height
            align: Text.AlignHCenter
            size: Theme.smallestSize + 1
            wrap: true
        }
    }

    anchors.fill: parent

    AsteroidProspectingDisplay {
        id: display
        m_Slots: [first, second, third, fourth]
        m_HintLabel: hint
        m_CompletedLabel: completed
        m_CloseButton: close
    }
    AccessibleUIGroupRoot {
    }

    RowLayout {
        id: slots
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        width: Math.min(parent.width - Theme.margin, 9 * Theme.touch)
        spacing: Theme.tight

        Slot {
            id: first
        }
        Slot {
            id: second
        }
        Slot {
            id: third
        }
        Slot {
            id: fourth
        }
    }

    Label {
        id: hint
        anchors.top: slots.bottom
        anchors.topMargin: Theme.gap
        x: slots.x
        width: slots.width
        key: "@S_ProspectingHint"
        align: Text.AlignHCenter
        wrap: true
        outline: true
        outlineColor: Theme.ground
    }

    Title {
        id: completed
        anchors.centerIn: parent
        key: "@S_ProspectingComplete"
        size: Theme.displaySize
        ink: Theme.money
        outline: true
        outlineColor: Theme.ground

        TweenScale {
            duration: 0.5
            easing.type: Easing.OutBack
            autoPlay: true
        }
    }

    PrimaryButton {
        id: close
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.wide
        anchors.horizontalCenter: parent.horizontalCenter
        width: slots.width - Theme.margin
        key: "@S_BackToSpace"
        onClicked: display.BackToSpaceMap()
    }
}
