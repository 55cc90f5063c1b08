#pragma once
// Console atoms over a plain function: one operand converted to the
// function's type (a wrong type is warned about by the conversion and does
// nothing), or none; the result is 0.
//
//     void Fade(float seconds);
//     constexpr Utility::ConsoleCommand kCommands[] = {{"vhFade", &Utility::MakeArgAtom<float, &Fade>}};
#include <cstdint>

#include "rix/value_pack.h"
#include "script/atom.h"

namespace Utility {

template <class T, void (*Effect)(T)>
class ArgAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        T value{};
        if (begin != end && ConvertArg(&value, *begin, ""))
            Effect(value);
        if (result)
            xRix::Pack(int32_t(0), result);
        return nullptr;
    }
};

template <void (*Effect)()>
class PlainAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*,
                      void**) const override
    {
        Effect();
        if (result)
            xRix::Pack(int32_t(0), result);
        return nullptr;
    }
};

// A new atom of each kind, for the command tables.
template <class T, void (*Effect)(T)>
xScript::eAtom* MakeArgAtom()
{
    return new ArgAtom<T, Effect>;
}
template <void (*Effect)()>
xScript::eAtom* MakePlainAtom()
{
    return new PlainAtom<Effect>;
}

}  // namespace Utility
