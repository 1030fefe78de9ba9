#pragma once

#include <QString>

#include "foundation/types/PlanetTypes.h"

/// The alien artifact that lies on every planet, and what waking it costs and does.
class ArtifactEffects {
public:
    using EArtifactEffect = ::EArtifactEffect;

    static EArtifactEffect GetRandomArtifactEffect();
    static QString GetArtifactEffectName(EArtifactEffect effect);
    static QString GetArtifactEffectDescription(EArtifactEffect effect);
    /// In energy cells.
    static int GetArtifactActivationPrice();
    /// Whether the current planet's artifact has this effect and has been activated.
    static bool IsActive(EArtifactEffect effect);
};
