// The flag painter's settings and the ten console commands that set them.
#include <cmath>

#include "base/console.h"
#include "game/diplomacy/diplomacy_flag_view.h"
#include "game/diplomacy/diplomacy_flag_view_settings.h"
#include "game/utility/utility_arg_atom.h"
#include "rix/value_pack.h"
#include "script/atom.h"

namespace Game::Flags {

// Holds the flag painter's settings with their starting values and the console commands that
// change them. Each row of the command table pairs a name with a function that makes a script
// atom; the atom converts its arguments and calls one of the small setters here. The painter reads
// settings such as the size, the fade time and the frame delay anew while it paints, so a change
// shows without any further call.
bool FlagViewSettings::showEmote = true;
eRGBAColor FlagViewSettings::hiddenColor(255, 255, 255, 128);
float FlagViewSettings::size = 128.0f;
Vec2 FlagViewSettings::manyOffset(0.5f, 0.5f);
float FlagViewSettings::scaleNear = 1.0f;
float FlagViewSettings::scaleFar = 0.5f;
// In parts of the icon size, y upwards: 0.5 at size 128 lifts the emotion icon by 64.
Vec2 FlagViewSettings::emoteOffset(0.0f, 0.5f);
// Milliseconds, though the command takes seconds. At 300 the marker's eight frames take 2400.
uint32_t FlagViewSettings::animFrameDelay = 300;
// Seconds; at 0 or below the emotion icon shows without fading.
float FlagViewSettings::fadeTime = 0.3f;

namespace {

constexpr xConsole::eMode kInfo = 0;

// Two floats: both converted, else nothing changes.
template <void (*Effect)(float, float)>
class PairAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        float a = 0.0f;
        float b = 0.0f;
        // The count is tested before the arguments are touched, and the effect runs only after
        // both conversions, so a bad second number cannot leave half a pair set. Further arguments
        // are ignored, and the result is 0 either way.
        if (end - begin >= 2 && ConvertArg(&a, begin[0], "1") && ConvertArg(&b, begin[1], "2"))
            Effect(a, b);
        if (result)
            xRix::Pack(int32_t(0), result);
        return nullptr;
    }
};

template <void (*Effect)(float, float)>
xScript::eAtom* MakePairAtom()
{
    return new PairAtom<Effect>;
}

void ShowEmote(bool on) { FlagViewSettings::showEmote = on; }

void HiddenAlpha(float alpha)
{
    // Kept within 0...1 before the truncation (none for NaN).
    const float a = alpha > 0.0f ? std::fmin(alpha, 1.0f) * 255.0f : 0.0f;
    // The fraction is cut off: 0.5 gives 127.5 and is stored as 127.
    FlagViewSettings::hiddenColor = eRGBAColor(255, 255, 255, uint8_t(a));
}

void Size(float size) { FlagViewSettings::size = size; }
void ManyOffset(float x, float y) { FlagViewSettings::manyOffset = Vec2(x, y); }

void Scale(float near, float far)
{
    FlagViewSettings::scaleNear = near;
    FlagViewSettings::scaleFar = far;
}

void EmoteOffset(float x, float y) { FlagViewSettings::emoteOffset = Vec2(x, y); }

void ScaleValue()
{
    xConsole::eWriter(kInfo) << "near: " << FlagViewSettings::scaleNear << " far: " << FlagViewSettings::scaleFar
                             << xConsole::endl;
}

void ShowSelection() { FlagView::showSelection = !FlagView::showSelection; }

void AnimFrameDelay(float seconds)
{
    // Whole milliseconds; what cannot be one counts as none.
    const float ms = seconds * 1000.0f;
    // The upper bound is the largest float below 2 to the 32nd; converting a value beyond the
    // range of uint32_t would be undefined. NaN fails both comparisons. A delay of 0 holds the
    // marker on its first frame.
    FlagViewSettings::animFrameDelay = ms >= 1.0f && ms < 4294967040.0f ? uint32_t(ms) : 0u;
}

void FadeTime(float seconds) { FlagViewSettings::fadeTime = seconds; }

}  // namespace

// The size is fixed at 10: a new command needs it raised here and in the declaration.
const FlagViewSettings::Command FlagViewSettings::kCommands[10] = {
    {"vhFlagShowEmote", &Utility::MakeArgAtom<bool, &ShowEmote>},
    {"vhFlagHiddenAlpha", &Utility::MakeArgAtom<float, &HiddenAlpha>},
    {"vhFlagSize", &Utility::MakeArgAtom<float, &Size>},
    {"vhFlagManyOffset", &MakePairAtom<&ManyOffset>},
    {"vhFlagScale", &MakePairAtom<&Scale>},
    {"vhFlagEmoteOffset", &MakePairAtom<&EmoteOffset>},
    {"vhFlagScaleValue", &Utility::MakePlainAtom<&ScaleValue>},
    {"vhFlagShowSelection", &Utility::MakePlainAtom<&ShowSelection>},
    {"vhFlagAnimFrameDelay", &Utility::MakeArgAtom<float, &AnimFrameDelay>},
    {"vhFlagFadeTime", &Utility::MakeArgAtom<float, &FadeTime>},
};

}  // namespace Game::Flags
