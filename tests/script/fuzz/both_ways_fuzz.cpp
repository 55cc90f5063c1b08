// Fuzz target for the compact form beside the tree: the input steers the
// generator of random well-formed texts (tests/script/random_text.h, the
// seeded both-ways test's), and each text runs pass by pass on both
// evaluators in four ways (a root text, a body called from one, a run
// from native code, a thread started from native code), then from each
// stored form of the first passes read back. The stored form after every
// pass, the log, the console lines (warnings among them) and the error
// thrown must agree; a difference aborts. Every run is bounded by the run
// budget both evaluators keep alike, never a hang.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "base/console_observer.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/collection.h"
#include "script/conversion.h"
#include "script/function.h"
#include "script/instance.h"
#include "script/load.h"
#include "script/module.h"
#include "script/stack.h"
#include "tests/script/passes.h"
#include "tests/script/random_text.h"
#include "tests/support/fuzz_input.h"
#include "tests/support/instant_timer.h"

namespace {

using xScript::eAtom;
using xScript::eInstance;

// What the runs log and the console lines they write.
struct eOutput {
    strings log;
    strings console;
};

eOutput& Output()
{
    static eOutput output;
    return output;
}

// Logs its operands as numbers where they are, else as text.
class eLogAtom : public eAtom {
public:
    bool Standalone() const override { return true; }
    const eAtom* Eval(xRix::eValue*, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        for (const xRix::eValue* v = begin; v != end; ++v) {
            int n = 0;
            Output().log.push_back(xScript::xConversion::Get(&n, *v) ? std::to_string(n) : string("?"));
        }
        return nullptr;
    }
};

// Throws: an error at an atom of another library.
class eFailAtom : public eAtom {
public:
    bool Standalone() const override { return true; }
    const eAtom* Eval(xRix::eValue*, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        throw std::runtime_error("failed");
    }
};

xScript::eBase& Base()
{
    static xScript::eBase base = [] {
        xScript::eBase b(&xScript::StaticBase(), &xFuzz::MakeInstantTimer);
        b.AtomRegister("log", []() -> eAtom* { return new eLogAtom; });
        b.AtomRegister("fail", []() -> eAtom* { return new eFailAtom; });
        return b;
    }();
    return base;
}

constexpr int kPasses = 6;
constexpr size_t kTurns = 200;
constexpr size_t kBytes = size_t(1) << 16;

// What a run did: the stored form after its start and after each pass,
// the log, the console and the error thrown.
struct eTrace {
    strings stored;
    strings log;
    strings console;
    string thrown;
    bool operator==(const eTrace&) const = default;
};

// The functions of a text, the text itself and the body that calls it,
// loaded once for an input.
class eProgram {
public:
    explicit eProgram(const string& text) : collection_(&Base(), true)
    {
        xScript::eChangeCollection scope(&collection_, &Base());
        const string module = string(xTest::kCallees) + "{f func}{" + text + "}";
        xIo::eBufferStream stream(module.c_str(), static_cast<unsigned long>(module.size() + 1));
        xIo::xSdl::eReader reader(&stream);
        auto loaded = std::make_unique<xScript::eModule>("calls");
        loaded->Load(reader, &collection_);
        module_ = loaded.get();
        collection_.ModuleAdd(std::move(loaded));
        string error;
        text_.reset(xScript::LoadAtom(text, &error));
        body_.reset(xScript::LoadAtom("{f}{log 2}", &error));
    }
    bool Loaded() const { return module_ && text_ && body_; }

