// Running compiled bodies: one loop over the instructions, a frame of slots
// per call on one contiguous slot stack, and int and float pairs computed
// inline where the tree's operators would compute them the same way.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

#include "base/debug.h"
#include "base/format.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/atom_calls.h"
#include "script/conversion.h"
#include "script/error_marker.h"
#include "script/function.h"
#include "script/instance.h"
#include "script/internal/compiled.h"
#include "script/internal/function_table.h"
#include "script/stack.h"
#include "script/var_access.h"

// For GCC, the hot loop's handlers keep their own ends (no tail of one
// merged into another's: each dispatch is a jump of its own to predict)
// and carry no common value from one handler into the others, which
// code of computed gotos runs slower with.
#if defined(__clang__)
#define VARN_THREADED
#else
#define VARN_THREADED gnu::optimize("no-crossjumping", "no-gcse", "no-tree-slp-vectorize")
#endif

namespace xScript::xInternal {

namespace {

constexpr int kVarNotFoundReadLine = 60;
constexpr int kVarNotFoundSetLine = 75;
constexpr int kAlreadyDeclaredLine = 31;

// A fresh box's info, whose bytes the compiler stores as constants.
constexpr xRix::eValueInfo kFreshInfo{};

// Put's rare case, a slot holding a heap block: out of the run's loop, so
// that the number stays in a register on the way to an inline box.
template <class T>
[[gnu::noinline, gnu::cold]] void PutOverHeap(xRix::eValue& value, T n)
{
    value.Clear();
    value.Pack(&n, &typeid(T), int(sizeof n));
}

// A value as the tree's atoms make it: a fresh box holding n.
template <class T>
[[gnu::always_inline]] inline void Put(xRix::eValue& value, T n)
{
    if (value.OnHeap()) [[unlikely]] {
        PutOverHeap(value, n);
        return;
    }
    value.info = kFreshInfo;
    value.Pack(&n, &typeid(T), int(sizeof n));
}

// A copy of a value, one of four bytes in the box (an int, a float) by a
// store of four: a handler has mostly just written it so, and a wider load
// over that narrower store would wait for the store to reach the cache.
// Whether Copy takes a value by its four bytes: neither in a heap block,
// the value four bytes long, the two apart.
[[gnu::always_inline]] inline bool CopiesBoxed(const xRix::eValue& to, const xRix::eValue& from)
{
    return !to.OnHeap() && !from.OnHeap() && from.Size() == 4 && &to != &from;
}
// Copy where CopiesBoxed holds.
[[gnu::always_inline]] inline void CopyBoxed(xRix::eValue& to, const xRix::eValue& from)
{
    uint32_t bytes = 0;
    std::memcpy(&bytes, from.Data(), sizeof bytes);
    // The box first: the info's bytes may alias anything, and written
    // first they would have the box's place tested again.
    to.Pack(&bytes, from.Type(), int(sizeof bytes));
    to.info = from.info;
}
// Whether neither value is in a heap block and the two are apart: then
// CopyInline copies with no call.
[[gnu::always_inline]] inline bool CopiesInline(const xRix::eValue& to, const xRix::eValue& from)
{
    return !to.OnHeap() && !from.OnHeap() && &to != &from;
}
[[gnu::always_inline]] inline void CopyInline(xRix::eValue& to, const xRix::eValue& from)
{
    if (from.Size() == 4) [[likely]]
        CopyBoxed(to, from);
    else
        to = from;
}
[[gnu::always_inline]] inline void Copy(xRix::eValue& to, const xRix::eValue& from)
{
    if (CopiesBoxed(to, from)) [[likely]] {
        CopyBoxed(to, from);
        return;
    }
    to = from;
}

void PutErr(xRix::eValue& value)
{
    value = xRix::eValue();
    SetErr(&value);
}

[[gnu::always_inline]] inline bool IntOf(const xRix::eValue& value, int32_t* n)
{
    if (value.Type() != &typeid(int) || value.Size() < 4)
        return false;
    std::memcpy(n, value.Data(), sizeof *n);
    return true;
}

// What a value holds for the inline arithmetic: an int (1) or a float (2)
// in four bytes or more inside the box; 0 for anything else, which the
// operator's own code takes (a number in a heap block among them).
[[gnu::always_inline]] inline int NumberKind(const xRix::eValue& value)
{
    if (value.OnHeap() || value.Size() < 4)
        return 0;
    const std::type_info* type = value.Type();
    return type == &typeid(int) ? 1 : type == &typeid(float) ? 2 : 0;
}

int32_t Wrap(int64_t value)
{
    return int32_t(uint32_t(uint64_t(value)));
}

// The four bytes of the number NumberKind found in the box, as T.
template <class T>
[[gnu::always_inline]] inline T Boxed(const xRix::eValue& value)
{
    T n;
    std::memcpy(&n, value.Data(), sizeof n);
    return n;
}

// Two ints' arithmetic when it needs no message: false for a division that
// warns.
[[gnu::always_inline]] inline bool ArithInts(eArithKind kind, int32_t a, int32_t b, xRix::eValue& out)
{
    switch (kind) {
    case arithSum: Put(out, int(Wrap(int64_t(a) + b))); return true;
    case arithDiff: Put(out, int(Wrap(int64_t(a) - b))); return true;
    case arithMul: Put(out, int(Wrap(int64_t(a) * b))); return true;
    case arithDiv:
        if (b == 0 || (a == INT_MIN && b == -1))
            return false;
        Put(out, int(a / b));
        return true;
    }
    return false;
}

// Two numbers' arithmetic when it needs no message, each operand read once
// from its box: false for an operand that is no int or float there, and
// for an int division that warns (the general path then computes it, and
// warns as the tree does).
[[gnu::always_inline]] inline bool ArithInline(eArithKind kind, const xRix::eValue& left, const xRix::eValue& right,
                                               xRix::eValue& out)
{
    const int kinds[2] = {NumberKind(left), NumberKind(right)};
    if (!kinds[0] || !kinds[1])
        return false;
    if ((kinds[0] & kinds[1]) == 1)
        return ArithInts(kind, Boxed<int32_t>(left), Boxed<int32_t>(right), out);
    // An int beside a float counts as that float.
    float a = kinds[0] == 2 ? Boxed<float>(left) : static_cast<float>(Boxed<int32_t>(left));
    const float b = kinds[1] == 2 ? Boxed<float>(right) : static_cast<float>(Boxed<int32_t>(right));
    // A sum first: the loops' totals.
    if (kind == arithSum) [[likely]]
        a += b;
    else if (kind == arithDiff)
        a -= b;
    else if (kind == arithMul)
        a *= b;
    else
        a /= b;
    Put(out, a);
    return true;
}

// Two slots' arithmetic where it needs no message and writes no heap
// block: two ints first, with no look at a float's path.
[[gnu::always_inline]] inline bool SlotsArith(eArithKind kind, const xRix::eValue& left, const xRix::eValue& right,
                                              xRix::eValue& out)
{
    if (out.OnHeap())
        return false;
    if (NumberKind(left) == 1 && NumberKind(right) == 1 &&
        ArithInts(kind, Boxed<int32_t>(left), Boxed<int32_t>(right), out)) [[likely]]
        return true;
    return ArithInline(kind, left, right, out);
}

template <class T>
bool Holds(eCompareKind kind, T a, T b)
{
    switch (kind) {
    case compareEq: return a == b;
    case compareNeq: return a != b;
    case compareLess: return a < b;
    case compareLeq: return a <= b;
    case compareGreater: return a > b;
    case compareGeq: return a >= b;
    }
    return false;
}

// The comparison of the pair in its common type.
// Two numbers compared, each read once from its box: false for an operand
// that is no int or float there (the general path compares it). Two ints
// compare as ints, an int beside a float as that float.
[[gnu::always_inline]] inline bool CompareInline(eCompareKind kind, const xRix::eValue& left,
                                                 const xRix::eValue& right, bool* holds)
{
    const int kinds[2] = {NumberKind(left), NumberKind(right)};
    if (!kinds[0] || !kinds[1])
        return false;
    if ((kinds[0] & kinds[1]) == 1) {
        *holds = Holds(kind, Boxed<int32_t>(left), Boxed<int32_t>(right));
        return true;
    }
    const float a = kinds[0] == 2 ? Boxed<float>(left) : static_cast<float>(Boxed<int32_t>(left));
    const float b = kinds[1] == 2 ? Boxed<float>(right) : static_cast<float>(Boxed<int32_t>(right));
    *holds = Holds(kind, a, b);
    return true;
}

// A condition as bool: bool and int at once, the rest as the typed
// argument check takes it (with its warning).
[[gnu::always_inline]] inline bool TestOf(const xRix::eValue& value, bool* holds)
{
    if (value.Type() == &typeid(bool) && value.Size() >= 1) {
        *holds = *value.Data() != 0;
        return true;
    }
    int32_t n = 0;
    if (IntOf(value, &n)) {
        *holds = n != 0;
        return true;
    }
    return false;
}

bool BoundOf(const xRix::eValue& value, int* n, const eAtom& atom, const char* number)
{
    return IntOf(value, n) || ArgGet(n, value, atom, number);
}

// The global an opGlobalGet reads, warned when missing, at its atom.
void GlobalRead(eStack& stack, const eOp& op, const eCode& code, xRix::eValue* value)
{
    stack.Current(op.atom->position);
    const eVarAccessor access = eVarAccessor::SearchGlobals(stack.Instance(), code.names[op.b]);
    if (!access.Valid()) {
        xDebug::Warning(0, "atom_generic", kVarNotFoundReadLine, format("var '%1%' not found") % code.names[op.b]);
        SetErr(value);
    } else {
        access.Get(value);
    }
    stack.Current(ePosition());
}

// The frame data of a waiting atom while it is the run's to destroy.
struct eHeldData {
    eHeldData(const eAtom* of, void* made) : atom(of), data(made) {}
    eHeldData(const eHeldData&) = delete;
    eHeldData& operator=(const eHeldData&) = delete;
    ~eHeldData()
    {
        if (data)
            atom->DataDestroy(data);
    }
    // The data, no longer the run's to destroy.
    void* Take()
    {
        void* taken = data;
        data = nullptr;
        return taken;
    }
    const eAtom* atom;
    void* data;
};

// What a run from a stop with a cycle evaluated of it: the global read,
// the operand, the atom's value and its frame data.
struct eCycleRun {
    eCycleRun(const eAtom* atom, const xRix::eValue* constant) : operand(constant), data(atom, atom->DataCreate()) {}
    xRix::eValue read;
    const xRix::eValue* operand;
    xRix::eValue value;
    eHeldData data;
};

// A run of compiled code on a stack, with the stack's buffers taken for
// its duration (a nested run takes fresh ones) and given back after, also
// when an error leaves it.
class eRun {
public:
    explicit eRun(eStack& stack) : stack_(stack), position_(stack.Current())
    {
        eCodeBuffers& kept = stack.CodeBuffers();
        slots_.swap(kept.slots);
        counters_.swap(kept.counters);
        frames_.swap(kept.frames);
        counters_.clear();
        frames_.clear();
        slotsMade_ = slots_.size();
    }
    // The slots keep what the run left in them: a frame clears those it
    // may read before it writes them (eCode::fresh, eStop::fresh).
    ~eRun()
    {
        while (!loops_.empty())
            Release();
        counters_.clear();
        eCodeBuffers& kept = stack_.CodeBuffers();
        if (slots_.capacity() >= kept.slots.capacity())
            slots_.swap(kept.slots);
        if (counters_.capacity() >= kept.counters.capacity())
            counters_.swap(kept.counters);
        frames_.clear();
        if (frames_.capacity() >= kept.frames.capacity())
            frames_.swap(kept.frames);
        stack_.Current(position_);
    }
    eRun(const eRun&) = delete;
    // One backward jump or call spends a turn of the budgets, when there
    // are any: one test while there are none.
    void Spend()
    {
        if (counting) [[unlikely]]
            SpendCounted();
    }
    [[gnu::noinline]] void SpendCounted()
    {
        TurnSpent();
        if (budget.turns && ++turns_ > budget.turns)
            throw eCodeBudgetSpent();
    }
    void Grown(const xRix::eValue& value) const
    {
        if (budget.bytes && size_t(value.Size()) > budget.bytes)
            throw eCodeBudgetSpent();
    }
    eRun& operator=(const eRun&) = delete;

