/*
 * Fills one leaderboard row from an entry, as labels for the eye and as one joined text for the
 * screen reader. LeaderboardPage uses the same row objects again for other pages, so SetEntryData
 * overwrites everything it sets, the mark of the player's own row included.
 */
#include "progression/profile/LeaderboardEntryButton.h"

#include "accessibility/Ormlyn_BaseElement.h"
#include "online/OnlineServices.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"
#include "progression/ProgressionSupport.h"

using namespace progression;

void LeaderboardEntryButton::SetEntryData(const SLeaderboardUserInformation& entry) {
    m_RankLabel->SetText(Grouped(entry.position));
    // Other players choose their own names, so nothing in one may act as a colour code.
    m_NameLabel->SetPlain(true);
    // simplified() trims the name and turns line breaks and runs of spaces into single spaces, so
    // a name cannot bring line breaks into the row.
    m_NameLabel->SetText(entry.displayName.simplified());
    m_LevelLabel->SetText(Localization::Get("@G_Level") + ": " + Grouped(entry.level));
    m_ScoreLabel->SetText(Localization::Get("@G_XP") + ": " + Grouped(entry.score));
    SetOwn(entry.backendID == OnlineServices::BACKENDID());

    const QStringList facts = {Localization::Get("@A_LeaderboardPosition") + " " + Grouped(entry.position),
                               Localization::Get("@A_LeaderboardPlayerName") + " " + entry.displayName,
                               Localization::Get("@A_LeaderboardPlayerLevel") + " " + Grouped(entry.level)};
    ReaderOf(this).SetCustomText(facts.join(", "));
}
