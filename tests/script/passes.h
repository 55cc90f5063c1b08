#pragma once
// The passes of a differential run, shared by the stopped fixture and the
// both-ways fuzz target: each pass from the first to the last, while any
// thread runs, after what comes before it; what follows it runs after the
// failing pass as well, so that what the error left is seen.
//
//     xTest::RunPasses(instance, 1, 8, [](int) {}, [&] { stored.push_back(Stored(instance)); });
#include "script/instance.h"

namespace xTest {

template <class Before, class After>
void RunPasses(xScript::eInstance& target, int first, int last, const Before& before, const After& after)
{
    for (int pass = first; pass <= last && target.ThreadsCount() > 0; ++pass) {
        before(pass);
        try {
            target.Checkup();
        } catch (...) {
            after();
            throw;
        }
        after();
    }
}

}  // namespace xTest
