#pragma once
// The atom every game console command is: its result the script error
// marker (no command yields a value), its arguments converted in order to
// the body's parameter types (text, int, float, bool) with the typed
// argument check, which names the argument's position ("1" to "4", "" for
// the only one); the first that does not convert ends the command. A line
// with fewer arguments than the body takes does nothing. The body then
// runs.
//
//     void Say(const string& text);
//     xScript::eAtom* make = Game::EngineControl::MakeCommand<&Say>();
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "base/string.h"
#include "rix/value.h"
#include "script/atom.h"
#include "script/conversion.h"
#include "script/error_marker.h"

namespace Game::EngineControl {

// The position the warning names for argument index of count.
inline const char* ArgPosition(size_t index, size_t count)
{
    static constexpr const char* kPositions[] = {"1", "2", "3", "4"};
    return count < 2 || index >= std::size(kPositions) ? "" : kPositions[index];
}

template <auto Body>
class CommandAtom;

template <class... Args, void (*Body)(Args...)>
class CommandAtom<Body> final : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        xScript::SetErr(result);
        constexpr size_t count = sizeof...(Args);
        if (size_t(end - begin) < count)
            return nullptr;
        std::tuple<std::decay_t<Args>...> values;
        if (Convert(begin, values, std::index_sequence_for<Args...>()))
            std::apply(Body, values);
        return nullptr;
    }

private:
    template <class Tuple, size_t... I>
    bool Convert(const xRix::eValue* begin, Tuple& values, std::index_sequence<I...>) const
    {
        // In order, and no further than the first that fails.
        return (xScript::ArgGet(&std::get<I>(values), begin[I], *this, ArgPosition(I, sizeof...(I))) && ...);
    }
};

// The console's creator of the body's command.
template <auto Body>
xScript::eAtom* MakeCommand()
{
    return new CommandAtom<Body>;
}

}  // namespace Game::EngineControl
