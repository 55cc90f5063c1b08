#pragma once
// Why a body or a text runs on the tree evaluator although calls run
// compiled: a reason for each place the compact form's build declines a
// form or a run takes the tree's way. Counted only while a test has set a
// tally (TreeTallyTo); otherwise each place costs one test of a pointer.
//
//     xScript::xInternal::TreeTallyTo(&Count);   // Count(reason, body, where)
//     ... run scripts ...
//     xScript::xInternal::TreeTallyTo(nullptr);
#include <cstdint>

#include "base/string.h"
#include "script/script_api.h"

namespace xScript {
class eAtom;
class eFunction;
class eInstance;
class eStack;
}  // namespace xScript

namespace xScript::xInternal {
struct eCode;

enum class eTreeReason : uint8_t {
    // The build declined the form.
    atomWithoutCode,       // an atom has no compiled form here (its name tells which)
    bodyWaits,             // a body that stops, in its plain form (runs compiled only where a stopping text calls it)
    stopInLoopTest,        // a stop in what the tree reads again in scopes of its own: a loop's test or bounds, a switch's value
    stopAfterOperandVar,   // a stop after a "var" declared among operands
    stopOutsideFrames,     // a stop in a list whose frame the tree does not hold there (a "with" no statement)
    stopInExpression,      // a stop among operands the stack's frames cannot tell
    breakLeavesFor,        // a break leaving a "for" that is an operand in a text that stops
    namesUnsureVar,        // code names a variable living on one path only (a "var" among operands, a loop's kept variable)
    namesKeptVar,          // "var", "thread" or "signal" naming the variable a break of a "for" keeps
    declaresOutsideRoot,   // a text declaring outside its scopes other than by statements of its root list
    tooLarge,              // slots, constants, names or jumps past the 16-bit indices
    unverified,            // a form built that its check of every index and stop refused
    missingAtom,           // a function without a body, a list holding no atom at a place
    // The run took the tree's way.
    singleStep,            // the stack steps atom by atom
    calleeOnTree,          // a callee (or a function sharing its key below it) has no compiled form
    waitingBodyFromTree,   // a body that stops, called from tree-run code
    throwingBodyFromTree,  // a body that may throw, called from tree-run code (its error leaves the call's frames)
    throwsUntold,          // a text or body that stops and may throw where its form cannot tell the tree's frames
    waitingBodyFromNative, // a body that stops, called from native code
    nativeOtherNames,      // a run from native code naming other variables, past the sets of names kept
    nativeOnStack,         // a function run from native code on a stack already used
    textMidway,            // a text begun on a stack that holds other values or variables already
    stopNotFound,          // a stopped stack whose place matches no stop of the compiled form
    textOtherNames,        // a text begun over a set of names past those its compiled forms are kept for
    count
};

SCRIPT_API const char* TreeReasonName(eTreeReason reason);

// Told each fall-back: the reason, the body or text that runs on the
// tree (null when none is at hand), and the atom where the build declined
// (null for a run's reason). For a callee without a compiled form, cause
// is that callee's own reason and where the atom its build declined at
// (count and null when none is told).
using eTreeTally = void (*)(eTreeReason reason, const eAtom* body, const eAtom* where, eTreeReason cause);
SCRIPT_API void TreeTallyTo(eTreeTally tally);

SCRIPT_LOCAL extern eTreeTally treeTally;
inline void TreeFellBack(eTreeReason reason, const eAtom* body, const eAtom* where = nullptr,
                         eTreeReason cause = eTreeReason::count)
{
    if (treeTally) [[unlikely]]
        treeTally(reason, body, where, cause);
}

// The reasons of the runs that take the tree's way (tree_tally.cpp): a
// call on the tree of the function of that index, a run from native code
// of the function (its code as found, null when none; names: whether it
// was asked for other names than its parameters).
SCRIPT_LOCAL void TallyTreeCall(const eStack& stack, const eInstance& instance, size_t index);
SCRIPT_LOCAL void TallyNative(const eInstance& instance, const eFunction& function, const eCode* code, bool names);
// Tells the reason of a run of the code (body: the body or text) that
// takes the tree for a callee: with the first callee reached that has no
// form to run there, its own reason.
SCRIPT_LOCAL void TellOpen(const eCode& code, const eInstance& instance, const eAtom* body);

// Why the form of the function's body (plain, or that stops) has no
// compiled form, built again to tell; for tallies only.
SCRIPT_LOCAL eTreeReason WhyNotCompiled(const eFunction& function, bool stopping, const eAtom** where);
// The same for a text run from its root with the variables given.
SCRIPT_LOCAL eTreeReason WhyNotCompiledText(const eAtom& root, const strings& given, const eAtom** where);

}  // namespace xScript::xInternal
