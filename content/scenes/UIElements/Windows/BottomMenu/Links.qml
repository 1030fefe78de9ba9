import QtQuick
import QtQuick.Layouts
import Starstead

// The flows stand above the button beside the ring, and next to it where there is more room.
GridLayout {
    id: root

    property bool wide: false
    readonly property alias button: button

    Layout.fillHeight: false
    columnSpacing: Theme.radius
    columns: wide ? 2 : 1
    rowSpacing: Theme.gap

    LinksPanel {
        m_IncomingContainer: incoming
        m_OutgoingContainer: outgoing
        m_IncomingButtonSprite: incoming.plate
        m_OutgoingButtonSprite: outgoing.plate
        m_NumConnectionsInLabel: incoming.count
        m_NumConnectionsOutLabel: outgoing.count
        m_PerMinInLabel: incoming.rate
        m_PerMinOutLabel: outgoing.rate
        m_ConnectionButton: button
        m_ConnectionButtonLabel: button.label
        m_ErrorLabel: error
        m_ConnectionsErrorTween: jolt
    }
    TweenScale {
        id: jolt
        duration: 2 * Theme.slideSeconds
        easing.type: Easing.OutBounce
        from: 1.1
    }
    ColumnLayout {
        spacing: Theme.tight

        LinkFlow {
            id: incoming
            count.objectName: "Links In"
            icon: "flow_in"
            key: "@B_Menu_Incoming"
        }
        LinkFlow {
            id: outgoing
            count.objectName: "Links Out"
            icon: "flow_out"
            key: "@B_Menu_Outgoing"
            rate.objectName: "Flow Out"
        }
        Note {
            id: error
        }
    }
    PrimaryButton {
        id: button

        // Cutting a link is not what the page invites to.
        readonly property bool invites: label.key === "@G_Connect"

        objectName: "Connect Button"
        Layout.fillWidth: !root.wide
        edge: invites ? fill : Theme.line
        fill: invites ? Theme.accent : Theme.raised
        icon: invites ? "" : "unlink"
        ink: invites ? Theme.accentInk : Theme.text
        key: "@G_Connect"

        TutorialHighlightObject2D {
        }
    }
}
