#pragma once
// The scene extender "env.thunder": lightning at random intervals. Each
// strike plays the thunder sound and starts a flash that flickers the sun's
// ambient and diffuse colours for 0.9 to 1.4 seconds; the light is given
// back as it was when the flash ends. Draws come from the current
// generator, the synchronised one inside quants.
//
//     eThunder* thunder = eThunder::Get();
//     thunder->Reset();
//     thunder->Setup(Vec2(10, 5), eRGBAColor(104, 108, 115, 255), "sfx/thunder");
//     thunder->Init();                     // the first strike in 5 to 15 s
#include <cstdint>
#include <memory>

#include "base/color.h"
#include "base/string.h"
#include "geometry/vec2.h"
#include "scene/scene/scene_extender.h"

namespace xScene::xEnvironment {

class SCENE_API eThunder : public eExtender {
public:
    eThunder();
    // Gives the light back.
    ~eThunder() override;

    // Before the entities' pre-quant notification.
    eQuantInfo QuantInfo() const override;
    // A strike when it is due (never without a sound), then the flash's
    // flicker and end.
    void Quant() override;
    // Schedules the next strike from now.
    void Init() override;

    // Ends the flash and forgets interval, colour, sound and strike.
    void Reset();
    // The interval (x the mean, y the spread, in seconds), the flash colour
    // and the sound of the strikes.
    void Setup(const Vec2& interval, const eRGBAColor& color, const string& sound);

    // The quant time of the next strike; 0 for at once.
    uint32_t NextStrike() const { return next_; }
    bool Flashing() const { return flash_ != nullptr; }
    // The quant time at which the running flash ends; 0 without one.
    uint32_t FlashEnd() const;

    SCENE_EXTENDER_KIND(eThunder);

private:
    struct eFlash {
        eRGBAColor ambient;
        eRGBAColor diffuse;
        eRGBAColor color;
        uint32_t end = 0;
        bool lit = false;
    };

    void StartFlash();
    void StepFlash();
    void EndFlash();

    Vec2 interval_{0, 0};
    string sound_;
    uint32_t next_ = 0;
    eRGBAColor color_;
    std::unique_ptr<eFlash> flash_;
};

// A flash is running.
SCENE_API bool IsLightning();

}  // namespace xScene::xEnvironment
