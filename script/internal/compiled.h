#pragma once
// The compact executable form of a script function's body: a flat array of
// instructions over numbered slots of one frame (parameters, locals and
// temporaries), jumps in place of continuation frames, and calls that push
// one frame on a contiguous slot stack.
//
//     const eCode* code = CodeOf(function);     // built once, null when the body
//                                               // holds a form it cannot run
//     if (code && Closed(*code, instance))      // every callee is compiled too
//         RunCode(*stack, function, *code, begin, end, &result);
//
// A body is compiled only when nothing in it can suspend, declare outside
// its own frame or reach the stack's frames: it then runs to its end inside
// the call atom's evaluation, so no stored thread can tell it ran here. A
// text (a thread's root) may also stop where "delay", "halt" or "wait"
// stands as a statement of its root list or of the "block", loop, branch
// and case lists in it (eStop): there the stack takes the frames, values and
// variables the tree would hold, and the next run goes on from them in the
// compiled code. The rest stays with the tree evaluator. Jump targets, slot, counter, constant
// and name indices are checked when the form is built (Verify), never at
// run time.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/string.h"
#include "rix/value.h"
#include "script/function.h"
#include "script/internal/tree_tally.h"
#include "script/script_api.h"
#include "script/stack.h"

namespace xScript {
class eAtom;
class eFunction;
class eInstance;
class eStack;
}  // namespace xScript

