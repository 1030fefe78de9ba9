#pragma once

#include "online/OnlineRecords.h"
#include "platform/scene/Component.h"

class Button;
class Label;

/// One of the three leaderboards, a page of rows at a time. It shows what the backend client has cached.
class LeaderboardPage : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_LeaderboardHeaderLabel)
    /// The parent of the rows of one page.
    SCENE_REF(SceneObject, m_LeaderboardButtons)
    /// Says why there are no rows.
    SCENE_REF(Label, m_NoConnectionLabel)
    SCENE_REF(Button, m_PrevPageButton)
    SCENE_REF(Button, m_NextPageButton)

    /// Opens on the page that holds the player.
    void Show(ELeaderboardType type);
    /// The list moves backwards under the player's eyes: this shows the ranks further down.
    Q_INVOKABLE void PreviousPage() { GoToPage(m_CurrentPageIndex + 1); }
    Q_INVOKABLE void NextPage() { GoToPage(m_CurrentPageIndex - 1); }

private:
    /// None goes to the player's page.
    void GoToPage(std::optional<int> page);

    ELeaderboardType m_LeaderboardType = ELeaderboardType::AllTime;
    int m_CurrentPageIndex = 0;
};