    // Pushes the frame of a call whose values are at args (in the slots
    // when inSlots, then an index into them). The slot stack only grows
    // during a run: a frame takes the slots above its caller's as they
    // were left when its code writes every slot before it reads it
    // (eCode::fresh tells), and a value left behind costs nothing until the
    // slot is written again or the run ends.
    void Enter(const eFunction& function, const eCode& code, const xRix::eValue* args, size_t argAt, size_t count,
               bool inSlots, size_t ret)
    {
        const size_t base = top_;
        const size_t made = Reserve(code);
        const xRix::eValue* values = inSlots ? slots_.data() + argAt : args;
        const size_t parameters = function.parameters.size();
        for (size_t k = 0; k < parameters; ++k) {
            const eFunction::eArg& parameter = function.parameters[k];
            xRix::eValue& slot = slots_[base + k];
            if (k >= count)
                slot = parameter.value;
            else
                Parameter(slot, parameter, values[k]);
        }
        Push(code, base, parameters, made, ret, code.fresh);
    }
    // The same for a call whose values fit its parameters as they are
    // (eAtomCallScript::Cached's direct): each value goes to its slot.
    [[gnu::noinline]] void EnterDirect(const eCode& code, size_t argAt, size_t count, size_t ret)
    {
        const size_t base = top_;
        const size_t made = Reserve(code);
        xRix::eValue* slots = slots_.data();
        for (size_t k = 0; k < count; ++k)
            Copy(slots[base + k], slots[argAt + k]);
        Push(code, base, count, made, ret, code.fresh);
    }
    // The same for a call by name: each parameter takes the value at
    // argAt + from[k] in the slots, or its default where from[k] is -1
    // (eAtomCallScript::NamesFrom).
    void EnterNamed(const eFunction& function, const eCode& code, const std::vector<int>& from, size_t argAt,
                    size_t ret)
    {
        const size_t base = top_;
        const size_t made = Reserve(code);
        const size_t parameters = function.parameters.size();
        for (size_t k = 0; k < parameters; ++k) {
            const eFunction::eArg& parameter = function.parameters[k];
            Parameter(slots_[base + k], parameter, from[k] >= 0 ? slots_[argAt + size_t(from[k])] : parameter.value);
        }
        Push(code, base, parameters, made, ret, code.fresh);
    }
    // A parameter's slot takes the value as ArgumentFor gives it.
    [[gnu::always_inline]] static void Parameter(xRix::eValue& slot, const eFunction::eArg& parameter,
                                                 const xRix::eValue& value)
    {
        if (const std::type_info* type = parameter.value.Type(); !type || value.Type() == type) {
            Copy(slot, value);  // what ArgumentFor gives without converting
        } else {
            bool converted = true;
            slot = ArgumentFor(parameter, value, &converted);
        }
    }
    // The frame of a text going on from the stop (its slots as the stop
    // gives them back).
    [[gnu::always_inline]] void EnterStopped(const eCode& code, const eStop& stop)
    {
        const size_t made = Reserve(code);
        Push(code, 0, 0, made, 0, stop.fresh);
        text_ = true;
    }
    // The same for a body of a run from native code not yet begun.
    void EnterPending(const eCode& code)
    {
        const size_t made = Reserve(code);
        Push(code, 0, 0, made, 0, code.fresh);
        text_ = true;
    }
    // The root of a run from native code of functions sharing a key: the
    // values of those below it go to a slot of its own, which the tree's
    // root frame holds below its statements' values.
    void RootAfter()
    {
        eCodeFrame& root = frames_.front();
        root.shares = eCodeFrame::sharesAfter;
        root.ret = Scratch();
    }
    // Above it, each body below it in a call of its own over a copy of the
    // values, declared there as the tree's stack declares them; the lowest
    // on top runs first.
    void EnterChain(const xRix::eValue* values, size_t count, const std::vector<eChainBody>& below)
    {
        const size_t ret = frames_.front().ret;
        const eFunction none;
        for (size_t k = 0; k < below.size(); ++k) {
            const int32_t before = stack_.IdCounter();
            Enter(none, *below[k].code, nullptr, 0, 0, false, ret);
            eCodeFrame& frame = frames_.back();
            for (size_t i = 0; i < count; ++i)
                slots_[frame.base + i] = values[i];
            stack_.VarsCounted(count);
            frame.function = below[k].function;
            frame.ids = before + 1 == 0 ? 1 : before + 1;
            frame.shares = eCodeFrame::sharesGiven | (k + 1 < below.size() ? eCodeFrame::sharesAfter : 0u);
        }
    }

