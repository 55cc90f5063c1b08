// Fuzz target for script text: any input must compile to an atom tree or to
// a syntax error in the error text, and a compiled tree must run, one atom
// at a time for a bounded number of steps, to its end, to a wait or to an
// error on the error channel; never a crash, a hang or a leak. Every tree
// then runs at once twice, on the tree evaluator and in its compact form,
// under the bound on loop turns, calls and text lengths that both keep
// alike, and both runs must end the same way: the same value, or the same
// error.
//
// The interpreter has no limit of its own on a run: a single step (one atom
// completing) is the unit it offers, and the run is bounded by counting
// them and by the size of the values on the stack. A "thread" runs its body at once, without steps, so a tree that
// starts one is not stepped; it runs at once under the bound.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "base/debug.h"
#include "tests/support/fuzz_input.h"
#include "tests/support/instant_timer.h"
#include "rix/value.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/collection.h"
#include "script/function.h"
#include "script/instance.h"
#include "script/load.h"
#include "script/stack.h"
#include "script/timer.h"

namespace {

using xFuzz::eFuzzError;

// Atoms evaluated one by one before the run is given up, and the bytes its
// values may hold: a script may grow a text without end as it may loop
// without end, and neither is a fault.
constexpr int maxSteps = 4096;
constexpr size_t maxValueBytes = size_t(4) << 20;

size_t ValueBytes(const xScript::eStack& s)
{
    size_t bytes = 0;
    for (const xRix::eValue& value : s.Data())
        bytes += size_t(value.Size());
    return bytes;
}

bool StartsThreads(const xScript::eAtom* atom)
{
    if (!atom)
        return false;
    const char* name = atom->RegisteredName();
    if (name && std::strcmp(name, "thread") == 0)
        return true;
    for (const xScript::eAtom* child : atom->Children())
        if (StartsThreads(child))
            return true;
    return false;
}

// The stack being stepped is the current one for the scope.
class eCurrentScope {
public:
    explicit eCurrentScope(xScript::eStack* s) : saved_(xScript::stack) { xScript::stack = s; }
    ~eCurrentScope() { xScript::stack = saved_; }
    eCurrentScope(const eCurrentScope&) = delete;
    eCurrentScope& operator=(const eCurrentScope&) = delete;

private:
    xScript::eStack* saved_;
};

void Run(const xScript::eAtom* root, xScript::eBase& base)
{
    xScript::eInstance instance(nullptr, nullptr, &base);
    xScript::eChangeCollection scope(nullptr, &base);
    xScript::eStack* s = xScript::eStack::Create(&instance);
    s->SetCode(root);
    try {
        eCurrentScope current(s);
        for (int step = 0; step < maxSteps && !s->Completed() && ValueBytes(*s) < maxValueBytes; ++step)
            s->ExecSingleStep();
    } catch (const eFuzzError&) {
    }
    while (s->CallPop()) {
    }
    s->Destroy();
}

// How a run at once ended: its value's type and bytes, or the error.
struct eEnd {
    string type;
    string bytes;
    string error;
    bool operator==(const eEnd&) const = default;
};

eEnd RunAtOnce(const xScript::eAtom* root, xScript::eBase& base, bool compiled)
{
    xScript::xInternal::CompiledCalls(compiled);
    xScript::xInternal::RunBudget(maxSteps, maxValueBytes);
    eEnd end;
    {
        xScript::eInstance instance(nullptr, nullptr, &base);
        xScript::eChangeCollection scope(nullptr, &base);
        xScript::eStack* s = xScript::eStack::Create(&instance);
        s->SetCode(root);
        try {
            xRix::eValue result;
            instance.Execute(s, false, &result);
            s = nullptr;
            if (const std::type_info* type = result.Type())
                end.type = type->name();
            if (result.Size() > 0)
                end.bytes.assign(reinterpret_cast<const char*>(result.Data()), size_t(result.Size()));
        } catch (const std::exception& e) {
            end.error = e.what();
        }
        // A run that threw left its stack to whoever started it.
        if (s) {
            while (s->CallPop()) {
            }
            s->Destroy();
        }
        instance.StopAll();
    }
    xScript::xInternal::RunBudget(0, 0);
    xScript::xInternal::CompiledCalls(true);
    return end;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static xScript::eBase base(&xScript::StaticBase(), &xFuzz::MakeInstantTimer);
    xFuzz::InstallHandler();

    const string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<xScript::eAtom> root;
    try {
        xScript::eChangeCollection scope(nullptr, &base);
        string error;
        root.reset(xScript::LoadAtom(text, &error));
    } catch (const eFuzzError&) {
    }
    if (root && !StartsThreads(root.get()))
        Run(root.get(), base);
    if (root) {
        const eEnd tree = RunAtOnce(root.get(), base, false);
        const eEnd compiled = RunAtOnce(root.get(), base, true);
        if (!(tree == compiled)) {
            std::fprintf(stderr, "the compact form ended otherwise: \"%s\" beside the tree's \"%s\"\n",
                         compiled.error.c_str(), tree.error.c_str());
            std::abort();
        }
    }
    return 0;
}

#endif
