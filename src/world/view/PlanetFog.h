#pragma once

#include <QVector3D>
#include <vector>

#include "foundation/types/PlanetTypes.h"
#include "platform/scene/Component.h"

class FogOfWar;

/// Opens the fog over explored land, and veils the whole planet while it loads. With the 3D-clouds setting
/// the fog is switched off, and each hidden region carries a cloud instead.
class PlanetFog : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(FogOfWar, m_FogOfWar)

    /// Covers everything again, in the climate's colours.
    void Reset(EPlanetClimate climate);
    /// Clears a circle that grows to the radius `spread`, or to about one region for 0.
    void AddTileToFogRemovalList(const QVector3D& position, float duration, float spread);
    void LiftFogOfWar(const QVector3D& position);
    void CoverEverythingWithFog();
    /// Lifts that cover gently, once any catch-up is over.
    void FadeCover() { m_FogCoverFadeTime = FOG_COVER_FADE_DURATION; }

protected:
    void OnFrame() override;

private:
    static constexpr float FOG_COVER_FADE_DURATION = 1.5f;

    struct SFogRemovalData {
        QVector3D position;
        float spread;
        float duration;
        float remaining;
    };

    std::vector<SFogRemovalData> m_FogRemovalList;
    float m_FogCoverFadeTime = 0;
};
