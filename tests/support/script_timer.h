#pragma once
// Script timers that count on the manual clock, so that a script's delays
// last exactly the time a test lets pass and no test sleeps:
//
//     xTest::eManualClock clock;
//     xScript::eBase timed(&xScript::StaticBase(), &xTest::ManualTimerCreate);
//     ...                         // {delay 1.5} suspends its thread
//     clock.AdvanceMs(1500);      // the next check-up completes the delay
//
// Without a manual clock alive the timers count real time.
namespace xScript {
class eTimer;
}

namespace xTest {

// A new timer on the process's time-stamp counter, which the manual clock
// drives while it lives; the factory of a base that runs delays.
xScript::eTimer* ManualTimerCreate();

} // namespace xTest
