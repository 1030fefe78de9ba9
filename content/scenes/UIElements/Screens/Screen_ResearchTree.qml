import QtQuick
import QtQuick.Layouts
import Starstead

ScreenFrame {
    id: root

    readonly property real sideWidth: 300

    nameKey: "@R_Title"
    // Read whole as it opens: what is running and what can be started.
    readerGroup.m_AutoRead: true

    component CategoryTab: Tab {
        group: "ResearchTabs"
    }
    component TreeTab: ScrollArea {
        id: view

        readonly property alias panel: panel

        signal backgroundClicked

        anchors.fill: parent
        // The last row must be able to rise above the details.
        contentHeight: panel.childrenRect.height + (Display.portrait ? 240 : 2 * Theme.margin)

        ButtonWidget {
            height: view.contentHeight
            sound: ""
            width: view.width

            onClicked: view.backgroundClicked()
        }
        Item {
            id: panel

            width: Math.min(view.width - 2 * Theme.margin, 460)
            x: (view.width - width) / 2
        }
    }

    ResearchTreeConnectionManager {
        id: tree

        m_TabPanels: [residential.panel, commercial.panel, industrial.panel]
    }
    ResearchTreeScreen {
        id: screen

        m_ActiveTaskContainer: details
        m_ActiveTaskName: taskName
        m_ActiveTaskReward: taskReward
        m_ActiveTaskSprite: taskSprite
        m_ActiveTaskTimer: taskTimer
        m_BackgroundObject: parallax
        m_BoostContainer: boost
        m_BoosterCount: boosters.label
        m_ClaimContainer: claim
        m_CloseButton: back
        m_CompletedSprite: completed
        m_FadeOutTween: fadeOut
        m_IncompleteSprite: incomplete
        m_OverallCompletionLabel: completion.label
        m_ScrollViews: [residential, commercial, industrial]
        m_StartResearchContainer: start
        m_TabToggles: [residentialTab, commercialTab, industrialTab]
        m_TaskCompleteFX: burst
        m_Tree: tree
    }
    ResearchTreeBackground {
        id: parallax

        m_Background_Close: sky.nearStars
        m_Background_Far: sky.farStars
    }
    NebulaBackdrop {
        id: sky
    }
    RowLayout {
        id: header

        height: Theme.touch + Theme.margin
        spacing: Theme.radius
        width: parent.width - 2 * x
        x: Theme.margin

        IconButton {
            id: back

            icon: "icon_back"
            key: "@G_Back"
            objectName: "ResearchBack"

            onClicked: screen.GoBackToSpace()
        }
        Title {
            Layout.fillWidth: true
            key: "@R_Title"
        }
        Figure {
            id: completion

            icon: "trophy"
            label.objectName: "ResearchCompletion"
        }
        Figure {
            id: boosters

            icon: "research_booster"
            spokenKey: "@I_Item_Name_ResearchBoost_Medium"
        }
    }
    GridLayout {
        id: tabs

        anchors.top: header.bottom
        anchors.topMargin: Display.portrait ? 0 : Theme.margin
        columnSpacing: Theme.gap
        columns: Display.portrait ? 3 : 1
        rowSpacing: Theme.gap
        width: Display.portrait ? header.width : 176
        x: Theme.margin

        CategoryTab {
            id: residentialTab

            icon: Display.portrait ? "" : "icon_residential"
            key: "@B_Category_Residential"

            onClicked: screen.OnGoToTabPage(0)
        }
        CategoryTab {
            id: commercialTab

            icon: Display.portrait ? "" : "icon_commercial"
            key: "@B_Category_Commercial"

            onClicked: screen.OnGoToTabPage(1)
        }
        CategoryTab {
            id: industrialTab

            icon: Display.portrait ? "" : "icon_industrial"
            key: "@B_Category_Industrial"

            onClicked: screen.OnGoToTabPage(2)
        }
    }
    Item {
        height: parent.height - y
        width: parent.width - x - (Display.portrait ? 0 : root.sideWidth + Theme.wide)
        x: Display.portrait ? 0 : tabs.x + tabs.width
        y: Display.portrait ? tabs.y + tabs.height + Theme.gap : header.height

        TreeTab {
            id: residential

            onBackgroundClicked: screen.ClickedOnBackground()
        }
        TreeTab {
            id: commercial

            onBackgroundClicked: screen.ClickedOnBackground()
        }
        TreeTab {
            id: industrial

            onBackgroundClicked: screen.ClickedOnBackground()
        }
        SparkBurst {
            id: burst

            reach: 1.5 * Theme.hugeIcon
        }
    }
    Panel {
        height: 2 * Theme.touch
        visible: Display.landscape && !details.visible
        width: details.width
        x: details.x
        y: tabs.y

        CenteredText {
            anchors.fill: parent
            anchors.margins: Theme.margin
            ink: Theme.muted
            key: "@R_SelectHint"
        }
    }
    Panel {
        id: details

        fill: Qt.alpha(Theme.panel, 1)
        height: facts.implicitHeight + 2 * Theme.margin
        visible: false
        width: Display.portrait ? parent.width - 2 * Theme.gap : root.sideWidth
        x: parent.width - width - (Display.portrait ? Theme.gap : Theme.margin)
        y: Display.portrait ? parent.height - height - Theme.gap : tabs.y

        FadeIn {
            duration: Theme.slideSeconds
        }
        ColumnLayout {
            id: facts

            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.radius

            RowLayout {
                spacing: Theme.radius

                Sprite {
                    id: taskSprite

                    size: Theme.hugeIcon - Theme.gap
                }
                ColumnLayout {
                    spacing: Theme.tight

                    Heading {
                        id: taskName

                        // The task's own button says it all; the panel is read where the focus comes to it.
                        reader.m_IsReadWhenReached: true

                        Layout.fillWidth: true
                    }
                    RowLayout {
                        Sprite {
                            id: completed

                            name: "checkmark"
                            size: Theme.smallIcon
                        }
                        Sprite {
                            id: incomplete

                            size: Theme.smallIcon
                        }
                        Label {
                            id: taskTimer

                            reader.m_IsReadWhenReached: true

                            Layout.fillWidth: true
                            bold: true
                            ink: Theme.accent
                            objectName: "ResearchTimer"
                        }
                    }
                }
            }
            Paragraph {
                id: taskReward

                reader.m_IsReadWhenReached: true
            }
            PrimaryButton {
                id: start

                reader.m_IsReadWhenReached: true

                Layout.fillWidth: true
                key: "@R_Start"

                onClicked: screen.OnStartSelectedResearchPressed()
            }
            PrimaryButton {
                id: boost

                reader.m_IsReadWhenReached: true

                Layout.fillWidth: true
                key: "@R_Boost"

                onClicked: screen.OnBoosterButtonPressed()
            }
            PrimaryButton {
                id: claim

                reader.m_IsReadWhenReached: true

                Layout.fillWidth: true
                key: "@G_Claim"
                objectName: "ResearchClaim"

                onClicked: screen.ClaimReward()
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.ground

        TweenAlpha {
            autoPlay: true
            duration: 2 * Theme.slideSeconds
            from: 1
            to: 0
        }
        TweenAlpha {
            id: fadeOut

            duration: Theme.slideSeconds

            onFinished: screen.GoToNextScreen()
        }
    }
}
