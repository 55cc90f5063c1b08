// "vhFadeIn" and "vhFadeOut": the screen fader from the console.
#include "game/css/css_screen_fader.h"
#include "game/css/internal/css_atoms.h"
#include "rix/value_pack.h"
#include "script/atom.h"

namespace Game::Internal {
namespace {

// The fade's duration in seconds; a wrong type is warned about by the
// conversion and does nothing.
template <void (ScreenFader::*Fade)(float)>
class FadeAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        float duration = 0.0f;
        if (begin != end && ConvertArg(&duration, *begin, ""))
            if (ScreenFader* fader = ScreenFader::Get())
                (fader->*Fade)(duration);
        if (result)
            xRix::Pack(int32_t(0), result);
        return nullptr;
    }
};

}  // namespace

xScript::eAtom* MakeFadeInAtom() { return new FadeAtom<&ScreenFader::FadeIn>; }
xScript::eAtom* MakeFadeOutAtom() { return new FadeAtom<&ScreenFader::FadeOut>; }

}  // namespace Game::Internal
