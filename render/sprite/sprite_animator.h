#pragma once
// The FX animator: moves, scales, turns and colours a sprite's four
// vertices over the period of its timer. Each channel (light, visibility,
// scale, turn, shift...) has at most one functional, a curve of the phase
// between a min and a max. Sprite descriptions give the animator as
// entries beside the bitmap:
//
//     {sprite "spark" {timer {mode loop} {duration 1}} {visibility {peak {min 0} {max 1}}} {turn 90}}
//     Matrix34 m, *transform = &m;
//     eRGBAColor colour;
//     animator->Update(transform, colour, now, nullptr);   // transform null: no move
#include <cstdint>
#include <vector>

#include "base/color.h"
#include "geometry/matrix34.h"
#include "io/sdl_fwd.h"
#include "loombase/quant.h"
#include "loombase/random_parameter.h"
#include "loombase/resource.h"
#include "render/render_api.h"
#include "render/sprite/sprite_timer.h"

namespace xIo::xSdl {
class eReaderIterator;
}

namespace xRender::xSprite {

// The channels, by number; their names in descriptions are below.
enum eFXChannelId : int {
    FX_LIGHT = 0,
    FX_REDLIGHT = 1,
    FX_GREENLIGHT = 2,
    FX_BLUELIGHT = 3,
    FX_VISIBILITY = 4,
    FX_PRESCALEX = 5,
    FX_PRESCALEY = 6,
    FX_SCALE = 7,
    FX_SCALEX = 8,
    FX_SCALEY = 9,
    FX_PRETURN = 10,
    FX_TURN = 11,
    FX_PRESHIFTX = 12,
    FX_PRESHIFTY = 13,
    FX_PRESHIFTZ = 14,
    FX_SHIFTX = 15,
    FX_SHIFTY = 16,
    FX_SHIFTZ = 17,
    FX_CHANNEL_COUNT = 18,
};

// The channel's description name ("light", ... "shiftz"); null out of range.
RENDER_API const char* ChannelName(int channel);
// The channel of a name (exact), or -1.
RENDER_API int ChannelByName(const char* name);

// One channel's curve.
struct eFunctional {
    enum eKind : uint8_t { CONST = 0, LINEAR = 1, POWER = 2, NPOWER = 3, PEAK = 4 };

    eRandomParameter min;
    eRandomParameter max;
    eRandomParameter pow;
    int channel = 0;
    eKind kind = CONST;
};

class RENDER_API eFXAnimator : public eReferenced {
public:
    // Bits of the flags.
    enum : uint8_t {
        F_CONSTANT = 1,  // no functional but constants
        F_COLOR = 2,     // a colour functional or a highlight
        F_SCALE = 4,     // a functional of channels 5 to 9
    };

    eFXAnimator() = default;
    // Timer, flags, functionals and highlight.
    eFXAnimator(const eFXAnimator& other);
    eFXAnimator& operator=(const eFXAnimator& other);
    ~eFXAnimator() override;

    // A private copy with a white highlight, held by nobody yet.
    eFXAnimator* GetInstance() const;
    // Every entry of the block (LoadLocal).
    void Load(xIo::xSdl::eReader& reader);
    // One entry: "timer", "highlight" or a channel with its functional;
    // "Invalid channel" for another name.
    void LoadLocal(xIo::xSdl::eReaderIterator& item);
    // The channel's functional: the one present (warning "FX_channel already
    // exist" when asked), else the new one appended.
    const eFunctional& AddFunctional(const eFunctional& functional, bool warnIfPresent);
    const eFunctional* GetFunctional(int channel) const;
    // The values of the phase tau into values[channel]; the mask of the
    // channels written.
    uint32_t GetChannelValues(float tau, float* values) const;
    // The transform of the channels present in the mask.
    static void GetMatrix(Matrix34& matrix, uint32_t mask, const float* values);
    // The transform at the tick, on the timer given or the animator's own.
    void GetMatrix(Matrix34& matrix, eTick tick, const eTimer* timer) const;
    // Colour and transform at the tick; matrix becomes null when no
    // channel moves the sprite. The timer's Tau result.
    bool Update(Matrix34*& matrix, eRGBAColor& color, eTick tick, const eTimer* timer) const;
    // Sets the highlight colour, with full alpha.
    void Highlight(const eRGBAColor& color);
    const eRGBAColor& Highlight() const { return highlight_; }

    bool Constant() const { return (flags_ & F_CONSTANT) != 0; }
    bool HasColorFunctional() const { return (flags_ & F_COLOR) != 0; }
    bool HasScaleFunctional() const { return (flags_ & F_SCALE) != 0; }
    uint8_t Flags() const { return flags_; }
    const eTimer& Timer() const { return timer_; }
    eTimer& Timer() { return timer_; }
    const std::vector<eFunctional>& Functionals() const { return functionals_; }

protected:
    virtual void OnHighlight();

private:
    eTimer timer_;
    uint8_t flags_ = F_CONSTANT;
    std::vector<eFunctional> functionals_;
    eRGBAColor highlight_ = xColors::WHITE;
};

}  // namespace xRender::xSprite
