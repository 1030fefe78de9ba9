import QtQuick
import "Profile"
import Starstead

WindowFrame {
    bare: true
    titleKey: "@G_ProfileTitle"

    headerItems: Label {
        id: points
    }
    window: WindowFriends {
        id: friends

        m_LeaderboardContainer: leaderboard
        m_LevelInfoContainer: level
        m_UpgradePoints: points
        m_WindowId: GameWindow.Friends
    }

    LevelTab {
        id: level

        brief: true
        owner: friends
    }
    Leaderboard {
        id: leaderboard

        owner: friends
    }
}
