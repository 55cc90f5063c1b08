#pragma once
// "Building exist": how many working buildings of one prototype a kingdom
// has, only those reaching into a mission zone when one is named, compared
// with a number (the count on the left). A building counts once it is
// finished, and while it is upgraded; not under its first construction. It
// compiles to
// " {ST_Building_Exist "<kingdom>" "<building>" "<zone>" <count> "<operation>"}"
// and sums itself up as "K:<kingdom>; B:<building>; Z:<zone>; C:<count>".
// A kingdom the scene does not have, or a named zone the mission does not
// have, gives a console line and false.
//
//     {ST_Building_Exist "north" "buildings/farm" "" 1 "=="}   // exactly one farm
#include <cstdint>

#include "game/game_api.h"
#include "game/triggerssystem/triggerssystem_term.h"

namespace Game::TriggerSystem {

class GAME_API ST_Building_Exist : public Term {
public:
    static const eInfo info;

    ST_Building_Exist() : Term(&info) {}

    // "Kingdom", "Building", "Zone", "Count", "Operation".
    void HandleProperties() override;
    void Store(xHelper::eCompiler& compiler) const override;
    void Summary(string& text, const xRix::eValueInfo& info) const override;

    // The keyword's value.
    static bool Holds(const string& kingdom, const string& building, const string& zone, const int& count,
                      const string& operation);

    string kingdom;
    string building;
    string zone;
    int32_t count = 1;
    string operation = "==";
};

}  // namespace Game::TriggerSystem
