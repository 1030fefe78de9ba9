/*
 * Goes through all the authored tasks and gathers a line for each fault instead of stopping at the
 * first. Faults uses one Checker for the whole list, because the ids met so far are kept in it and
 * a duplicate shows only across tasks. Check tests the task's own members, then hands over the
 * sprites and the reward, which is judged by the row of its kind in ResearchRewardKinds. An empty
 * list means that none of the tests failed.
 */
#include "progression/research/ResearchTaskCheck.h"

#include <QSet>

#include "platform/text/EnumNames.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Sprites.h"
#include "progression/research/ResearchRewardKinds.h"

namespace {

QString Shown(const QString& text) {
    return JsonText(Json(text.toStdString()));
}

class Checker {
public:
    void Check(const QString& path, const ResearchTaskData& task) {
        // The id is noted only after this test, so the later holder is reported: for the ids a, b,
        // a the fault is at "2.m_TaskID".
        if (task.m_TaskID.isEmpty() || m_IDs.contains(task.m_TaskID)) {
            Fault(path + ".m_TaskID", "an id that no other task uses", Shown(task.m_TaskID));
        }
        m_IDs << task.m_TaskID;
        if (!task.m_TaskName_LocaKey.isEmpty() && !Localization::Has(task.m_TaskName_LocaKey)) {
            Fault(path + ".m_TaskName_LocaKey", "a key that has a text", Shown(task.m_TaskName_LocaKey));
        }
        if (task.m_DurationInHours <= 0) {
            Fault(path + ".m_DurationInHours", "a time above 0", QString::number(task.m_DurationInHours));
        }
        CheckSprite(path + ".m_MainSpriteName", task.m_MainSpriteName, false);
        CheckSprite(path + ".m_ModifierSpriteName", task.m_ModifierSpriteName, true);
        CheckReward(path + ".m_Reward", task.m_Reward);
    }

    QStringList m_Faults;

private:
    void Fault(const QString& path, const QString& expected, const QString& found) {
        m_Faults.append(path + ": expected " + expected + ", not " + found);
    }

    void CheckSprite(const QString& path, const QString& name, bool mayBeEmpty) {
        // An empty name is a fault of its own where a sprite is required; Sprites::Has is asked
        // only about names that are not empty.
        if (!(mayBeEmpty && name.isEmpty()) && (name.isEmpty() || !Sprites::Has(name))) {
            Fault(path, "the name of a sprite", Shown(name));
        }
    }

    void CheckReward(const QString& path, const ResearchTaskData::SResearchReward& reward) {
        using Type = ResearchTaskData::EResearchRewardType;
        const ResearchRewardKind* kind = ResearchRewardKinds().Find(reward.m_RewardType);
        const QString type = Shown(EnumName(reward.m_RewardType));
        if (!kind || !kind->isAppliedInPlay) {
            Fault(path + ".m_RewardType", "a kind of reward that play applies", type);
            // The tests below read the row of the kind, which may be null here.
            return;
        }
        const QString description = "@R_Reward_" + EnumName(reward.m_RewardType);
        if (!kind->nameKey || !Localization::Has(kind->nameKey) || !Localization::Has(description)) {
            Fault(path + ".m_RewardType", "a kind whose name and " + description + " have texts", type);
        }
        using enum ResearchRewardKind::Target;
        // Only rewards that aim at a building of the task's choosing need one. Housing, Commerce
        // and TradePort stand for a fixed building, so m_Building is not looked at for them.
        if (kind->target == Building &&
            (reward.m_Building == EBuildingType::None || reward.m_Building == EBuildingType::MAX)) {
            Fault(path + ".m_Building", "the building that the reward is for",
                  Shown(EnumName(reward.m_Building)));
        }
        if (kind->target == Category && reward.m_BuildingCategory == EBuildingCategory::None) {
            Fault(path + ".m_BuildingCategory", "the category that the reward is for",
                  Shown(EnumName(reward.m_BuildingCategory)));
        }
        if (reward.m_RewardType == Type::UnlockShip &&
            !Localization::Has("@S_ShipName_" + reward.m_StringValue)) {
            Fault(path + ".m_StringValue", "the name of a ship", Shown(reward.m_StringValue));
        }
    }

    QSet<QString> m_IDs;
};

}  // namespace

QStringList ResearchTaskCheck::Faults(const std::vector<ResearchTaskData>& tasks) {
    Checker checker;
    for (size_t index = 0; index < tasks.size(); ++index) {
        checker.Check(QString::number(index), tasks[index]);
    }
    return checker.m_Faults;
}