    // The frame of a text whose stack holds count variables, their values
    // at values: its first slots, already counted as declared there.
    [[gnu::always_inline]] void EnterText(const eCode& code, const xRix::eValue* values, size_t count)
    {
        const size_t made = Reserve(code);
        Push(code, 0, 0, made, 0, code.fresh);
        for (size_t k = 0; k < count; ++k)
            slots_[k] = values[k];
        text_ = true;
    }
    // The frame of a run from native code: the values as given, none
    // converted, its first locals, declared there as the tree's stack
    // declares them.
    void EnterGiven(const eCode& code, const xRix::eValue* values, size_t count)
    {
        const eFunction none;
        Enter(none, code, nullptr, 0, 0, false, 0);
        for (size_t k = 0; k < count; ++k)
            slots_[k] = values[k];
        stack_.VarsCounted(count);
    }
    // The variables' values as the text left them, back where they lie on
    // the stack (the text's own value came from a slot of its own).
    void LeaveText(xRix::eValue* values, size_t count)
    {
        for (size_t k = 0; k < count; ++k)
            values[k] = std::move(slots_[k]);
    }
    // A positional call the call's cache does not hold: whether it pushed
    // the callee's frame (else its value is the error marker).
    [[gnu::noinline]] bool CallFound(const eOp& op, const eOp* next, xRix::eValue* s)
    {
        const eFunction* function = nullptr;
        int shared = -1;
        const eCode* callee = Callee(op, s, &function, &shared);
        if (!callee) {
            PutErr(s[op.a]);
            return false;
        }
        eCodeFrame& frame = frames_.back();
        frame.pc = next;
        const size_t ret = frame.base + op.a;
        Enter(*function, *callee, nullptr, frame.base + op.b, op.c, true, ret);
        if (shared >= 0)
            EnterBelow(size_t(shared), ret);
        return true;
    }
    // The functions right below the one of that index that share its key,
    // each a call of its own without the parameters, above the frame of
    // the call of it, so that the lowest runs first; their values go to
    // ret, which the call's own value takes once it ends.
    [[gnu::noinline]] void EnterBelow(size_t index, size_t ret)
    {
        const eInstance& instance = *stack_.Instance();
        const eFunction none;
        for (size_t j = index; j-- > SharedFrom(instance, index);)
            // Closed() made sure of each body before the run began.
            if (const eFunction* below = instance.FunctionTable()[j].function)
                if (const eCode* code = CodeBelowOf(*below))
                    Enter(none, *code, nullptr, 0, 0, false, ret);
    }
    // A slot below every frame, which takes what no frame reads.
    size_t Scratch()
    {
        const size_t at = top_++;
        if (slotsMade_ < top_)
            Made(top_);
        return at;
    }
    // A call by name, or one whose callee may stop: a body that reaches no
    // stop runs in its plain form, any other in its form that stops, its
    // frame telling its function and its parameters' first id. Whether it
    // pushed the callee's frame (else its value is the error marker).
    [[gnu::noinline]] bool CallStop(const eOp& op, const eOp* next, xRix::eValue* s)
    {
        const bool byName = op.code == opCallNamed || op.kind;
        Spend();
        eInstance& instance = *stack_.Instance();
        eCodeFrame& caller = frames_.back();
        At(op);
        const eAtomCallScript& call = static_cast<const eAtomCallScript&>(*op.atom);
        const int index = byName ? call.ResolveNamedKept(instance, s + op.b, s + op.b + op.c, &named_)
                                  : call.Resolve(instance, s + op.b, s + op.b + op.c);
        const eFunction* function = index < 0 ? nullptr : instance.FunctionTable()[size_t(index)].function;
        const eCode* callee = function ? CodeOf(*function) : nullptr;
        bool stops = !callee || !Closed(*callee, instance);
        if (function && stops) {
            callee = StopCodeOf(*function);
        } else if (function) {
            // A body that may throw runs its form that stops as well, so
            // that an error there leaves the frames the tree's call holds.
            const eCode* stopping = StopCodeOf(*function);
            if (stopping && MayThrow(*stopping)) {
                callee = stopping;
                stops = true;
            }
        }
        Off();
        if (!callee) {
            PutErr(s[op.a]);
            return false;
        }
        caller.pc = next;
        const size_t ret = caller.base + op.a;
        const int32_t before = stack_.IdCounter();
        if (byName) {
            // Each parameter takes the value named after it.
            EnterNamed(*function, *callee, call.NamesFrom(instance.FunctionsStamp(), *function, op.c),
                       caller.base + op.b, caller.base + op.a);
        } else {
            Enter(*function, *callee, nullptr, caller.base + op.b, op.c, true, caller.base + op.a);
        }
        const size_t from = SharedFrom(instance, size_t(index));
        if (stops || from != size_t(index)) {
            frames_.back().function = function;
            frames_.back().ids = before + 1 == 0 ? 1 : before + 1;
            frames_.back().shares = from != size_t(index) ? eCodeFrame::sharesAfter : 0u;
        }
        if (from != size_t(index))
            EnterBelowStop(instance, from, size_t(index), ret);
        return true;
    }
    // The same as EnterBelow where the call may stop: each body in its
    // form for that (CodeBelowStopOf), its frame telling its function.
    [[gnu::noinline]] void EnterBelowStop(const eInstance& instance, size_t from, size_t index, size_t ret)
    {
        const eFunction none;
        for (size_t j = index; j-- > from;)
            // Closed() made sure of each body before the run began.
            if (const eFunction* below = instance.FunctionTable()[j].function)
                if (const eCode* code = CodeBelowStopOf(*below, instance)) {
                    Enter(none, *code, nullptr, 0, 0, false, ret);
                    frames_.back().function = below;
                    frames_.back().shares = eCodeFrame::sharesBare | (j != from ? eCodeFrame::sharesAfter : 0u);
                }
    }
    // The frames of a run stopped inside calls, entered again: each
    // callee's above its caller's (nothing declared, no value converted),
    // its value going where its call stands; then each link's slots and
    // counters.
    void EnterLinks(std::vector<eStopLink>& links)
    {
        const size_t root = stack_.RootCalls();
        if (links.front().after)
            RootAfter();
        for (size_t k = 1; k < links.size(); ++k) {
            const eCode& code = *links[k].code;
            // A body above one not yet begun gives its value where that
            // one's call stands.
            const eStop* caller = links[k - 1].stop;
            const size_t ret = caller ? frames_.back().base + caller->value : frames_.back().ret;
            const size_t base = top_;
            const size_t made = Reserve(code);
            // One not yet begun holds its parameters only.
            const eStop* stop = links[k].stop;
            if (stop ? stop->fresh : code.fresh)
                for (size_t i = base + (stop ? 0 : links[k].Parameters()); i < top_ && i < made; ++i)
                    slots_[i] = xRix::eValue();
            frames_.push_back({&code, code.ops.data(), base, countersTop_ - code.counters, ret,
                               stack_.Calls()[k - 1 + root].contexts, links[k].function, 0,
                               (links[k].bare ? eCodeFrame::sharesBare : 0u) |
                                   (links[k].after ? eCodeFrame::sharesAfter : 0u) |
                                   (links[k].given >= 0 ? eCodeFrame::sharesGiven : 0u)});
            if (stop && links[k].after)
                slots_[ret] = links[k].before;
        }
        for (size_t k = 0; k < links.size(); ++k) {
            links[k].slots = slots_.data() + frames_[k].base;
            links[k].counters = counters_.data() + frames_[k].counters;
        }
    }
    // Each frame goes on at its link's stop, the innermost one with the
    // waiting atom's frame data (held) given back to it.
    void ResumeLinksAt(const std::vector<eStopLink>& links, void* held)
    {
        for (size_t k = 0; k < links.size(); ++k) {
            frames_[k].pc = links[k].code->ops.data() + (links[k].stop ? links[k].stop->resume : 0);
            frames_[k].ids = links[k].ids;
        }
        // A root begun after those below it ended holds the value they left.
        if (links.front().after && links.front().stop)
            slots_[frames_.front().ret] = links.front().before;
        held_ = held;
    }

    // Runs until the first frame returns, its value into result, or a
    // text stops (stop_).
    void Loop(xRix::eValue* result);
    // The instructions whose common case calls nothing, run from op on
    // while each takes that case; the first that does not is given back
    // to Loop unrun, the frame on top then the call's or the caller's
    // where they entered or left one. Nothing here calls out, so that the
    // frame's pointers keep their registers.
    [[gnu::noinline, gnu::flatten, VARN_THREADED]] const eOp* Hot(const eOp* op);
    // The same for a text's run, which an error leaves as the tree's
    // would leave its data stack (Thrown).
    void TextLoop(xRix::eValue* result);

