import QtQuick
import QtQuick.Layouts
import "Profile"
import Starstead

WindowFrame {
    bare: true
    titleKey: "@G_ProfileTitle"

    window: WindowCharacter {
        id: profile

        m_InfinitySkillsContainer: paragon
        m_ItemAnimationEffects: levelUpBox
        m_LevelToggle: levelTab
        m_PageLeaderboards: leaderboard
        m_SkillToggle: skillsTab
        m_StatsToggle: statsTab
        m_TabBar: tabs
        m_TabLevel: level
        m_TabSkills: skills
        m_TabStats: stats
    }

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        height: parent.height
        spacing: Theme.radius
        width: Math.min(parent.width, Display.portrait ? 480 : 960)

        RowLayout {
            id: tabs

            spacing: Theme.gap

            Tab {
                id: levelTab

                group: "ProfileTabs"
                key: "@G_ProfileTabLevel"

                onClicked: profile.OnTabLevel()
            }
            Tab {
                id: skillsTab

                group: "ProfileTabs"
                key: "@G_ProfileTabSkills"

                onClicked: profile.OnTabSkills()
            }
            Tab {
                id: statsTab

                group: "ProfileTabs"
                key: "@G_ProfileTabStats"

                onClicked: profile.OnTabStats()
            }
        }
        Item {
            Layout.fillHeight: true
            Layout.fillWidth: true

            LevelTab {
                id: level

                owner: profile
            }
            SkillsTab {
                id: skills

                owner: profile
            }
            StatsTab {
                id: stats
            }
            Leaderboard {
                id: leaderboard

                owner: profile
            }
            ParagonSkills {
                id: paragon
            }
            LevelUpBox {
                id: levelUpBox

                owner: profile
            }
        }
    }
}
