/*
 * Supplies script tests with two resettable objects, four extra keywords and one shared base
 * chained to the test base. TimedBase registers factories: those for objects hand out long-lived
 * statics or null, those for atoms allocate anew. The fixture constructor resets both objects
 * before building an instance on that base. A test then passes text to Start, which compiles it,
 * puts it on a stack and executes it, with the outcome going to the fixture's result.
 */
#include "timed_fixture.h"

#include <stdexcept>

#include "rix/param.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "rix/value_pack.h"
#include "script/conversion.h"
#include "support/script_timer.h"

namespace xTest {

namespace {

using namespace xScript;
using xRix::eValue;

eValue* CallResult()
{
    // The cast is unchecked, so the current request must be a call; both users get here only after
    // PopForCall returned true.
    return static_cast<xRix::xRequest::eCall*>(xRix::eContext::current->request)->result;
}

class eBreakAtAtom : public eAtom {
public:
    const eAtom* Eval(eValue*, const eValue* begin, const eValue* end, void*, void**) const override
    {
        int value = 0;
        int limit = 0;
        // Both conversions must succeed: otherwise the initial 0 and 0 would satisfy value >=
        // limit and break the loop. Operands 3 and 3 break, 2 and 3 do not.
        if (end - begin == 2 && xConversion::Get(&value, begin[0]) && xConversion::Get(&limit, begin[1]) &&
            value >= limit)
            stack->LoopBreak();
        return nullptr;
    }
};

// Throws whatever it is given: an error at an atom with no operands.
class eFailAtom : public eAtom {
public:
    bool Standalone() const override { return true; }
    const eAtom* Eval(eValue*, const eValue*, const eValue*, void*, void**) const override
    {
        throw std::runtime_error("failed");
    }
};

// The same for an atom whose Eval touches no stack, where the tree keeps
// its one operand, or its value, while it runs.
class eFailKeptAtom : public eFailAtom {
public:
    bool OperandInPlace() const override { return true; }
};

class ePutAtom : public eAtom {
public:
    const eAtom* Eval(eValue*, const eValue* begin, const eValue* end, void*, void**) const override
    {
        // Assignment goes through the child atom, since begin[0] is only an operand value; a null
        // child is skipped.
        if (end - begin == 2 && Children()[0])
            Children()[0]->SetValue(begin[1]);
        return nullptr;
    }
};

}  // namespace

void ePosition::RIX_Handle()
{
    xRix::Param("x", x);
    xRix::Param("y", y);
    xRix::eContext call(nullptr, true);
    // Both cases declare the parameters, but only a true PopForCall moves the object. From a fresh
    // (1, 2), dx = 2 with dy left out gives x = 3, y = 2 and the result 3.
    switch (xRix::FunctionEx("Shift", &typeid(float), call)) {
    case xRix::eFunctionArgs:
    case xRix::eFunctionCall: {
        float dx = 0;
        float dy = 0;
        xRix::Param("dx", dx);
        xRix::Param("dy", dy);
        if (call.PopForCall()) {
            x += dx;
            y += dy;
            ++shifts;
            xRix::Pack(x, CallResult());
        }
        break;
    }
    default:
        break;
    }
}

void eUnitObject::RIX_Handle()
{
    xRix::Param("hp", hp);
    xRix::Param("name", name);
    if (xRix::SublevelBegin("move")) {
        xRix::Param("speed", speed);
        xRix::SublevelEnd();
    }
    xRix::eContext call(nullptr, true);
    switch (xRix::FunctionEx("Heal", &typeid(int), call)) {
    case xRix::eFunctionArgs:
    case xRix::eFunctionCall: {
        // Stays 10 when the caller gives no amount, so a fresh hp of 100 becomes 110.
        int amount = 10;
        xRix::Param("amount", amount);
        if (call.PopForCall()) {
            hp += amount;
            xRix::Pack(hp, CallResult());
        }
        break;
    }
    default:
        break;
    }
}

ePosition& Pos()
{
    static ePosition pos;
    return pos;
}

eUnitObject& Unit()
{
    static eUnitObject unit;
    return unit;
}

eBase& TimedBase()
{
    // The lambda runs on the first call only, so names are registered once however many fixtures
    // are built.
    static eBase base = [] {
        eBase b(&TestBase(), &ManualTimerCreate);
        b.ObjectRegister("pos", []() -> xRix::eServer* { return &Pos(); });
        b.ObjectRegister("unit", []() -> xRix::eServer* { return &Unit(); });
        b.ObjectRegister("nobody", []() -> xRix::eServer* { return nullptr; });
        b.AtomRegister("break_at", []() -> eAtom* { return new eBreakAtAtom; });
        b.AtomRegister("put", []() -> eAtom* { return new ePutAtom; });
        b.AtomRegister("fail", []() -> eAtom* { return new eFailAtom; });
        b.AtomRegister("fail_kept", []() -> eAtom* { return new eFailKeptAtom; });
        return b;
    }();
    return base;
}

TimedFixture::TimedFixture()
{
    // Assigning in place keeps the addresses the registered factories return, while dropping
    // changes left by an earlier test.
    Pos() = ePosition();
    Unit() = eUnitObject();
    instance = std::make_unique<eInstance>(&collection, &executor, &TimedBase());
}

const eAtom* TimedFixture::CompileTimed(const string& text)
{
    eChangeCollection scope(&collection, &TimedBase());
    string error;
    trees.emplace_back(LoadAtom(text, &error));
    // A mismatch is recorded without stopping, so the caller still receives whatever LoadAtom
    // gave; trees keeps hold of it.
    EXPECT_EQ(error, "");
    return trees.back().get();
}

eInstance::eExecId TimedFixture::Start(const string& text)
{
    return instance->Execute(StackFor(CompileTimed(text)), false, &result);
}

}  // namespace xTest
