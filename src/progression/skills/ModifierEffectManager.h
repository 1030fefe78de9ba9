#pragma once

#include <QList>
#include <QPointer>

#include "platform/scene/Component.h"
#include "progression/skills/ModifierEffectData.h"

/// Holds the modifier effects of content/data/modifier_effects.json and finds them by id.
class ModifierEffectManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<ModifierEffectManager> instance;

    void LoadModifierEffects();
    /// An unknown id is logged and gives an empty effect.
    const ModifierEffectData& GetModifierEffectByID(const QString& id) const;
    /// The total value in percent. An unknown id is logged and gives 1.
    float GetModifierEffectValueByID(const QString& id) const;

    /// Whoever changes something that effect values or capacities depend on (research, a skill, the
    /// atmospheric processor) says so here, so that the planet need not work them out again in every tick.
    static void InvalidateValues() { ++s_Revision; }
    static quint32 Revision() { return s_Revision; }

protected:
    void OnCreate() override;

private:
    static inline quint32 s_Revision = 1;

    QList<ModifierEffectData> m_AllModifierEffectData;
};