    xRix::eValue* Slots() { return slots_.data(); }
    int32_t* Counters() { return counters_.data(); }
    // The data of the loop over objects whose turn the text's frame goes
    // on in, taken from the turn's frame: the run's again.
    void EachHeld(const eStop& stop)
    {
        if (stop.againFrame >= 0 && stop.exprs.front().each)
            loops_.push_back({stop.exprs.front().atom, stack_.EachTake(stop), 1});
    }
    // The text's frame goes on at the stop, the waiting atom's frame data
    // (held) given back to it.
    void ResumeAt(const eCode& code, const eStop& stop, void* held)
    {
        frames_.back().pc = code.ops.data() + stop.resume;
        held_ = held;
    }
    // The text's frame goes on past the stop's cycle, its atom evaluated
    // already (value, data): unless the run stops there.
    bool ResumePast(const eCode& code, const eStop& stop, eCycleRun* cycle)
    {
        const eOp& op = code.ops[size_t(stop.cycle)];
        xRix::eValue* s = slots_.data();
        const xRix::eValue* operand = cycle->operand;
        if (stop.cycleRead >= 0) {
            s[op.b] = std::move(cycle->read);
            operand = &s[op.b];
        }
        frames_.back().pc = &op + 1;
        return Landed(op, code, s, operand, &cycle->value, &cycle->data);
    }
    // The end of a text's run: the variables given get the values it left
    // them; where it stopped, the stack becomes the tree's there. Whether
    // it ran to its end.
    bool Left(const eCode& code, xRix::eValue* values, size_t count)
    {
        if (!stop_) {
            LeaveText(values, count);
            stack_.KeptDrop(code);
            if (!code.outermost.empty())
                stack_.TextKept(code, counters_.data());
            return true;
        }
        void* held = held_;
        held_ = nullptr;
        const xRix::eValue* kept = stop_->how == eStop::stopKept || thrownKeeps_ ? &kept_ : nullptr;
        // The stop shows a variable given that an operand reads in place
        // from its slot: the variables take their values after it.
        if (frames_.size() == 1 && !frames_.front().After()) {
            // A loop over objects' data goes to its turn's frame.
            void* each = nullptr;
            const bool owned = stop_->againFrame >= 0 && stop_->exprs.front().each;
            if (owned && !loops_.empty()) {
                each = loops_.back().data;
                loops_.pop_back();
            }
            stack_.Stopped(code, *stop_, slots_.data(), counters_.data(), held, kept);
            if (owned)
                stack_.EachGive(*stop_, each);
            LeaveText(stack_.GivenValues(), count);
            return false;
        }
        // Inside calls: every frame but the last stands at its call; the
        // text's loop over objects' data goes to its turn's frame.
        // A root not yet begun (a native run of functions sharing a key)
        // stands at its first instruction and holds no loop.
        void* each = nullptr;
        const eCodeFrame& root = frames_.front();
        const eStop* first = root.pc != root.code->ops.data() ? &root.code->stops[size_t(root.pc[-1].other)] : nullptr;
        const bool owned = first && first->againFrame >= 0 && first->exprs.front().each;
        if (owned)
            for (size_t k = loops_.size(); k-- > 0;)
                if (loops_[k].frame == 1) {
                    each = loops_[k].data;
                    loops_.erase(loops_.begin() + std::ptrdiff_t(k));
                    break;
                }
        std::vector<eStopLink>& links = stack_.StoppedLinks();
        links.clear();
        for (size_t k = 0; k < frames_.size(); ++k) {
            const eCodeFrame& frame = frames_[k];
            // A body not yet begun (of a call of functions sharing a key)
            // stands at its first instruction.
            const bool begun = frame.pc != frame.code->ops.data();
            const eStop* at = k + 1 == frames_.size() ? stop_
                              : begun                 ? &frame.code->stops[size_t(frame.pc[-1].other)]
                                                      : nullptr;
            links.push_back({frame.code, at, frame.function, frame.ids, slots_.data() + frame.base,
                             counters_.data() + frame.counters, frame.contexts, frame.Bare(), frame.After()});
            if (at && frame.After())
                links.back().before = slots_[frame.ret];
            if (frame.Given())
                links.back().given = int32_t(count);
        }
        stack_.Stopped(links, held, kept);
        if (owned)
            stack_.EachGive(*first, each);
        LeaveText(stack_.GivenValues(), count);
        return false;
    }

private:
    // The slots and counters of a frame beginning at the top; how many
    // slots there were before (those above are empty as made).
    [[gnu::always_inline]] size_t Reserve(const eCode& code)
    {
        const size_t made = slotsMade_;
        top_ += code.slots;
        if (made < top_)
            Made(top_);
        countersTop_ += code.counters;
        if (countersMade_ < countersTop_)
            CountersMade(countersTop_);
        return made;
    }
    // The slots, or counters, made up to that many; where they grow, to
    // twice as many at least, so that a deep recursion resizes a few times.
    [[gnu::noinline]] void Made(size_t count)
    {
        slots_.resize(std::max(count, 2 * slots_.size()));
        slotsMade_ = slots_.size();
    }
    [[gnu::noinline]] void CountersMade(size_t count)
    {
        counters_.resize(std::max(count, 2 * counters_.size()));
        countersMade_ = counters_.size();
    }
    // The frame of a call whose values fit its parameters as they are,
    // pushed in place where the slots, counters and frames made hold it
    // and its body writes each slot before it reads it: false otherwise
    // (EnterDirect pushes it then).
    [[gnu::always_inline]] bool EnterInPlace(const eCode& code, size_t argAt, size_t count, size_t ret)
    {
        const size_t base = top_;
        const size_t slots = base + code.slots;
        const size_t counters = countersTop_ + code.counters;
        if (code.fresh || slots > slotsMade_ || counters > countersMade_ || frames_.size() == frames_.capacity())
            [[unlikely]]
            return false;
        xRix::eValue* values = slots_.data();
        // One value, the most frequent, without the loop's set-up.
        if (count == 1)
            Copy(values[base], values[argAt]);
        else
            for (size_t k = 0; k < count; ++k)
                Copy(values[base + k], values[argAt + k]);
        stack_.VarsCounted(count);
        top_ = slots;
        countersTop_ = counters;
        frames_.push_back({&code, code.ops.data(), base, counters - code.counters, ret, -1});
        return true;
    }
    // The frame pushed, its slots above the parameters empty unless the
    // body writes each before reading it.
    [[gnu::always_inline]] void Push(const eCode& code, size_t base, size_t parameters, size_t made, size_t ret,
                                     bool fresh)
    {
        if (fresh)
            for (size_t k = base + parameters; k < top_ && k < made; ++k)
                slots_[k] = xRix::eValue();
        stack_.VarsCounted(parameters);
        frames_.push_back({&code, code.ops.data(), base, countersTop_ - code.counters, ret, -1});
    }
    // The instruction whose atom runs (an error's line, and the place an
    // error leaves the text's own frame at), until Off.
    void At(const eOp& op)
    {
        at_ = &op;
        stack_.Current(op.atom->position);
    }
    // The general path of a two-operand instruction: the operator over
    // copies of the operands, as the tree hands them to it.
    [[gnu::noinline]] void Pair(const eOp& op, const xRix::eValue& left, const xRix::eValue& right,
                                xRix::eValue& out)
    {
        xRix::eValue operands[2] = {left, right};
        xRix::eValue value;
        At(op);
        if (op.code == opArith2 || op.code == opArith2Slots || op.code == opArith2Int || op.code == opSumInt ||
            op.code == opDiffInt || op.code == opSumSlots) {
            ArithCompute(*op.atom, eArithKind(op.kind), operands, operands + 2, &value);
        } else {
            void* dataOut = nullptr;
            op.atom->Eval(&value, operands, operands + 2, nullptr, &dataOut);
        }
        Grown(value);
        out = std::move(value);
        Off();
    }
    // The same, kept out of the run's loop, whose registers they would
    // otherwise take.
    [[gnu::noinline, gnu::cold]] void AtCold(const eOp& op) { At(op); }
    [[gnu::noinline, gnu::cold]] void OffCold() { Off(); }
    void Off()
    {
        at_ = nullptr;
        stack_.Current(ePosition());
    }
    // The function and compiled body a positional call runs, found in the
    // instance's table and kept by the call when it runs alone (else its
    // index into *shared); null when none fits.
    [[gnu::noinline]] const eCode* Callee(const eOp& op, const xRix::eValue* s, const eFunction** function,
                                          int* shared)
    {
        At(op);
        const eAtomCallScript& call = static_cast<const eAtomCallScript&>(*op.atom);
        eInstance& instance = *stack_.Instance();
        const int index = call.Resolve(instance, s + op.b, s + op.b + op.c);
        *function = index < 0 ? nullptr : instance.FunctionTable()[size_t(index)].function;
        // Closed() made sure of the callee's code before the run began.
        const eCode* callee = *function ? CodeOf(**function) : nullptr;
        Off();
        *shared = callee && SharedFrom(instance, size_t(index)) != size_t(index) ? index : -1;
        if (callee && *shared < 0)
            call.KeepCode(instance.FunctionsStamp(), s + op.b, s + op.b + op.c, *function, callee, callee->fresh);
        return callee;
    }
    // Whether a "for" loop's bounds are still ints, warned for the atom
    // when not.
    [[gnu::noinline]] bool Bounds(const eOp& op, const xRix::eValue& from, const xRix::eValue& to)
    {
        int bound = 0;
        At(op);
        const bool fits = BoundOf(from, &bound, *op.atom, "1") && BoundOf(to, &bound, *op.atom, "2");
        Off();
        return fits;
    }
    // An atom that may run another in its place ("with"): whether it did.
    // The first in a frame notes the contexts the frame's end comes back to:
    // only such atoms push them.
    [[gnu::noinline]] bool EnterAtom(const eOp& op, xRix::eValue* s)
    {
        eCodeFrame& frame = frames_.back();
        if (frame.contexts < 0)
            frame.contexts = stack_.ContextCount();
        At(op);
        xRix::eValue value;
        void* dataOut = nullptr;
        const eAtom* next = op.atom->Eval(&value, s + op.b, s + op.b + op.c, nullptr, &dataOut);
        s[op.a] = std::move(value);
        Off();
        return next != nullptr;
    }
    // A loop over objects (opEach): its data block lives while its turns
    // run, owned by the run (a throw, a break or a return ends it too).
    [[gnu::noinline]] int32_t Each(const eOp& op, xRix::eValue* s)
    {
        if (op.kind == 2) {
            stack_.ContextPop();
            Release();
            return -1;
        }
        eCodeFrame& frame = frames_.back();
        if (frame.contexts < 0)
            frame.contexts = stack_.ContextCount();
        if (op.kind == 0)
            loops_.push_back({op.atom, op.atom->DataCreate(), frames_.size()});
        At(op);
        xRix::eValue value;
        void* dataOut = nullptr;
        const bool turn = op.atom->Eval(&value, s + op.b, s + op.b + op.c, loops_.back().data, &dataOut) != nullptr;
        s[op.a] = std::move(value);
        Off();
        if (!turn)
            Release();
        return turn == (op.kind == 1) ? op.target : -1;
    }
    void Release()
    {
        const eLoopData loop = loops_.back();
        loops_.pop_back();
        loop.atom->DataDestroy(loop.data);
    }
    // The instructions that call out of the loop anyway: kept apart so
    // that the loop's own instructions keep their registers. A jump
    // target, or -1 to go on with the next instruction.
    [[gnu::noinline]] int32_t Cold(const eOp& op, const eCode& code, xRix::eValue* s)
    {
        switch (op.code) {
        case opKept: {
            int32_t& id = counters_[frames_.back().counters + op.c];
            if (op.kind == 0)
                id = 0;
            else if (id == 0)
                return op.target;
            break;
        }
        case opGlobalGet: {
            xRix::eValue value;
            GlobalRead(stack_, op, code, &value);
            s[op.a] = std::move(value);
            break;
        }
        case opGlobalSet: {
            At(op);
            eVarAccessor access = eVarAccessor::SearchGlobals(stack_.Instance(), code.names[op.b]);
            if (!access.Valid())
                xDebug::Warning(0, "atom_generic", kVarNotFoundSetLine,
                                format("var '%1%' not found") % code.names[op.b]);
            else
                access.Set((op.a & kConstantBit) ? code.constants[op.a & ~kConstantBit] : s[op.a]);
            Off();
            break;
        }
        case opEval: {
            At(op);
            xRix::eValue value;
            void* dataOut = nullptr;
            op.atom->Eval(&value, s + op.b, s + op.b + op.c, nullptr, &dataOut);
            Grown(value);
            s[op.a] = std::move(value);
            Off();
            break;
        }
        case opEnter:
            if (!EnterAtom(op, s))
                return op.target;
            break;
        case opArith: {
            At(op);
            xRix::eValue value;
            ArithCompute(*op.atom, eArithKind(op.kind), s + op.b, s + op.b + op.c, &value);
            Grown(value);
            s[op.a] = std::move(value);
            Off();
            break;
        }
        case opCompare: {
            At(op);
            xRix::eValue value;
            void* dataOut = nullptr;
            op.atom->Eval(&value, s + op.b, s + op.b + op.c, nullptr, &dataOut);
            s[op.a] = std::move(value);
            Off();
            break;
        }
        case opWarnDeclared: {
            At(op);
            const string name = op.atom->Name();
            xDebug::Warning(0, "atom_assuming", kAlreadyDeclaredLine,
                            format("%1%: local '%2%' already declared") % name % name);
            Off();
            break;
        }
        case opWarnOutside:
            At(op);
            WarnOutsideCycle(*op.atom);
            Off();
            break;
        case opThread: Thread(op, code, s); break;
        case opEach: return Each(op, s);
        case opSignal: Signal(op, code, s); break;
        default: break;
        }
        return -1;
    }
    // An atom that may suspend or yield the stack: whether the run stops.
    // Its frame data, made as its frame would make it (or handed back
    // from the stop it waited at), goes with a suspended frame.
    [[gnu::noinline]] bool Stop(const eOp& op, const eCode& code, xRix::eValue* s)
    {
        const xRix::eValue* operand = nullptr;
        if (op.c)
            operand = (op.b & kConstantBit) ? &code.constants[op.b & ~kConstantBit] : &s[op.b];
        eHeldData data{op.atom, held_ ? held_ : op.atom->DataCreate()};
        held_ = nullptr;
        xRix::eValue value;
        void* dataOut = nullptr;
        At(op);
        op.atom->Eval(&value, operand, operand + op.c, data.data, &dataOut);
        Off();
        return Landed(op, code, s, operand, &value, &data);
    }
    // After the waiting atom's evaluation: whether the run stops there
    // (its frame data then held for the stop), else its value into its
    // slot.
    [[gnu::always_inline]] bool Landed(const eOp& op, const eCode& code, xRix::eValue* s,
                                       const xRix::eValue* operand, xRix::eValue* value, eHeldData* data)
    {
        if (stack_.Suspended()) {
            stop_ = &code.stops[size_t(op.other)];
            held_ = data->data;
            data->data = nullptr;
            if (operand)
                kept_ = *operand;
            return true;
        }
        ValueTake(s[op.a], *value);
        if (stack_.Stepping()) {
            stop_ = &code.stops[size_t(op.target)];
            return true;
        }
        return false;
    }
    [[gnu::noinline]] void Signal(const eOp& op, const eCode& code, xRix::eValue* s)
    {
        At(op);
        SignalVar(*op.atom, code.names[op.b], op.kind ? &s[op.a] : nullptr);
        Off();
    }
    // Starts a thread with copies of the locals it sees, newest first as
    // the tree's variables list them.
    [[gnu::noinline]] void Thread(const eOp& op, const eCode& code, xRix::eValue* s)
    {
        const std::vector<eCode::eVisible>& seen = code.visible[op.b];
        std::vector<eStack::eVisibleVar> visible;
        visible.reserve(seen.size());
        for (auto local = seen.rbegin(); local != seen.rend(); ++local)
            if (local->kept < 0 || counters_[frames_.back().counters + size_t(local->kept)] != 0)
                visible.push_back({&code.names[local->name], &s[local->slot]});
        At(op);
        ThreadStart(*op.atom, visible);
        Off();
        s[op.a] = xRix::eValue();
    }

