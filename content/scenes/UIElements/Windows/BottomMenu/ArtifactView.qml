import QtQuick
import QtQuick.Layouts
import Starstead

MenuPage {
    BM_Artifact {
        id: page
        m_HeaderKey: "@G_Artifact"
        m_EffectNameLabel: name
        m_EffectDescriptionLabel: description
        m_StatusSprite: status.sprite
        m_StatusDescriptionLabel: status.label
        m_StatusErrorColorTween: cost.flash
        m_CostLabel: cost.label
        m_ExploreButton: activate
    }
    PictureAndText {
        sprite.name: "artifact"

        Heading {
            id: name
            Layout.fillWidth: true
            ink: Theme.energy
        }
        Note {
            id: description
            ink: Theme.text
        }
    }
    RowLayout {
        Layout.fillHeight: false

        ColumnLayout {
            spacing: Theme.tight

            Figure {
                id: status
                Layout.fillWidth: true
                size: Theme.captionSize
            }
            CellPrice {
                id: cost
                size: Theme.captionSize
            }
        }
        PrimaryButton {
            id: activate
            Layout.preferredWidth: 3 * Theme.touch
            key: "@G_TimeOrbActivateButton"
            onClicked: page.OnExploreArtifact()
        }
    }
}
