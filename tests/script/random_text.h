#pragma once
// Random well-formed script texts for the differential runs (the seeded
// test and the fuzz target): statements and expressions over a few names
// and the global g, with variables declared inside operands, loops among
// operands, "while", "switch", "with", calls (by position and by name) of
// functions that return, stop, wait or throw, calls that cannot be made
// (no such function, arguments that do not fit), stops, threads and
// breaks. Loops are bounded by constants. Each choice comes from
// the chooser given, a callable `int(int low, int high)` giving a number in
// [low, high].
//
//     xTest::eRandomText<decltype(pick)> maker(pick);
//     const string text = maker.Text();     // calls the functions of kCallees
#include "base/string.h"

namespace xTest {

// The functions the texts call: one that returns, one that stops first, one
// that throws, one with a typed parameter and a defaulted one, and one
// that waits for the global g and delays.
constexpr const char* kCallees = "{r func {x}}{{return {+ x 1}}}"
                                 "{rs func {x}}{{halt} {return x}}"
                                 "{rf func}{{fail}}"
                                 "{rt func {n int} {m float 0.5}}{{if {> n 1} {return {* n m}}} {return n}}"
                                 "{rw func {x}}{{wait g} {delay 1} {return x}}";

template <class Pick>
class eRandomText {
public:
    explicit eRandomText(Pick& pick) : pick_(pick) {}
    string Text()
    {
        string text;
        for (int n = pick_(1, 4); n-- > 0;)
            text += Statement(0);
        return text + "{log 1}";
    }

private:
    string Name() { return string(1, "abi"[pick_(0, 2)]); }
    string Number() { return std::to_string(pick_(0, 3)); }
    string Expression(int depth)
    {
        if (depth > 2)
            return pick_(0, 1) ? Number() : Name();
        switch (pick_(0, 15)) {
        case 12: return "{rt " + Expression(depth + 1) + "}";
        case 13: return "{call rt {m " + Expression(depth + 1) + "} {n " + Number() + "}}";
        case 14: return pick_(0, 1) ? "{missing " + Expression(depth + 1) + "}" : "{r 1 2}";
        case 15: return pick_(0, 1) ? "{rt \"x\"}" : "g";
        case 0: return Number();
        case 1: case 2: return Name();
        case 3: return "{+ " + Expression(depth + 1) + " " + Expression(depth + 1) + "}";
        case 4: return "{< " + Expression(depth + 1) + " " + Expression(depth + 1) + "}";
        case 5: return "{var " + Name() + " " + Expression(depth + 1) + "}";
        case 6: return "{for " + Name() + " 1 " + Number() + " {if {== " + Name() + " " + Number() + "} {break}}}";
        case 7: return "{r " + Expression(depth + 1) + "}";
        case 8: return "{call r {x " + Expression(depth + 1) + "}}";
        case 9: return "{rs " + Expression(depth + 1) + "}";
        case 10: return "{= " + Name() + " " + Expression(depth + 1) + "}";
        default: return pick_(0, 3) ? "{halt}" : "{rf}";
        }
    }
    string Statements(int depth)
    {
        string list;
        for (int n = pick_(1, 3); n-- > 0;)
            list += " " + Statement(depth + 1);
        return list;
    }
    string Statement(int depth)
    {
        if (depth > 2)
            return "{con " + Expression(depth) + "}";
        switch (pick_(0, 21)) {
        case 14: return "{block {var w 0} {while {< w " + Number() + "} {+= w 1}" + Statements(depth) + "}}";
        case 15: return "{switch " + Expression(depth) + " {case 1" + Statements(depth) + "} {case 2" +
                        Statements(depth) + "} {default" + Statements(depth) + "}}";
        case 16: return "{with unit" + Statements(depth) + "}";
        case 17: return pick_(0, 1) ? "{wait g}" : "{delay " + Number() + "}";
        case 18: return "{rw " + Expression(depth) + "}";
        case 19: return "{call r {x " + Expression(depth) + "}}";
        case 20: return "{log " + Expression(depth) + "}";
        case 21: return "{if " + Expression(depth) + Statements(depth) + " elif " + Expression(depth) +
                        Statements(depth) + "}";
        case 0: case 1: return "{var " + Name() + " " + Expression(depth) + "}";
        case 2: case 3: return "{con " + Expression(depth) + " " + Expression(depth) + "}";
        case 4: return "{if " + Expression(depth) + Statements(depth) + " else" + Statements(depth) + "}";
        case 5: return "{for " + Name() + " 1 " + Number() + Statements(depth) + "}";
        case 6: return "{block" + Statements(depth) + "}";
        case 7: return "{halt}";
        case 8: return "{r " + Expression(depth) + "}";
        case 9: return "{rs " + Expression(depth) + "}";
        case 10: return "{if " + Expression(depth) + " {break}}";
        case 11: return "{= " + Name() + " " + Expression(depth) + "}";
        case 12: return "{thread" + Statements(depth) + "}";
        default: return "{return " + Expression(depth) + "}";
        }
    }

    Pick& pick_;
};

}  // namespace xTest