    eStack& stack_;
    ePosition position_;
    std::vector<xRix::eValue> slots_;
    std::vector<int32_t> counters_;
    std::vector<eCodeFrame> frames_;
    // The data of each loop over objects running, innermost last, with
    // the count of frames when it began.
    struct eLoopData {
        const eAtom* atom;
        void* data;
        size_t frame;
    };
    std::vector<eLoopData> loops_;
    size_t top_ = 0;          // slots in use by the frames
    size_t countersTop_ = 0;  // counters in use
    // The slots and counters made (their vectors' sizes).
    size_t slotsMade_ = 0;
    size_t countersMade_ = 0;
    size_t turns_ = 0;
    // The values of calls by name, kept between them.
    std::vector<eFunction::eArg> named_;
    // Where a text stopped, the frame data of the atom that waits there
    // and its operand.
    const eStop* stop_ = nullptr;
    void* held_ = nullptr;
    xRix::eValue kept_;
    // Whether the first frame is a text's.
    bool text_ = false;
    const eOp* at_ = nullptr;
    // The function table's stamp while Hot runs.
    uint64_t stamp_ = 0;
    // Whether the atom that threw leaves kept_ on the tree's data stack.
    bool thrownKeeps_ = false;
    [[gnu::cold, gnu::noinline]] void Thrown();
    // Where the error left an atom whose throw has a record (eCode::throws),
    // every frame below standing at a call that may stop (or not begun): the stack takes
    // what the tree holds there, as at a stop. Whether it did.
    bool ThrownHeld()
    {
        const eCodeFrame& last = frames_.back();
        const eOp* ops = last.code->ops.data();
        if (!at_ || at_ < ops || at_ >= ops + last.code->ops.size() ||
            (at_->code != opEval && at_->code != opThread) || at_->target <= 0)
            return false;
        // A body not yet begun (of a call of functions sharing a key) stands
        // at its first instruction.
        for (size_t k = 0; k + 1 < frames_.size(); ++k) {
            const eCodeFrame& frame = frames_[k];
            if (frame.pc != frame.code->ops.data() && frame.pc[-1].code != opCallStop)
                return false;
        }
        // An atom whose Eval touches no stack leaves on the tree's data
        // stack the value it makes there, or its one operand where it lay.
        const eOp& op = *at_;
        thrownKeeps_ = op.code == opEval && op.atom->OperandInPlaceKept() &&
                       (op.c == 0 || (op.c == 1 && !op.atom->OperandsPure()));
        kept_ = thrownKeeps_ && op.c == 1 ? slots_[last.base + op.b] : xRix::eValue();
        stop_ = &last.code->throws[size_t(op.target - 1)];
        Left(*frames_.front().code, stack_.GivenValues(), frames_.front().code->parameters);
        stop_ = nullptr;
        thrownKeeps_ = false;
        return true;
    }
};

// An error leaves the text's run: inside a call, at the call, else at the
// instruction of its own frame whose atom ran (the stack takes a text it
// cannot place for one that holds values there).
void eRun::Thrown()
{
    if (!text_ || frames_.empty())
        return;
    if (ThrownHeld())
        return;
    const eCodeFrame& text = frames_.front();
    const eOp* ops = text.code->ops.data();
    size_t at = text.code->ops.size();
    if (frames_.size() > 1 && text.pc > ops && text.pc <= ops + at)
        at = size_t(text.pc - 1 - ops);
    const auto place = reinterpret_cast<uintptr_t>(at_);
    if (frames_.size() == 1 && place >= reinterpret_cast<uintptr_t>(ops) &&
        place < reinterpret_cast<uintptr_t>(ops + at))
        at = size_t(at_ - ops);
    stack_.Thrown(*text.code, at, frames_.size() > 1);
}

void eRun::TextLoop(xRix::eValue* result)
{
    try {
        Loop(result);
    } catch (const eCodeBudgetSpent&) {
        // The compiled form's own bound: the tree has none to leave.
        throw;
    } catch (...) {
        Thrown();
        throw;
    }
}

// One turn of a "for" (opForTurn): the variable takes the counter's value
// and the counter moves on; false once the turns are done.
[[gnu::always_inline]] inline bool ForTurnedAt(int32_t* turn, xRix::eValue& variable)
{
    // turn: current, step, end
    const int32_t current = turn[0];
    const int32_t step = turn[1];
    // Short of the end, the counter moves on with no check of the range.
    if ((step > 0 && current < turn[2]) || (step < 0 && turn[2] < current)) [[likely]] {
        xRix::Pack(int(current), &variable);
        turn[0] = current + step;
        return true;
    }
    if (step == 0 || (step > 0 && turn[2] < current) || (step < 0 && current < turn[2]))
        return false;
    xRix::Pack(int(current), &variable);
    // A turn at the end of the int range is the last.
    if ((step > 0 && current == INT_MAX) || (step < 0 && current == INT_MIN))
        turn[1] = 0;
    else
        turn[0] = current + step;
    return true;
}
[[gnu::always_inline]] inline bool ForTurned(const eOp& op, int32_t* n, xRix::eValue* s)
{
    return ForTurnedAt(n + op.c, s[op.b]);
}

// Each instruction's handler ends by going to the next one's through the
// table (kHandlers), so that every handler has a jump of its own to predict.
#define VARN_NEXT_OP()            \
    do {                          \
        op = pc++;                \
        goto* kEntries[op->code]; \
    } while (false)

void eRun::Loop(xRix::eValue* result)
{
    // The handlers in the order of eOpCode; the instructions that call out
    // anyway share the cold one.
    static const void* const kHandlers[] = {
        &&doConst, &&doMove, &&doClear, &&doErr,
        &&doCold,      // opGlobalGet
        &&doCold,      // opGlobalSet
        &&doCold,      // opEval
        &&doCold,      // opArith
        &&doArith2,
        &&doCold,      // opCompare
        &&doCompare2, &&doCompareTest, &&doStep, &&doDeclared,
        &&doCold,      // opWarnDeclared
        &&doCold,      // opWarnOutside
        &&doJump, &&doTest, &&doForStart, &&doForTurn, &&doForBounds, &&doCase,
        &&doCold,      // opEnter
        &&doCall,
        &&doCallStop,  // opCallNamed
        &&doCold,      // opThread
        &&doCold,      // opSignal
        &&doReturn,
        &&doReturn,    // opReturnEmpty
        &&doStop, &&doCallStop,
        &&doCold,      // opKept
        &&doCold,      // opEach
        &&doForNext, &&doArith2Slots, &&doForSettled, &&doArith2Int, &&doCompare2Int, &&doCompareTestInt,
        &&doCompareTestInt, &&doCompareTestInt, &&doCompareTestInt,  // opTestIntEq .. opTestIntLeq
        &&doCompareTestInt, &&doCompareTestInt, &&doCompareTestInt,  // opTestIntGreater .. opTestIntGeq
        &&doArith2Int, &&doArith2Int,                                // opSumInt, opDiffInt
        &&doArith2Slots,                                             // opSumSlots
    };
    static_assert(std::size(kHandlers) == opCount);
    // What the loop dispatches: loops and calls go to Hot, which
    // runs on from there (a straight run of other instructions stays
    // here, where Hot would give it back at the first cold one).
    static const void* const kEntries[] = {
        &&doConst, &&doMove, &&doClear, &&doErr,
        &&doCold,      // opGlobalGet
        &&doCold,      // opGlobalSet
        &&doCold,      // opEval
        &&doCold,      // opArith
        &&doArith2,
        &&doCold,      // opCompare
        &&doCompare2, &&doCompareTest, &&doStep, &&doDeclared,
        &&doCold,      // opWarnDeclared
        &&doCold,      // opWarnOutside
        &&doJump, &&doTest, &&doForStart,
        &&doHot,       // opForTurn
        &&doHot,       // opForBounds
        &&doCase,
        &&doCold,      // opEnter
        &&doHot,       // opCall
        &&doCallStop,  // opCallNamed
        &&doCold,      // opThread
        &&doCold,      // opSignal
        &&doReturn, &&doReturn, &&doStop, &&doCallStop,
        &&doCold,      // opKept
        &&doCold,      // opEach
        &&doHot,       // opForNext
        &&doArith2Slots,
        &&doHot,       // opForSettled
        &&doArith2Int, &&doCompare2Int, &&doCompareTestInt,
        &&doCompareTestInt, &&doCompareTestInt, &&doCompareTestInt,  // opTestIntEq .. opTestIntLeq
        &&doCompareTestInt, &&doCompareTestInt, &&doCompareTestInt,  // opTestIntGreater .. opTestIntGeq
        &&doArith2Int, &&doArith2Int,                                // opSumInt, opDiffInt
        &&doArith2Slots,                                             // opSumSlots
    };
    static_assert(std::size(kEntries) == opCount);

    // What the loop holds of the frame on top; the frame itself (its code
    // among the rest) is read where a handler needs it, so that the hot
    // handlers keep their registers.
    const eOp* ops = nullptr;
    const xRix::eValue* constants = nullptr;
    const eOp* pc = nullptr;
    const eOp* op = nullptr;
    xRix::eValue* s = nullptr;
    int32_t* n = nullptr;
    // The value an instruction reads: a slot, or a constant of the code.
    const auto V = [&](eSlot ref) -> const xRix::eValue& {
        return (ref & kConstantBit) ? constants[ref & ~kConstantBit] : s[ref];
    };
    // The frame on top goes on at its pc (at: from its first instruction).
    const auto resume = [&](bool at) {
        const eCodeFrame& frame = frames_.back();
        ops = frame.code->ops.data();
        constants = frame.code->constants.data();
        pc = at ? ops : frame.pc;
        s = slots_.data() + frame.base;
        n = counters_.data() + frame.counters;
    };
    resume(false);

    VARN_NEXT_OP();

doHot: {
    // Hot runs on; the instruction it leaves runs here, in the frame then
    // on top.
    op = Hot(op);
    const eCodeFrame& frame = frames_.back();
    ops = frame.code->ops.data();
    constants = frame.code->constants.data();
    pc = op + 1;
    s = slots_.data() + frame.base;
    n = counters_.data() + frame.counters;
    goto* kHandlers[op->code];
}
doConst:
    s[op->a] = constants[op->b];
    VARN_NEXT_OP();
doMove:
    Copy(s[op->a], V(op->b));
    VARN_NEXT_OP();
doClear:
    s[op->a] = xRix::eValue();
    VARN_NEXT_OP();
doErr:
    PutErr(s[op->a]);
    VARN_NEXT_OP();
doArith2: {
    const xRix::eValue& left = V(op->b);
    const xRix::eValue& right = V(op->c);
    if (!ArithInline(eArithKind(op->kind), left, right, s[op->a])) [[unlikely]]
        Pair(*op, left, right, s[op->a]);
    VARN_NEXT_OP();
}
doArith2Slots:
    if (!ArithInline(eArithKind(op->kind), s[op->b], s[op->c], s[op->a])) [[unlikely]]
        Pair(*op, s[op->b], s[op->c], s[op->a]);
    VARN_NEXT_OP();
doArith2Int: {
    // An int beside the constant at once; anything else as opArith2.
    const xRix::eValue& left = s[op->b];
    if (NumberKind(left) == 1 && ArithInts(eArithKind(op->kind), Boxed<int32_t>(left), op->other, s[op->a]))
        [[likely]]
        VARN_NEXT_OP();
    if (!ArithInline(eArithKind(op->kind), left, V(op->c), s[op->a])) [[unlikely]]
        Pair(*op, left, V(op->c), s[op->a]);
    VARN_NEXT_OP();
}
doCompare2Int:
doCompareTestInt: {
    // An int beside the constant at once; anything else as opCompare2 or
    // opCompareTest.
    const xRix::eValue& left = s[op->b];
    bool holds = false;
    if (NumberKind(left) == 1) [[likely]] {
        holds = Holds(eCompareKind(op->kind), Boxed<int32_t>(left), op->other);
    } else if (!CompareInline(eCompareKind(op->kind), left, V(op->c), &holds)) [[unlikely]] {
        Pair(*op, left, V(op->c), s[op->a]);
        VARN_NEXT_OP();
    }
    if (op->code != opCompare2Int)
        pc = holds ? pc + 1 : ops + pc->target;
    else
        Put(s[op->a], holds);
    VARN_NEXT_OP();
}
doCompare2:
doCompareTest: {
    const xRix::eValue& left = V(op->b);
    const xRix::eValue& right = V(op->c);
    bool holds = false;
    if (!CompareInline(eCompareKind(op->kind), left, right, &holds)) [[unlikely]] {
        Pair(*op, left, right, s[op->a]);
        VARN_NEXT_OP();
    }
    // opCompareTest takes the test after it as that test would take the bool.
    if (op->code == opCompareTest)
        pc = holds ? pc + 1 : ops + pc->target;
    else
        Put(s[op->a], holds);
    VARN_NEXT_OP();
}
doStep: {
    int value = 0;
    if (!IntOf(V(op->b), &value)) [[unlikely]] {
        AtCold(*op);
        const bool fits = ArgGet(&value, V(op->b), *op->atom, "");
        OffCold();
        if (!fits) {
            PutErr(s[op->a]);
            pc = ops + op->target;
            VARN_NEXT_OP();
        }
    }
    Put(s[op->a], int(int32_t(uint32_t(value) + (op->kind ? 1u : uint32_t(-1)))));
    VARN_NEXT_OP();
}
doDeclared:
    stack_.VarsCounted(1);
    // A stop names the variable by the id it was declared with.
    if (op->kind)
        n[op->c] = stack_.IdCounter();
    VARN_NEXT_OP();
doJump:
    pc = ops + op->target;
    // A loop's turn goes on in Hot.
    if (pc <= op) {
        Spend();
        op = pc++;
        goto doHot;
    }
    VARN_NEXT_OP();
doTest: {
    bool holds = false;
    if (!TestOf(V(op->a), &holds)) [[unlikely]] {
        AtCold(*op);
        const bool fits = ArgGet(&holds, V(op->a), *op->atom, "");
        OffCold();
        if (!fits) {
            PutErr(s[op->b]);
            pc = ops + op->other;
            VARN_NEXT_OP();
        }
    }
    if (!holds)
        pc = ops + op->target;
    VARN_NEXT_OP();
}
doCase: {
    AtCold(*op);
    const bool equal = CaseHolds(*op->atom, V(op->a), V(op->b));
    OffCold();
    if (!equal)
        pc = ops + op->target;
    VARN_NEXT_OP();
}
doForStart: {
    int from = 0;
    int to = 0;
    AtCold(*op);
    const bool fits = BoundOf(V(op->a), &from, *op->atom, "1") && BoundOf(V(op->b), &to, *op->atom, "2");
    OffCold();
    if (!fits) {
        pc = ops + op->target;
        VARN_NEXT_OP();
    }
    int32_t* turn = n + op->c;  // current, step, end
    turn[0] = from;
    turn[1] = to < from ? -1 : 1;
    turn[2] = to;
    s[op->other] = xRix::eValue();
    stack_.VarsCounted(1);
    if (op->kind)
        turn[3] = stack_.IdCounter();
    VARN_NEXT_OP();
}
doForTurn:
    if (!ForTurned(*op, n, s))
        pc = ops + op->target;
    VARN_NEXT_OP();
doForBounds: {
    // Two ints need no message: the general check only otherwise.
    int bound = 0;
    if ((IntOf(V(op->a), &bound) && IntOf(V(op->b), &bound)) || Bounds(*op, V(op->a), V(op->b))) {
        // Back to the next turn.
        Spend();
        pc = ops + op->other;
    } else {
        pc = ops + op->target;
    }
    VARN_NEXT_OP();
}
doForSettled:
    Spend();
    pc = op + (ForTurnedAt(n + op->c, s[op->a]) ? op->other : op->target);
    VARN_NEXT_OP();
doForNext: {
    int bound = 0;
    if (((op->kind & 1) || IntOf(V(op->a), &bound)) && ((op->kind & 2) || IntOf(V(op->b), &bound))) [[likely]] {
        // The next turn at once, as its opForTurn would run it.
        Spend();
        const eOp& turn = ops[op->other];
        pc = ForTurned(turn, n, s) ? &turn + 1 : ops + turn.target;
    } else if (Bounds(*op, V(op->a), V(op->b))) [[unlikely]] {
        Spend();
        pc = ops + op->other;
    } else {
        pc = ops + op->target;
    }
    VARN_NEXT_OP();
}
doCall: {
    Spend();
    const eAtomCallScript& call = static_cast<const eAtomCallScript&>(*op->atom);
    const eFunction* function = nullptr;
    bool direct = false;
    const eCode* callee =
        call.Cached(stack_.Instance()->FunctionsStamp(), s + op->b, op->c, &function, &direct);
    if (!callee) [[unlikely]] {
        if (CallFound(*op, pc, s))
            resume(true);
        VARN_NEXT_OP();
    }
    eCodeFrame& frame = frames_.back();
    frame.pc = pc;
    const size_t argAt = frame.base + op->b;
    const size_t ret = frame.base + op->a;
    if (!direct)
        Enter(*function, *callee, nullptr, argAt, op->c, true, ret);
    else if (!EnterInPlace(*callee, argAt, op->c, ret)) [[unlikely]]
        EnterDirect(*callee, argAt, op->c, ret);
    resume(true);
    VARN_NEXT_OP();
}
doStop:
    if (Stop(*op, *frames_.back().code, s))
        return;
    VARN_NEXT_OP();
doCallStop:
    if (CallStop(*op, pc, s))
        resume(true);
    VARN_NEXT_OP();
doCold:
    if (const int32_t target = Cold(*op, *frames_.back().code, s); target >= 0)
        pc = ops + target;
    VARN_NEXT_OP();
doReturn: {
    // The value (none for an empty return) comes from the frame left.
    xRix::eValue* own = op->code == opReturn && !(op->a & kConstantBit) ? &s[op->a] : nullptr;
    const xRix::eValue* from = own ? own : op->code == opReturn ? &V(op->a) : nullptr;
    const eCodeFrame& done = frames_.back();
    const size_t base = done.base;
    const size_t counters = done.counters;
    const size_t ret = done.ret;
    const int contexts = done.contexts;
    frames_.pop_back();
    // The contexts the call pushed ("with" left by a break or a
    // return) end with it, as they end with a call record.
    if (contexts >= 0) [[unlikely]] {
        while (stack_.ContextCount() > contexts)
            stack_.ContextPop();
        while (!loops_.empty() && loops_.back().frame > frames_.size())
            Release();
    }
    top_ = base;
    countersTop_ = counters;
    xRix::eValue& to = frames_.empty() ? *result : slots_[ret];
    // A heap block in a slot moves; a few bytes copy inline.
    if (!from) [[unlikely]]
        to = xRix::eValue();
    else if (own && own->OnHeap()) [[unlikely]]
        to = std::move(*own);
    else
        Copy(to, *from);
    if (frames_.empty()) [[unlikely]]
        return;
    resume(false);
    VARN_NEXT_OP();
}
}

#undef VARN_NEXT_OP

#define VARN_HOT_NEXT()        \
    do {                       \
        op = pc++;             \
        goto* kHot[op->code];  \
    } while (false)

const eOp* eRun::Hot(const eOp* op)
{
    // The handlers in the order of eOpCode: each takes its instruction's
    // common case, the rest go back (leave).
    static const void* const kHot[] = {
        &&doConst, &&doMove,
        &&leave,  // opClear
        &&leave,  // opErr
        &&leave,  // opGlobalGet
        &&leave,  // opGlobalSet
        &&leave,  // opEval
        &&leave,  // opArith
        &&doArith2,
        &&leave,  // opCompare
        &&doCompare2, &&doCompareTest, &&doStep, &&doDeclared,
        &&leave,  // opWarnDeclared
        &&leave,  // opWarnOutside
        &&doJump, &&doTest,
        &&leave,  // opForStart
        &&doForTurn, &&doForBounds,
        &&leave,  // opCase
        &&leave,  // opEnter
        &&doCall,
        &&leave,  // opCallNamed
        &&leave,  // opThread
        &&leave,  // opSignal
        &&doReturn,
        &&leave,  // opReturnEmpty
        &&leave,  // opStop
        &&leave,  // opCallStop
        &&leave,  // opKept
        &&leave,  // opEach
        &&doForNext, &&doArith2Slots, &&doForSettled, &&doArith2Int, &&doCompare2Int, &&doCompareTestInt,
        &&doTestIntEq, &&doTestIntNeq, &&doTestIntLess, &&doTestIntLeq, &&doTestIntGreater, &&doTestIntGeq,
        &&doSumInt, &&doDiffInt, &&doSumSlots,
    };
    static_assert(std::size(kHot) == opCount);

    const eOp* ops = nullptr;
    const xRix::eValue* constants = nullptr;
    const eOp* pc = nullptr;
    xRix::eValue* s = nullptr;
    int32_t* n = nullptr;
    // Nothing here changes the function table.
    stamp_ = stack_.Instance()->FunctionsStamp();
    const auto V = [&](eSlot ref) -> const xRix::eValue& {
        return (ref & kConstantBit) ? constants[ref & ~kConstantBit] : s[ref];
    };
    // The frame on top goes on at at.
    const auto resume = [&](const eOp* at) {
        const eCodeFrame& frame = frames_.back();
        ops = frame.code->ops.data();
        constants = frame.code->constants.data();
        pc = at;
        s = slots_.data() + frame.base;
        n = counters_.data() + frame.counters;
    };
    resume(op + 1);
    goto* kHot[op->code];

doConst: {
    xRix::eValue& to = s[op->a];
    const xRix::eValue& from = constants[op->b];
    if (!CopiesInline(to, from)) [[unlikely]]
        return op;
    CopyInline(to, from);
    VARN_HOT_NEXT();
}
doMove: {
    xRix::eValue& to = s[op->a];
    const xRix::eValue& from = V(op->b);
    if (!CopiesInline(to, from)) [[unlikely]]
        return op;
    CopyInline(to, from);
    VARN_HOT_NEXT();
}
doArith2:
    if (s[op->a].OnHeap() || !ArithInline(eArithKind(op->kind), V(op->b), V(op->c), s[op->a])) [[unlikely]]
        return op;
    VARN_HOT_NEXT();
doSumSlots:
    if (!SlotsArith(arithSum, s[op->b], s[op->c], s[op->a])) [[unlikely]]
        return op;
    VARN_HOT_NEXT();
doArith2Slots:
    if (!SlotsArith(eArithKind(op->kind), s[op->b], s[op->c], s[op->a])) [[unlikely]]
        return op;
    VARN_HOT_NEXT();
doArith2Int: {
    const xRix::eValue& left = s[op->b];
    xRix::eValue& out = s[op->a];
    if (out.OnHeap()) [[unlikely]]
        return op;
    if (NumberKind(left) == 1 && ArithInts(eArithKind(op->kind), Boxed<int32_t>(left), op->other, out)) [[likely]]
        VARN_HOT_NEXT();
    if (!ArithInline(eArithKind(op->kind), left, V(op->c), out)) [[unlikely]]
        return op;
    VARN_HOT_NEXT();
}
// The same for a sum or a difference: an int slot beside the int the
// instruction holds, wrapped as ArithInts wraps it.
#define VARN_HOT_ARITH_INT(label, sign)                                          \
    label: {                                                                         \
        const xRix::eValue& left = s[op->b];                                         \
        xRix::eValue& out = s[op->a];                                                \
        if (out.OnHeap() || NumberKind(left) != 1) [[unlikely]]                      \
            return op;                                                               \
        Put(out, int(Wrap(int64_t(Boxed<int32_t>(left)) sign int64_t(op->other)))); \
        VARN_HOT_NEXT();                                                             \
    }
    VARN_HOT_ARITH_INT(doSumInt, +)
    VARN_HOT_ARITH_INT(doDiffInt, -)
#undef VARN_HOT_ARITH_INT
doCompare2Int:
doCompareTestInt: {
    const xRix::eValue& left = s[op->b];
    bool holds = false;
    if (NumberKind(left) == 1) [[likely]]
        holds = Holds(eCompareKind(op->kind), Boxed<int32_t>(left), op->other);
    else if (!CompareInline(eCompareKind(op->kind), left, V(op->c), &holds)) [[unlikely]]
        return op;
    if (op->code == opCompareTestInt) {
        pc = holds ? pc + 1 : ops + pc->target;
    } else {
        if (s[op->a].OnHeap()) [[unlikely]]
            return op;
        Put(s[op->a], holds);
    }
    VARN_HOT_NEXT();
}
// A comparison of an int slot with the int it holds, tested at once:
// anything else goes back.
#define VARN_HOT_TEST_INT(label, relation)                                         \
    label: {                                                                       \
        const xRix::eValue& left = s[op->b];                                       \
        if (NumberKind(left) != 1) [[unlikely]]                                    \
            return op;                                                             \
        pc = Boxed<int32_t>(left) relation op->other ? pc + 1 : ops + op->target; \
        VARN_HOT_NEXT();                                                           \
    }
    VARN_HOT_TEST_INT(doTestIntEq, ==)
    VARN_HOT_TEST_INT(doTestIntNeq, !=)
    VARN_HOT_TEST_INT(doTestIntLess, <)
    VARN_HOT_TEST_INT(doTestIntLeq, <=)
    VARN_HOT_TEST_INT(doTestIntGreater, >)
    VARN_HOT_TEST_INT(doTestIntGeq, >=)
#undef VARN_HOT_TEST_INT
doCompare2:
doCompareTest: {
    bool holds = false;
    if (!CompareInline(eCompareKind(op->kind), V(op->b), V(op->c), &holds)) [[unlikely]]
        return op;
    if (op->code == opCompareTest) {
        pc = holds ? pc + 1 : ops + pc->target;
    } else {
        if (s[op->a].OnHeap()) [[unlikely]]
            return op;
        Put(s[op->a], holds);
    }
    VARN_HOT_NEXT();
}
doStep: {
    int value = 0;
    if (!IntOf(V(op->b), &value) || s[op->a].OnHeap()) [[unlikely]]
        return op;
    Put(s[op->a], int(int32_t(uint32_t(value) + (op->kind ? 1u : uint32_t(-1)))));
    VARN_HOT_NEXT();
}
doDeclared:
    stack_.VarsCounted(1);
    if (op->kind)
        n[op->c] = stack_.IdCounter();
    VARN_HOT_NEXT();
doJump:
    // A turn spent goes to Loop while the budgets count.
    if (counting && op->target < pc - ops) [[unlikely]]
        return op;
    pc = ops + op->target;
    VARN_HOT_NEXT();
doTest: {
    bool holds = false;
    if (!TestOf(V(op->a), &holds)) [[unlikely]]
        return op;
    if (!holds)
        pc = ops + op->target;
    VARN_HOT_NEXT();
}
doForTurn:
    if (s[op->b].OnHeap()) [[unlikely]]
        return op;
    if (!ForTurned(*op, n, s))
        pc = ops + op->target;
    VARN_HOT_NEXT();
doForBounds: {
    int bound = 0;
    if (counting || !IntOf(V(op->a), &bound) || !IntOf(V(op->b), &bound)) [[unlikely]]
        return op;
    pc = ops + op->other;
    VARN_HOT_NEXT();
}
doForSettled:
    if (counting || s[op->a].OnHeap()) [[unlikely]]
        return op;
    pc = op + (ForTurnedAt(n + op->c, s[op->a]) ? op->other : op->target);
    VARN_HOT_NEXT();
doForNext: {
    int bound = 0;
    const eOp& turn = ops[op->other];
    if (counting || !((op->kind & 1) || IntOf(V(op->a), &bound)) || !((op->kind & 2) || IntOf(V(op->b), &bound)) ||
        s[turn.b].OnHeap()) [[unlikely]]
        return op;
    pc = ForTurned(turn, n, s) ? &turn + 1 : ops + turn.target;
    VARN_HOT_NEXT();
}
doCall: {
    // A call whose values fit its function's parameters as they are, each
    // of four bytes, into a frame EnterInPlace would push.
    if (counting) [[unlikely]]
        return op;
    const xRix::eValue* args = s + op->b;
    const size_t count = op->c;
    const eCode* callee = static_cast<const eAtomCallScript&>(*op->atom).CachedInPlace(stamp_, args, count);
    if (!callee) [[unlikely]]
        return op;
    const size_t base = top_;
    const size_t slots = base + callee->slots;
    const size_t counters = countersTop_ + callee->counters;
    if (slots > slotsMade_ || counters > countersMade_ || frames_.size() == frames_.capacity()) [[unlikely]]
        return op;
    xRix::eValue* values = slots_.data();
    // One value, the most frequent, without the loops.
    if (count == 1) {
        if (!CopiesInline(values[base], args[0])) [[unlikely]]
            return op;
        CopyInline(values[base], args[0]);
    } else {
        for (size_t k = 0; k < count; ++k)
            if (!CopiesInline(values[base + k], args[k])) [[unlikely]]
                return op;
        for (size_t k = 0; k < count; ++k)
            CopyInline(values[base + k], args[k]);
    }
    stack_.VarsCounted(count);
    eCodeFrame& caller = frames_.back();
    caller.pc = pc;
    const size_t ret = caller.base + op->a;
    top_ = slots;
    countersTop_ = counters;
    frames_.push_back({callee, callee->ops.data(), base, counters - callee->counters, ret, -1});
    ops = callee->ops.data();
    constants = callee->constants.data();
    pc = ops;
    s = values + base;
    n = counters_.data() + (counters - callee->counters);
    VARN_HOT_NEXT();
}
doReturn: {
    // An inline value into the caller's slot, from a frame that holds no
    // context. The frame's fields are read before anything is written.
    const eCodeFrame* done = &frames_.back();
    const xRix::eValue& from = V(op->a);
    if (done == frames_.data() || done->contexts >= 0) [[unlikely]]
        return op;
    const size_t base = done->base;
    const size_t counters = done->counters;
    xRix::eValue& to = slots_.data()[done->ret];
    if (!CopiesInline(to, from)) [[unlikely]]
        return op;
    CopyInline(to, from);
    top_ = base;
    countersTop_ = counters;
    frames_.pop_back();
    resume(frames_.back().pc);
    VARN_HOT_NEXT();
}
leave:
    return op;
}

#undef VARN_HOT_NEXT
#undef VARN_THREADED

}  // namespace

namespace {
// A run from a stop that throws leaves no frames of the stop behind.
struct eKept {
    eStack& stack;
    const eCode& code;
    ~eKept() { stack.KeptDrop(code); }
};
}  // namespace

void FindCycles(eCode& code)
{
    for (size_t k = 0; k < code.stops.size(); ++k) {
        eStop& stop = code.stops[k];
        if (stop.how != eStop::stopAfter && stop.how != eStop::stopIn)
            continue;
        size_t at = size_t(stop.resume);
        int32_t read = -1;
        // Each instruction passed once at most: a longer way turns in a
        // loop of its own.
        for (size_t steps = 0; steps < code.ops.size() && at < code.ops.size(); ++steps) {
            const eOp& op = code.ops[at];
            bool holds = false;
            if (op.code == opJump) {
                at = size_t(op.target);
            } else if (op.code == opTest && (op.a & kConstantBit) &&
                       TestOf(code.constants[op.a & ~kConstantBit], &holds)) {
                at = holds ? at + 1 : size_t(op.target);
            } else if (op.code == opGlobalGet && read < 0) {
                read = int32_t(at++);
            } else {
                // The atom stops here again the way this stop was made; its
                // operand, if any, a constant or the global read.
                const bool again = size_t(stop.how == eStop::stopAfter ? op.target : op.other) == k;
                const bool operand = op.c == 0 ? read < 0
                                               : op.c == 1 && ((op.b & kConstantBit) ? read < 0
                                                                                     : read >= 0 && code.ops[size_t(read)].a == op.b);
                if (op.code == opStop && op.kind != eStop::stopKept && again && operand) {
                    stop.cycle = int32_t(at);
                    stop.cycleRead = read;
                    for (const std::vector<eStop::ePlace>* places : {&stop.moves, &stop.shown})
                        for (const eStop::ePlace& place : *places) {
                            if (place.slot == op.a)
                                stop.cycleShown.push_back({place.at, false});
                            else if (read >= 0 && place.slot == op.b)
                                stop.cycleShown.push_back({place.at, true});
                        }
                }
                break;
            }
        }
    }
}

bool RunText(eStack& stack, const eCode& code, xRix::eValue* begin, xRix::eValue* end, xRix::eValue* result)
{
    eRun run(stack);
    run.EnterText(code, begin, size_t(end - begin));
    run.TextLoop(result);
    return run.Left(code, begin, size_t(end - begin));
}

namespace {
// A run from a stop with a cycle (eStop::cycle), outside any bound: the
// global its operand reads and the atom are evaluated first, as the run
// would reach them, and stopping there again leaves the stack as it was
// but for the values they wrote. Whether it did; else the cycle holds
// what the run goes on with.
bool StoppedInCycle(eStack& stack, const eCode& code, const eStop& stop, eCycleRun* cycle)
{
    const eOp& op = code.ops[size_t(stop.cycle)];
    const ePosition position = stack.Current();
    void* dataOut = nullptr;
    try {
        if (stop.cycleRead >= 0) {
            GlobalRead(stack, code.ops[size_t(stop.cycleRead)], code, &cycle->read);
            cycle->operand = &cycle->read;
        }
        stack.Current(op.atom->position);
        op.atom->Eval(&cycle->value, cycle->operand, cycle->operand + op.c, cycle->data.data, &dataOut);
    } catch (...) {
        // As a run that took the values and threw.
        stack.Current(position);
        stack.KeptAt(stop);
        stack.Thrown(code, size_t(stop.cycle));
        throw;
    }
    stack.Current(position);
    const bool suspended = stack.Suspended();
    if (suspended ? &code.stops[size_t(op.other)] != &stop : !stack.Stepping() || &code.stops[size_t(op.target)] != &stop)
        return false;
    stack.StoppedOnce(code, stop, suspended ? nullptr : &cycle->value, &cycle->read,
                      suspended ? cycle->data.Take() : nullptr);
    return true;
}
}  // namespace

bool ResumeText(eStack& stack, const eCode& code, const eStop& stop, xRix::eValue* result)
{
    if (stop.cycle >= 0 && !counting) {
        const eOp& op = code.ops[size_t(stop.cycle)];
        eCycleRun cycle{op.atom, (op.c && (op.b & kConstantBit)) ? &code.constants[op.b & ~kConstantBit] : nullptr};
        if (StoppedInCycle(stack, code, stop, &cycle))
            return false;
        eRun run(stack);
        run.EnterStopped(code, stop);
        eKept kept{stack, code};
        void* held = nullptr;
        xRix::eValue* given = stack.Unstopped(code, stop, run.Slots(), run.Counters(), &held);
        run.EachHeld(stop);
        if (!run.ResumePast(code, stop, &cycle))
            run.TextLoop(result);
        return run.Left(code, given, code.parameters);
    }
    eRun run(stack);
    run.EnterStopped(code, stop);
    void* held = nullptr;
    eKept kept{stack, code};
    xRix::eValue* given = stack.Unstopped(code, stop, run.Slots(), run.Counters(), &held);
    run.EachHeld(stop);
    run.ResumeAt(code, stop, held);
    run.TextLoop(result);
    return run.Left(code, given, code.parameters);
}

bool ResumeLinks(eStack& stack, std::vector<eStopLink>& links, xRix::eValue* result)
{
    const eCode& text = *links.front().code;
    eRun run(stack);
    if (links.front().stop)
        run.EnterStopped(text, *links.front().stop);
    else
        run.EnterPending(text);
    run.EnterLinks(links);
    if (links.front().stop)
        run.EachHeld(*links.front().stop);
    void* held = nullptr;
    xRix::eValue* given = stack.Unstopped(links, &held);
    run.ResumeLinksAt(links, held);
    run.TextLoop(result);
    return run.Left(text, given, text.parameters);
}

bool RunChain(eStack& stack, const eCode& root, const std::vector<eChainBody>& below, xRix::eValue* begin,
              xRix::eValue* end, xRix::eValue* result)
{
    eRun run(stack);
    const size_t count = size_t(end - begin);
    run.EnterText(root, begin, count);
    run.RootAfter();
    run.EnterChain(begin, count, below);
    run.TextLoop(result);
    return run.Left(root, begin, count);
}

void RunCode(eStack& stack, const eFunction& function, const eCode& code, const xRix::eValue* begin,
             const xRix::eValue* end, xRix::eValue* result)
{
    eRun run(stack);
    run.Enter(function, code, begin, 0, size_t(end - begin), false, 0);
    run.Loop(result);
}

void RunShared(eStack& stack, size_t index, const eCode& code, const xRix::eValue* begin, const xRix::eValue* end,
               xRix::eValue* result)
{
    eRun run(stack);
    const size_t scratch = run.Scratch();
    run.Enter(*stack.Instance()->FunctionTable()[index].function, code, begin, 0, size_t(end - begin), false, 0);
    run.EnterBelow(index, scratch);
    run.Loop(result);
}

void RunCodeAsGiven(eStack& stack, const eCode& code, const xRix::eValue* begin, const xRix::eValue* end,
                    xRix::eValue* result)
{
    eRun run(stack);
    run.EnterGiven(code, begin, size_t(end - begin));
    run.Loop(result);
}

}  // namespace xScript::xInternal
