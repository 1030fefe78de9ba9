import QtQuick
import QtQuick.Layouts
import Starstead

MenuPage {
    component Shortcut: SecondaryButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        reader.m_CustomHint: true
        reader.m_HintIsLocalizationKey: true
    }

    spacing: Theme.tight

    BM_WorkerDistribution {
        id: page
        m_HeaderKey: "@B_Menu_Workers"
        m_CurrentWorkerPercentage: percentage
        m_CurrentWorkers: workers
        m_CurrentWorkerTargetCount: target
        m_MaxWorkerBar: slider
    }
    RowLayout {
        spacing: Theme.radius

        Sprite {
            name: "icon_worker"
            size: Theme.largeIcon
        }
        Title {
            id: workers
            objectName: "Current Workers"
            Layout.fillWidth: true
        }
        Title {
            id: percentage
            reader.enabled: false
        }
    }
    Note {
        key: "@B_Menu_WorkersInfo"
    }
    Label {
        id: target
        Layout.topMargin: Theme.tight
        bold: true
    }
    Slider {
        id: slider
        objectName: "Worker Slider"
        key: "@A_Workers_SetAmount"
        onChanged: page.OnSliderChanged()
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        Shortcut {
            icon: "icon_power"
            key: "@B_Menu_ShutDown"
            reader.key: "@A_Workers_ShutDownThisBuilding"
            reader.m_Hint: "@A_Workers_ShutDownThisBuildingHint"
            onClicked: page.OnShutDownBuilding()
        }
        Shortcut {
            icon: "icon_plus"
            key: "@B_Menu_FillUp"
            reader.key: "@A_Workers_TransferHere"
            reader.m_Hint: "@A_Workers_TransferHereHint"
            onClicked: page.OnFillBuilding()
        }
    }
}
