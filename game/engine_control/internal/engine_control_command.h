#pragma once
// The atom form every engine console command shares: the script error
// marker as its value, the operands converted into the body's parameter
// types one after another ("1" ... "4" in the warning for two or more, ""
// for one; the first that does not convert ends the command), then the
// body.
//
//     void SaveGame(const string& name);
//     constexpr Utility::ConsoleCommand row{"vhSaveGame", &Game::EngineControl::MakeCommand<&SaveGame>};
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "script/atom.h"
#include "script/conversion.h"
#include "script/error_marker.h"

namespace Game::EngineControl {
namespace Internal {

template <class F>
struct Parameters;
template <class... A>
struct Parameters<void (*)(A...)> {
    using Tuple = std::tuple<std::remove_cvref_t<A>...>;
};

inline constexpr const char* kNumbers[] = {"1", "2", "3", "4"};

}  // namespace Internal

template <auto Body>
class CommandAtom final : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        xScript::SetErr(result);
        typename Internal::Parameters<decltype(Body)>::Tuple args;
        constexpr size_t count = std::tuple_size_v<decltype(args)>;
        if (size_t(end - begin) < count)
            return nullptr;
        if (Converted(args, begin, std::make_index_sequence<count>{}))
            std::apply(Body, args);
        return nullptr;
    }

private:
    template <class Tuple, size_t... I>
    bool Converted(Tuple& args, const xRix::eValue* begin, std::index_sequence<I...>) const
    {
        constexpr bool numbered = sizeof...(I) >= 2;
        return (xScript::ArgGet(&std::get<I>(args), begin[I], *this, numbered ? Internal::kNumbers[I] : "") && ...);
    }
};

// The console's creator of the command.
template <auto Body>
xScript::eAtom* MakeCommand()
{
    return new CommandAtom<Body>;
}

}  // namespace Game::EngineControl