namespace xScript::xInternal {

using eSlot = uint16_t;
// Where an instruction reads a value: a slot, or with this bit a constant.
constexpr eSlot kConstantBit = 0x8000;

enum eOpCode : uint8_t {
    opConst,        // s[a] = constants[b]
    opMove,         // s[a] = the value at b (a slot or a constant)
    opClear,        // s[a] = empty value
    opErr,          // s[a] = error marker
    opGlobalGet,    // s[a] = the global names[b], warned when missing (atom: the variable)
    opGlobalSet,    // the global names[b] = s[a], warned when missing
    opEval,         // s[a] = atom's Eval over s[b] .. s[b + c); where it throws the tree holds
                    // throws[target - 1], when target is not 0; kind 1: a "with"'s end, which
                    // never throws
    opArith,        // s[a] = arithmetic kind over s[b] .. s[b + c)
    opArith2,       // s[a] = arithmetic kind over the values at b and c; number pairs inline
    opCompare,      // s[a] = comparison kind over s[b] .. s[b + c)
    opCompare2,     // s[a] = comparison kind over the values at b and c; number pairs inline
    opCompareTest,  // opCompare2 whose value only the opTest after it reads: a number pair jumps
                    // as that test would, anything else computes s[a] for it
    opStep,         // s[a] = int of the value at b, plus one (kind 1) or minus one; on a
                    // type error s[a] = error marker and jump
    opDeclared,     // a variable was declared: the stack's id counter moves on
    opWarnDeclared, // "%1%: local '%2%' already declared" for the atom
    opWarnOutside,  // "%1%: atom used outside cycle" for the atom (a break past its loops)
    opJump,         // jump
    opTest,         // the value at a as bool for the atom: false jumps to target; a type error sets
                    // s[b] to the error marker and jumps to other
    opForStart,     // bounds at a and b; counters from n[c]; loop variable s[other];
                    // a bound that fails jumps to target; kind 1: the variable's id into n[c + 3]
    opForTurn,      // the next turn's value into s[b], or jump to target when done
    opForBounds,    // bounds at a and b checked again; failure jumps to target, else back to other
    opCase,         // the values at a and b compared in their common type for the case atom;
                    // unequal, or not comparable (warned), jumps to target
    opEnter,        // s[a] = atom's Eval over s[b] .. s[b + c); when it names no atom to run in
                    // its place (whose code follows), jump to target
    opCall,         // s[a] = call of atom over s[b] .. s[b + c)
    opCallNamed,    // the same by the atom's names
    opThread,       // the thread atom starts, seeing the locals visible[b]; s[a] = empty value;
                    // where it throws the tree holds throws[target - 1], when target is not 0
    opSignal,       // the signal atom for the local s[a] (kind 1) or the global names[b]
    opReturn,       // the call's value is the value at a
    opReturnEmpty,  // the call's value is empty
    opStop,         // s[a] = the atom's Eval over the value at b (c: 1) or none; when it suspends,
                    // the run stops at stops[other], when it yields at stops[target]
    opCallStop,     // opCall (kind 1: opCallNamed) whose callee may stop: the call stands at
                    // stops[other] meanwhile
    opKept,         // kind 0: n[c] = 0; kind 1: unless n[c] (the id of the variable a break
                    // of a "for" kept, 0 while none) is set, jump to target
    opEach,         // a loop over objects (eContextFrame) with data of its own, the run's:
                    // kind 0: the data made, s[a] = atom's Eval over s[b] .. s[b + c) with it;
                    // when it names no turn, the data goes and the run jumps to target;
                    // kind 1: the same Eval after a turn; another turn jumps to target;
                    // kind 2: a break leaving a turn removes its context and the data
    // Made from the ones above once a body is built and checked (Join), for
    // the run alone: the build's analyses never see them.
    opForNext,      // opForBounds whose other is an opForTurn: two int bounds go on with that
                    // turn at once; kind bit 0 (1): the bound at a needs no check (an int
                    // constant, or a slot nothing writes in a body that never stops), bit 1
                    // (2): the bound at b
    opArith2Slots,  // opArith2 whose operands are both slots
    opForSettled,   // opForNext whose bounds need no check (kind 3): the next turn at once, its
                    // variable s[a] and counters n[c] as its opForTurn gives them, going on
                    // past that turn (other), or to its target once the turns are done
                    // (target), both counted from this instruction
    opArith2Int,    // opArith2 over a slot (b) and an int constant (c), whose value other holds
    opCompare2Int,  // the same for opCompare2
    opCompareTestInt,  // the same for opCompareTest
    // opCompareTestInt of one comparison kind each, in the order of
    // eCompareKind, holding the target of the test after it as their own.
    opTestIntEq,
    opTestIntNeq,
    opTestIntLess,
    opTestIntLeq,
    opTestIntGreater,
    opTestIntGeq,
    // opArith2Int of a sum and of a difference, and opArith2Slots of a sum.
    opSumInt,
    opDiffInt,
    opSumSlots,
    opCount
};

// Arithmetic and comparison kinds.
enum eArithKind : uint8_t { arithSum, arithDiff, arithMul, arithDiv };
enum eCompareKind : uint8_t { compareEq, compareNeq, compareLess, compareLeq, compareGreater, compareGeq };

struct eOp {
    eOpCode code;
    uint8_t kind = 0;
    eSlot a = 0;
    eSlot b = 0;
    eSlot c = 0;
    int32_t target = 0;           // a jump's instruction index
    int32_t other = 0;            // the second one of a test
    const eAtom* atom = nullptr;  // whose position and name messages take
};

// A place where a text's run stops for a later pass, and the frames,
// values and variables the tree evaluator keeps there: the stack stopped
// there is the tree's, byte for byte, whichever of the two ran it.
struct eStop {
    // One open statement list, outermost first: the root's, then each
    // "block", loop or branch list it stands in (their frames are scopes).
    struct eVar {
        eSlot name;     // in eCode::names
        int32_t at;     // the statement that declared it (its value's place past the list's first)
        eSlot counter;  // where its id is kept
        // A loop variable a break kept: it lives only while its counter
        // holds an id (never 0), on the break's path.
        bool kept = false;
        // Its place depends on a path the build cannot tell (a loop whose
        // bounds may fail before its variable is declared, below it): no
        // stop after it can show it.
        bool unsure = false;
    };
    struct eLevel {
        const eAtom* list;
        int32_t dataAt;              // its first value, above the variables given
        int32_t index;               // the statement running
        std::vector<eSlot> values;   // the values of the statements before it
        std::vector<eVar> vars;      // declared by those statements
        // A "for" body's: the loop's counters (current, step, end, the
        // variable's id), its variable, which lies just below the list's
        // values, and its name; -1 for other lists.
        int32_t counters = -1;
        eSlot variable = 0;
        eSlot name = 0;
        // A "with"'s items: the list runs with a context of its own.
        bool context = false;
    };
    enum eHow : uint8_t {
        stopAfter,  // the atom completed, its value is the statement's
        stopIn,     // the atom's frame waits, its operands evaluated again
        stopKept,   // the atom's frame waits with its operand and data kept
        stopCall,   // a call (atom) whose callee stopped: the call's record, the
                    // callee's parameters and its body's frames stand above;
                    // value: the slot that takes the call's value
        stopThrown, // the atom's Eval threw: its frame and operands are gone, as
                    // the tree takes them off before the Eval (eCode::throws)
    };
    // Where the stop stands inside an expression of the innermost
    // statement: each atom whose frame waits for its operands, outermost
    // (the statement) first, the operand running, and the values of those
    // before it. A value in a temporary of its own comes back to it on
    // resume; a constant or a local read in place is only shown.
    struct eOperand {
        eSlot ref;
        bool temp;
    };
    // A branch of an "if" (branch: its index, else -1) stands for its
    // condition: its frame is a scope above the "if"'s place, with the
    // "if"'s frame data telling the branch. So does a loop whose test is
    // read again after a turn (again): the loop's frame stands again in
    // its place, a scope of its own.
    // A "var" among the operands in such a scope names the place of its
    // own value: its variable's at is the operand's index. (Elsewhere the
    // variable outlives the expression in the list's scope: the list's
    // vars hold it, its at counted from the list's first value.)
    struct eExpr {
        const eAtom* atom;
        int32_t index;
        std::vector<eOperand> values;
        int32_t branch = -1;
        std::vector<eVar> vars;
        bool again = false;
        // A loop over objects' turn (again too), which the loop ran in its
        // place: its frame holds the loop's data, the run's while it runs,
        // above the turn's object, the top context.
        bool each = false;
        // A "switch" reading its value again (again too) before the case
        // after that one, turn: its frame's data tells that case and the
        // value the first reading kept, in the slot kept; -1 for none.
        int32_t turn = -1;
        eSlot kept = 0;
        // A "for" reading its bounds again (again too): its frame's data is
        // the loop's turn from its counters, and its variable (of that
        // name) lies just below the frame; -1 for none.
        int32_t counters = -1;
        eSlot variable = 0;
        eSlot name = 0;
        // The items of a "with" among its parent's operands (again too),
        // which the "with" (in) ran in its place: a list whose frame holds
        // no data, above the object it pushed as the top context.
        const eAtom* in = nullptr;
        // Whether its frame is a scope of its own.
        bool Scope() const { return branch >= 0 || again; }
    };
    eHow how = stopAfter;
    const eAtom* atom = nullptr;
    eSlot value = 0;        // stopAfter: the statement's value; stopKept, stopIn: the operand
    int32_t resume = 0;     // the instruction the run goes on with
    std::vector<eLevel> levels;
    std::vector<eExpr> exprs;
    // The tree's frames above the root, its values and its variables
    // besides those given there.
    size_t frames = 0;
    size_t values = 0;
    size_t vars = 0;
    size_t contexts = 0;  // pushed by the "with" items it stands in
    // The same places flat, past the variables given: the values taken
    // back into slots (moves) or only shown (a constant or a local read
    // in place), the ids of the variables and the "for" turns.
    struct ePlace {
        uint32_t at;  // in the data, or the variables
        eSlot slot;   // the slot, constant or counter
    };
    struct eTurn {
        uint32_t frame;  // the body's frame, counted from the root's
        int32_t counters;
        eSlot variable;
        uint32_t at;   // the variable's value
        uint32_t var;  // the variable
    };
    std::vector<ePlace> moves;
    std::vector<ePlace> shown;
    // Where the waiting atom's frame begins, past the variables given.
    int32_t atomBase = 0;
    // The frame of the loop over objects' turn it stands in (eExpr::each),
    // or of the "switch" reading its value again (eExpr::turn), counted
    // from the root's; -1 for none.
    int32_t againFrame = -1;
    std::vector<ePlace> ids;
    std::vector<eTurn> turns;
    // A stop whose run goes back to the same atom, stopping the same way,
    // through jumps, tests of constants and the read of the global that
    // is its operand alone: the atom's instruction (-1 for none). A run
    // from here evaluates the atom again before anything else, and where
    // it stops here again only the values it and the read wrote are new
    // (FindCycles).
    int32_t cycle = -1;
    // The global its operand reads on the way (opGlobalGet), -1 for none.
    int32_t cycleRead = -1;
    // The places past the variables given that show what the atom (or,
    // with read, the read of its operand) wrote.
    struct eShown {
        uint32_t at;
        bool read;
    };
    std::vector<eShown> cycleShown;
    // Whether one of its variables lives on a break's path only
    // (eVar::kept): the flat places of the variables past it do not hold
    // then, and the variables are found by their places in the data.
    bool keeps = false;
    // Whether a run from here may read a slot before it writes it, of
    // those the stop does not give back: then the run clears them first
    // (they hold what the last run there left otherwise).
    bool fresh = true;
    // Works out the counts and the places from the levels.
    void Count();
};

// One call's frame while compiled code runs: its code, where it goes on,
// where its slots and counters begin, and the caller's slot that takes
// its value.
struct eCodeFrame {
    const eCode* code;
    const eOp* pc;
    size_t base;
    size_t counters;
    size_t ret;
    // The stack's contexts when the call began, which its end comes back
    // to; -1 while no "with" of the call ran.
    int contexts;
    // A call's that may stop (opCallStop): its function, null for a text,
    // and the id its first parameter was declared with; bare for a
    // function sharing its key below the one called, which runs without
    // the parameters; after for one of those that runs after another
    // of the call's (shares: the word beside ids, so that a call's
    // frame is pushed with one store of both).
    // Given for a body of a run from native code below the root's, which
    // holds its own copy of the values under the root's names.
    static constexpr uint32_t sharesBare = 1, sharesAfter = 2, sharesGiven = 4;
    const eFunction* function = nullptr;
    int32_t ids = 0;
    uint32_t shares = 0;
    bool Bare() const { return shares & sharesBare; }
    bool After() const { return shares & sharesAfter; }
    bool Given() const { return shares & sharesGiven; }
};

// One frame of a run stopped inside calls, outermost (the text) first:
// its code, where it stands (a call's stop for every frame but the
// last, null for a body not yet begun: one of a call of functions sharing
// a key, which runs once those above it end) and, while the run is still
// on, its slots and counters.
struct eStopLink {
    const eCode* code;
    const eStop* stop;
    const eFunction* function;  // null for the text
    int32_t ids;                // the first parameter's id
    xRix::eValue* slots = nullptr;
    int32_t* counters = nullptr;
    // A call's contexts when it began, as its record keeps them; -1 for
    // those below the lists' own.
    int contexts = -1;
    bool bare = false;  // a function sharing its key below the one called: no parameters
    // One of a call of functions sharing a key begun after another of
    // them: the value the one before it left, which its frame's value
    // holds on the tree.
    bool after = false;
    xRix::eValue before = xRix::eValue();
    // A body of a run from native code below the root's: how many values
    // its record holds, named as the root's variables; -1 for any other.
    int32_t given = -1;
    // The parameters its call record holds.
    size_t Parameters() const { return given >= 0 ? size_t(given) : bare ? 0 : function->parameters.size(); }
};

// A body of a run from native code of functions sharing a key, below
// the one called: its form and its function.
struct eChainBody {
    const eCode* code;
    const eFunction* function;
};

// One compiled body.
struct eCode {
    std::vector<eOp> ops;
    std::vector<xRix::eValue> constants;
    // What every run reads, kept together ahead of the rest: a text run
    // again and again finds its form and starts it from a line or two.
    // A text's: the names of the variables its stack held, its first slots.
    strings given;
    // A body's or a text's built for the names given (CodeGivenOf,
    // TextCodeOf): the one built for the next names asked, null when none.
    std::unique_ptr<eCode, eCodeDeleter> nextGiven;
    eSlot slots = 0;
    eSlot counters = 0;  // int counters of the loops
    // The first slots, which a run is given: a body's parameters (or the
    // names it was built for), a text's variables given. At a stack's
    // root they are its first values and variables.
    eSlot parameters = 0;
    // Whether a slot above the parameters may be read before the body
    // writes it: then a call clears them all on entry (otherwise it takes
    // them as the last frame there left them).
    bool fresh = true;
    // Whether it is a leaf (IsLeaf), which RunLeaf runs.
    bool leaf = false;
    strings names;  // globals by name
    strings calls;  // the functions the body calls, by name
    // The functions called where a callee may stop (opCallStop), by name.
    strings stopCalls;
    // For each thread started, the locals it sees, oldest first: the
    // names (in names) and their slots.
    struct eVisible {
        eSlot name;
        eSlot slot;
        int kept = -1;  // the counter telling whether it lives, for a variable a break kept
    };
    std::vector<std::vector<eVisible>> visible;
    // Where a text's run may stop (opStop).
    std::vector<eStop> stops;
    // Where an atom's Eval may throw in a text that may stop (an opEval's
    // target, counted from one): the frames, values and variables the tree
    // holds once the error left it there. Kept apart from the stops, which
    // a stack read back is matched against.
    std::vector<eStop> throws;
    // A text's: for each instruction, whether the tree's data
    // stack holds values of the text while it runs there (an error there
    // leaves them behind, and the stack's end warns of them).
    std::vector<bool> holds;
    // A text's variables declared by statements of its root list, which
    // stay on the stack once it ends, as the tree leaves them there (a
    // loop variable a break kept only when its id was taken).
    std::vector<eStop::eVar> outermost;
    // Whether every function reachable by the names called is compiled,
    // for the function table of that stamp.
    mutable uint64_t closedStamp = 0;
    mutable bool closed = false;
    // Whether an instruction runs an atom's own Eval as one, which may throw
    // (an atom of another library, a property path, a thread's first run), and
    // whether this code or one its calls reach has such an instruction, for
    // the function table of that stamp (ReachesThrow).
    bool throwing = false;
    // Whether an error may leave it where no record tells the tree's frames:
    // such an instruction, or a call whose callee runs its plain form.
    bool throwsUntold = false;
    // The same for it or a callee it runs in its form that stops, for the
    // function table of that stamp (ThrowsUntold).
    mutable uint64_t untoldStamp = 0;
    mutable bool untold = false;
    mutable uint64_t throwsStamp = 0;
    mutable bool reachesThrow = false;
    // A text's that calls without stopping itself: its form built to
    // stop inside the functions it calls (StopTextCodeOf); a body's for
    // the names given, its form that may stop (StopCodeGivenOf).
    mutable std::unique_ptr<eCode, eCodeDeleter> stopping;
    mutable int8_t stoppingState = -1;
};

// Where a body stands while it is compiled: the scopes of its locals, the
// slots in use and the code so far. Atoms compile themselves through it
// (eAtom::Compile).
class SCRIPT_LOCAL eCompiler {
public:
    // For a function's body: its locals first are the parameters, or the
    // names given (a run below a function sharing its key has none, one
    // from native code those of its values).
    eCompiler(eCode& code, const eFunction& function, const strings* names = nullptr);
    // For a text run from its root: the variables given on its stack as
    // its first slots, no call to return from.
    eCompiler(eCode& code, const strings& given);
    // Whether the code is a text's, outside any call.
    bool Text() const { return text_; }
    // Whether the code built now stands in a text's outermost scope, whose
    // variables stay on the stack once the text ends.
    bool TextRoot() const { return text_ && scopes_.size() == 2; }
    // Once the code is built, whether the text's outermost scope declares
    // only what statements of its root list declared (eCode::outermost):
    // those outlive its run on the stack as the tree leaves them.
    bool OutermostKept() const;

