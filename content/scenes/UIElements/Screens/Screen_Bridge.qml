import QtQuick
import QtQuick.Layouts
import Starstead

ScreenFrame {
    component Seat: Button {
        id: seat

        required property int type

        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 3 * Theme.touch
        implicitHeight: rows.implicitHeight + 2 * Theme.radius
        onClicked: screen.SeatClicked()

        BridgeSeat {
            m_SeatType: seat.type
            m_NameLabel: name
            m_CurrentLevel: level
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.raised
            border.color: Theme.line
        }

        ColumnLayout {
            id: rows
            anchors.centerIn: parent
            spacing: Theme.tight

            Sprite {
                Layout.alignment: Qt.AlignHCenter
                name: "crew_seat"
                size: Theme.touch
            }
            Heading {
                id: name
                Layout.alignment: Qt.AlignHCenter
            }
            Caption {
                id: level
                Layout.alignment: Qt.AlignHCenter
            }
        }
    }

    nameKey: "@S_Bridge"

    BridgeScreen {
        id: screen
        m_FadeOutTween: fadeOut
    }
    TweenAlpha {
        duration: 2 * Theme.slideSeconds
        autoPlay: true
    }
    TweenAlpha {
        id: fadeOut
        from: 1
        to: 0
        duration: Theme.slideSeconds
        onFinished: screen.GoToNextScreen()
    }

    Blocker {
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
    }

    RowLayout {
        x: Theme.gap
        y: Theme.gap
        spacing: Theme.gap

        IconButton {
            objectName: "Bridge Back Button"
            icon: "icon_back"
            key: "@S_BackToHangar"
            onClicked: screen.GoBackToColonyShipView()
        }
        Title {
            key: "@S_Bridge"
            reader.enabled: false
        }
    }

    GridLayout {
        anchors.centerIn: parent
        columns: Display.portrait ? 2 : 4
        columnSpacing: Theme.margin
        rowSpacing: Theme.margin

        Seat {
            type: BridgeSeat.Command
            Layout.columnSpan: Display.portrait ? 2 : 4
        }
        Seat {
            type: BridgeSeat.Helm
        }
        Seat {
            type: BridgeSeat.Weapons
        }
        Seat {
            type: BridgeSeat.Science
        }
        Seat {
            type: BridgeSeat.Engineering
        }
    }
}
