import QtQuick
import QtQuick.Layouts
import Starstead

// The main menu. In portrait the colony of the backdrop lies between the logo and the buttons; in landscape
// both stand to its left.
ScreenFrame {
    id: root

    readonly property real columnWidth: Math.min(width - 2 * Theme.wide, 7 * Theme.touch)
    readonly property real columnX: Display.portrait ? (width - columnWidth) / 2 : 0.23 * width - columnWidth / 2

    component Rise: TweenPosition {
        duration: 3 * Theme.slideSeconds
        easing.type: Easing.OutQuart
    }

    nameKey: "@G_MainMenu"

    MainScreen {
        id: menu
        m_FadeOutTween: fadeOut
        m_BlackTextureFadeTween: uncover
        m_LogoTexture: logo
        m_LogoFlareTexture: flare
        m_LogoTextTexture: logoText
        m_VersionLabel: version
        m_MainContainer: buttons
        m_ButtonTweens: [playRise, settingsRise, quitRise]
    }
    // Play covers the menu with the opaque loading picture at once, so a fade beneath it would only be waited
    // for: the menu gives way in the next frame.
    TweenAlpha {
        id: fadeOut
        name: "FadeOut"
        duration: 0
        from: 1
        to: 0
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.ground

        TweenAlpha {
            id: uncover
            from: 1
            to: 0
        }
    }
    Item {
        width: root.columnWidth
        x: root.columnX
        y: (Display.portrait ? 0.06 : 0.12) * root.height

        Sprite {
            id: logo
            objectName: "Logo"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 120
            name: "logo_emblem"
            visible: false
            width: 128

            TweenAlpha {
                autoPlay: true
            }
            TweenScale {
                autoPlay: true
                duration: 1.4
                easing.type: Easing.OutBack
                from: 0.7
            }
            Sprite {
                id: flare
                name: "logo_flare"
                size: logo.width
                visible: false
                x: 98 - width / 2
                y: 24 - height / 2

                TweenScale {
                    autoPlay: true
                    duration: 2.2
                    easing.type: Easing.InOutSine
                    from: 0.35
                    style: Tween.PingPong
                }
            }
        }
        Sprite {
            id: logoText
            objectName: "Logo Text"
            anchors.top: logo.bottom
            anchors.topMargin: Theme.tight
            height: Theme.touch
            visible: false
            width: parent.width

            TweenAlpha {
                autoPlay: true
            }
            Label {
                align: Text.AlignHCenter
                anchors.top: parent.bottom
                anchors.topMargin: Theme.tight
                ink: Theme.muted
                key: "@G_Tagline"
                width: parent.width
            }
        }
    }
    GridLayout {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Display.portrait ? Theme.touch + Theme.gap : 0.15 * root.height
        columnSpacing: Theme.radius
        columns: 2
        rowSpacing: Theme.radius
        visible: false
        width: root.columnWidth
        x: root.columnX

        PrimaryButton {
            objectName: "Play Button"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touch + Theme.radius
            key: "@G_Play"
            label.size: Theme.titleSize
            onClicked: menu.OnPlay()

            Rise {
                id: playRise
            }
        }
        SecondaryButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            icon: "icon_settings"
            key: "@G_Settings"
            onClicked: menu.OpenSettingsWindow()

            Rise {
                id: settingsRise
                delay: 0.08
            }
        }
        SecondaryButton {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            icon: "icon_power"
            key: "@G_Quit"
            onClicked: menu.AskToQuit()

            Rise {
                id: quitRise
                delay: 0.16
            }
        }
    }
    Caption {
        id: version
        objectName: "Version"
        align: Text.AlignHCenter
        reader.m_Prefix: "@A_Version"
        anchors.top: buttons.bottom
        anchors.topMargin: Theme.margin
        visible: false
        width: root.columnWidth
        x: root.columnX
    }
}
