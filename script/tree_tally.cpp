// The tally of the runs that take the tree evaluator's way, for tests.
#include "script/internal/tree_tally.h"

#include <vector>

#include "script/function.h"
#include "script/instance.h"
#include "script/internal/compiled.h"
#include "script/stack.h"

namespace xScript::xInternal {

// Null while nobody listens; the entry points below then return before walking any calls, so a run
// without a tally pays for one test.
eTreeTally treeTally = nullptr;

// Replaces the earlier receiver; null ends the tally.
void TreeTallyTo(eTreeTally tally)
{
    treeTally = tally;
}

// The switch has no default, so a compiler can point out an enumerator left without a text. The
// end marker count, and a value outside the enumeration, give "none".
const char* TreeReasonName(eTreeReason reason)
{
    switch (reason) {
    case eTreeReason::atomWithoutCode: return "an atom without a compiled form";
    case eTreeReason::bodyWaits: return "a body that stops, in its plain form";
    case eTreeReason::stopInLoopTest: return "a stop in a loop's test or bounds, or a switch's value";
    case eTreeReason::stopAfterOperandVar: return "a stop after a var among operands";
    case eTreeReason::stopOutsideFrames: return "a stop in a list without a frame of its own";
    case eTreeReason::stopInExpression: return "a stop among operands the frames cannot tell";
    case eTreeReason::breakLeavesFor: return "a break leaving a for that is an operand in a text that stops";
    case eTreeReason::namesUnsureVar: return "a name of a variable living on one path";
    case eTreeReason::namesKeptVar: return "a var, thread or signal naming a kept loop variable";
    case eTreeReason::declaresOutsideRoot: return "a text declaring outside its root list";
    case eTreeReason::tooLarge: return "a body past the form's indices";
    case eTreeReason::unverified: return "a form its check refused";
    case eTreeReason::missingAtom: return "a missing body or statement";
    case eTreeReason::singleStep: return "single steps";
    case eTreeReason::calleeOnTree: return "a callee without a compiled form";
    case eTreeReason::waitingBodyFromTree: return "a body that stops, called from tree-run code";
    case eTreeReason::throwingBodyFromTree: return "a body that may throw, called from tree-run code";
    case eTreeReason::throwsUntold: return "a text or body that stops and may throw where no record tells the tree's frames";
    case eTreeReason::waitingBodyFromNative: return "a body that stops, called from native code";
    case eTreeReason::nativeOtherNames: return "a native run past the sets of names kept";
    case eTreeReason::nativeOnStack: return "a native run on a stack used";
    case eTreeReason::textMidway: return "a text begun on a stack holding other values";
    case eTreeReason::stopNotFound: return "a stopped stack matching no compiled stop";
    case eTreeReason::textOtherNames: return "a text begun past the sets of names kept";
    case eTreeReason::count: break;
    }
    return "none";
}

namespace {
// Why the function reached has no form to run where it is called: its
// plain form's reason, or that of its form that stops.
eTreeReason CalleeWhy(const eFunction& function, bool stopping, const eAtom** where)
{
    // A count here means no reason was recorded. It must not be passed on, because the callers of
    // CalleeCause and BelowCause read count as "every function has a form"; the general
    // calleeOnTree stands in for it.
    const eTreeReason why = WhyNotCompiled(function, stopping, where);
    return why == eTreeReason::count ? eTreeReason::calleeOnTree : why;
}

// The first function the code reaches, as Closed walks its calls, that
// has no form to run there (each function sharing its key below a
// callee included), and its reason; count when every one has.
eTreeReason CalleeCause(const eCode& code, const eInstance& instance, const eAtom** where)
{
    *where = nullptr;
    // The walk goes by name through the whole table and does not stop at the first match, so each
    // entry of a called name has to have a form.
    const std::vector<eInstance::eFunctionEntry>& table = instance.FunctionTable();
    // Both the work list and the set of codes already seen. Starting it with the code itself and
    // refusing duplicates ends the walk for functions that call themselves or each other.
    std::vector<const eCode*> reached{&code};
    const auto reach = [&](const eCode* callee) {
        for (const eCode* r : reached)
            if (r == callee)
                return;
        reached.push_back(callee);
    };
    // Goes by index because reach appends to the list while it is walked. The inner loop runs over
    // names held by the code object, not by this list, so growing the list does not disturb it.
    // For each code the plain calls come first, then the calls that may stop, which decides the
    // reason found first.
    for (size_t next = 0; next < reached.size(); ++next)
        for (int stopping = 0; stopping < 2; ++stopping)
            for (const string& name : stopping ? reached[next]->stopCalls : reached[next]->calls)
                for (size_t i = 0; i < table.size(); ++i) {
                    const eFunction* f = table[i].function;
                    if (!f || f->name != name)
                        continue;
                    // Entries from here up to i share the key of entry i. With from 2 and i 4,
                    // entries 2 and 3 are tested below as well.
                    const size_t from = SharedFrom(instance, i);
                    const eCode* callee = CodeOf(*f);
                    // A call that may stop still takes the callee's plain form when that form
                    // exists and is closed; only otherwise is the form that stops asked for. A
                    // plain call has no such second choice.
                    if (stopping && !(callee && Closed(*callee, instance)))
                        callee = StopCodeOf(*f);
                    if (!callee)
                        return CalleeWhy(*f, stopping != 0, where);
                    reach(callee);
                    // The lower entries are held to the same kind of call: a stopping call asks
                    // for their form below a stop, a plain one for their plain form below.
                    for (size_t j = from; j < i; ++j) {
                        const eFunction* below = table[j].function;
                        const eCode* lower =
                            !below ? nullptr : stopping ? CodeBelowStopOf(*below, instance) : CodeBelowOf(*below);
                        // An entry without a function is a failure here, whereas the search by
                        // name above skips it.
                        if (!lower)
                            return below ? CalleeWhy(*below, stopping != 0, where) : eTreeReason::missingAtom;
                        reach(lower);
                    }
                }
    return eTreeReason::count;
}

// The same for the functions below the one of that index sharing its key.
eTreeReason BelowCause(const eInstance& instance, size_t index, const eAtom** where)
{
    *where = nullptr;
    const std::vector<eInstance::eFunctionEntry>& table = instance.FunctionTable();
    // The entry at index itself is left out; the caller has already looked at its form. When
    // nothing shares the key the loop does not run and the result is count.
    for (size_t j = SharedFrom(instance, index); j < index; ++j) {
        const eFunction* below = table[j].function;
        const eCode* code = below ? CodeBelowOf(*below) : nullptr;
        if (!code)
            return below ? CalleeWhy(*below, false, where) : eTreeReason::missingAtom;
        // Having a form is not enough: the functions that form calls must have theirs too. The
        // inner call resets where and sets it again for its own finding.
        if (const eTreeReason why = CalleeCause(*code, instance, where); why != eTreeReason::count)
            return why;
    }
    return eTreeReason::count;
}

// Why the body runs on the tree where it is called from outside compiled
// code that stops: a body that waits is told as waiting when its form
// that stops is built, else by what kept that one from being built.
eTreeReason BodyReason(const eFunction& function, eTreeReason waiting, const eAtom** where)
{
    // Only bodyWaits leads on to the form that stops. Any other answer is final, count included,
    // which TallyNative relies on to tell that the body itself has no reason.
    const eTreeReason plain = WhyNotCompiled(function, false, where);
    if (plain != eTreeReason::bodyWaits)
        return plain;
    if (StopCodeOf(function))
        return waiting;
    return WhyNotCompiled(function, true, where);
}
}  // namespace

// The reason told is always calleeOnTree; what the walk found goes along as the cause, with the
// atom it points to, if any.
void TellOpen(const eCode& code, const eInstance& instance, const eAtom* body)
{
    if (!treeTally)
        return;
    const eAtom* where = nullptr;
    const eTreeReason cause = CalleeCause(code, instance, &where);
    TreeFellBack(eTreeReason::calleeOnTree, body, where, cause);
}

void TallyTreeCall(const eStack& stack, const eInstance& instance, size_t index)
{
    // With compiled calls switched off every call would take the tree, so none is counted.
    if (!treeTally || !CompiledCalls())
        return;
    // The index must name an entry that has a function; neither is tested here.
    const eFunction& function = *instance.FunctionTable()[index].function;
    const eAtom* body = function.code.get();
    // Tested before any form is looked up, so a stepped call is told as a single step whatever its
    // body would allow.
    if (stack.Stepping())
        return TreeFellBack(eTreeReason::singleStep, body);
    if (const eCode* code = CodeOf(function); code) {
        // From here the order narrows the reason down: first a callee without a form, then a
        // possible throw, and last the functions sharing the key, which are all that is left once
        // the form is closed and cannot throw.
        if (!Closed(*code, instance))
            return TellOpen(*code, instance, body);
        if (ReachesThrow(*code, instance))
            return TreeFellBack(eTreeReason::throwingBodyFromTree, body);
        const eAtom* where = nullptr;
        const eTreeReason cause = BelowCause(instance, index, &where);
        return TreeFellBack(eTreeReason::calleeOnTree, body, where, cause);
    }
    // No plain form exists, so the body itself holds the reason.
    const eAtom* where = nullptr;
    const eTreeReason why = BodyReason(function, eTreeReason::waitingBodyFromTree, &where);
    TreeFellBack(why, body, where);
}

void TallyNative(const eInstance& instance, const eFunction& function, const eCode* code, bool names)
{
    if (!treeTally)
        return;
    const eAtom* body = function.code.get();
    // A code passed in means the function has its form, so the cause is looked for among its
    // callees.
    if (code)
        return TellOpen(*code, instance, body);
    const eAtom* where = nullptr;
    const eTreeReason why = BodyReason(function, eTreeReason::waitingBodyFromNative, &where);
    // The names count only when the body gives no reason of its own; bodyWaits or tooLarge, for
    // example, is told first.
    if (why == eTreeReason::count && names)
        return TreeFellBack(eTreeReason::nativeOtherNames, body);
    TreeFellBack(why, body, where);
}

}  // namespace xScript::xInternal
