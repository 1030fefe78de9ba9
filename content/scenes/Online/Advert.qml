import QtQuick
import QtQuick.Layouts
import Starstead

SheetFrame {
    backdrop: Theme.ground
    sheet: AdvertCard {
        id: card
        m_CountdownLabel: countdown
        m_GreetingLabel: greeting
        m_Picture: picture.sprite
        m_Progress: progress
        m_TextLabel: story
        m_TitleLabel: headline
    }
    onBack: card.Close()

    RowLayout {
        Caption {
            Layout.fillWidth: true
            key: "@G_Advert"
            upperCase: true
        }
        Caption {
            id: greeting
            plain: true
        }
    }
    Showpiece {
        id: picture
        glow: Theme.energy
    }
    Title {
        id: headline
        Layout.fillWidth: true
        align: Text.AlignHCenter
    }
    Paragraph {
        id: story
        align: Text.AlignHCenter
        ink: Theme.muted
    }
    ProgressBar {
        id: progress
        Layout.fillWidth: true
    }
    Label {
        id: countdown
        Layout.alignment: Qt.AlignHCenter
        ink: card.watched ? Theme.good : Theme.text
        reader.enabled: false
    }
    SecondaryButton {
        Layout.fillWidth: true
        fill: card.watched ? Theme.accent : Theme.raised
        ink: card.watched ? Theme.accentInk : Theme.text
        key: card.watched ? "@G_AdvertCollect" : "@G_AdvertSkip"
        onClicked: card.Close()
    }
}
