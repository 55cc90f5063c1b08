#pragma once
// A script function as an instance runs it: its name, parameters, code atom
// and whether it runs alone. Modules read functions from text:
//
//     {greet func {who string "you"} {times int 1}}{{con who}}
//
// and calls find them by how well their parameters fit:
//
//     eFunction::Compare(f.name, f.parameters, "greet", values);   // 0, 1 or 2
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

#include "base/string.h"
#include "io/sdl_fwd.h"
#include "rix/value.h"
#include "script/atom.h"
#include "script/script_api.h"

namespace xScript {

class eFunction;

namespace xInternal {
SCRIPT_LOCAL const eCode* CodeOf(const eFunction& function);
SCRIPT_LOCAL const eCode* CodeBelowOf(const eFunction& function);
SCRIPT_LOCAL const eCode* CodeGivenOf(const eFunction& function, const strings& names);
SCRIPT_LOCAL const eCode* StopCodeOf(const eFunction& function);
SCRIPT_LOCAL const eCode* StopCodeGivenOf(const eFunction& function, const strings& names);

// The test seam of the compact form: whether calls run compiled bodies (on
// by default). Off, every call runs on the tree evaluator, so that a test
// runs the same script both ways and compares what they did.
SCRIPT_API void CompiledCalls(bool on);
SCRIPT_API bool CompiledCalls();
// A bound on compiled runs for tests and fuzzing, where a script may loop
// or grow a text without end: past that many backward jumps and calls, or
// once a value computed by a general path holds more bytes, the run throws
// eCodeBudgetSpent. 0 and 0 (the default) bound nothing.
SCRIPT_API void CompiledBudget(size_t turns, size_t bytes);
class SCRIPT_API eCodeBudgetSpent : public std::runtime_error {
public:
    eCodeBudgetSpent() : std::runtime_error("compiled run over its budget") {}
};
// A bound that both evaluators keep alike, so that a run of an endless
// script ends at the same point on the tree as compiled: every loop turn
// after the first and every call of a script function spends one of the
// turns, and a text that "+" or "+=" makes longer than the bytes ends the
// run; either throws eRunBudgetSpent. Counted from the moment it is set;
// 0 and 0 (the default) bound nothing.
SCRIPT_API void RunBudget(size_t turns, size_t bytes);
class SCRIPT_API eRunBudgetSpent : public std::runtime_error {
public:
    eRunBudgetSpent() : std::runtime_error("run over its budget") {}
};
}  // namespace xInternal

class SCRIPT_API eFunction {
public:
    // A parameter or a named argument: its value's type is the parameter's
    // type (none when untyped) and it holds the default.
    struct eArg {
        string name;
        xRix::eValue value;
        bool hasDefault = false;
    };

    // How well a function fits a call.
    enum eSimularity : int { eExact = 0, eSimilar = 1, eDifferent = 2 };

    eFunction();
    ~eFunction();
    // A function owns its code: it is moved, never copied.
    eFunction(const eFunction&) = delete;
    eFunction& operator=(const eFunction&) = delete;

    // Reads the function after its block start: the name, then either the
    // statements up to the block's end, or a header (the words "func" and
    // "exclusive", parameter blocks) up to the block's end and the
    // statements in the block that follows.
    void Load(xIo::xSdl::eReader& reader);
    // Reads the header words and parameter blocks up to the block's end.
    void LoadHeader(xIo::xSdl::eReader& reader);

    // The fit of a function to a call with positional values: different
    // names, too many values or a missing value without default differ; a
    // value fits an untyped parameter or one of its type exactly, and one
    // of another plain number type (bool, int, float) as similar.
    static eSimularity Compare(const string& name, const std::vector<eArg>& parameters, const string& callName,
                               const std::vector<xRix::eValue>& values);
    static eSimularity Compare(const string& name, const std::vector<eArg>& parameters, const string& callName,
                               const xRix::eValue* begin, const xRix::eValue* end);
    // The same with named arguments: each must name a parameter, and each
    // parameter that none names must have a default.
    static eSimularity Compare(const string& name, const std::vector<eArg>& parameters, const string& callName,
                               const std::vector<eArg>& arguments);

    string name;
    std::vector<eArg> parameters;
    // The statements; owned.
    std::unique_ptr<eAtom> code;
    bool exclusive = false;

private:
    friend const xInternal::eCode* xInternal::CodeOf(const eFunction&);
    friend const xInternal::eCode* xInternal::CodeBelowOf(const eFunction&);
    friend const xInternal::eCode* xInternal::CodeGivenOf(const eFunction&, const strings&);
    friend const xInternal::eCode* xInternal::StopCodeOf(const eFunction&);
    friend const xInternal::eCode* xInternal::StopCodeGivenOf(const eFunction&, const strings&);
    // The compiled body (internal/compiled.h), made on first use; the state
    // is -1 before, 0 when the body has no compiled form, 1 when it has.
    mutable std::unique_ptr<xInternal::eCode, xInternal::eCodeDeleter> compiled_;
    mutable int8_t compileState_ = -1;
    // The same for the body as it runs below a function sharing its key,
    // in a call of its own without the parameters.
    mutable std::unique_ptr<xInternal::eCode, xInternal::eCodeDeleter> compiledBelow_;
    mutable int8_t compileBelowState_ = -1;
    // The same for the body run from native code with values of other
    // names than the parameters: a form for each set of such names, each
    // holding the next (CodeGivenOf); the state counts the sets. Each
    // keeps its form that may stop as well (StopCodeGivenOf).
    mutable std::unique_ptr<xInternal::eCode, xInternal::eCodeDeleter> compiledGiven_;
    mutable int8_t compileGivenState_ = -1;
    // The form that may stop (StopCodeOf), made on first use, likewise.
    mutable std::unique_ptr<xInternal::eCode, xInternal::eCodeDeleter> stopCompiled_;
    mutable int8_t stopState_ = -1;
};

// The code atom of a function: after the statements it unwinds the stack to
// the newest call record, which ends the call. Its value is empty.
class SCRIPT_API eAtomFunction : public eAtom {
public:
    explicit eAtomFunction(const string& name);
    string Name() const override;
    void Load(xIo::xSdl::eReader& reader) override;
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                      void** dataOut) const override;

private:
    string name_;
};

}  // namespace xScript
