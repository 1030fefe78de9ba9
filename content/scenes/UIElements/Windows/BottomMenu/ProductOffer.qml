import QtQuick
import QtQuick.Layouts
import Starstead

// One product to choose. The tutorials know it as, for example, "Factory Product ConstructionMaterials".
Toggle {
    id: offer

    required property string maker
    required property string product
    property bool named: true

    objectName: maker + " Product " + product
    Layout.fillHeight: true
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    group: maker + " Products"
    onClicked: logic.ButtonClicked()

    StorageProductButton {
        id: logic
        m_ProductName: offer.product
        m_Toggle: offer
        m_ProductIcon: icon
        m_NameLabel: name
    }
    TutorialHighlightObject2D {
    }
    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.tight
        width: parent.width - Theme.gap

        Sprite {
            id: icon
            Layout.alignment: Qt.AlignHCenter
            size: offer.named ? Theme.touch : Theme.largeIcon
        }
        Note {
            id: name
            align: Text.AlignHCenter
            ink: Theme.text
            visible: offer.named
        }
    }
}