    // A new temporary slot.
    eSlot Temp();
    // Temporaries for count values one after the other; the first.
    eSlot Temps(size_t count);
    // The value of an operand (a null one is the error marker) into dst.
    bool Value(const eAtom* operand, eSlot dst);
    // Where an instruction can read the operand's value: a constant, the
    // slot of a local it reads, or else a new temporary it is computed into.
    bool Ref(const eAtom* operand, eSlot* ref);
    // Refs of every child of the atom, in order; a local read is taken in
    // place only when no later operand's code may write it.
    bool Refs(const eAtom& atom, std::vector<eSlot>* refs);
    // Every child of the atom as operands into new consecutive slots;
    // the first in *first. A call's (call): what its loops' tests declare
    // in the text's root scope goes with the call's end (UnsureInCall).
    bool Operands(const eAtom& atom, eSlot* first, bool call = false);
    // A statement list: each statement in order, the value of the first
    // into dst (empty when none). With scope its locals end with it.
    bool Statements(const eAtom* list, eSlot dst, bool scope, bool valued = true);
    // The atom, a read-only pure operator, evaluated by its Eval over its
    // operands' values.
    bool Generic(const eAtom& atom, eSlot dst);
    // Whether the atom being compiled is a statement of a list.
    bool AtStatement() const { return atStatement_; }
    // Whether the value of the atom being compiled is dropped (then it
    // need not reach its slot).
    bool Dropped() const { return dropped_; }
    // The statement being compiled leaves its value in that slot instead
    // of the one it was given (a "var": its variable).
    void StatementValueIn(eSlot slot) { valueIn_ = slot; }
    // Whether the atom being compiled is itself one of the operands that
    // Refs or Operands compile for its parent, which reads them at once.
    bool Listed(const eAtom& atom) const { return listed_ == &atom; }
    // Declares a local that lives in the slot of the listed operand being
    // compiled (a "var" inside an expression: on the tree the variable
    // names where its value lies among the parent's operands), and emits
    // its declaration. Once the list ends, that place holds other values:
    // code that names it afterwards is not compiled.
    // At a text's root, where its place in the root statement is known
    // (rootPlace, -1 for none), it stays on the stack once the text ends,
    // as the tree leaves it.
    void DeclareOperand(const string& name, eSlot slot, int32_t rootPlace = -1);
    // The same for the variable a break of a listed "for" keeps (Kept),
    // where the loop's value lies; false where a text that may stop could
    // not show it (outside its list's scope).
    bool KeptOperand(const string& name, eSlot slot, eSlot kept, int32_t rootPlace = -1);
    // The place in its root statement of an atom among the operands of a
    // text's root statement, outside a call's operands; -1 for none.
    int32_t RootPlaceOf(const eAtom& atom) const
    {
        return TextRoot() && placed_ == &atom && !placedInCall_ ? place_ : -1;
    }
    // The variables left on a text's stack once it ends, so far.
    size_t OutermostMark() const { return code_.outermost.size(); }
    // Those declared since the mark inside a loop whose variable the tree
    // took off its data stack, moving the places past it: none can be told.
    void OutermostUnsureSince(size_t mark);
    // The operand's value into a place an instruction reads, for a parent
    // that reads it once and then ends what a "var" there declares before
    // any code names it (the test of an "if" branch, a "return"'s value).
    bool ConsumedRef(const eAtom* operand, eSlot* ref);
    // Whether the atom being compiled is that operand.
    bool Consumed(const eAtom& atom) const { return consumed_ == &atom; }
    // The test of a "while" into *ref: a "var" there declares in the scope
    // around the loop when the tree first reads it, and in a scope of its
    // own, gone at once, after each turn. Its place holds other values
    // later (or none), so code that names it afterwards is not compiled.
    bool TestRef(const eAtom* operand, eSlot* ref);
    // The same for a loop that is a statement of a text that may stop,
    // the loop's frame waiting for it: read first (again false) in the
    // frame the list pushed, or after a turn in the frame the loop stands
    // in again, a scope of its own.
    bool LoopTestRef(const eAtom& loop, const eAtom* operand, eSlot* ref, bool again);
    // The value of a "switch" that is a statement of a text that may stop
    // into dst, the switch's frame waiting for it: first (turn -1), or
    // again before the case after that one, the value first read in kept.
    bool SwitchRead(const eAtom& keyword, const eAtom* operand, eSlot dst, int32_t turn, eSlot kept);
    // Whether the atom being compiled is that test.
    bool Tested(const eAtom& atom) const { return tested_ == &atom; }
    // Where it is the test of a "while" in a text's root scope whose place
    // on the data stack is known (a statement of the root list, or an
    // operand listed in order under one), read the first time: the loop's
    // place past its statement's, where its variable stays on the stack
    // once the text ends (UnsureKept); else -1.
    int32_t RootTestPlace(const eAtom& atom) const { return Tested(atom) && TextRoot() ? testPlace_ : -1; }
    // Whether that test stands among a call's operands instead: the call's
    // end takes its variable off the stack, as it takes all above it.
    bool TestInCall(const eAtom& atom) const { return Tested(atom) && TextRoot() && testInCall_; }
    // Unsure, for that variable, until the call's operands end.
    void UnsureInCall(const string& name);
    // Unsure, for that variable, at that place.
    void UnsureKept(const string& name, int32_t place);
    // The operand of a "var" statement that is a "var" itself into dst: on
    // the tree both variables name the place of that one value, so the
    // inner one is declared in that slot (Share), and so is the outer.
    bool VarOperand(const eAtom* operand, eSlot dst);
    bool OfVar(const eAtom& atom) const { return ofVar_ == &atom; }
    // Declares a local in the innermost scope in the slot given.
    void Share(const string& name, eSlot slot) { scopes_.back().push_back({name, slot}); }
    // Share for a "var" that is the operand of a "var" statement, declared
    // now: at a text's root it stays on the stack once the text ends.
    void Shared(const string& name, eSlot slot);
    // Whether the innermost scope is the one the tree evaluator declares
    // in here, on every run of this code: false where the tree reads an
    // operand again in a scope of its own (a loop's test after a turn, a
    // "switch"'s value and its cases). Whether a name is declared there
    // already is told only where it is. Sets the answer; the one before.
    bool SameScope(bool same);
    bool SameScope() const { return sameScope_; }

