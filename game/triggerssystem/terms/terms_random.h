#pragma once
// "Random": one draw of the game's random sequence at every check, from 0
// to "MaxRndValue", and the designer's value compared with it (the value on
// the left): largest 99, "<<" and 25 hold for a draw of 26 to 99. A largest
// number of -1 draws nothing and gives 0; one below that gives the draw's
// 24 bits whole. It compiles to
// {st_random <largest> "<operation>" <value>} and sums itself up as
// "R: <largest>; O: <operation>; V: <value>".
//
//     {st_random 3 "==" 0}    // a chance of one in four at each check
#include <cstdint>

#include "game/game_api.h"
#include "game/triggerssystem/triggerssystem_operation.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_term.h"
#include "game/triggerssystem/triggerssystem_type_base.h"

namespace Game::TriggerSystem {

using RandomLargest = Utility::RIXTemplatedParam<int32_t, ParamNameGenerated_MaxRndValuename>;
using RandomValue = Utility::RIXTemplatedParam<int32_t, ParamNameGenerated_Valuename>;

class GAME_API ST_RandomParams : public SC_TypeBase, public TriggerParamsList<RandomLargest, Operation, RandomValue> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{st_random"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

class GAME_API ST_Random : public ParamsTerm<ST_RandomParams> {
public:
    static const eInfo info;

    ST_Random() : ParamsTerm(&info) {}

    // The keyword's value.
    static bool Holds(const int& largest, const string& operation, const int& value);
    // The number of one check: a draw of the generator in force reduced
    // below largest + 1 (taken unsigned), or 0 without a draw when that
    // bound wraps to 0.
    static uint32_t Draw(int32_t largest);
};

}  // namespace Game::TriggerSystem
