import QtQuick
import QtQuick.Layouts
import Starstead

ColumnLayout {
    spacing: Theme.radius
    visible: false
    width: parent.width

    ParagonPage {
        id: page

        m_Buttons: [residential.button, commercial.button, industrial.button]
        m_LevelLabels: [residential.level, commercial.level, industrial.level]
        m_NoSkillpointsTween: bump
        m_ParagonSkillPointLabel: points
        m_ParagonUpgradeFX: burst
        m_ValueLabels: [residential.value, commercial.value, industrial.value]
    }
    Title {
        Layout.alignment: Qt.AlignHCenter
        key: "@SK_Paragon"
    }
    Heading {
        id: points

        Layout.alignment: Qt.AlignHCenter
        ink: Theme.accent

        Bump {
            id: bump
        }
        SparkBurst {
            id: burst
        }
    }
    GridLayout {
        columnSpacing: Theme.radius
        columns: Display.portrait ? 1 : 3
        rowSpacing: Theme.radius

        ParagonCard {
            id: residential

            button.objectName: "ParagonResidential"
            icon: "lower_foodconsumption"
            nameKey: "@SK_ParagonResidentialTitle"

            button.onClicked: page.UpgradeParagon(0)
        }
        ParagonCard {
            id: commercial

            icon: "more_tax_income"
            nameKey: "@SK_ParagonCommercialTitle"

            button.onClicked: page.UpgradeParagon(1)
        }
        ParagonCard {
            id: industrial

            icon: "ore"
            nameKey: "@SK_ParagonIndustrialTitle"

            button.onClicked: page.UpgradeParagon(2)
        }
    }
    CenteredText {
        ink: Theme.muted
        key: "@SK_ParagonHint"
    }
}
