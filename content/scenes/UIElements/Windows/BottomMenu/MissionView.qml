import QtQuick
import QtQuick.Layouts
import Starstead

MenuPage {
    component Goal: Card {
        Layout.fillHeight: true
        Layout.maximumHeight: implicitHeight + Theme.wide
        padding: Theme.gap

        MissionGoalRow {
            m_MissionDescription: description
            m_ProgressDetailsLabel: details
            m_CompletionPercentage: percentage
            m_CompletionProgressbar: progress
            m_StallLabel: stall
        }
        RowLayout {
            spacing: Theme.gap

            AccessibleLabel {
            }
            Sprite {
                name: progress.value < 1 ? "missionobjective" : "checkmark"
                size: Theme.icon + Theme.gap
            }
            ColumnLayout {
                Layout.fillHeight: false
                spacing: Theme.tight

                Paragraph {
                    id: description
                    bold: true
                }
                RowLayout {
                    spacing: Theme.gap

                    Caption {
                        id: details
                    }
                    ProgressBar {
                        id: progress
                        fill: value < 1 ? Theme.accent : Theme.good
                    }
                    Caption {
                        id: percentage
                    }
                }
                Paragraph {
                    id: stall
                    objectName: "Mission Stall"
                    ink: Theme.warning
                    size: Theme.captionSize
                    visible: false
                }
            }
        }
    }

    BM_MissionProgress {
        id: page
        m_HeaderKey: "@G_MissionProgress"
        m_MissionGoalInlays: [first, second]
        m_CompleteButton: complete
    }
    Goal {
        id: first
    }
    Goal {
        id: second
    }
    PrimaryButton {
        id: complete
        objectName: "Mission Complete Button"
        Layout.alignment: Qt.AlignBottom
        Layout.fillWidth: true
        key: "@B_Menu_Complete"
        onClicked: page.CompleteMission()

        TutorialHighlightObject2D {
        }
    }
}
