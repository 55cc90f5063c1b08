#pragma once
// Threads run pass by pass on the tree evaluator and compiled: a fresh
// instance (the global g, the functions of the modules given) starts a
// text or a function, the clock moves on before each pass, g turns true
// before kWakePass, and the trace holds the stored form after the start
// and after every pass, the log, the console and the error thrown. A
// stored form read into a fresh instance goes on from its pass.
//
//     ExpectTreeAlike(CompileTimed("{halt}{log 1}"), "{halt}{log 1}");
#include <memory>
#include <vector>

#include "base/string.h"
#include "script/function.h"
#include "script/instance.h"
#include "script/module.h"
#include "timed_fixture.h"

namespace xTest {

constexpr int kPasses = 8;
constexpr int kPassMs = 700;
// The global g turns true before this pass.
constexpr int kWakePass = 3;

// What a run did: after its start and after each pass, the stored form,
// then the log and the console.
struct eRunTrace {
    strings stored;
    strings log;
    string console;
    string thrown;
};

class StoppedFixture : public TimedFixture {
protected:
    std::unique_ptr<xScript::eInstance> Fresh();
    // The functions every fresh instance has, from a module's text.
    void Functions(const string& text) { functions = Loaded("calls", text); }
    // The same, the bodies loaded under the timed base (its atoms, as a
    // text's: "fail" throws there).
    void TimedFunctions(const string& text) { functions = Loaded("calls", text, &timedLoad_); }
    // Another module added after those, whose functions sharing a key with
    // theirs run before them.
    void Later(const string& text) { later.push_back(Loaded("later" + std::to_string(later.size()), text)); }
    const xScript::eModule* Loaded(const string& name, const string& text, xScript::eCollection* from = nullptr);
    static string Stored(const xScript::eInstance& from);
    // The index of the function of that name in the instance's table (the
    // last that has it), -1 for none.
    static int IndexOf(const xScript::eInstance& instance, const string& name);
    // Passes from the first one given to the last, each after the clock
    // moved on; g turns true before kWakePass.
    void Passes(xScript::eInstance& target, int first, eRunTrace* trace);
    // The text started as a thread of a fresh instance and run through
    // the passes, compiled or not.
    eRunTrace Run(const xScript::eAtom* code, bool compiled);
    // The same for the function of that name run from native code with
    // the values given.
    eRunTrace RunNative(const string& name, const std::vector<xScript::eFunction::eArg>& args, bool compiled);
    // The same started as a thread from native code (eInstance::Execute,
    // suspended), first run at the first pass.
    eRunTrace RunThread(const string& name, const std::vector<xScript::eFunction::eArg>& args, bool compiled);
    // A fresh instance started as given, then run through the passes.
    template <class Begin>
    eRunTrace Started(bool compiled, const Begin& start);
    // The stored form loaded into a fresh instance and run from that pass
    // on, compiled or not.
    eRunTrace Resumed(const string& stored, int pass, bool compiled);

    // Every run after this (each resumed one as well) under the run bound
    // (xScript::xInternal::RunBudget), armed again at each start; 0 and 0
    // for none.
    void Bound(size_t turns, size_t bytes) { bound_ = {turns, bytes}; }

    const xScript::eModule* functions = nullptr;
    std::vector<const xScript::eModule*> later;
    // The text tree beside compiled over the passes; threads stored by
    // either at the first passes resumed under the other.
    void ExpectTreeAlike(const xScript::eAtom* code, const string& text);
    // The same for the runs given, tree and compiled.
    void ExpectTreeAlike(const eRunTrace& tree, const eRunTrace& compiled, const string& text);
    // The same for runs that may have logged nothing.
    void ExpectSameRuns(const eRunTrace& tree, const eRunTrace& compiled, const string& text);
    // The text run both ways in each of its ways: as a root text, as the
    // body of "f" (loaded under the timed base after the functions given)
    // called from a text, from native code and as a thread started from
    // native code, each resumed from its first stored forms as well.
    void ExpectSameEveryWay(const string& text, const string& functions = "");

private:
    xScript::eCollection timedLoad_{&TimedBase(), true};
    struct {
        size_t turns = 0;
        size_t bytes = 0;
    } bound_;
    // The bound armed for a run while it lives.
    class eArmed;
    // The passes from the first one given, what they logged and wrote.
    void Finish(xScript::eInstance& target, int first, const eConsoleCapture& capture, eRunTrace* trace);
};

// The stored forms one after the other, as a diff shows them best.
std::string Joined(const strings& stored);
// Each difference of the two runs is a test failure naming what ran.
void ExpectSame(const eRunTrace& tree, const eRunTrace& compiled, const string& what);

}  // namespace xTest
