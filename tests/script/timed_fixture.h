#pragma once
// Helpers of the time, thread and reflected-object tests: a base chained to
// the test base whose delays count on the manual clock, with the objects
// "pos" and "unit" (and "nobody", a null object) registered and two more
// test keywords:
//   {break_at <value> <limit>}  leaves the innermost loop once value >= limit
//   {put <target> <value>}      assigns through the target atom's SetValue
#include <memory>

#include "base/string.h"
#include "rix/server.h"
#include "script_fixture.h"
#include "support/console_capture.h"
#include "support/manual_clock.h"

namespace xTest {

// The object "pos": properties x, y and the function Shift(dx, dy = 0),
// which moves it and gives the new x.
class ePosition : public xRix::eServer {
public:
    const char* RIX_Name() const override { return "ePosition"; }
    void RIX_Handle() override;
    float x = 1;
    float y = 2;
    int shifts = 0;
};

// The object "unit": hp (int), name (text), the level "move" with speed,
// and the function Heal(amount = 10) giving the new hp.
class eUnitObject : public xRix::eServer {
public:
    const char* RIX_Name() const override { return "eUnitObject"; }
    void RIX_Handle() override;
    int hp = 100;
    string name = "guard";
    float speed = 1.5f;
};

ePosition& Pos();
eUnitObject& Unit();
xScript::eBase& TimedBase();

class TimedFixture : public ScriptFixture {
protected:
    TimedFixture();

    // Compiles with the timed base current.
    const xScript::eAtom* CompileTimed(const string& text);
    // Starts the text as a thread of the instance; the id, -1 once it ended.
    xScript::eInstance::eExecId Start(const string& text);
    // One pass of the executor.
    void Pass() { executor.Execute(); }

    eManualClock clock;
    xRix::eValue result;
};

}  // namespace xTest
