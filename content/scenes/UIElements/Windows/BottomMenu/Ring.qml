import QtQuick
import QtQuick.Layouts
import Starstead

ColumnLayout {
    id: root

    signal clicked

    Layout.alignment: Qt.AlignTop
    Layout.topMargin: Theme.gap
    Layout.fillHeight: false
    Layout.fillWidth: false
    Layout.preferredWidth: button.implicitWidth
    spacing: 2

    ProductionRing {
        m_ProductionInfoButton: button
        m_ProductionCircleSprite: icon
        m_ProductionCircleBuildingSprite: building
        m_ProductionProgress: ring
        m_ProductionAmount: amount
        m_ProductionEfficiency: efficiency
        m_ProgressParticles: head
        m_SpriteTween: pulse
    }
    // The picture lies beside the button, not in it, so that it does not fade when there is nothing to open.
    Item {
        Layout.bottomMargin: Theme.tight
        implicitHeight: button.implicitHeight
        implicitWidth: button.implicitWidth
        scale: button.pressed ? Theme.pressedScale : 1

        Rectangle {
            anchors.fill: parent
            color: Theme.raised
            radius: width / 2
        }
        RadialProgress {
            id: ring
            anchors.fill: parent
            thickness: Theme.track
        }
        Sprite {
            id: icon
            anchors.centerIn: parent
            size: Theme.touch + Theme.tight

            TweenScale {
                id: pulse
                duration: 3 * Theme.slideSeconds
                easing.type: Easing.InOutSine
                from: 1
                style: Tween.PingPong
                to: 1.15
            }
        }
        Sprite {
            id: building
            anchors.centerIn: parent
            size: Theme.hugeIcon
        }
        Item {
            id: head
            anchors.fill: parent
            rotation: 360 * ring.value

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.text
                height: Theme.track
                radius: width / 2
                width: Theme.track

                Sparkles {
                    anchors.fill: parent
                    speed: Theme.margin
                }
            }
        }
        Button {
            id: button
            objectName: "Production Ring"
            implicitHeight: 2 * Theme.touch + Theme.gap
            implicitWidth: implicitHeight
            onClicked: root.clicked()

            Sprite {
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                name: "icon_info"
                visible: button.interactable
            }
        }
    }
    Label {
        id: amount
        objectName: "Ring Amount"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.sheetRadius
        align: Text.AlignHCenter
        bold: true
        visible: text !== ""
    }
    Caption {
        id: efficiency
        objectName: "Ring Efficiency"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.margin
        align: Text.AlignHCenter
        reader.m_Prefix: "@R_Task_RewardTypeEfficiency"
        visible: text !== ""
    }
}
