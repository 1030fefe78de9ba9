import QtQuick
import QtQuick.Layouts
import Starstead

// A reward's icon and description, for a `RewardLine` reference.
RowLayout {
    spacing: Theme.gap

    RewardLine {
        m_Sprite: icon
        m_Label: description
    }
    Sprite {
        id: icon
        size: Theme.wide + Theme.gap
    }
    Paragraph {
        id: description
    }
}
