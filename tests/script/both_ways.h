#pragma once
// Runs a script twice, on copies of an instance: once with every call on
// the tree evaluator and once with calls running compiled bodies, and
// compares what the two did: the value, every console line (printed
// values and warnings), what the test atoms logged, the error thrown, and
// the instance's stored form afterwards (threads still waiting included).
//
//     xTest::ExpectSameBothWays(*instance, code, "{con {+ 1 2}}");
//
// The text also runs as the body of a script function, called once, so
// that the compiled form meets every text, not only those that call.
#include <utility>
#include <vector>

#include "base/string.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/function.h"
#include "rix/value_pack.h"
#include "script/instance.h"

namespace xTest {

// A value named as native code hands it to a function.
template <class T>
xScript::eFunction::eArg Arg(const char* name, T v)
{
    xScript::eFunction::eArg a;
    a.name = name;
    xRix::Pack(v, &a.value);
    return a;
}

// Bounds the compiled runs of a test; none after.
class eBudgetScope {
public:
    eBudgetScope(size_t turns, size_t bytes) { xScript::xInternal::CompiledBudget(turns, bytes); }
    ~eBudgetScope() { xScript::xInternal::CompiledBudget(0, 0); }
    eBudgetScope(const eBudgetScope&) = delete;
    eBudgetScope& operator=(const eBudgetScope&) = delete;
};

// Bounds every run of the traces of a test alike on both evaluators
// (xScript::xInternal::RunBudget), each run counted from its start; none
// after.
class eRunBoundScope {
public:
    eRunBoundScope(size_t turns, size_t bytes);
    ~eRunBoundScope();
    eRunBoundScope(const eRunBoundScope&) = delete;
    eRunBoundScope& operator=(const eRunBoundScope&) = delete;
};

// Calls and texts compiled or not for a scope; on again after.
class eCompiledScope {
public:
    explicit eCompiledScope(bool on) { xScript::xInternal::CompiledCalls(on); }
    ~eCompiledScope() { xScript::xInternal::CompiledCalls(true); }
    eCompiledScope(const eCompiledScope&) = delete;
    eCompiledScope& operator=(const eCompiledScope&) = delete;
};

struct eTrace {
    string value;
    string console;
    strings log;
    string thrown;
    string stored;
};

// The code run on a copy of the instance, calls compiled or not.
eTrace TraceRun(const xScript::eInstance& instance, const xScript::eAtom* code, bool compiled);
// The text as the body of a function of a copy of the instance, called
// once; compiled or not. The text is read with the base given (the test
// base when none).
eTrace TraceBody(const xScript::eInstance& instance, const string& text, bool compiled,
                 xScript::eBase* base = nullptr);
// A call from native code of the function of that name with the values,
// on a copy of the instance, compiled or not.
eTrace TraceNative(const xScript::eInstance& instance, const string& name, const std::vector<xRix::eValue>& args,
                   bool compiled);
// A run of the instance's function of that index with the arguments as
// given (eInstance::Execute), on a copy of the instance, compiled or not.
eTrace TraceArgs(const xScript::eInstance& instance, int index, const std::vector<xScript::eFunction::eArg>& args,
                 bool compiled);
// The same on a stack made for the run (eInstance::Execute with a stack,
// as a handler's run is), the values as given, none for null.
eTrace TraceOnStack(const xScript::eInstance& instance, int index, const std::vector<xScript::eFunction::eArg>* args,
                    bool compiled);
// The same started as a thread (eInstance::Execute, suspended) and run by
// check-ups until it ends, at most that many; the value is the stored form
// before the first check-up.
eTrace TraceAsThread(const xScript::eInstance& instance, int index, const std::vector<xScript::eFunction::eArg>& args,
                     bool compiled, int passes = 4);
// The same for a text set on a stack of its own.
eTrace TraceAsThread(const xScript::eInstance& instance, const xScript::eAtom* code, bool compiled, int passes = 4);
// Each text as a function body with whether it runs compiled: under a
// bound of one turn, a loop of it spends the bound only then.
void ExpectCompiledBodies(const xScript::eInstance& instance, const std::vector<std::pair<string, bool>>& bodies);
// Both ways, for the code and for the text as a body; each difference is
// a test failure naming the text.
void ExpectSameBothWays(const xScript::eInstance& instance, const xScript::eAtom* code, const string& text);

}  // namespace xTest
