import QtQuick
import QtQuick.Layouts
import Starstead

// Every control of the kit, to be looked at: starstead-drive --render --scene Gallery SCRIPT.js
Rectangle {
    anchors.fill: parent
    color: Theme.ground

    AccessibilityManager {
        z: 2
    }
    AccessibleUIGroupRoot {
    }
    Panel {
        anchors.fill: parent
        anchors.margins: Theme.gap

        ScrollView {
            anchors.fill: parent
            anchors.margins: Theme.margin
            objectName: "List"

            Title {
                id: title

                text: "The kit"
            }
            Paragraph {
                text: "Plain, [b]bold[/b], [00FF00]green[-], [ff0000]red[-][-] and <i>escaped</i> text that is long enough to wrap."
            }
            RowLayout {
                PrimaryButton {
                    Layout.fillWidth: true
                    text: "Primary"

                    onClicked: title.text = "Pressed"
                }
                SecondaryButton {
                    icon: "icon_link"
                    text: "Link"
                }
                IconButton {
                    icon: "icon_settings"
                    key: "@G_Settings"
                }
            }
            RowLayout {
                PrimaryButton {
                    Layout.fillWidth: true
                    interactable: false
                    text: "Disabled"
                }
                DangerButton {
                    Layout.fillWidth: true
                    text: "Demolish"
                }
            }
            RowLayout {
                Tab {
                    checked: true
                    group: "Gallery"
                    key: "@G_Yes"
                }
                Tab {
                    group: "Gallery"
                    key: "@G_No"
                }
            }
            Card {
                Heading {
                    text: "A card"
                }
                CurvedLabel {
                    Layout.fillWidth: true
                    text: "An arch"
                }
                RowLayout {
                    Figure {
                        icon: "icon_money"
                        ink: Theme.money
                        text: "1,500"
                    }
                    Figure {
                        icon: "icon_energy"
                        ink: Theme.energy
                        text: "10"
                    }
                    Spacer {
                    }
                    RadialProgress {
                        value: slider.value
                    }
                }
                ProgressBar {
                    value: slider.value
                }
                Caption {
                    text: "Slider at " + Math.round(slider.value * 100)
                }
            }
            Slider {
                id: slider

                key: "@G_Level"
                objectName: "Slider"
                value: 0.4
            }
            Switch {
                checked: true
                key: "@G_Help"
            }
            TextField {
                id: field

                key: "@G_XP"
                objectName: "Field"

                onSubmitted: title.text = "Hello " + text
            }
            DropDown {
                Layout.fillWidth: true
                index: 0
                items: ["First", "Second", "Third"]
                key: "@G_Continue"
            }
            Sparkles {
                Layout.fillWidth: true
                Layout.preferredHeight: 4 * Theme.touch
            }
            SecondaryButton {
                text: "Last"

                onClicked: title.text = "Reached the end"
            }
        }
    }
}
