#pragma once

#include <deque>

#include "platform/render/Drawable.h"
#include "platform/render/models/Dice.h"

/// Emits small meshes on the game's clock. A particle's place is a function of its age, so a system that
/// nobody sees does no work. Lengths and directions are in the node's own space.
class ParticleSystem : public Drawable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool emitting READ IsEmitting WRITE SetEmitting)

public:
    /// "Shapes/Quad" faces the camera; any other mesh tumbles.
    SCENE_FIELD(QString, mesh, "Shapes/Quad")
    /// Particles a second, and how many come at once when the system starts.
    SCENE_FIELD(float, rate, 0)
    SCENE_FIELD(int, burst, 0)
    SCENE_FIELD(float, delay, 0)
    /// How long it emits; 0 is for ever.
    SCENE_FIELD(float, duration, 0)
    SCENE_FIELD(float, life, 1)
    SCENE_FIELD(float, playbackSpeed, 1)
    /// Particles stay behind when the node moves.
    SCENE_FIELD(bool, worldSpace, false)

    /// Particles are born within these half extents, moved out by `radius` on a level ring.
    SCENE_FIELD(QVector3D, box, QVector3D())
    SCENE_FIELD(float, radius, 0)
    SCENE_FIELD(QVector3D, velocity, QVector3D())
    /// The most that chance adds to the velocity on each axis.
    SCENE_FIELD(QVector3D, spread, QVector3D())
    /// Speed away from the middle of the ring.
    SCENE_FIELD(float, outward, 0)
    SCENE_FIELD(QVector3D, acceleration, QVector3D())
    SCENE_FIELD(float, drag, 0)

    SCENE_FIELD(float, size, 1)
    /// The size at death, as a multiple of `size`.
    SCENE_FIELD(float, growth, 1)
    /// The share by which size, life and outward speed differ between particles.
    SCENE_FIELD(float, variation, 0.3f)
    /// Draws a quad this many times longer along its motion.
    SCENE_FIELD(float, stretch, 1)
    /// Multiplies `color` more and more as a particle ages.
    SCENE_FIELD(QColor, endTint, Qt::white)

    ParticleSystem();

    /// Starts from the beginning. A system that is `emitting` does so whenever it is enabled.
    Q_INVOKABLE void Play();
    /// Stops emitting; the particles live on.
    Q_INVOKABLE void Stop() { SetEmitting(false); }
    void Clear() { m_Particles.clear(); }
    bool IsEmitting() const { return m_IsEmitting; }
    void SetEmitting(bool emitting);
    /// Emitting, or with particles still alive.
    bool IsPlaying();

protected:
    void OnEnable() override;
    void Draw(DrawList& list) override;

private:
    struct Particle {
        double birth = 0;
        float life = 1;
        float size = 1;
        QVector3D origin;
        QVector3D velocity;
        QVector3D tumble;
    };

    void Advance();
    void Emit(double birth);
    float Reach() const;
    QMatrix4x4 Place(const Particle& particle, float age, const QMatrix4x4& space,
                     const DrawList& list) const;

    bool m_IsEmitting = true;
    bool m_HasBurst = false;
    /// The system's own time, which runs at the playback speed, and the game time when it was last moved on.
    double m_Time = 0;
    double m_AdvancedAt = 0;
    double m_StartTime = 0;
    double m_Owed = 0;
    Dice m_Dice;
    std::deque<Particle> m_Particles;
};
