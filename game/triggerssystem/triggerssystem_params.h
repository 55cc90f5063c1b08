#pragma once
// The parameters of mission command variants: each holds one value with its
// display name (a name type) and initial value (an initial-value type), is
// declared to reflection under that name and written into the keyword call
// in order. Included by the commands' own files only.
//
//     using Tag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &Game::GetTagsWithSpace>;
//     using Zone = RIXTemplatedSelectParam<ParamNameGenerated_Zonename, &Utility::GetZones>;
//     class SC_ChangeFractionTag : public SC_TypeBase, public TriggerParamsList<Tag, NewKingdom, Zone> { ... };
//     Value<Tag>();   // the tag
#include <cstdint>
#include <string>
#include <type_traits>

#include "base/convert.h"
#include "base/string.h"
#include "rix/serve_param.h"
#include "base/named_enum.h"
#include "game/triggerssystem/triggerssystem_named_choice.h"
#include "scene/helper/helper_compiler.h"

namespace Utility {

// The value type's own initial value: the empty string, zero.
template <class T>
struct initial_value {
    static T Get() { return T(); }
};

// The number N.
template <class T, T N>
struct initial_value_ex {
    static T Get() { return N; }
};

// A value typed in: a string, an integer or an enumeration held as one.
template <class T, class Name, class Initial = initial_value<T>>
struct RIXTemplatedParam {
    T value = Initial::Get();

    // Declares the value by its display name.
    void Declare() { xRix::Param(Name::Get(), value); }
    // A string quoted, a float as "%g", a number in decimal, after one
    // blank.
    void Write(xHelper::eCompiler& compiler) const
    {
        if constexpr (std::is_same_v<T, string>)
            compiler.Quoted(value);
        else if constexpr (std::is_same_v<T, float>)
            compiler << " " << ToString(value);
        else
            compiler << " " << std::to_string(int64_t(value));
    }
};

}  // namespace Utility

namespace Game::TriggerSystem {

// A display name: Get() gives the text ("Name", "Kingdom", "New_kingdom").
#define VH_PARAM_NAME(text)                                          \
    struct ParamNameGenerated_##text##name {                        \
        static const char* Get() { return #text; }                  \
    }
VH_PARAM_NAME(Name);
VH_PARAM_NAME(Tag);
VH_PARAM_NAME(Kingdom);
VH_PARAM_NAME(New_kingdom);
VH_PARAM_NAME(Zone);
VH_PARAM_NAME(Entities);
VH_PARAM_NAME(Trajectory);
VH_PARAM_NAME(Min_radius);
VH_PARAM_NAME(Max_radius);
VH_PARAM_NAME(Operation);
VH_PARAM_NAME(Value);
VH_PARAM_NAME(Unit);
VH_PARAM_NAME(Units);
VH_PARAM_NAME(Kingdoms);
VH_PARAM_NAME(Path);
VH_PARAM_NAME(Mode);
VH_PARAM_NAME(Fx);
VH_PARAM_NAME(Bone);
VH_PARAM_NAME(Logovo);
VH_PARAM_NAME(Logovo_tag);
VH_PARAM_NAME(State);
VH_PARAM_NAME(Raw);
VH_PARAM_NAME(Spawn_prog);
VH_PARAM_NAME(In_Logovo_tag);
VH_PARAM_NAME(Out_Logovo_tag);
VH_PARAM_NAME(Protector_tag);
VH_PARAM_NAME(Protector_raw);
VH_PARAM_NAME(Protect_radius);
VH_PARAM_NAME(Protected_kingdom);
VH_PARAM_NAME(Protected_tag);
VH_PARAM_NAME(Protected_raw);
VH_PARAM_NAME(Protected_zone);
VH_PARAM_NAME(Perk);
VH_PARAM_NAME(Elixir);
VH_PARAM_NAME(Artefact);
VH_PARAM_NAME(Action);
VH_PARAM_NAME(Attacker_tag);
VH_PARAM_NAME(Attacker_raw);
VH_PARAM_NAME(Attacking_kingdom);
VH_PARAM_NAME(Attacking_tag);
VH_PARAM_NAME(Attacking_raw);
VH_PARAM_NAME(Attacking_zone);
VH_PARAM_NAME(Building);
VH_PARAM_NAME(Upgrade);
VH_PARAM_NAME(Count);
VH_PARAM_NAME(Invention);
VH_PARAM_NAME(MaxRndValue);
VH_PARAM_NAME(Spell);
VH_PARAM_NAME(Level);
VH_PARAM_NAME(Task);
VH_PARAM_NAME(Flag_type);
VH_PARAM_NAME(Cost);
#undef VH_PARAM_NAME

// A text chosen as one item of the browse function's list.
template <class Name, xRix::eChoiceCallback Browse>
struct RIXTemplatedSelectParam {
    string value;

    void Declare()
    {
        const xRix::eValueInfo info = xRix::MakeSelectInfo(Browse, nullptr);
        xRix::Param(Name::Get(), value, &info);
    }
    void Write(xHelper::eCompiler& compiler) const { compiler.Quoted(value); }
};

// Several items of the browse function's list, separated by single blanks;
// the editor offers the list and takes the text as typed.
template <class Name, xRix::eChoiceCallback Browse>
struct RIXTemplatedSetParam {
    string value;

    void Declare()
    {
        xRix::eValueInfo info = xRix::MakeSelectInfo(Browse, nullptr);
        info.SetFlag(xRix::eValueInfo::eEditable, true);
        xRix::Param(Name::Get(), value, &info);
    }
    void Write(xHelper::eCompiler& compiler) const { compiler.Quoted(value); }
};

// A number chosen from the table's rows: edited, stored and loaded by the
// row's name (an unknown name reported for the command Command::Get(), and
// the number kept or -1 as Unknown says), written into the keyword call as
// the number.
template <class Name, const xEnumWithNames::eItem* Table, class Command, UnknownName Unknown = UnknownName::eKept>
struct RIXTemplatedNamedParam {
    int32_t value = 0;

    void Declare() { ServeNamedChoice(Name::Get(), value, Table, Command::Get(), -1, Unknown); }
    void Write(xHelper::eCompiler& compiler) const { compiler << " " << std::to_string(value); }
    // The row's name; empty for a number of no row.
    string Named() const
    {
        const xEnumWithNames::eItem* row = ChoiceRow(Table, value);
        return row ? row->name : "";
    }
};

// The parameters of a variant, each a base, declared and written in order.
template <class... Params>
struct TriggerParamsList : Params... {
    // Declares every parameter in order.
    void Declare() { (Params::Declare(), ...); }
    // Writes every value in order.
    void Write(xHelper::eCompiler& compiler) const { (Params::Write(compiler), ...); }
    // The keyword call: the literal ("{sc_change_fraction_tag"), the values
    // and "}".
    void Call(xHelper::eCompiler& compiler, const char* literal) const
    {
        compiler << literal;
        Write(compiler);
        compiler << "}";
    }
    // The value of one of the parameters.
    template <class P>
    const auto& Value() const { return static_cast<const P&>(*this).value; }
    template <class P>
    auto& Value() { return static_cast<P&>(*this).value; }
};

}  // namespace Game::TriggerSystem