    // The statement being compiled declared the local of that slot.
    void Declared(const string& name, eSlot slot);

    // For a text: whether its lists keep every statement's value, as the
    // tree's data stack does, so that its runs can stop (Stop). A text
    // is first built without; one that would stop is built again with.
    void Stoppable()
    {
        stoppable_ = true;
        holding_ = text_;
    }
    bool WouldStop() const { return wouldStop_; }
    // The statement list compiled next is the frame of its own that the
    // tree pushes in place of the statement being compiled (a "block",
    // "while" or branch list): the text can stop inside it.
    void ListFrame() { listFrame_ = atStatement_; }
    // The same for the list a text is: the root frame.
    void RootFrame() { listFrame_ = true; }
    // The same for a "for" body, whose frame holds the loop's counters
    // and stands above its variable.
    void ForFrame(eSlot variable, eSlot counters, const string& name);
    // The bounds of a "for" that is a statement of a text that may stop,
    // read again after a turn into *refs (Refs): the loop's frame stands
    // again in its place, a scope of its own, above its variable.
    bool ForBoundsAgain(const eAtom& loop, eSlot variable, eSlot counters, const string& name,
                        std::vector<eSlot>* refs);
    // Whether lists keep every statement's value (Stoppable).
    bool KeepsValues() const { return stoppable_; }
    // The items of a "with" that pushed its context, run as a list on
    // the frame the tree pushes for them: a break that would leave the
    // list keeps the text with the tree; elsewhere a break that leaves
    // the items runs leave (which removes the context) first.
    bool Items(const eAtom* items, const eAtom* leave, eSlot dst);
    // Items of a "with" compiled in between, outside a stoppable text.
    void WithOpen(const eAtom* leave) { withs_.push_back({leave, false}); }
    void WithClose() { withs_.pop_back(); }
    // The turns of a loop over objects (opEach) compiled in between.
    void EachOpen(const eAtom* loop) { withs_.push_back({loop, true}); }
    // The items of a "with" that is no statement as Operands (the "with"
    // among its parent's operands): a stop among them stands in the
    // items' frame.
    bool ItemsOperands(const eAtom& items, const eAtom& with, eSlot* first);
    // A turn's children as Operands: in a text that may stop, where the
    // loop is a statement, a stop among them stands in the turn's frame,
    // which the loop runs in its place.
    bool TurnOperands(const eAtom& turn, eSlot* first);
    // The atom's one operand into dst, as its frame evaluates it.
    bool OnlyOperand(const eAtom& atom, eSlot dst);
    // The condition of the "if" branch given, the index-th, into *ref: the
    // "if" being a statement, a stop inside it stands in the branch's frame.
    bool Condition(const eAtom& branch, int32_t index, const eAtom* condition, eSlot* ref);
    // The atom, a statement, that may suspend or yield the stack, over
    // its operand (null for none, or for a missing one where the atom has
    // a child: the error marker); how it waits when it suspends.
    bool Stop(const eAtom& atom, eSlot dst, const eAtom* operand, eStop::eHow suspended);
    // For a call atom, a statement, compiled next as opCallStop: the stop
    // it stands at while its callee waits; -1 when a stop there could not
    // tell (the call is then compiled as a plain one).
    int CallSite(const eAtom& call, eSlot dst);
    // Whether the atom compiled now stands in a "switch" value read again
    // for a case while the statement's first reading declared variables:
    // a callee's stop there cannot tell which of them the tree still holds.
    bool RereadDeclared() const;
    // For an atom whose Eval is compiled next: where the tree stands once
    // it throws there (eCode::throws, counted from one), 0 where the text
    // cannot stop or no record could tell.
    int32_t Thrown(const eAtom& atom);
    // A script function's call compiled now has ended: as the tree's call
    // takes all above its place off the stack, the variables declared
    // inside operands at or past that place go from the stops after it.
    void CallEnded();
    // A "for" compiled now has ended, its variable gone from the data
    // stack: the variables declared inside operands whose places lie past
    // its place move one down in the stops after it, as the tree moves
    // them. Certain: its bounds are int constants, so that the variable
    // was declared (else those lying past it are unsure).
    void LoopVariableGone(bool certain);
    // Whether an int constant is read there.
    bool IntConstant(eSlot ref) const;
    void StopCalls(const string& name);

