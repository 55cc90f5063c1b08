#pragma once
// "Check city value" and "Check player gold": a kingdom's worth in
// buildings, or the gold in its treasury, compared with a number by one of
// the six operations (the kingdom's figure on the left). They compile to
// {sc_chack_city_value "<kingdom>" "<operation>" <value>} and
// {st_check_player_gold "<kingdom>" "<operation>" <value>} and sum
// themselves up as "K: <kingdom>; O: <operation>; V: <value>". A kingdom
// the scene does not have gives a console line and no answer.
//
//     {st_check_player_gold "North" ">=" 500}    // true from 500 gold on
//     {sc_chack_city_value "north" "==" 500}     // a value of 500.5 is not 500
#include <cstdint>
#include <optional>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/game_api.h"
#include "game/triggerssystem/triggerssystem_operation.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_term.h"
#include "game/triggerssystem/triggerssystem_type_base.h"

namespace Game::TriggerSystem {

using ValueKingdom = RIXTemplatedSelectParam<ParamNameGenerated_Kingdomname, &GetKingdoms>;
using KingdomValue = Utility::RIXTemplatedParam<int32_t, ParamNameGenerated_Valuename>;

// "Kingdom", "Operation", "Value", written after the keyword's literal.
class GAME_API KingdomValueParams : public SC_TypeBase,
                                   public TriggerParamsList<ValueKingdom, Operation, KingdomValue> {
public:
    explicit KingdomValueParams(const char* literal) : literal_(literal) {}
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, literal_); }
    void Export(string& text, const xRix::eValueInfo& info) const override;

private:
    const char* literal_;
};

class GAME_API SC_CheckCityValueParams : public KingdomValueParams {
public:
    SC_CheckCityValueParams() : KingdomValueParams("{sc_chack_city_value") {}
};

class GAME_API ST_CheckGoldParams : public KingdomValueParams {
public:
    ST_CheckGoldParams() : KingdomValueParams("{st_check_player_gold") {}
};

class GAME_API ST_CheckCityValue : public ParamsTerm<SC_CheckCityValueParams> {
public:
    static const eInfo info;

    ST_CheckCityValue() : ParamsTerm(&info) {}

    // The keyword's value: the kingdom's city value against the value, both
    // as floats, exactly.
    static std::optional<bool> Holds(const string& kingdom, const string& operation, const int& value);
};

class GAME_API ST_CheckPlayerGold : public ParamsTerm<ST_CheckGoldParams> {
public:
    static const eInfo info;

    ST_CheckPlayerGold() : ParamsTerm(&info) {}

    // The keyword's value: the kingdom's gold, its fraction dropped, against
    // the value.
    static std::optional<bool> Holds(const string& kingdom, const string& operation, const int& value);
    // The amount toward zero as an int, held at the int's bounds beyond
    // them (0 for a NaN): a script may set any float.
    static int32_t WholeGold(float gold);
};

}  // namespace Game::TriggerSystem
