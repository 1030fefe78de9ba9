import QtQuick
import QtQuick.Layouts
import "../../Planet"
import Starstead

MenuPage {
    id: view

    required property BottomMenu menu

    component Category: Button {
        id: button

        property string category
        property string icon
        property color trim

        objectName: "Category " + category + " Button"
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.preferredWidth: 1

        TutorialHighlightObject2D {
        }
        Plate {
            color: Theme.raised
        }
        ColumnLayout {
            anchors.centerIn: parent
            spacing: Theme.radius
            width: parent.width - Theme.gap

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                color: Qt.alpha(button.trim, 0.16)
                implicitHeight: Theme.hugeIcon + Theme.gap
                implicitWidth: implicitHeight
                radius: width / 2

                Sprite {
                    anchors.centerIn: parent
                    name: button.icon
                    size: Theme.touch + Theme.tight
                }
            }
            Label {
                Layout.fillWidth: true
                align: Text.AlignHCenter
                bold: true
                key: "@B_Category_" + button.category
            }
        }
    }

    BM_BuildMenu {
        m_HeaderKey: "@B_Menu_Build"
        m_HousingButton: housing
        m_CommercialButton: commerce
        m_IndustrialButton: industry
    }
    Note {
        align: Text.AlignHCenter
        key: "@B_Menu_ChooseCategory"
    }
    RowLayout {
        spacing: Theme.gap

        Category {
            id: housing
            category: "Residential"
            icon: "icon_residential"
            trim: Theme.accent
            onClicked: view.menu.GoToResidentialBuildingsPage()
        }
        Category {
            id: commerce
            category: "Commercial"
            icon: "icon_commercial"
            trim: Theme.money
            onClicked: view.menu.GoToCommercialBuildingsPage()
        }
        Category {
            id: industry
            category: "Industrial"
            icon: "icon_industrial"
            trim: Theme.epic
            onClicked: view.menu.GoToIndustrialBuildingsPage()
        }
    }
}
