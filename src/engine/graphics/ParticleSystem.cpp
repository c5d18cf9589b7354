/*
 * Throws out particles on game time and works out each one's pose from its age alone, so nothing
 * is moved from frame to frame. `Begin` puts a system on the clock's list, and in the layout phase
 * the clock calls `Advance`, which gives birth through `Emit` and keeps the system listed until it
 * has stopped and its particles are cleared away. `Draw` then poses and tints the living ones.
 * Dead particles may stay in the list for some frames, so whoever reads it must test their age.
 */
#include "engine/graphics/ParticleSystem.h"

#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Screen.h"

namespace engine {

/// Moves the systems that are playing or have particles in the air; the others cost nothing.
class ParticleClock {
public:
    ParticleClock() {
        // The callback holds a bare pointer to the clock, so the clock must stay where it is for
        // as long as the phase runs.
        Application::Current().OnPhase(Phase::Layout, [this] {
            std::erase_if(busy, [](const Ref<ParticleSystem>& system) {
                if (system) system->listed = system->Advance();
                return !system || !system->listed;
            });
        });
    }

    std::vector<Ref<ParticleSystem>> busy;
    /// Looks have their own random numbers, so that the quality level never changes a run.
    std::uint32_t nextSeed = 1;
};

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Required("sprites", sprites);
    fields("colors", colors);
    fields("playOnEnable", playOnEnable);
    fields("prewarm", prewarm);
    fields("duration", duration);
    fields("rate", rate);
    fields("burst", burst);
    fields("burstInterval", burstInterval);
    fields("localSpace", localSpace);
    fields("area", area);
    fields("life", life);
    fields("speed", speed);
    fields("direction", direction);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("size", size);
    fields("endSize", endSize);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("fade", fade);
    fields.Action("Play", [this] { Play(); });
    // Its particles of every kind are mixed in the air: on one texture they are drawn in one call.
    Sprite::DrawnTogether(sprites);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable || playing) Begin();
}

// The clock drops the system at its next `Advance`. If it begins again before that, `listed` is
// still set and keeps it from being added twice.
void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    playing = false;
    particles.clear();
}

// A system that is already playing carries on and is not started afresh.
void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) {
        if (!system->playing && system->Owner().IsActiveInHierarchy()) system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) system->playing = false;
}

std::size_t ParticleSystem::Count() const {
    const auto alive = [now = Time::Now()](const Particle& particle) {
        return now < particle.birth + particle.life;
    };
    return static_cast<std::size_t>(std::ranges::count_if(particles, alive));
}

void ParticleSystem::Begin() {
    auto& clock = Service<ParticleClock>();
    if (!std::exchange(listed, true)) clock.busy.emplace_back(this);
    // The multiplier is odd, so different seeds give different states even after the product
    // wraps.
    randomState = clock.nextSeed++ * 2654435761U;
    playing = true;
    startTime = nextBurst = Time::Now();
    if (!prewarm || !particles.empty()) return;
    // A rate of 10, a longest life of 2 seconds and a full share give 20 particles, born at random
    // over the last 2 seconds. Some may have drawn a shorter life and be dead already.
    const auto count = static_cast<int>(rate * life.y * Quality::ParticleShare());
    for (int i = 0; i < count; ++i) Emit(startTime - Pick({0, life.y}));
}

bool ParticleSystem::Advance() {
    const double now = Time::Now();
    if (playing) {
        const float share = Quality::ParticleShare();
        if (burst > 0 && now >= nextBurst) {
            // Rounded up, so that a small share still leaves something of a burst: 5 at a share of
            // 0.5 gives 3.
            const auto count = static_cast<int>(std::ceil(static_cast<float>(burst) * share));
            for (int i = 0; i < count; ++i) Emit(now);
            // Counted from now, so a long frame gives one burst and not several to catch up.
            nextBurst = burstInterval > 0 ? now + burstInterval : std::numeric_limits<double>::infinity();
        }
        // The fraction carries over: a rate of 30 at full share over 0.05 seconds adds 1.5, so
        // from nothing owed one is born and 0.5 waits. Births are spread over the frame, or a slow
        // one would throw them out in clumps.
        for (owed += rate * share * Time::Delta(); owed >= 1; --owed) Emit(now - Pick({0, Time::Delta()}));

        const bool onlyBurst = burst > 0 && burstInterval == 0 && rate == 0;
        if (duration > 0 ? now - startTime >= duration : onlyBurst) playing = false;
    }
    // The dead are not drawn, so they need not be cleared away at once.
    constexpr int FramesPerSweep = 16;
    if (Time::Frame() % FramesPerSweep == 0) {
        std::erase_if(particles,
                      [=](const Particle& particle) { return now >= particle.birth + particle.life; });
    }
    // The dead count here too, so a stopped system stays listed until a sweep empties it.
    return playing || !particles.empty();
}

float ParticleSystem::Pick(Vec2 range) {
    randomState = randomState * 1664525U + 1013904223U;
    // The upper 24 bits fit a float exactly and give a fraction from 0 to just under 1.
    return Lerp(range.x, range.y, static_cast<float>(randomState >> 8U) / (1U << 24U));
}

void ParticleSystem::Emit(double birth) {
    if (sprites.empty() || colors.empty()) return;
    const auto any = [this](const auto& list) {
        return list[static_cast<std::size_t>(Pick({0, list.size()})) % list.size()];
    };
    // The object's transform is applied either here, once at birth, or in `Draw`, never in both.
    const Affine toSpace = localSpace ? Affine{} : Owner().LocalToWorld();
    const float angle = Radians(Pick(direction));
    // The picks run in the order written, so moving one changes what a seed gives.
    particles.push_back({
        .birth = birth,
        .life = Pick(life),
        .origin = toSpace.Point({Pick({area.x, area.Max().x}), Pick({area.y, area.Max().y})}),
        .velocity = toSpace.Direction({std::cos(angle), std::sin(angle)}) * Pick(speed),
        .size = Pick(size) * Length(toSpace.x),
        .rotation = Pick(rotation),
        .spin = Pick(spin),
        .color = any(colors),
        .sprite = any(sprites),
    });
}

void ParticleSystem::Draw(Painter& painter) {
    const Affine space = localSpace ? Owner().LocalToWorld() : Affine{};
    const double now = Time::Now();
    for (const Particle& particle : particles) {
        const auto age = static_cast<float>(now - particle.birth);
        const float spent = age / particle.life;
        if (spent >= 1) continue;

        // Speed decays as exp(-drag * age). `coast` is the integral of that, nearing 1 / drag, and
        // `fall` is the same for gravity. Without drag these would divide by zero, so the plain
        // forms are used: at age 2 both are 2.
        const float coast = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
        const float fall = drag > 0 ? (age - coast) / drag : age * age / 2;
        const Affine pose = Affine::Pose(particle.origin + particle.velocity * coast + gravity * fall,
                                         particle.rotation + particle.spin * age,
                                         Vec2{particle.size * Lerp(1.0F, endSize, spent)});
        Color tint = particle.color * color;
        // A share of 0 never passes these tests, so it is never divided by. With a fade out of
        // 0.3, a particle at 0.85 of its life keeps 0.15 / 0.3, half its alpha.
        if (spent < fade.x) tint.a *= spent / fade.x;
        if (1 - spent < fade.y) tint.a *= (1 - spent) / fade.y;
        painter.Picture(particle.sprite, space * pose, particle.sprite.WorldBox(), tint);
    }
}

}  // namespace engine
