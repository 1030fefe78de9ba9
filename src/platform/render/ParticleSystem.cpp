/*
 * Simulates particles lazily: nothing happens per frame until Draw or a question about the state
 * calls Advance, which catches up with the game clock. Advance emits what was due in the meantime,
 * each particle with its proper time of birth, and drops the dead. Place then works out position
 * and size from the age alone, so no step depends on the frame rate.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/render/DrawList.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"

namespace {
constexpr float FADE_IN_SHARE = 0.12f;
constexpr float FADE_OUT_SHARE = 0.5f;
constexpr float TUMBLE_DEGREES_PER_SECOND = 90;

// Each system gets its own seed, so that equal effects side by side do not look alike.
quint32 NextSeed() {
    static quint32 count = 0;
    return ++count;
}
}  // namespace

ParticleSystem::ParticleSystem() : m_Dice(NextSeed()) {
    material = "Materials/Glow";
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    Clear();
    m_AdvancedAt = FrameClock::Now();
    m_StartTime = m_Time + delay;
    m_HasBurst = false;
    // Start and clock both go back by one life, and the next Advance makes up for it by emitting a
    // full life's worth. With life 2 and playback speed 0.5, `m_AdvancedAt` goes back 4 seconds,
    // which count as 2.
    if (burst == 0 && duration == 0 && delay == 0) {
        // A steady plume is there already when it comes into view.
        m_StartTime -= life;
        m_Time -= life;
        m_AdvancedAt -= life / playbackSpeed;
    }
}

void ParticleSystem::Play() {
    // Settles the time until now under the old start before that is replaced. Particles already in
    // the air stay.
    Advance();
    m_IsEmitting = true;
    m_HasBurst = false;
    m_StartTime = m_Time + delay;
}

void ParticleSystem::SetEmitting(bool emitting) {
    // Setting true again does not restart a system that is emitting; only Play does.
    if (emitting && !m_IsEmitting) {
        Play();
    } else if (!emitting) {
        Advance();
        m_IsEmitting = false;
    }
}

bool ParticleSystem::IsPlaying() {
    Advance();
    // `m_HasBurst` is set when the start time is reached, even with a burst of 0, so a system
    // still waiting out its delay counts as playing.
    const bool hasMore = !m_HasBurst || (rate > 0 && (duration == 0 || m_Time < m_StartTime + duration));
    return IsActiveAndEnabled() && ((m_IsEmitting && hasMore) || !m_Particles.empty());
}

void ParticleSystem::Advance() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    const double before = m_Time;
    m_Time += (FrameClock::Now() - std::exchange(m_AdvancedAt, FrameClock::Now())) * playbackSpeed;
    if (m_IsEmitting && m_Time >= m_StartTime) {
        for (int left = std::exchange(m_HasBurst, true) ? 0 : burst; left > 0; --left) {
            Emit(m_StartTime);
        }
        // After a long time unseen, particles that would have died by now are not emitted at all.
        const double from = std::max({before, m_StartTime, m_Time - life * (1 + variation)});
        const double to = duration > 0 ? std::min(m_Time, m_StartTime + duration) : m_Time;
        // The fraction of a particle left over is carried to the next call. With a rate of 10 and
        // 2.5 owed, the births lie 0.15 and 0.05 before `to`, and 0.5 stays owed. Oldest first
        // keeps the queue in order of birth.
        for (m_Owed += std::max(0.0, to - from) * std::max(rate, 0.0f); m_Owed >= 1 && rate > 0;) {
            Emit(to - --m_Owed / rate);
        }
    }
    // Lives vary, so a long-lived particle at the front can hold back dead ones behind it. Draw
    // skips those, since their fade is 0.
    while (!m_Particles.empty() && m_Time - m_Particles.front().birth > m_Particles.front().life) {
        m_Particles.pop_front();
    }
}

void ParticleSystem::Emit(double birth) {
    const auto varied = [this](float value) { return value * (1 + m_Dice.Signed() * variation); };
    const float angle = m_Dice.Fraction() * 2 * float(M_PI);
    const QVector3D away(std::sin(angle), 0, std::cos(angle));
    Particle particle{
        birth,
        varied(life),
        varied(size),
        m_Dice.InCube() * box + away * radius,
        velocity + m_Dice.InCube().normalized() * spread * m_Dice.Fraction() + away * varied(outward),
        m_Dice.InCube()};
    // Fixes the particle in the world at birth, so that later moves of the node leave it alone.
    // Place then uses an identity matrix.
    if (worldSpace) {
        const QMatrix4x4 space = WorldMatrix();
        particle.origin = space.map(particle.origin);
        particle.velocity = space.mapVector(particle.velocity);
    }
    m_Particles.push_back(particle);
}

float ParticleSystem::Reach() const {
    // Acceleration moves a particle by a * life * life / 2; one factor of life is multiplied in
    // below.
    const float speed =
        velocity.length() + spread.length() + std::abs(outward) + acceleration.length() * life / 2;
    return box.length() + radius + speed * life + size * std::max(growth, stretch);
}

void ParticleSystem::Draw(DrawList& list) {
    const QMatrix4x4 world = WorldMatrix();
    // Particles in world space may be far from the node, so the node's place cannot rule them out.
    if (!worldSpace && !list.View().Sees(world.column(3).toVector3D(), Reach() * LargestScale(world))) {
        return;
    }
    Advance();
    const QMatrix4x4 space = worldSpace ? QMatrix4x4() : world;
    const QVector4D young = Tint();
    const QVector4D old = young * ToVector(endTint);
    for (const Particle& particle : m_Particles) {
        const auto age = float(m_Time - particle.birth);
        const float share = age / particle.life;
        // Rises over the first 12% of the life and falls over the second half: shares of 0.06 and
        // 0.75 both give 0.5.
        const float fade = Clamp01(share / FADE_IN_SHARE) * Clamp01((1 - share) / FADE_OUT_SHARE);
        if (fade > 0) {
            list.Add(mesh, material, Place(particle, age, space, list),
                     Lerp(young, old, share) * QVector4D(1, 1, 1, fade));
        }
    }
}

QMatrix4x4 ParticleSystem::Place(const Particle& particle, float age, const QMatrix4x4& space,
                                 const DrawList& list) const {
    // The integral of a speed that decays with drag. It approaches 1 / drag, so with a drag of 2 a
    // particle never gets further than half a second of its first speed would take it.
    const float travel = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const QVector3D position =
        space.map(particle.origin + particle.velocity * travel + acceleration * (age * age / 2));
    const float scale = particle.size * Lerp(1.0f, growth, age / particle.life) * LargestScale(space);
    QMatrix4x4 matrix;
    if (mesh != u"Shapes/Quad") {
        matrix.translate(position);
        matrix.rotate(Rotation::Euler(particle.tumble * (180 + age * TUMBLE_DEGREES_PER_SECOND)));
        matrix.scale(scale);
        return matrix;
    }
    const ViewVolume& view = list.View();
    QVector3D right = view.right;
    QVector3D up = view.up;
    if (stretch != 1) {
        const QVector3D motion = space.mapVector(particle.velocity + acceleration * age);
        right = QVector3D::crossProduct(motion, view.forward).normalized();
        // This is the motion as seen on the screen, at length 1 before stretching, so the quad's
        // long side follows the flight.
        up = QVector3D::crossProduct(view.forward, right) * stretch;
    }
    matrix.setColumn(0, QVector4D(right * scale, 0));
    matrix.setColumn(1, QVector4D(up * scale, 0));
    matrix.setColumn(2, QVector4D(view.forward * scale, 0));
    matrix.setColumn(3, QVector4D(position, 1));
    return matrix;
}
