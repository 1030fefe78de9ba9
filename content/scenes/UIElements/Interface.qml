import QtQuick
import Starstead
import "Overlays"
import "../Tutorials"

// The layers of the interface, from the bottom up, with the screen manager and all that it lays over the game.
Item {
    anchors.fill: parent

    ScreenSystem {
        id: manager
        m_2DUICamera: screenLayer
        m_UIRoot: screenRoot
        m_OverlayCamera: overlayLayer
        m_OverlayUI: overlayRoot
        m_TutorialCamera: tutorialLayer
        m_LoadingScreenCamera: loadingLayer
        m_Overlays: pieces
    }
    OverlayPieces {
        id: pieces
        m_BlurEffectFast: blur
        m_DarkenScreen: darkening
        m_WaitingPanel: waiting
        m_FadeToBlack: black.fadeIn
        m_FadeFromBlack: black.fadeOut
        m_FadeToWhite: white.fadeIn
        m_FadeFromWhite: white.fadeOut
        m_TextLabel: texts.hint
        m_BoostPopupText: texts.boost
        m_BuildingUpgradeText: texts.upgrade
        m_BuildingUpgradeLevelText: texts.upgradeLevel
        m_ArtifactPopupText: texts.artifact
        m_BuildingConnectionPopupText: texts.connection
        m_ResearchStartedPopupText: texts.research
        m_PlanetCompletedPopupText: texts.planetCompleted
        m_NoticePopupText: texts.notice
    }
    Layer {
        id: screenLayer
        objectName: "Screen Layer"

        Item {
            id: screenRoot
            objectName: "UI Root"
            anchors.fill: parent
        }
    }
    ScreenBlur {
        id: blur
        screens: screenLayer
    }
    Rectangle {
        id: darkening
        objectName: "Darkening"
        anchors.fill: parent
        color: Theme.scrim
        visible: false

        TweenAlpha {
            autoPlay: true
            duration: 2 * Theme.slideSeconds
        }
    }
    Layer {
        id: overlayLayer
        objectName: "Overlay Layer"

        RewardOverlay {
        }
        Item {
            id: overlayRoot
            objectName: "Overlay Root"
            anchors.fill: parent
        }
    }
    Layer {
        id: tutorialLayer
        objectName: "Tutorial Layer"

        TutorialHighlighting {
        }
        TaskLine {
            id: taskLine
        }
    }
    // The announcements and the hint are read above every window and above the guide's page.
    Layer {
        objectName: "Notice Layer"

        FloatingTexts {
            id: texts
            clearance: taskLine.clearance
        }
    }
    WaitingPanel {
        id: waiting
    }
    Fade {
        id: black
        objectName: "Black Fade"
        color: "black"
        onCleared: manager.FadeFromBlackDone()
    }
    Fade {
        id: white
        objectName: "White Fade"
        color: "white"
        onCleared: manager.FadeFromWhiteDone()
    }
    Layer {
        id: loadingLayer
        objectName: "Loading Layer"
    }
}
