#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace engine {

/// Throws small pictures about, on game time. A particle's path is a formula of its age, so a frame that is
/// not drawn only pays for births. Each `Vec2` setting called a range is [least, most], or one number.
class ParticleSystem final : public Renderer {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(Painter& painter) override;
    bool IsWithin(const Rect& /*view*/) const override { return !particles.empty(); }

    /// These two also reach the particle systems below this one. Particles in the air live on after a stop.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    std::size_t Count() const;

    /// Particles a second while it plays.
    float rate = 0;
    /// The local rectangle that they are born in.
    Rect area;

private:
    friend class ParticleClock;

    struct Particle {
        double birth;
        float life;
        Vec2 origin;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        Color color;
        Sprite sprite;
    };

    void Begin();
    /// False once there is nothing left to do.
    bool Advance();
    void Emit(double birth);
    float Pick(Vec2 range);

    std::vector<Sprite> sprites;
    /// Each particle takes one of each.
    std::vector<Color> colors{Color::White()};
    bool playOnEnable = false;
    /// Starts as if it had long been playing.
    bool prewarm = false;
    /// Seconds until it stops by itself; 0 for never, unless it has only a burst.
    float duration = 0;
    /// Particles at the start, and again every `burstInterval` seconds if that is set.
    int burst = 0;
    float burstInterval = 0;
    /// Particles move and scale with the object, instead of being left behind in the world.
    bool localSpace = false;

    Vec2 life{1};
    Vec2 speed{0};
    /// Degrees from the object's x axis.
    Vec2 direction{0, 360};
    Vec2 gravity{0};
    /// The share of its speed that a particle loses in a second, as a rate.
    float drag = 0;
    /// Multiples of the picture's own size, and the factor on it at the end of life.
    Vec2 size{1};
    float endSize = 1;
    /// Degrees, and degrees a second.
    Vec2 rotation{0};
    Vec2 spin{0};
    /// The shares of its life in which a particle fades in and out.
    Vec2 fade{0, 0.3F};

    std::vector<Particle> particles;
    std::uint32_t randomState = 1;
    double startTime = 0;
    double nextBurst = 0;
    float owed = 0;
    bool playing = false;
    bool listed = false;
};

}  // namespace engine
