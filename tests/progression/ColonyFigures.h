#pragma once

#include <QRegularExpression>

#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "progression/skills/ModifierEffectManager.h"
#include "tests/world/WorldTest.h"

/// A grown colony with every kind of building, on which to measure what a bonus really changes.
class ColonyFigures : public WorldTest {
protected:
    ColonyFigures() {
        // The first sector has fixed, short building times.
        SaveGame::saveGame->spaceMapData->m_CurrentSectorIndex = 5;
        StartPlan({.climate = EPlanetClimate::Volcano, .grown = 100, .completedPlanets = 10});
    }

    template <class T = Building>
    static T& First(Kind kind) {
        return dynamic_cast<T&>(*World().GetBuildingsOfType(kind).first());
    }

    static float Effect(const QString& id) {
        return ModifierEffectManager::instance->GetModifierEffectValueByID(id);
    }

    /// The first number in a text, without its sign.
    static double PromisedIn(const QString& text) {
        return QRegularExpression(R"(\d+)").match(text).captured().toDouble();
    }
};
