#pragma once
// The keyword of a mission command: an atom of a fixed number of arguments
// (at most eight) that converts each with the script's typed argument read
// and runs the action with them. A conversion that fails warns, naming the
// keyword and the argument ("1", "2"; nothing for a keyword of one), and the
// action does not run, leaving the error marker as the value. A keyword
// whose action answers a value gives that value; one of a void action gives
// the error marker, and so does one whose answer is an empty optional (a
// term whose kingdom, tag or zone is not found). A keyword whose arguments
// are all literals converts them at its first run that converts them all and
// keeps them: a trigger's condition checked again and again reads its texts
// once. An argument of a type made from a name (`eTag`, an id) is read as
// a string and made from it, once with literals. A settled keyword is a
// command whose action never waits and never runs code on the stack it
// stands on: compiled code runs it as one step, as it runs a term's.
//
//     void ChangeGold(const KingdomName& kingdom, const int& gold);
//     xScript::StaticBase().AtomRegister("SC_Change_pl_gold", &SettledKeyword<&ChangeGold, KingdomName, int>::Make);
//     bool CountHolds(const string& tag, const string& operation, const int& value);   // the term's truth
#include <cstddef>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/atom_values.h"
#include "script/error_marker.h"
#include "script/load.h"

namespace Game::TriggerSystem {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <bool kSettled, auto Action, class... Args>
class KeywordAtom final : public xScript::eAtom {
    static constexpr size_t kCount = sizeof...(Args);
    static constexpr bool kAnswers =
        !std::is_void_v<decltype(std::apply(Action, std::declval<const std::tuple<Args...>&>()))>;
    static_assert(kCount <= 8, "a keyword takes at most eight arguments");

public:
    static xScript::eAtom* Make() { return new KeywordAtom; }

    // Reads the arguments' expressions, one after another.
    void Load(xIo::xSdl::eReader& reader) override
    {
        for (size_t i = 0; i < kCount; ++i)
            Append(std::unique_ptr<xScript::eAtom>(xScript::LoadValue(reader)));
    }

    const xScript::eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                               void**) const override
    {
        xScript::SetErr(result);
        Run(result, begin, end, std::index_sequence_for<Args...>());
        return nullptr;
    }

    // A keyword that answers a value (a term's question) reads only its
    // operands and the world, and never waits: compiled code runs it as
    // one step; so does a settled command's. Any other command's action
    // may wait or run scripts of its own.
    bool Standalone() const override { return kAnswers || kSettled; }

private:
    template <size_t... I>
    void Run(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end,
             std::index_sequence<I...>) const
    {
        if (size_t(end - begin) < kCount)
            return;
        static constexpr const char* kNumbers[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
        if (kept_) {
            Answer(*kept_, result);
            return;
        }
        std::tuple<Args...> args;
        // In order, stopping at the first that does not convert.
        const bool converted = (Convert(&std::get<I>(args), begin[I], kCount == 1 ? "" : kNumbers[I]) && ...);
        if (!converted)
            return;
        if (Literals()) {
            kept_.emplace(std::move(args));
            Answer(*kept_, result);
            return;
        }
        Answer(args, result);
    }

    // A type made from a name (a tag, an id) is read as a string and made
    // from it.
    template <class T>
    bool Convert(T* out, const xRix::eValue& value, const char* number) const
    {
        if constexpr (std::is_same_v<T, string> || !std::is_constructible_v<T, const string&>) {
            return ConvertArg(out, value, number);
        } else {
            string text;
            if (!ConvertArg(&text, value, number))
                return false;
            *out = T(text);
            return true;
        }
    }

    static void Answer(const std::tuple<Args...>& args, xRix::eValue* result)
    {
        using Result = decltype(std::apply(Action, args));
        if constexpr (std::is_void_v<Result>) {
            std::apply(Action, args);
        } else if constexpr (IsOptional<Result>::value) {
            if (const Result answer = std::apply(Action, args))
                xRix::Pack(*answer, result);
        } else
            xRix::Pack(std::apply(Action, args), result);
    }

    // Every argument a literal, which evaluates to the same value at every
    // run.
    bool Literals() const
    {
        if (Children().size() != kCount)
            return false;
        for (const xScript::eAtom* child : Children())
            if (!child || typeid(*child) != typeid(xScript::eAtomValueConstant))
                return false;
        return true;
    }

    // The converted literals, once they all converted.
    mutable std::optional<std::tuple<Args...>> kept_;
};

template <auto Action, class... Args>
using Keyword = KeywordAtom<false, Action, Args...>;
template <auto Action, class... Args>
using SettledKeyword = KeywordAtom<true, Action, Args...>;

}  // namespace Game::TriggerSystem