    // The slot of the local of that name the code sees here, -1 for none
    // (then it is a global).
    int Local(const string& name) const;
    // Every local the code sees here, oldest first, as a new entry of
    // eCode::visible; its index. A variable a break kept is seen while it
    // lives; one that code must not reach refuses the body.
    eSlot Visible();
    // Whether the innermost scope declares the name already.
    bool DeclaredHere(const string& name) const;
    // The same where a break may have kept variables of that name in the
    // innermost scope: false when only those hold it, their counters in
    // kept (it is declared there while one of them is set).
    bool DeclaredHere(const string& name, std::vector<eSlot>* kept) const;
    // Emits the way to the name's variable: local with its slot in the
    // field given, or global with the name's index in b; a variable a break kept is asked for at run
    // time, the name reaching what is older than it while it does not live.
    bool Named(const string& name, const eOp& global, const eOp& local, eSlot eOp::*slot);
    // Declares a local in the innermost scope; its slot.
    eSlot Declare(const string& name);
    void ScopePush();
    void ScopePop();

    size_t Emit(const eOp& op);
    size_t Here() const { return code_.ops.size(); }
    eOp& At(size_t index) { return code_.ops[index]; }
    eSlot Constant(const xRix::eValue& value);
    eSlot Name(const string& name);
    eSlot Counters(size_t count);
    void Calls(const string& name);

    // The local slot a variable atom reads, -1 when the atom is no plain
    // variable or names no local.
    int LocalOf(const eAtom* operand) const;
    // Reading and assigning a variable atom's name, for the assigning atoms.
    bool Read(const eAtom& variable, const string& name, eSlot dst);
    bool Assign(const eAtom& variable, const string& name, eSlot value);

