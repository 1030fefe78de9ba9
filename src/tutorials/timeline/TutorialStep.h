#pragma once

#include "tutorials/highlight/ArrowRotation.h"
#include "tutorials/timeline/GamePlayEvents.h"

/// One step of a timeline tutorial, as authored. It shows its pages, sets its task, points at its targets one
/// after the other and waits for its fulfilment; whichever of these it has.
struct TutorialStep {
    struct TextPageData {
        QString m_DialogText;

        JSON_FIELDS(m_DialogText)
    };

    struct HighlightChainEntry {
        QString m_ObjectName;
        bool m_BlockUI = true;
        EArrowRotation m_ArrowDirection = EArrowRotation::Auto;

        JSON_FIELDS(m_ObjectName, m_BlockUI, m_ArrowDirection)
    };

    /// For the log.
    QString m_StepName;
    QString m_AnalyticsName;
    QList<GamePlayEventInstance> m_SendTutorialEventOnStart;
    QList<TextPageData> m_TextPages;
    QList<GamePlayEventInstance> m_SendTutorialEventOnDialogComplete;
    QString m_TaskCheckboxText;
    QList<HighlightChainEntry> m_HighlightChain;
    bool m_DarkenScreenDuringHighlight = false;
    bool m_BlockUIAfterHighlightingDone = false;
    /// An event if it names one; otherwise its values are polled.
    TriggerConditions m_FullfillmentCondition;
    float m_DelayAfterCompletion = 0;
    QList<GamePlayEventInstance> m_SendTutorialEventOnComplete;

    JSON_FIELDS(m_StepName, m_AnalyticsName, m_SendTutorialEventOnStart, m_TextPages,
                m_SendTutorialEventOnDialogComplete, m_TaskCheckboxText, m_HighlightChain,
                m_DarkenScreenDuringHighlight, m_BlockUIAfterHighlightingDone, m_FullfillmentCondition,
                m_DelayAfterCompletion, m_SendTutorialEventOnComplete)
};