    // The four ways a run begins.
    eTrace Way(int way, bool compiled)
    {
        return Started(compiled, [&](eInstance& target) {
            if (way >= 2) {
                const std::vector<xScript::eFunction::eArg> none;
                xRix::eValue result;
                target.Execute(IndexOf(target), nullptr, &none, way == 3, way == 3 ? nullptr : &result);
                return;
            }
            xScript::eStack* s = xScript::eStack::Create(&target);
            s->SetCode(way == 0 ? text_.get() : body_.get());
            xRix::eValue result;
            try {
                target.Execute(s, false, &result);
            } catch (...) {
                s->Destroy();
                throw;
            }
        });
    }
    // A stored form read into a fresh instance and run from its pass on.
    eTrace Resumed(const string& stored, int pass, bool compiled)
    {
        eTrace trace;
        Begin(compiled);
        {
            std::unique_ptr<eInstance> target = Fresh();
            xIo::eBufferStream stream(stored.data(), stored.size());
            xIo::xSdl::eReader reader(&stream);
            try {
                target->Load(reader);
                Passes(*target, pass + 1, &trace);
            } catch (const std::exception& e) {
                trace.thrown = e.what();
            }
            target->StopAll();
        }
        Finish(&trace);
        return trace;
    }

private:
    std::unique_ptr<eInstance> Fresh()
    {
        auto made = std::make_unique<eInstance>(&collection_, nullptr, &Base());
        made->Globals().push_back({"g", xRix::eValue(), false});
        xRix::Pack(false, &made->Globals()[0].value);
        made->Add(module_);
        return made;
    }
    static int IndexOf(const eInstance& instance)
    {
        int index = -1;
        for (size_t k = 0; k < instance.FunctionTable().size(); ++k)
            if (instance.FunctionTable()[k].function->name == "f")
                index = int(k);
        return index;
    }
    static string Stored(const eInstance& from)
    {
        xIo::eMemoryStream stream(256, 256);
        {
            xIo::xSdl::eWriter w(&stream);
            from.Store(w);
        }
        return string(reinterpret_cast<const char*>(stream.Buffer()), static_cast<size_t>(stream.Size()));
    }
    // The passes from the first given, the stored form after each (the
    // failing one as well).
    static void Passes(eInstance& target, int first, eTrace* trace)
    {
        xTest::RunPasses(target, first, kPasses, [](int) {}, [&] { trace->stored.push_back(Stored(target)); });
    }
    template <class Start>
    eTrace Started(bool compiled, const Start& begin)
    {
        eTrace trace;
        Begin(compiled);
        {
            std::unique_ptr<eInstance> target = Fresh();
            try {
                xScript::eChangeCollection scope(&collection_, &Base());
                begin(*target);
                trace.stored.push_back(Stored(*target));
                Passes(*target, 1, &trace);
            } catch (const std::exception& e) {
                trace.thrown = e.what();
            }
            target->StopAll();
        }
        Finish(&trace);
        return trace;
    }
    // A run begins under the budget, its output cleared, and ends taking
    // that output. A run the budget cut short ends where no script could:
    // what its stack holds then is no behaviour of either evaluator, and
    // the stored form written after that pass and the console are left
    // out.
    static void Begin(bool compiled)
    {
        xScript::xInternal::CompiledCalls(compiled);
        xScript::xInternal::RunBudget(kTurns, kBytes);
        Output() = eOutput();
    }
    static void Finish(eTrace* trace)
    {
        xScript::xInternal::RunBudget(0, 0);
        xScript::xInternal::CompiledCalls(true);
        trace->log = Output().log;
        trace->console = Output().console;
        // The bound is a seam of tests alone: the warnings of the stacks
        // taken apart after it ended the run count no more than their form.
        if (trace->thrown == xScript::xInternal::eRunBudgetSpent().what()) {
            if (!trace->stored.empty())
                trace->stored.pop_back();
            trace->console.clear();
        }
    }

    xScript::eCollection collection_;
    const xScript::eModule* module_ = nullptr;
    std::unique_ptr<eAtom> text_;
    std::unique_ptr<eAtom> body_;
};

string Told(const eTrace& trace)
{
    string all = "thrown: " + trace.thrown + "\nlog:";
    for (const string& line : trace.log)
        all += " " + line;
    all += "\nconsole:\n";
    for (const string& line : trace.console)
        all += line + "\n";
    for (const string& stored : trace.stored)
        all += stored + "--\n";
    return all;
}

// A difference: the text, the way, and both runs.
void Differs(const string& text, int way, const eTrace& tree, const eTrace& compiled)
{
    static const char* const ways[] = {"a root text", "a body", "a run from native code",
                                       "a thread from native code"};
    std::fprintf(stderr, "the compact form differs from the tree as %s: %s\n== tree\n%s== compiled\n%s", ways[way],
                 text.c_str(), Told(tree).c_str(), Told(compiled).c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    xConsole::xInternal::SetLineObserver([](const string& line) { Output().console.push_back(line); });
    // Each choice of the generator takes the next byte; past the input, the
    // lowest choice (texts stay short).
    size_t at = 0;
    auto pick = [&](int low, int high) {
        if (at >= size)
            return low;
        return low + int(data[at++] % unsigned(high - low + 1));
    };
    const string text = xTest::eRandomText<decltype(pick)>(pick).Text();
    eProgram program(text);
    if (!program.Loaded())
        return 0;
    for (int way = 0; way < 4; ++way) {
        const eTrace tree = program.Way(way, false);
        const eTrace compiled = program.Way(way, true);
        if (!(compiled == tree))
            Differs(text, way, tree, compiled);
        for (int pass = 0; pass < 3 && size_t(pass) < tree.stored.size(); ++pass) {
            const eTrace from = program.Resumed(tree.stored[size_t(pass)], pass, false);
            const eTrace again = program.Resumed(tree.stored[size_t(pass)], pass, true);
            if (!(again == from))
                Differs(text + " (read back after pass " + std::to_string(pass) + ")", way, from, again);
        }
    }
    xConsole::xInternal::SetLineObserver(nullptr);
    return 0;
}

#endif
