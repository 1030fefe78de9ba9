import QtQuick
import QtQuick.Layouts
import Starstead
import "../Developer"

// The developers' cheats. Its texts are for them alone and are not translated.
WindowFrame {
    id: frame

    component Cheat: SecondaryButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }

    header.text: "Developer tools"
    preferredHeight: 9 * Theme.touch
    preferredWidth: 10 * Theme.touch
    window: DebugWindow {
        id: cheats
        m_GameTab: gameTab
        m_FastAndCheapToggle: fastAndCheap
        m_SkipTutorialsToggle: skipTutorials
        m_CashField: cash
        m_LevelSlider: level
        m_LevelLabel: levelLabel
        m_ServiceLabel: serviceLabel
        m_PlanetButtons: [explore, build]
        m_SpaceButtons: [jumpOne, jumpTen]
    }

    Inspectors {
        id: inspectors
        parent: frame.parent
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            Tab {
                id: gameTab
                group: "Developer Tabs"
                label.text: "Game"
            }
            Tab {
                id: displayTab
                group: "Developer Tabs"
                label.text: "Display info"
            }
            Tab {
                id: resetTab
                group: "Developer Tabs"
                label.text: "Reset"
            }
        }
        ScrollView {
            visible: gameTab.checked

            RowLayout {
                Cheat {
                    id: explore
                    text: "Mass explore"
                    onClicked: cheats.MassExplore()
                }
                Cheat {
                    id: build
                    text: "Mass build"
                    onClicked: cheats.MassBuild()
                }
            }
            RowLayout {
                Cheat {
                    id: jumpOne
                    text: "Next sector"
                    onClicked: cheats.JumpSectors(1)
                }
                Cheat {
                    id: jumpTen
                    text: "Ten sectors on"
                    onClicked: cheats.JumpSectors(10)
                }
            }
            RowLayout {
                TextField {
                    id: cash
                    objectName: "Developer Cash Field"
                    Layout.fillWidth: true
                    Layout.preferredWidth: Theme.touch
                    onEditingChanged: if (editing)
                        text = ""
                }
                SecondaryButton {
                    text: "Add"
                    onClicked: cheats.AddCash()
                }
                SecondaryButton {
                    text: "Take"
                    onClicked: cheats.RemoveCash()
                }
                SecondaryButton {
                    text: "Set"
                    onClicked: cheats.SetCash()
                }
            }
            RowLayout {
                Label {
                    key: "@G_Level"
                }
                Slider {
                    id: level
                    objectName: "Developer Level Slider"
                    Layout.fillWidth: true
                    onChanged: cheats.OnLevelSliderChanged()
                }
                Label {
                    id: levelLabel
                    objectName: "Developer Level"
                    Layout.preferredWidth: Theme.largeIcon
                }
            }
            Switch {
                id: fastAndCheap
                label.text: "Fast and cheap"
                onToggled: cheats.SetFastAndCheap(fastAndCheap.checked)
            }
            Switch {
                id: skipTutorials
                label.text: "Skip tutorials"
                onToggled: cheats.SetSkipTutorials(skipTutorials.checked)
            }
            Cheat {
                text: "Show an advert"
                onClicked: cheats.ShowAdvert()
            }
        }
        ScrollView {
            visible: displayTab.checked

            Caption {
                text: `${Math.round(Display.width)} x ${Math.round(Display.height)} units at ${Display.scale.toFixed(2)} pixels each`
            }
            Switch {
                label.text: "Frame rate"
                onToggled: on => inspectors.showsFrameRate = on
            }
            Switch {
                label.text: "Space map debugging"
                onToggled: on => cheats.SetSpaceMapDebug(on)
            }
            Switch {
                label.text: "Research tree debugging"
                onToggled: on => cheats.SetResearchDebug(on)
            }
            Cheat {
                text: "Toggle the log"
                onClicked: cheats.ToggleConsole()
            }
            Cheat {
                text: "Toggle the input inspector"
                onClicked: inspectors.input.OnToggleDebug()
            }
        }
        ScrollView {
            visible: resetTab.checked

            DangerButton {
                Layout.fillWidth: true
                text: "Reset everything"
                onClicked: cheats.ResetEverything()
            }
            DangerButton {
                Layout.fillWidth: true
                text: "Replace the save with the demo"
                onClicked: cheats.LoadDemoSave()
            }
            DangerButton {
                Layout.fillWidth: true
                text: "Reset research"
                onClicked: cheats.ResetResearch()
            }
            DangerButton {
                Layout.fillWidth: true
                objectName: "Developer Reset Account"
                text: "Reset the account on the service"
                onClicked: cheats.ResetAccountOnService()
            }
            Label {
                id: serviceLabel
                objectName: "Developer Service Answer"
                Layout.fillWidth: true
                wrap: true
            }
        }
    }
}