    // The loops of the body around the code being compiled, innermost
    // last, which a "break" leaves: each with the slot of its value,
    // whether that value is dropped, and the slot of its variable (-1 for
    // none).
    // A "for" gives the counter that takes the id of the variable a break
    // keeps (-1 for none).
    void LoopPush(eSlot dst, bool dropped, int variable, int kept = -1);
    // Ends the innermost loop here, where its breaks go on; whether a
    // break leaves it.
    bool LoopPop();
    // A loop's test after a turn (the bounds of "for" again) runs outside
    // the turn: a break there leaves the loops around it. The innermost
    // loop stands aside while it is compiled, until LoopBack.
    void LoopAside();
    void LoopBack();
    // How many loops of the body stand around the code being compiled.
    int Loops() const { return int(loops_.size()); }
    // A break leaving count loops: the value of the outermost one left (its
    // variable, or empty), the declaration of the variable kept, and the
    // jump past that loop. False when fewer loops are around.
    bool Break(int count);
    // The variable a loop left by a break keeps lives on in the innermost
    // scope on that path only: code that names it there is not compiled.
    void Unsure(const string& name);
    // The same for a "for" that is a statement: the variable lives on in
    // its slot while the counter given holds its id, and code that reads
    // or assigns the name asks the counter first (else it reaches what the
    // name reaches without it).
    void Kept(const string& name, eSlot slot, eSlot kept);

    // Whether the slots, counters, constants, names and jumps all fit, and
    // nothing named an unsure variable.
    bool Verify() const;
    // Joins each comparison whose value only the test after it reads
    // (opCompareTest).
    void Fuse();
    // Whether some slot above the parameters may be read, on some path
    // from the start, before it is written (or the body is too large to
    // tell): eCode::fresh. With a stop, the same from where a run from
    // it goes on, the slots it gives back written (eStop::fresh).
    bool ReadsUnwritten(const eStop* from = nullptr) const;

    // The first reason the build declined for (eTreeReason::count while
    // none), and the atom where; Decline sets it unless one is set, and
    // is false.
    bool Decline(eTreeReason reason, const eAtom* where);
    eTreeReason Reason(const eAtom** where) const;

private:
    struct eLocal {
        string name;
        eSlot slot;      // kUnsure for a name that code must not reach
        int kept = -1;   // the counter telling whether it lives (Kept)
        bool outermost = false;  // unsure, yet in eCode::outermost
    };
    // Where a local stands in scopes_; scope -1 for none.
    struct ePlace {
        int scope = -1;
        int local = -1;
    };
    // The newest local of the name older than the place (the newest of
    // all for none).
    ePlace Find(const string& name, ePlace before) const;
    // Reading (into value) or assigning (value) the name as found at the
    // place.
    bool NameWay(const string& name, const eOp& global, const eOp& local, eSlot eOp::*slot, ePlace at);
    struct eLoop {
        eSlot dst;
        bool dropped;
        int variable;
        int kept;
        std::vector<size_t> breaks;
        int withs = 0;  // the "with" items open around the loop
    };
    static constexpr eSlot kUnsure = kConstantBit;
    bool Fits(size_t more) const;
    // The data stack's place of the atom compiled now, in a stoppable text
    // where the lists and operands tell it.
    bool PlaceHere(int32_t* place) const;
    // A list being compiled in a stoppable text.
    struct eOpenList {
        const eAtom* list;
        bool frame;  // the tree's frame for it stands where a stop can tell
        int32_t dataAt;
        int32_t index = 0;
        size_t start = 0;  // where the running statement's code begins
        std::vector<eSlot> values;
        std::vector<eStop::eVar> vars;
        int32_t counters = -1;
        eSlot variable = 0;
        eSlot name = 0;
        bool context = false;
        // The operands being evaluated in the running statement.
        std::vector<eStop::eExpr> exprs;
        // How many scopes the compiler holds inside the list.
        size_t scopes = 0;
    };
    // An atom's operands compiled in order in a stoppable text: the
    // expression level that a stop among them stands in, -1 for none.
    int ExprOpen(const eAtom& atom);
    void ExprAt(int expr, size_t index);
    void ExprValue(int expr, eSlot ref, bool temp);
    void ExprClose(int expr);
    // Whether a stop compiled now stands among operands whose frames the
    // tree holds as the levels tell (each the running operand of the one
    // before, the first the statement, the last holding the atom).
    bool InExpression(const eAtom& atom) const;
    // Whether a stop of the atom compiled now stands where the tree's
    // frames tell (a statement or an operand among its operands), and the
    // stop there as far as the lists and operands tell.
    bool Standing(const eAtom& atom) const;
    eStop StopHere(const eAtom& atom, eStop::eHow how, eSlot value) const;
    // Whether a stop here would show a variable whose place the build
    // cannot tell (eStop::eVar::unsure): a stop or a call that may stop
    // there keeps the tree.
    bool ShowsUnsure() const;
    // Whether the tree's data stack holds values of the text while the
    // instruction runs: the statements before it, the variables, the
    // object of a "with", the operands read so far or its own.
    bool Holding(const eOp& op) const;

