#pragma once
// Rain and snow: a pool of particles kept in a box around what the camera
// sees, falling through the air, turning into splashes on the ground or on
// water, painted in one batch per stage. The look comes from a weather
// effect file, "/interface/scene/weather/<name>.fx":
//
//     {rain
//         {stage air "drop"}
//         {stage ground "splash"}
//         {stage water "ring"}
//     }
//
//     xScene::xEnvironment::eVisualizer rain(0.5f, "Rain");
//     if (!rain.Particles().empty()) {
//         rain.Update();   // each quant
//         rain.Paint();    // each frame
//     }
#include <cstdint>
#include <memory>
#include <vector>

#include "base/string.h"
#include "geometry/box.h"
#include "geometry/matrix44.h"
#include "geometry/vec3.h"
#include "scene/scene_api.h"

namespace xScene::xEnvironment {

namespace xInternal {
class eStageBatch;
}

class SCENE_API eVisualizer {
public:
    // The pool's size once an effect is loaded.
    static constexpr int kPoolSize = 2000;
    // Where the effect files are, and their extension.
    static constexpr char kFolder[] = "/interface/scene/weather/";
    static constexpr char kExtension[] = ".fx";
    // The start of the visualizer's own random sequence.
    static constexpr uint32_t kSeed = 0x12345678;

    enum eType : int32_t { RAIN = 0, SNOW = 1 };
    enum eStage : uint8_t { STAGE_AIR = 0, STAGE_GROUND = 1, STAGE_WATER = 2, STAGE_COUNT = 3 };

    struct eParticle {
        static constexpr uint8_t kAlive = 0x1;

        bool Alive() const { return (flags & kAlive) != 0; }

        Vec3 position;
        Vec3 velocity;
        uint32_t birth;  // quant milliseconds
        float lifetime;  // seconds; 0 endless
        uint32_t phase;  // a random draw
        uint8_t frame;
        uint8_t stage;
        uint8_t flags;
    };

    // All at their defaults, the density given; loads the effect when fx
    // is not empty and, when that worked, fills the pool with dead
    // particles and computes the region once.
    eVisualizer(float density, const string& fx);
    ~eVisualizer();
    eVisualizer(const eVisualizer&) = delete;
    eVisualizer& operator=(const eVisualizer&) = delete;

    // One quant: the region, the live particles moved, new ones spawned,
    // the camera remembered. Draws only from the visualizer's own sequence.
    void Update();
    // Counts the live particles and adds those on the screen to their
    // stage's batch, which is drawn at once; "v_weather" adds the box and
    // the ground outline.
    void Paint();

    // The pool: empty while no effect is loaded.
    const std::vector<eParticle>& Particles() const { return particles_; }
    eType Type() const { return type_; }
    float Density() const { return density_; }
    int Target() const { return target_; }
    // Live particles counted by the last paint.
    int Painted() const { return painted_; }
    const xGeometry::eBox3& Box() const { return box_; }
    const Vec3* GroundPoints() const { return ground_; }
    const Vec3& Sway() const { return sway_; }
    float RndScale() const { return rndScale_; }
    float SpeedScale() const { return speedScale_; }
    uint32_t Seed() const { return seed_; }
    // The stage's batch, null when the effect gave the stage no sprite.
    const xInternal::eStageBatch* Stage(int stage) const;

private:
    bool LoadEffect(const string& fx);
    void ComputeRegion();
    bool CameraMoved() const;
    void Spawn(eParticle& p, bool moved);
    void UpdateParticle(eParticle& p, bool moved);
    void StartStage(eParticle& p);
    void Carry(eParticle& p) const;
    void PaintDebug() const;

    std::vector<eParticle> particles_;
    int target_ = 0;
    int painted_ = 0;
    float density_ = 0;
    Vec3 sway_{ZERO_VALUE};
    float rndScale_ = 1;
    float speedScale_ = 1;
    xGeometry::eBox3 box_{Vec3(ZERO_VALUE), Vec3(ZERO_VALUE)};
    Matrix44 previousView_ = Matrix44::ID;
    Vec3 previousPosition_{ZERO_VALUE};
    Vec3 ground_[4] = {Vec3(ZERO_VALUE), Vec3(ZERO_VALUE), Vec3(ZERO_VALUE), Vec3(ZERO_VALUE)};
    std::unique_ptr<xInternal::eStageBatch> stages_[STAGE_COUNT];
    eType type_ = RAIN;
    uint32_t seed_ = kSeed;
};

}  // namespace xScene::xEnvironment