    eCode& code_;
    bool text_ = false;
    std::vector<std::vector<eLocal>> scopes_;
    bool atStatement_ = false;
    bool dropped_ = false;
    int valueIn_ = -1;
    bool full_ = false;
    std::vector<eLoop> loops_;
    std::vector<eLoop> aside_;
    // The operand Refs or Operands is compiling; the locals DeclareOperand
    // made, as their scope and place there.
    const eAtom* listed_ = nullptr;
    const eAtom* consumed_ = nullptr;
    const eAtom* tested_ = nullptr;
    const eAtom* ofVar_ = nullptr;
    bool sameScope_ = true;
    struct eOperandLocal {
        size_t scope;
        size_t local;
        bool framed;  // a stop among the operands after it names it (eStop::eExpr::vars)
    };
    std::vector<eOperandLocal> operandLocals_;
    // Compiles the child as a listed operand.
    bool ListedRef(const eAtom* child, eSlot* ref);
    bool ListedValue(const eAtom* child, eSlot dst);
    // The locals DeclareOperand made since mark end with their list.
    void ListEnd(size_t mark);
    // The atom whose place on the data stack is known, past its root
    // statement's: a statement of a text's root list, and each operand
    // listed in order under one so placed.
    // Whether it stands among a call's operands.
    const eAtom* placed_ = nullptr;
    int32_t place_ = 0;
    bool placedInCall_ = false;
    int32_t testPlace_ = -1;
    bool testInCall_ = false;
    // The locals UnsureInCall made: scope and place in it.
    std::vector<std::pair<size_t, size_t>> callLocals_;
    // The child's place, where the parent (placed then) lists its k-th
    // operand.
    void Place(bool known, int32_t base, const eAtom* child, size_t k, bool inCall)
    {
        if (known) {
            placed_ = child;
            place_ = base + int32_t(k);
            placedInCall_ = inCall;
        }
    }
    mutable bool refused_ = false;
    bool stoppable_ = false;
    // A text: each instruction tells what the tree holds there
    // (eCode::holds).
    bool holding_ = false;
    bool wouldStop_ = false;
    bool listFrame_ = false;
    int32_t forCounters_ = -1;
    bool withFrame_ = false;
    // The leave atom of each "with" whose items are being compiled, or the
    // loop over objects (each) whose turn is.
    struct eOpenContext {
        const eAtom* atom;
        bool each;
    };
    std::vector<eOpenContext> withs_;
    const eAtom* eachTurn_ = nullptr;
    const eAtom* itemsOf_ = nullptr;
    const eAtom* itemsIn_ = nullptr;
    // The items of a "with" among operands being compiled, nested.
    int withItems_ = 0;
    // Operands compiled after others whose values the tree's data stack
    // holds meanwhile (their atom runs in a frame there), nested.
    int heldOperands_ = 0;
    // The lists around the atom compiled now that stand past their first
    // statement (whose values the tree's data stack holds meanwhile).
    int heldLists_ = 0;
    // Counts such an operand while it is compiled: one past the first of
    // an atom the tree does not evaluate in one pass.
    class eHeldOperands {
    public:
        eHeldOperands(eCompiler& compiler, const eAtom& atom, size_t index)
            : compiler_(compiler), held_(index > 0 && !(atom.Pure() && atom.OperandsPure()))
        {
            compiler_.heldOperands_ += held_ ? 1 : 0;
        }
        ~eHeldOperands() { compiler_.heldOperands_ -= held_ ? 1 : 0; }
        eHeldOperands(const eHeldOperands&) = delete;
        eHeldOperands& operator=(const eHeldOperands&) = delete;

    private:
        eCompiler& compiler_;
        bool held_;
    };
    // The "for" whose bounds ForBoundsAgain reads, and its variable.
    const eAtom* forAgain_ = nullptr;
    eStop::eExpr forAgainAt_{nullptr, 0, {}, -1, {}};
    eSlot forVariable_ = 0;
    eSlot forName_ = 0;
    std::vector<eOpenList> open_;
    // The statement of a text's root list being compiled.
    int32_t rootAt_ = 0;
    mutable eTreeReason reason_ = eTreeReason::count;
    mutable const eAtom* where_ = nullptr;
    void Refused(eTreeReason reason) const;
};

// The bound CompiledBudget sets (function.h); 0 for none.
struct eBudget {
    size_t turns = 0;
    size_t bytes = 0;
};
SCRIPT_LOCAL extern eBudget budget;

// The bound RunBudget sets, with the turns spent since.
struct eRunBound {
    size_t turns = 0;
    size_t bytes = 0;
    size_t spent = 0;
};
SCRIPT_LOCAL extern eRunBound runBound;
// Whether either bound counts turns.
SCRIPT_LOCAL extern bool counting;

// A loop turn or a call spends one turn of the bound both evaluators keep.
inline void TurnSpent()
{
    if (runBound.turns && ++runBound.spent > runBound.turns) [[unlikely]]
        throw eRunBudgetSpent();
}
// A text "+" made is checked against that bound.
inline void TextGrown(size_t bytes)
{
    if (runBound.bytes && bytes > runBound.bytes) [[unlikely]]
        throw eRunBudgetSpent();
}

// The function's compiled body, built on first use; null when the body
// holds a form without a compiled one.
SCRIPT_LOCAL const eCode* CodeOf(const eFunction& function);

// The function's body compiled to run below a function that shares its
// key: in a call of its own, without the parameters (CodeOf otherwise).
SCRIPT_LOCAL const eCode* CodeBelowOf(const eFunction& function);

// The function's body compiled for a run from native code whose values
// name those variables, in order, in place of the parameters (none need
// be one): the values are its first locals. Built once for each set of
// names asked, up to kGivenFormsMax sets; null for names past those, and
// for a body without a compiled form for them.
constexpr int kGivenFormsMax = 8;
SCRIPT_LOCAL const eCode* CodeGivenOf(const eFunction& function, const strings& names);

// The form of the function's body that may stop, built on first use: its
// lists keep their values as the tree's data stack does (eCompiler::
// Stoppable); null when it has none.
SCRIPT_LOCAL const eCode* StopCodeOf(const eFunction& function);
// Whether a form that stops may throw where the tree's frames tell of it:
// at an atom with a record of its own (eCode::throws), or inside a call.
inline bool MayThrow(const eCode& stopping)
{
    return !stopping.throws.empty() || !stopping.stopCalls.empty();
}
// Whether an error may leave a form that stops where it cannot tell the
// tree's frames, for the function table given: such a run keeps the tree.
SCRIPT_LOCAL bool ThrowsUntold(const eCode& stopping, const eInstance& instance);
// The same for a run from native code whose values name those variables
// (CodeGivenOf): kept with the plain form for those names, null past the
// sets kept.
SCRIPT_LOCAL const eCode* StopCodeGivenOf(const eFunction& function, const strings& names);
// The form of a function sharing its key below the one called, where the
// call may stop: its plain form (CodeBelowOf) when that runs alone, else
// its form that may stop without the parameters; null when it has none.
SCRIPT_LOCAL const eCode* CodeBelowStopOf(const eFunction& function, const eInstance& instance);
// For a text whose compiled form calls functions that may stop: its form
// that can stop inside them; the text's own when that stops already.
SCRIPT_LOCAL const eCode* StopTextCodeOf(const eAtom& root, const strings& given);

// A value moved between the stack and the slots: a few bytes copy inline
// (the place left keeps them), a heap block moves.
inline void ValueTake(xRix::eValue& to, xRix::eValue& from)
{
    if (to.OnHeap() || from.OnHeap())
        to = std::move(from);
    else
        to = from;
}

// Joins instructions of the code built and checked into the run's own
// forms (opForNext), each doing what the ones it stands for do, in place:
// every index stays, and a jump into an instruction joined runs it alone.
SCRIPT_LOCAL void Join(eCode& code);
// Whether the code reads an int constant there.
SCRIPT_LOCAL bool IntConstantAt(const eCode& code, eSlot ref);
// Whether the instruction may write the slot (of its own frame).
SCRIPT_LOCAL bool Writes(const eOp& op, eSlot slot);

// Finds each stop's cycle (eStop::cycle) in the code built.
SCRIPT_LOCAL void FindCycles(eCode& code);

// Whether every function the code can call through the instance's table is
// compiled, and so is each function sharing its key below it, which the
// call runs first (the lowest first), each in a call of its own. A call
// where the callee may stop (opCallStop) may reach a body that stops, one
// that runs alone.
SCRIPT_LOCAL bool Closed(const eCode& code, const eInstance& instance);
// Whether the code, or a body its calls may reach (as Closed walks them),
// runs an atom's own Eval, which may throw (eCode::throwing).
SCRIPT_LOCAL bool ReachesThrow(const eCode& code, const eInstance& instance);

// Whether each function right below the one of that index that shares
// its key has a compiled form, and every function they can call too.
SCRIPT_LOCAL bool ClosedBelow(const eInstance& instance, size_t index);

// The first index of the functions right below the one of that index in
// the instance's table that share its key, which a call of it runs first, the lowest
// first; the index itself when it runs alone (exclusive, or none below).
SCRIPT_LOCAL size_t SharedFrom(const eInstance& instance, size_t index);

// Runs the function's compiled body on the stack with the call's values;
// the call's value into result.
SCRIPT_LOCAL void RunCode(eStack& stack, const eFunction& function, const eCode& code, const xRix::eValue* begin,
                          const xRix::eValue* end, xRix::eValue* result);
// The same for the function of that index in the stack's instance's
// table, which shares its key with functions below it: those run first,
// the lowest first, each in a call of its own without the parameters, then
// the function itself; its value into result.
SCRIPT_LOCAL void RunShared(eStack& stack, size_t index, const eCode& code, const xRix::eValue* begin,
                            const xRix::eValue* end, xRix::eValue* result);
// A body run from native code with the values as given, none converted:
// they are its first locals (the parameters, or the names it was built
// for, CodeGivenOf), one each.
SCRIPT_LOCAL void RunCodeAsGiven(eStack& stack, const eCode& code, const xRix::eValue* begin,
                                 const xRix::eValue* end, xRix::eValue* result);

// Runs a text's compiled form on the stack with the values of the
// variables given, which take the values the text leaves them; its value
// into result. A run that stops leaves the stack as the tree leaves it
// there (eStack::Stopped) and returns false.
SCRIPT_LOCAL bool RunText(eStack& stack, const eCode& code, xRix::eValue* begin, xRix::eValue* end,
                          xRix::eValue* result);
// Whether the code only makes values and runs Evals over them, in order,
// then gives its value: nothing given, no jump, call, loop, thread, stop or
// variable left behind, and no Eval whose error has a record of its own.
SCRIPT_LOCAL bool IsLeaf(const eCode& code);
// In a text's leaf form, each Eval whose operands are constants copied
// into its slots just before, and never read again, reads the constants
// where they stand (its b then carries kConstantBit): only RunLeaf runs it.
SCRIPT_LOCAL void LeafOperandsInPlace(eCode& code);
// Runs a text's leaf form on the stack, its value into result, as RunText
// would run it; an error leaves the stack as RunText's does.
SCRIPT_LOCAL void RunLeaf(eStack& stack, const eCode& code, xRix::eValue* result);
// The same from a stop, the stack standing there as Stopped left it:
// the statements' values and the ids of the variables come back to the
// slots, then the tree's frames go.
SCRIPT_LOCAL bool ResumeText(eStack& stack, const eCode& code, const eStop& stop, xRix::eValue* result);
// The same from a stop inside calls: the links, the text's first, as
// Stopped left them (slots and counters unset).
SCRIPT_LOCAL bool ResumeLinks(eStack& stack, std::vector<eStopLink>& links, xRix::eValue* result);
// A run from native code of functions sharing a key that may stop, the
// stack holding the call of the one called and its values as RunText's
// text: its body (root) waits while those below it run, each over its own
// copy of the values, the lowest first (below: the one right below the
// root first). Whether it ran to its end.
SCRIPT_LOCAL bool RunChain(eStack& stack, const eCode& root, const std::vector<eChainBody>& below,
                           xRix::eValue* begin, xRix::eValue* end, xRix::eValue* result);

// The arithmetic of "+", "-", "*" and "/" (atom_arith.cpp), without the
// assignment of "+=" and "-=".
SCRIPT_LOCAL void ArithCompute(const eAtom& atom, eArithKind kind, const xRix::eValue* begin,
                               const xRix::eValue* end, xRix::eValue* result);

// Whether a "switch" value equals a case's value in their common type
// (atom_switch.cpp); values that have none are warned about for the case
// and are not equal.
SCRIPT_LOCAL bool CaseHolds(const eAtom& part, const xRix::eValue& wanted, const xRix::eValue& value);

// The frame data of an "if" whose branch of that index tests its
// condition, and whether a frame's data tells that branch (atom_if.cpp).
SCRIPT_LOCAL void* BranchData(const eAtom& branch, int32_t index);
SCRIPT_LOCAL bool BranchDataIs(const void* data, int32_t index);

// The frame data of a "switch" that tried the case of that index (-1 none)
// and keeps the value given (atom_switch.cpp): made, or written into data;
// the value such data keeps, null when it tells another case.
SCRIPT_LOCAL void* SwitchData(const eAtom& keyword, int32_t index, const xRix::eValue& value, void* data = nullptr);
SCRIPT_LOCAL const xRix::eValue* SwitchKept(const void* data, int32_t index);

// The warning of a break that leaves more loops than stand around it
// (atom_block.cpp).
SCRIPT_LOCAL void WarnOutsideCycle(const eAtom& atom);

// Whether the atom is a "var" (atom_assign.cpp).
SCRIPT_LOCAL bool IsVar(const eAtom* atom);

// "thread" and "signal" (atom_thread.cpp) from compiled code: the thread
// sees the locals given, newest first; the signal's variable is the local
// given, or the global of its name when null.
SCRIPT_LOCAL void ThreadStart(const eAtom& atom, const std::vector<eStack::eVisibleVar>& visible);
SCRIPT_LOCAL void SignalVar(const eAtom& atom, const string& name, xRix::eValue* local);

}  // namespace xScript::xInternal
