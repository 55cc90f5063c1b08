// Building the compact form of a function's body: scopes and slots, the
// statement lists, and the check of every index before the form is used.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <vector>

#include "script/atom.h"
#include "script/atom_values.h"
#include "script/context_frame.h"
#include "script/function.h"
#include "script/instance.h"
#include "script/internal/compiled.h"

namespace xScript::xInternal {

bool Writes(const eOp& op, eSlot slot)
{
    switch (op.code) {
    case opGlobalSet:
    case opReturn:
    case opReturnEmpty:
    case opForBounds:
    case opForNext:
    case opJump:
    case opCase:
    case opDeclared:
    case opWarnDeclared:
    case opWarnOutside:
    case opKept: return false;
    case opSignal: return op.kind && op.a == slot;
    case opTest:
    case opForTurn: return op.b == slot;
    case opForStart: return op.other == slot;
    default: return op.a == slot;
    }
}

namespace {
// Slot, counter, constant and name indices are 16-bit: a body that needs
// more stays with the tree evaluator.
constexpr size_t kIndexMax = kConstantBit - 1;

// The slots an instruction reads.
template <class F>
void ForEachRead(const eOp& op, F read)
{
    const auto ref = [&](eSlot r) {
        if (!(r & kConstantBit))
            read(r);
    };
    switch (op.code) {
    case opMove:
    case opStep: ref(op.b); break;
    case opGlobalSet:
    case opReturn:
    case opTest: ref(op.a); break;
    case opSignal:
        if (op.kind)
            ref(op.a);
        break;
    case opArith2:
    case opCompare2:
    case opCompareTest:
        ref(op.b);
        ref(op.c);
        break;
    case opStop:
        if (op.c)
            ref(op.b);
        break;
    case opForStart:
    case opForBounds:
    case opCase:
        ref(op.a);
        ref(op.b);
        break;
    case opEval:
    case opEnter:
    case opEach:
    case opArith:
    case opCompare:
    case opCall:
    case opCallStop:
    case opCallNamed:
        for (size_t k = 0; k < op.c; ++k)
            read(eSlot(op.b + k));
        break;
    // opThread reads the locals it sees, each written where it was
    // declared, before it is seen.
    default: break;
    }
}

// The instruction indices an instruction may jump to.
template <class F>
void ForEachJump(const eOp& op, F jump)
{
    switch (op.code) {
    case opTest:
        jump(op.target);
        jump(op.other);
        break;
    case opJump:
    case opCase:
    case opStep:
    case opEnter:
    case opForStart:
    case opForTurn: jump(op.target); break;
    case opKept:
    case opEach:
        if (op.code == opKept ? op.kind != 0 : op.kind < 2)
            jump(op.target);
        break;
    case opForBounds:
        jump(op.target);
        jump(op.other);
        break;
    default: break;
    }
}

// Which instructions some jump enters.
std::vector<bool> Entered(const std::vector<eOp>& ops)
{
    std::vector<bool> entered(ops.size(), false);
    for (const eOp& op : ops)
        ForEachJump(op, [&](int32_t at) {
            if (at >= 0 && size_t(at) < entered.size())
                entered[size_t(at)] = true;
        });
    return entered;
}

// The bits of a set of slots.
class eSlotSet {
public:
    explicit eSlotSet(size_t slots = 0) : words_((slots + 63) / 64, 0) {}
    void Add(size_t slot) { words_[slot / 64] |= uint64_t(1) << (slot % 64); }
    bool Has(size_t slot) const { return (words_[slot / 64] >> (slot % 64)) & 1; }
    // Keeps what both hold; whether that changed this set.
    bool Meet(const eSlotSet& other)
    {
        bool changed = false;
        for (size_t i = 0; i < words_.size(); ++i) {
            const uint64_t both = words_[i] & other.words_[i];
            changed = changed || both != words_[i];
            words_[i] = both;
        }
        return changed;
    }
    size_t Words() const { return words_.size(); }

private:
    std::vector<uint64_t> words_;
};

// Past this many words of sets the body is not analysed (and clears its
// frame at every call).
constexpr size_t kAnalysisWordsMax = size_t(1) << 22;
}  // namespace

eCompiler::eCompiler(eCode& code, const eFunction& function, const strings* names) : code_(code)
{
    scopes_.emplace_back();
    if (names)
        for (const string& name : *names)
            Declare(name);
    else
        for (const eFunction::eArg& parameter : function.parameters)
            Declare(parameter.name);
    code_.parameters = code_.slots;
}

eCompiler::eCompiler(eCode& code, const strings& given) : code_(code), text_(true), holding_(true)
{
    // The given variables stand outside every scope of the text, whose
    // outermost one follows: those the text declares come after them.
    scopes_.emplace_back();
    for (const string& name : given)
        Declare(name);
    code_.parameters = code_.slots;
    code_.given = given;
    scopes_.emplace_back();
}

bool eCompiler::Fits(size_t more) const
{
    return size_t(code_.slots) + more <= kIndexMax;
}

eSlot eCompiler::Temp()
{
    return Temps(1);
}

eSlot eCompiler::Temps(size_t count)
{
    if (!Fits(count)) {
        full_ = true;
        return 0;
    }
    const eSlot first = code_.slots;
    code_.slots = eSlot(code_.slots + count);
    return first;
}

bool eCompiler::Value(const eAtom* operand, eSlot dst)
{
    if (!operand) {
        Emit({opErr, 0, dst});
        return true;
    }
    const bool was = atStatement_;
    const bool wasDropped = dropped_;
    atStatement_ = false;
    dropped_ = false;
    const bool done = operand->Compile(*this, dst);
    if (!done || full_)
        Decline(full_ ? eTreeReason::tooLarge : eTreeReason::atomWithoutCode, operand);
    atStatement_ = was;
    dropped_ = wasDropped;
    return done && !full_;
}

int eCompiler::LocalOf(const eAtom* operand) const
{
    const eAtomValueVar* variable = dynamic_cast<const eAtomValueVar*>(operand);
    if (!variable || !variable->Pure())
        return -1;
    // A variable a break kept is read through Read, never in place.
    const ePlace at = Find(variable->Name(), {});
    if (at.scope >= 0 && scopes_[size_t(at.scope)][size_t(at.local)].kept >= 0)
        return -1;
    return Local(variable->Name());
}

bool eCompiler::Ref(const eAtom* operand, eSlot* ref)
{
    if (const eAtomValueConstant* constant = dynamic_cast<const eAtomValueConstant*>(operand);
        constant && constant->Pure()) {
        *ref = eSlot(kConstantBit | Constant(constant->Value()));
        return !full_;
    }
    if (const int local = LocalOf(operand); local >= 0) {
        *ref = eSlot(local);
        return true;
    }
    *ref = Temp();
    return Value(operand, *ref);
}

namespace {
// Compiles with the marker naming the operand, as it was after.
template <class F>
bool Marked(const eAtom*& marker, const eAtom* operand, F compile)
{
    const eAtom* was = marker;
    marker = operand;
    const bool done = compile();
    marker = was;
    return done;
}
}  // namespace

bool eCompiler::ListedRef(const eAtom* child, eSlot* ref)
{
    return Marked(listed_, child, [&] { return Ref(child, ref); });
}

bool eCompiler::ListedValue(const eAtom* child, eSlot dst)
{
    return Marked(listed_, child, [&] { return Value(child, dst); });
}

bool eCompiler::ConsumedRef(const eAtom* operand, eSlot* ref)
{
    return Marked(consumed_, operand, [&] { return Ref(operand, ref); });
}

bool eCompiler::VarOperand(const eAtom* operand, eSlot dst)
{
    return Marked(ofVar_, operand, [&] { return Value(operand, dst); });
}

bool eCompiler::TestRef(const eAtom* operand, eSlot* ref)
{
    return Marked(tested_, operand, [&] { return Ref(operand, ref); });
}

bool eCompiler::LoopTestRef(const eAtom& loop, const eAtom* operand, eSlot* ref, bool again)
{
    const int expr = atStatement_ && loop.Children().size() == 1 ? ExprOpen(loop) : -1;
    if (expr >= 0)
        open_.back().exprs.back().again = again;
    // The test is the loop's first operand: its value lies at the loop's
    // place.
    const int32_t wasPlace = testPlace_;
    const bool wasInCall = testInCall_;
    const bool placed = !again && placed_ == &loop;
    testPlace_ = placed && !placedInCall_ ? place_ : -1;
    testInCall_ = placed && placedInCall_;
    Place(placed, place_, operand, 0, placedInCall_);
    const bool done = TestRef(operand, ref);
    testPlace_ = wasPlace;
    testInCall_ = wasInCall;
    if (!done)
        return false;
    ExprClose(expr);
    return true;
}

bool eCompiler::SwitchRead(const eAtom& keyword, const eAtom* operand, eSlot dst, int32_t turn, eSlot kept)
{
    const int expr = atStatement_ && keyword.Children().size() == 1 ? ExprOpen(keyword) : -1;
    if (expr >= 0 && turn >= 0) {
        open_.back().exprs.back().again = true;
        open_.back().exprs.back().turn = turn;
        open_.back().exprs.back().kept = kept;
    }
    if (!Value(operand, dst))
        return false;
    ExprClose(expr);
    return true;
}

bool eCompiler::SameScope(bool same)
{
    const bool was = sameScope_;
    sameScope_ = same;
    return was;
}

void eCompiler::DeclareOperand(const string& name, eSlot slot, int32_t rootPlace)
{
    scopes_.back().push_back({name, slot});
    // At a text's root the tree leaves it on the stack once the text ends.
    const auto outermost = [&](eSlot counter) {
        if (rootPlace < 0)
            return;
        scopes_.back().back().outermost = true;
        code_.outermost.push_back({Name(name), rootAt_ + rootPlace, counter});
    };
    // In a text that may stop, a stop after it shows the variable with
    // the id it was declared with: in the list's scope, where it outlives
    // the expression, or in the scope of the frame it stands in.
    eOpenList* open = stoppable_ && !open_.empty() && !open_.back().exprs.empty() ? &open_.back() : nullptr;
    const bool inList = open && scopes_.size() == open->scopes;
    // A "for" holds its variable in a scope of the compiler's own, which
    // the tree's has not.
    const bool inFrame = open && !inList && open->exprs.front().Scope() &&
                         scopes_.size() == open->scopes + (open->exprs.front().counters >= 0 ? 2 : 1);
    operandLocals_.push_back({scopes_.size() - 1, scopes_.back().size() - 1, inList || inFrame});
    if (!inList && !inFrame) {
        // Among the items of a "with" that is itself an operand, the tree
        // holds it in the items' frame while they run: no stop told from
        // here can show it.
        if (open && withItems_ > 0)
            open->exprs.front().vars.push_back({Name(name), 0, 0, false, true});
        if (rootPlace < 0) {
            Emit({opDeclared});
            return;
        }
        const eSlot counter = Counters(1);
        outermost(counter);
        Emit({opDeclared, 1, 0, 0, counter});
        return;
    }
    const eSlot counter = Counters(1);
    outermost(counter);
    if (inList) {
        // Its place: the statement's, then each operand's within the one
        // before.
        int32_t at = open->index;
        for (const eStop::eExpr& expr : open->exprs)
            at += expr.index;
        open->vars.push_back({Name(name), at, counter});
    } else {
        // Told in the frame's expression, the first, past the operands
        // each level below it runs in: it outlives the inner ones.
        int32_t at = 0;
        for (const eStop::eExpr& expr : open->exprs)
            at += expr.index;
        open->exprs.front().vars.push_back({Name(name), at, counter});
    }
    Emit({opDeclared, 1, 0, 0, counter});
}

bool eCompiler::KeptOperand(const string& name, eSlot slot, eSlot kept, int32_t rootPlace)
{
    scopes_.back().push_back({name, slot, int(kept)});
    // At a text's root it stays on the stack once the text ends, as the
    // tree leaves it, when it lives.
    if (rootPlace >= 0) {
        scopes_.back().back().outermost = true;
        code_.outermost.push_back({Name(name), rootAt_ + rootPlace, kept, true});
    }
    // In a text that may stop, a stop after it shows the variable while
    // it lives, at its operand's place in the list's scope, as a "var"
    // there is shown.
    eOpenList* open = stoppable_ && !open_.empty() && !open_.back().exprs.empty() ? &open_.back() : nullptr;
    const bool inList = open && scopes_.size() == open->scopes;
    operandLocals_.push_back({scopes_.size() - 1, scopes_.back().size() - 1, inList});
    if (!inList)
        return !stoppable_ || Decline(eTreeReason::breakLeavesFor, nullptr);
    int32_t at = open->index;
    for (const eStop::eExpr& expr : open->exprs)
        at += expr.index;
    open->vars.push_back({Name(name), at, kept, true});
    return true;
}

void eCompiler::ListEnd(size_t mark)
{
    for (size_t k = mark; k < operandLocals_.size(); ++k)
        scopes_[operandLocals_[k].scope][operandLocals_[k].local].slot = kUnsure;
    operandLocals_.resize(mark);
}

int eCompiler::ExprOpen(const eAtom& atom)
{
    if (!stoppable_ || open_.empty())
        return -1;
    std::vector<eStop::eExpr>& exprs = open_.back().exprs;
    exprs.push_back({&atom, 0, {}, -1, {}});
    if (&atom == eachTurn_) {
        exprs.back().again = true;
        exprs.back().each = true;
        eachTurn_ = nullptr;
    }
    if (&atom == itemsOf_ && exprs.size() > 1) {
        exprs.back().again = true;
        exprs.back().in = itemsIn_;
        itemsOf_ = nullptr;
    }
    if (&atom == forAgain_ && exprs.size() == 1) {
        exprs.back().again = true;
        exprs.back().counters = forAgainAt_.counters;
        exprs.back().variable = forAgainAt_.variable;
        exprs.back().name = forAgainAt_.name;
    }
    return int(exprs.size() - 1);
}

void eCompiler::ExprAt(int expr, size_t index)
{
    if (expr >= 0 && size_t(expr) < open_.back().exprs.size())
        open_.back().exprs[size_t(expr)].index = int32_t(index);
}

void eCompiler::ExprValue(int expr, eSlot ref, bool temp)
{
    if (expr >= 0 && size_t(expr) < open_.back().exprs.size())
        open_.back().exprs[size_t(expr)].values.push_back({ref, temp});
}

void eCompiler::ExprClose(int expr)
{
    if (expr >= 0 && size_t(expr) < open_.back().exprs.size())
        open_.back().exprs.resize(size_t(expr));
}

bool eCompiler::OnlyOperand(const eAtom& atom, eSlot dst)
{
    const int expr = atom.Children().size() == 1 ? ExprOpen(atom) : -1;
    if (!Value(atom.Children().front(), dst))
        return false;
    ExprClose(expr);
    return true;
}

bool eCompiler::Condition(const eAtom& branch, int32_t index, const eAtom* condition, eSlot* ref)
{
    const int expr = atStatement_ && branch.Children().size() == 1 ? ExprOpen(branch) : -1;
    if (expr >= 0)
        open_.back().exprs.back().branch = index;
    if (!ConsumedRef(condition, ref))
        return false;
    ExprClose(expr);
    return true;
}

bool eCompiler::InExpression(const eAtom& atom) const
{
    // A local declared among operands where no stop shows it, or a
    // frame read again that no expression tells, would stand elsewhere on
    // the tree.
    if (open_.empty())
        return false;
    // Past the loop the bounds read again stand aside from, only the
    // loop's own frame standing again tells where they are.
    if (!aside_.empty() && (aside_.size() != 1 || open_.back().exprs.empty() || open_.back().exprs.front().counters < 0))
        return false;
    for (const eOperandLocal& local : operandLocals_)
        if (!local.framed)
            return false;
    const eOpenList& open = open_.back();
    const std::vector<eStop::eExpr>& exprs = open.exprs;
    // A branch's condition stands first, its "if" the statement; so does
    // the turn of a loop over objects.
    if (exprs.empty() || (exprs.front().branch < 0 && !exprs.front().each &&
                          exprs.front().atom != open.list->Children()[size_t(open.index)]))
        return false;
    bool inner = false;  // a scope of its own past the first
    for (size_t k = 0; k < exprs.size(); ++k) {
        if (k > 0 && exprs[k].Scope() && !exprs[k].in)
            return false;
        inner = inner || (k > 0 && exprs[k].in);
        const std::vector<eAtom*>& children = exprs[k].atom->Children();
        const size_t index = size_t(exprs[k].index);
        if (index >= children.size() || exprs[k].values.size() != index)
            return false;
        // Each operand still to run stands as a frame of its own.
        for (const eAtom* child : children)
            if (!child)
                return false;
        const eAtom* running = k + 1 < exprs.size() ? (exprs[k + 1].in ? exprs[k + 1].in : exprs[k + 1].atom) : &atom;
        if (children[index] != running)
            return false;
    }
    // The variables an expression in a scope declared are told in the
    // first one's.
    for (const eStop::eExpr& expr : exprs)
        if (inner && !expr.vars.empty())
            return false;
    return true;
}

bool eCompiler::Refs(const eAtom& atom, std::vector<eSlot>* refs)
{
    const std::vector<eAtom*>& children = atom.Children();
    const size_t mark = Here();
    const size_t stops = code_.stops.size();
    const size_t locals = scopes_.back().size();
    const size_t operandLocals = operandLocals_.size();
    const bool placed = placed_ == &atom;
    const int32_t place = place_;
    const bool inCall = placedInCall_;
    refs->clear();
    const int expr = ExprOpen(atom);
    std::vector<size_t> from;  // for each operand, where the code after it begins
    for (size_t k = 0; k < children.size(); ++k) {
        const eAtom* child = children[k];
        eSlot ref = 0;
        ExprAt(expr, k);
        Place(placed, place, child, k, inCall);
        const eHeldOperands held(*this, atom, k);
        if (!ListedRef(child, &ref))
            return false;
        ExprValue(expr, ref, !(ref & kConstantBit) && LocalOf(child) != int(ref));
        refs->push_back(ref);
        from.push_back(Here());
    }
    bool safe = true;
    for (size_t k = 0; k < refs->size() && safe; ++k) {
        const eSlot ref = (*refs)[k];
        if ((ref & kConstantBit) || LocalOf(children[k]) != int(ref))
            continue;
        for (size_t i = from[k]; i < Here() && safe; ++i)
            safe = !Writes(code_.ops[i], ref);
    }
    if (safe) {
        ListEnd(operandLocals);
        ExprClose(expr);
        return true;
    }
    // A later operand assigns a local read before it: every operand is
    // read into a temporary of its own, in order, as the tree reads them.
    // What the first pass declared and the breaks it emitted go with its
    // code.
    code_.ops.resize(mark);
    if (code_.holds.size() > mark)
        code_.holds.resize(mark);
    code_.stops.resize(stops);
    scopes_.back().resize(locals);
    operandLocals_.resize(operandLocals);
    for (std::vector<eLoop>* loops : {&loops_, &aside_})
        for (eLoop& loop : *loops)
            std::erase_if(loop.breaks, [&](size_t at) { return at >= mark; });
    refs->clear();
    ExprClose(expr);
    const int again = ExprOpen(atom);
    for (size_t k = 0; k < children.size(); ++k) {
        const eSlot temp = Temp();
        ExprAt(again, k);
        Place(placed, place, children[k], k, inCall);
        if (!ListedValue(children[k], temp))
            return false;
        ExprValue(again, temp, true);
        refs->push_back(temp);
    }
    ListEnd(operandLocals);
    ExprClose(again);
    return !full_;
}

bool eCompiler::Operands(const eAtom& atom, eSlot* first, bool call)
{
    const std::vector<eAtom*>& children = atom.Children();
    const size_t operandLocals = operandLocals_.size();
    const bool placed = placed_ == &atom;
    const int32_t place = place_;
    const bool inCall = call || placedInCall_;
    const size_t callLocals = callLocals_.size();
    *first = Temps(children.size());
    const int expr = ExprOpen(atom);
    for (size_t i = 0; i < children.size(); ++i) {
        ExprAt(expr, i);
        Place(placed, place, children[i], i, inCall);
        const eHeldOperands held(*this, atom, i);
        if (!ListedValue(children[i], eSlot(*first + i)))
            return false;
        ExprValue(expr, eSlot(*first + i), true);
    }
    ListEnd(operandLocals);
    // Off the stack once the call ends, newest first (once the operands'
    // own locals are ended, whose places in the scope this moves).
    if (call) {
        for (size_t k = callLocals_.size(); k-- > callLocals;) {
            std::vector<eLocal>& scope = scopes_[callLocals_[k].first];
            scope.erase(scope.begin() + std::ptrdiff_t(callLocals_[k].second));
        }
        callLocals_.resize(callLocals);
    }
    ExprClose(expr);
    return !full_;
}

bool eCompiler::ItemsOperands(const eAtom& items, const eAtom& with, eSlot* first)
{
    // Only where the "with" is the running operand of the expression.
    bool running = stoppable_ && !open_.empty() && !open_.back().exprs.empty();
    if (running) {
        const eStop::eExpr& expr = open_.back().exprs.back();
        const std::vector<eAtom*>& operands = expr.atom->Children();
        running = size_t(expr.index) < operands.size() && operands[size_t(expr.index)] == &with;
    }
    itemsOf_ = running ? &items : nullptr;
    itemsIn_ = &with;
    // The variables the items declare go with the items' frame.
    const auto vars = [this]() -> std::vector<eStop::eVar>* {
        return stoppable_ && !open_.empty() && !open_.back().exprs.empty() ? &open_.back().exprs.front().vars
                                                                           : nullptr;
    };
    const size_t known = vars() ? vars()->size() : 0;
    ++withItems_;
    const bool done = Operands(items, first);
    --withItems_;
    if (std::vector<eStop::eVar>* now = vars(); now && now->size() > known)
        now->resize(known);
    itemsOf_ = nullptr;
    return done;
}

bool eCompiler::TurnOperands(const eAtom& turn, eSlot* first)
{
    eachTurn_ = atStatement_ && stoppable_ && !open_.empty() && open_.back().exprs.empty() ? &turn : nullptr;
    const bool done = Operands(turn, first);
    eachTurn_ = nullptr;
    return done;
}

bool eCompiler::Statements(const eAtom* list, eSlot dst, bool scope, bool valued)
{
    const bool frame = listFrame_;
    const int32_t forCounters = forCounters_;
    const bool context = withFrame_;
    listFrame_ = false;
    forCounters_ = -1;
    withFrame_ = false;
    if (!list) {
        if (valued)
            Emit({opClear, 0, dst});
        return true;
    }
    // The atom whose statements these are reads its own state after them.
    const bool wasStatement = atStatement_;
    const bool wasDropped = dropped_;
    if (scope)
        ScopePush();
    const std::vector<eAtom*>& statements = list->Children();
    // A stoppable text keeps each statement's value where the tree keeps
    // it on its data stack until the list ends.
    if (stoppable_) {
        // A "for" body's values stand above its variable.
        int32_t dataAt = open_.empty() ? 0 : open_.back().dataAt + open_.back().index;
        if (forCounters >= 0)
            ++dataAt;
        open_.push_back(
            {list, frame, dataAt, 0, 0, {}, {}, forCounters, forVariable_, forName_, context, {}, scopes_.size()});
    }
    // The first statement's value is the list's, read when the list ends: a
    // "var" first is its variable, which later statements may change.
    eSlot first = dst;
    bool moveFirst = false;
    const eSlot rest = statements.size() > 1 && !stoppable_ ? Temp() : 0;
    // Past the first statement the tree's data stack holds the values of
    // those before it, until the list ends.
    const int heldLists = heldLists_;
    for (size_t i = 0; i < statements.size(); ++i) {
        heldLists_ = heldLists + (i > 0 ? 1 : 0);
        // A missing statement is the error marker, as the tree's error atom
        // evaluates there; a text that may stop keeps the tree, whose frames
        // there name the stack's own error atom.
        const eAtom* statement = statements[i];
        if (!statement && stoppable_)
            return Decline(eTreeReason::missingAtom, nullptr);
        const eSlot into = i == 0 || stoppable_ ? Temp() : rest;
        if (stoppable_) {
            open_.back().index = int32_t(i);
            open_.back().start = Here();
        }
        if (text_ && !scope && scopes_.size() == 2) {
            rootAt_ = int32_t(i);
            Place(true, 0, statement, 0, false);
        }
        atStatement_ = true;
        dropped_ = !stoppable_ && (i > 0 || !valued);
        valueIn_ = -1;
        const bool same = SameScope(true);
        const bool done = statement ? statement->Compile(*this, into) : Value(nullptr, into);
        SameScope(same);
        atStatement_ = false;
        dropped_ = false;
        if (!done || full_)
            return Decline(full_ ? eTreeReason::tooLarge : eTreeReason::atomWithoutCode, statement);
        if (i == 0) {
            first = valueIn_ >= 0 ? eSlot(valueIn_) : into;
            moveFirst = true;
        }
        if (stoppable_)
            open_.back().values.push_back(valueIn_ >= 0 ? eSlot(valueIn_) : into);
        valueIn_ = -1;
    }
    heldLists_ = heldLists;
    if (stoppable_)
        open_.pop_back();
    if (valued && moveFirst)
        Emit({opMove, 0, dst, first});
    else if (valued)
        Emit({opClear, 0, dst});
    if (scope)
        ScopePop();
    atStatement_ = wasStatement;
    dropped_ = wasDropped;
    return true;
}

bool eCompiler::ForBoundsAgain(const eAtom& loop, eSlot variable, eSlot counters, const string& name,
                               std::vector<eSlot>* refs)
{
    const bool framed = atStatement_ && stoppable_ && !open_.empty() && open_.back().exprs.empty();
    const eAtom* was = forAgain_;
    forAgain_ = framed ? &loop : nullptr;
    forAgainAt_.counters = int32_t(counters);
    forAgainAt_.variable = variable;
    forAgainAt_.name = framed ? Name(name) : eSlot(0);
    const bool done = Refs(loop, refs);
    forAgain_ = was;
    return done;
}

void eCompiler::ForFrame(eSlot variable, eSlot counters, const string& name)
{
    ListFrame();
    if (!stoppable_ || !listFrame_)
        return;
    forCounters_ = counters;
    forVariable_ = variable;
    forName_ = Name(name);
}

bool eCompiler::Items(const eAtom* items, const eAtom* leave, eSlot dst)
{
    ListFrame();
    withFrame_ = listFrame_;
    WithOpen(leave);
    const bool done = Statements(items, dst, true);
    WithClose();
    return done;
}

void eCompiler::Declared(const string& name, eSlot slot)
{
    StatementValueIn(slot);
    const bool outermost = TextRoot();
    const bool stops = stoppable_ && !open_.empty();
    if (!stops && !outermost) {
        Emit({opDeclared});
        return;
    }
    // A stop, and a text's end, name the variable with its id, as the
    // tree's stack holds it.
    const eSlot counter = Counters(1);
    if (stops)
        open_.back().vars.push_back({Name(name), open_.back().index, counter});
    if (outermost)
        code_.outermost.push_back({Name(name), rootAt_, counter});
    Emit({opDeclared, 1, 0, 0, counter});
}

void eCompiler::Shared(const string& name, eSlot slot)
{
    Share(name, slot);
    if (!text_ || scopes_.size() != 2) {
        Emit({opDeclared});
        return;
    }
    const eSlot counter = Counters(1);
    code_.outermost.push_back({Name(name), rootAt_, counter});
    Emit({opDeclared, 1, 0, 0, counter});
}

void eCompiler::OutermostUnsureSince(size_t mark)
{
    for (size_t k = mark; k < code_.outermost.size(); ++k)
        code_.outermost[k].unsure = true;
}

bool eCompiler::OutermostKept() const
{
    for (const eStop::eVar& var : code_.outermost)
        if (var.unsure)
            return false;
    for (const eLocal& local : scopes_.back())
        if (local.slot == kUnsure && !local.outermost)
            return false;
    return scopes_.back().size() == code_.outermost.size();
}

void eStop::Count()
{
    frames = how == stopAfter || how == stopCall || how == stopThrown ? 0 : 1;
    values = how == stopKept ? 1 : 0;
    vars = 0;
    contexts = 0;
    for (size_t level = 0; level < levels.size(); ++level) {
        const eLevel& open = levels[level];
        frames += (level > 0 ? 1 : 0) + open.list->Children().size() - size_t(open.index) - 1;
        // A "for" body's variable lies below its values.
        const size_t loop = open.counters >= 0 ? 1 : 0;
        values += open.values.size() + loop;
        vars += open.vars.size() + loop;
        contexts += open.context ? 1 : 0;
    }
    againFrame = -1;
    for (const eExpr& expr : exprs) {
        frames += expr.atom->Children().size() - size_t(expr.index);
        values += expr.values.size();
        vars += expr.vars.size() + (expr.counters >= 0 ? 1 : 0);
        values += expr.counters >= 0 ? 1 : 0;
        contexts += expr.each || expr.in ? 1 : 0;
    }
    // The places in the order the tree's stack holds them.
    moves.clear();
    shown.clear();
    ids.clear();
    turns.clear();
    keeps = false;
    uint32_t data = 0;
    uint32_t var = 0;
    uint32_t frame = 1;
    for (size_t level = 0; level < levels.size(); ++level) {
        const eLevel& open = levels[level];
        if (level > 0) {
            if (open.counters >= 0)
                turns.push_back({frame, open.counters, open.variable, data++, var++});
            ++frame;
        }
        frame += uint32_t(open.list->Children().size() - size_t(open.index) - 1);
        for (eSlot value : open.values)
            moves.push_back({data++, value});
        for (const eVar& v : open.vars) {
            ids.push_back({var++, v.counter});
            keeps = keeps || v.kept;
        }
    }
    int32_t base = levels.empty() ? 0 : levels.back().dataAt;
    int32_t at = int32_t(data);
    if (!exprs.empty() && (exprs.front().each || exprs.front().turn >= 0))
        againFrame = int32_t(frame);
    // A "for" reading its bounds again stands above its variable.
    if (!exprs.empty() && exprs.front().counters >= 0) {
        turns.push_back({frame, exprs.front().counters, exprs.front().variable, data++, var++});
        at = int32_t(data);
    }
    for (const eExpr& expr : exprs) {
        for (const eOperand& value : expr.values)
            (value.temp ? moves : shown).push_back({data++, value.ref});
        for (const eVar& v : expr.vars)
            ids.push_back({var++, v.counter});
        base = at;
        at += expr.index;
    }
    atomBase = base;
}

bool eCompiler::Standing(const eAtom& atom) const
{
    // Only a statement of lists whose frames the tree would hold as they
    // stand here, or an operand among the statement's operands.
    if (open_.empty() || (!atStatement_ && !InExpression(atom)))
        return false;
    for (const eOpenList& open : open_)
        if (!open.frame)
            return false;
    return true;
}

bool eCompiler::RereadDeclared() const
{
    if (open_.empty())
        return false;
    const eOpenList& open = open_.back();
    bool reread = false;
    for (const eStop::eExpr& expr : open.exprs)
        reread = reread || (expr.again && expr.turn >= 0);
    if (!reread)
        return false;
    for (const eStop::eVar& var : open.vars)
        if (var.at >= open.index)
            return true;
    return false;
}

bool eCompiler::ShowsUnsure() const
{
    const auto unsure = [](const std::vector<eStop::eVar>& vars) {
        for (const eStop::eVar& var : vars)
            if (var.unsure)
                return true;
        return false;
    };
    for (const eOpenList& open : open_)
        if (unsure(open.vars))
            return true;
    return !open_.empty() && !open_.back().exprs.empty() && unsure(open_.back().exprs.front().vars);
}

namespace {
// Where a single step left a waiting atom that evaluates its operand
// again: its frame with the operand evaluated above it, as a kept
// operand's frame stands. The run goes on at the atom with that value
// (the operand's own temporary or a constant: a local read in place
// keeps the tree there), as the tree's next run evaluates it.
void StepStop(std::vector<eStop>& stops, const eStop& in, int32_t at)
{
    eStop stepped = in;
    stepped.how = eStop::stopKept;
    stepped.resume = at;
    stepped.Count();
    stops.push_back(std::move(stepped));
}
}  // namespace

eStop eCompiler::StopHere(const eAtom& atom, eStop::eHow how, eSlot value) const
{
    eStop at;
    at.how = how;
    at.atom = &atom;
    at.value = value;
    for (const eOpenList& open : open_)
        at.levels.push_back({open.list, open.dataAt, open.index, open.values, open.vars, open.counters, open.variable,
                             open.name, open.context});
    if (!atStatement_)
        at.exprs = open_.back().exprs;
    return at;
}

bool eCompiler::Stop(const eAtom& atom, eSlot dst, const eAtom* operand, eStop::eHow suspended)
{
    if (!stoppable_) {
        wouldStop_ = true;
        return Decline(eTreeReason::bodyWaits, &atom);
    }
    if (!Standing(atom) || ShowsUnsure()) {
        bool framed = true;
        for (const eOpenList& open : open_)
            framed = framed && open.frame;
        return Decline(!aside_.empty() || !sameScope_ ? eTreeReason::stopInLoopTest
                       : !operandLocals_.empty()      ? eTreeReason::stopAfterOperandVar
                       : !framed                      ? eTreeReason::stopOutsideFrames
                                                      : eTreeReason::stopInExpression,
                       &atom);
    }
    const size_t start = Here();
    // A missing operand is the error marker, as the tree's error atom
    // evaluates there.
    const bool given = operand || !atom.Children().empty();
    eSlot ref = 0;
    // A stop in the operand stands in this atom's frame, which waits for it.
    const int expr = operand ? ExprOpen(atom) : -1;
    if (given && !Ref(operand, &ref))
        return false;
    ExprClose(expr);
    eStop in = StopHere(atom, suspended, ref);
    // A suspended atom's operands are evaluated again, unless it keeps them.
    in.resume = int32_t(suspended != eStop::stopIn ? Here() : atStatement_ ? open_.back().start : start);
    eStop after = in;
    after.how = eStop::stopAfter;
    after.value = dst;
    if (atStatement_)
        after.levels.back().values.push_back(dst);
    else
        after.exprs.back().values.push_back({dst, true});
    after.resume = int32_t(Here() + 1);
    in.Count();
    after.Count();
    code_.stops.push_back(std::move(after));
    code_.stops.push_back(std::move(in));
    const int32_t stops = int32_t(code_.stops.size());
    Emit({opStop, uint8_t(suspended), dst, ref, eSlot(given ? 1 : 0), stops - 2, stops - 1, &atom});
    if (suspended == eStop::stopIn && given && ((ref & kConstantBit) || LocalOf(operand) != int(ref)))
        StepStop(code_.stops, code_.stops.back(), int32_t(Here() - 1));
    return true;
}

int eCompiler::CallSite(const eAtom& call, eSlot dst)
{
    // The tree holds no frame of the call while its callee runs: the
    // lists around it, and the operands it stands among, tell where it is
    // (in a loop over objects' turn, the turn's frame holds the loop's
    // data once the callee stops).
    if (!stoppable_ || !Standing(call) || ShowsUnsure() || RereadDeclared())
        return -1;
    eStop at = StopHere(call, eStop::stopCall, dst);
    at.resume = int32_t(Here() + 1);
    at.Count();
    code_.stops.push_back(std::move(at));
    return int(code_.stops.size() - 1);
}

bool eCompiler::PlaceHere(int32_t* place) const
{
    if (!stoppable_ || open_.empty())
        return false;
    *place = open_.back().dataAt + open_.back().index;
    for (const eStop::eExpr& expr : open_.back().exprs) {
        // An operand read again stands in a frame of its own, above the
        // places the list's variables name.
        if (expr.again || expr.in || expr.counters >= 0)
            return false;
        *place += expr.index;
    }
    return true;
}

void eCompiler::LoopVariableGone(bool certain)
{
    if (!stoppable_ || open_.empty())
        return;
    // In a frame of its own above the list's places (a loop's test read
    // again), the loop's place is not told: each variable at the
    // statement's place or past it may lie past the loop's, or not.
    int32_t place = 0;
    const bool placed = PlaceHere(&place);
    if (!placed)
        place = open_.back().dataAt + open_.back().index - 1;
    // The tree takes the loop's variable out of the data stack, and each
    // variable whose place lies past it (one declared inside an operand
    // before, waiting above the values) moves one place down.
    std::vector<eStop::eVar*> past;
    if (!open_.back().exprs.empty()) {
        const int32_t within = place - open_.back().dataAt - open_.back().index;
        for (eStop::eVar& var : open_.back().exprs.front().vars)
            if (var.at > within)
                past.push_back(&var);
    }
    std::vector<eStop::eVar*> outer;
    for (eOpenList& open : open_)
        for (eStop::eVar& var : open.vars)
            if (open.dataAt + var.at > place)
                (&open != &open_.back() && var.at > open.index ? outer : past).push_back(&var);
    // Bounds that may fail before the first turn declare no variable: the
    // places then stay.
    for (eStop::eVar* var : past) {
        var->at -= placed ? 1 : 0;
        var->unsure = var->unsure || !certain || !placed;
    }
    // One declared among the operands of the statement that holds the
    // loop's list, past its first, lies above what that statement's frame
    // keeps (a "switch"'s value among them): its place is not told.
    for (eStop::eVar* var : outer)
        var->unsure = true;
}

void eCompiler::CallEnded()
{
    int32_t place = 0;
    if (!PlaceHere(&place))
        return;
    // The newest variables go while they lie at or past the place, as the
    // call record's end takes them off the back of the stack's list: one
    // declared before a variable that lies below stays (its place then
    // shows another value). Those told in a frame's expression (an "if"
    // branch's condition) are the newest, their places counted from the
    // statement's. A call that cannot be made (no function of that name,
    // or none the arguments fit) pushes no record and takes none: which
    // of the two happens is known only when it runs, so no stop after it
    // can show them.
    const auto ended = [](std::vector<eStop::eVar>& vars, size_t k) {
        for (; k < vars.size(); ++k)
            vars[k].unsure = true;
    };
    if (!open_.back().exprs.empty()) {
        std::vector<eStop::eVar>& vars = open_.back().exprs.front().vars;
        const int32_t within = place - open_.back().dataAt - open_.back().index;
        size_t k = vars.size();
        while (k > 0 && vars[k - 1].at >= within)
            --k;
        ended(vars, k);
        if (k > 0)
            return;
    }
    for (size_t level = open_.size(); level-- > 0;) {
        eOpenList& open = open_[level];
        size_t k = open.vars.size();
        while (k > 0 && open.dataAt + open.vars[k - 1].at >= place)
            --k;
        ended(open.vars, k);
        // A "for" body's variable, declared before the body's own and
        // after those of the lists around it, lies below the place.
        if (k > 0 || open.counters >= 0)
            return;
    }
}

void eCompiler::StopCalls(const string& name)
{
    for (const string& known : code_.stopCalls)
        if (known == name)
            return;
    code_.stopCalls.push_back(name);
}

bool eCompiler::Generic(const eAtom& atom, eSlot dst)
{
    eSlot first = 0;
    if (!Operands(atom, &first))
        return false;
    Emit({opEval, 0, dst, first, eSlot(atom.Children().size()), Thrown(atom), 0, &atom});
    return true;
}

int32_t eCompiler::Thrown(const eAtom& atom)
{
    // A variable the record could not tell (one a call may have taken)
    // leaves it untold.
    if (!stoppable_ || !Standing(atom) || ShowsUnsure())
        return 0;
    eStop at = StopHere(atom, eStop::stopThrown, 0);
    at.Count();
    code_.throws.push_back(std::move(at));
    return int32_t(code_.throws.size());
}

int eCompiler::Local(const string& name) const
{
    const ePlace at = Find(name, {});
    if (at.scope < 0)
        return -1;
    const eLocal& local = scopes_[size_t(at.scope)][size_t(at.local)];
    if (local.slot == kUnsure || local.kept >= 0) {
        Refused(local.slot == kUnsure ? eTreeReason::namesUnsureVar : eTreeReason::namesKeptVar);
        return -1;
    }
    return local.slot;
}

eCompiler::ePlace eCompiler::Find(const string& name, ePlace before) const
{
    int scope = before.scope < 0 ? int(scopes_.size()) - 1 : before.scope;
    int local = before.scope < 0 ? int(scopes_.back().size()) : before.local;
    for (; scope >= 0; --scope) {
        if (scope != before.scope)
            local = int(scopes_[size_t(scope)].size());
        while (local-- > 0)
            if (scopes_[size_t(scope)][size_t(local)].name == name)
                return {scope, local};
    }
    return {};
}

eSlot eCompiler::Visible()
{
    std::vector<eCode::eVisible> seen;
    for (const std::vector<eLocal>& scope : scopes_)
        for (const eLocal& local : scope) {
            if (local.slot == kUnsure)
                Refused(eTreeReason::namesUnsureVar);
            seen.push_back({Name(local.name), local.slot, local.kept});
        }
    if (code_.visible.size() >= kIndexMax) {
        full_ = true;
        return 0;
    }
    code_.visible.push_back(std::move(seen));
    return eSlot(code_.visible.size() - 1);
}

bool eCompiler::DeclaredHere(const string& name) const
{
    // A text's outermost statements are declared beside the variables
    // given, as on the tree's stack.
    const size_t from = TextRoot() ? 0 : scopes_.size() - 1;
    for (size_t scope = from; scope < scopes_.size(); ++scope)
        for (const eLocal& local : scopes_[scope])
            if (local.name == name) {
                if (local.slot == kUnsure || local.kept >= 0)
                    Refused(local.slot == kUnsure ? eTreeReason::namesUnsureVar : eTreeReason::namesKeptVar);
                return true;
            }
    return false;
}

bool eCompiler::DeclaredHere(const string& name, std::vector<eSlot>* kept) const
{
    kept->clear();
    const size_t from = TextRoot() ? 0 : scopes_.size() - 1;
    for (size_t scope = from; scope < scopes_.size(); ++scope)
        for (const eLocal& local : scopes_[scope])
            if (local.name == name) {
                if (local.slot == kUnsure)
                    Refused(eTreeReason::namesUnsureVar);
                if (local.kept < 0)
                    return true;
                kept->push_back(eSlot(local.kept));
            }
    return false;
}

void eCompiler::LoopPush(eSlot dst, bool dropped, int variable, int kept)
{
    loops_.push_back({dst, dropped, variable, kept, {}, int(withs_.size())});
}

bool eCompiler::LoopPop()
{
    const bool left = !loops_.back().breaks.empty();
    for (size_t at : loops_.back().breaks)
        code_.ops[at].target = int32_t(Here());
    loops_.pop_back();
    return left;
}

void eCompiler::LoopAside()
{
    aside_.push_back(std::move(loops_.back()));
    loops_.pop_back();
}

void eCompiler::LoopBack()
{
    loops_.push_back(std::move(aside_.back()));
    aside_.pop_back();
}

bool eCompiler::Break(int count)
{
    if (count <= 0 || size_t(count) > loops_.size())
        return false;
    eLoop& loop = loops_[loops_.size() - size_t(count)];
    // In a text that stops, only a "for" that is a statement keeps its
    // variable where later stops find it (Kept).
    if (stoppable_ && loop.variable >= 0 && loop.kept < 0)
        return Decline(eTreeReason::breakLeavesFor, nullptr);
    // Each "with" it leaves removes its context, innermost first.
    for (size_t w = withs_.size(); w > size_t(loop.withs); --w)
        Emit({withs_[w - 1].each ? opEach : opEval, uint8_t(withs_[w - 1].each ? 2 : 1), Temp(), 0, 0, 0, 0,
              withs_[w - 1].atom});
    if (!loop.dropped) {
        if (loop.variable >= 0) {
            if (loop.dst != eSlot(loop.variable))
                Emit({opMove, 0, loop.dst, eSlot(loop.variable)});
        }
        else
            Emit({opClear, 0, loop.dst});
    }
    // The kept variable's id tells later code that it lives.
    if (loop.kept >= 0)
        Emit({opDeclared, 1, 0, 0, eSlot(loop.kept)});
    else if (loop.variable >= 0)
        Emit({opDeclared});
    loop.breaks.push_back(Emit({opJump}));
    return true;
}

void eCompiler::Unsure(const string& name)
{
    scopes_.back().push_back({name, kUnsure});
}

void eCompiler::UnsureInCall(const string& name)
{
    Unsure(name);
    callLocals_.push_back({scopes_.size() - 1, scopes_.back().size() - 1});
}

void eCompiler::UnsureKept(const string& name, int32_t place)
{
    scopes_.back().push_back({name, kUnsure, -1, true});
    const eSlot counter = Counters(1);
    code_.outermost.push_back({Name(name), rootAt_ + place, counter});
    Emit({opDeclared, 1, 0, 0, counter});
}

void eCompiler::Kept(const string& name, eSlot slot, eSlot kept)
{
    scopes_.back().push_back({name, slot, int(kept)});
    // A later stop in the list holds it while it lives.
    if (stoppable_ && !open_.empty())
        open_.back().vars.push_back({Name(name), open_.back().index, kept, true});
    // At a text's root it stays on the stack once the text ends, as the
    // tree leaves it, when it lives.
    if (TextRoot())
        code_.outermost.push_back({Name(name), rootAt_, kept});
}

eSlot eCompiler::Declare(const string& name)
{
    const eSlot slot = Temp();
    scopes_.back().push_back({name, slot});
    return slot;
}

void eCompiler::ScopePush()
{
    scopes_.emplace_back();
}

void eCompiler::ScopePop()
{
    scopes_.pop_back();
}

size_t eCompiler::Emit(const eOp& op)
{
    if (holding_)
        code_.holds.push_back(Holding(op));
    code_.ops.push_back(op);
    return code_.ops.size() - 1;
}

bool eCompiler::Holding(const eOp& op) const
{
    if (rootAt_ > 0)
        return true;
    // Inside a "for", once it began, the tree's data stack holds the
    // loop's variable (its bounds read again as well).
    const auto counts = [](const std::vector<eLoop>& loops) {
        for (const eLoop& loop : loops)
            if (loop.variable >= 0)
                return true;
        return false;
    };
    if (op.code != opForStart && (counts(loops_) || counts(aside_)))
        return true;
    if (heldOperands_ > 0 || heldLists_ > 0)
        return true;
    for (const eOpenList& open : open_) {
        if (open.dataAt > 0 || open.index > 0 || !open.vars.empty() || open.counters >= 0 || open.context)
            return true;
        for (const eStop::eExpr& expr : open.exprs)
            if (!expr.values.empty())
                return true;
    }
    switch (op.code) {
    // The tree takes an atom's operands off its data stack before its
    // Eval (pure ones it evaluates without it), but for one that touches
    // no stack: its one operand stays there, and one without operands
    // makes its value there.
    case opEval:
    case opEnter:
    case opEach:
    case opArith:
    case opCompare:
    case opThread:
        return op.atom->OperandInPlaceKept() && (op.c == 0 || (op.c == 1 && !op.atom->OperandsPure()));
    case opCall:
    case opCallNamed:
    case opCallStop: return op.c > 0;
    case opStop: return op.c == 1;
    default: return true;
    }
}

eSlot eCompiler::Constant(const xRix::eValue& value)
{
    if (code_.constants.size() >= kIndexMax) {
        full_ = true;
        return 0;
    }
    code_.constants.push_back(value);
    return eSlot(code_.constants.size() - 1);
}

bool eCompiler::IntConstant(eSlot ref) const
{
    return IntConstantAt(code_, ref);
}

eSlot eCompiler::Name(const string& name)
{
    for (size_t i = 0; i < code_.names.size(); ++i)
        if (code_.names[i] == name)
            return eSlot(i);
    if (code_.names.size() >= kIndexMax) {
        full_ = true;
        return 0;
    }
    code_.names.push_back(name);
    return eSlot(code_.names.size() - 1);
}

eSlot eCompiler::Counters(size_t count)
{
    if (size_t(code_.counters) + count > kIndexMax) {
        full_ = true;
        return 0;
    }
    const eSlot first = code_.counters;
    code_.counters = eSlot(code_.counters + count);
    return first;
}

void eCompiler::Calls(const string& name)
{
    for (const string& known : code_.calls)
        if (known == name)
            return;
    code_.calls.push_back(name);
}

bool eCompiler::Read(const eAtom& variable, const string& name, eSlot dst)
{
    return NameWay(name, {opGlobalGet, 0, dst, 0, 0, 0, 0, &variable}, {opMove, 0, dst}, &eOp::b,
                   Find(name, {}));
}

bool eCompiler::Assign(const eAtom& variable, const string& name, eSlot value)
{
    return NameWay(name, {opGlobalSet, 0, value, 0, 0, 0, 0, &variable}, {opMove, 0, 0, value},
                   &eOp::a, Find(name, {}));
}

bool eCompiler::Named(const string& name, const eOp& global, const eOp& local, eSlot eOp::*slot)
{
    return NameWay(name, global, local, slot, Find(name, {}));
}

// A variable a break kept is asked first: while it does not live, the
// name reaches the local older than it, or the global.
bool eCompiler::NameWay(const string& name, const eOp& global, const eOp& local, eSlot eOp::*slot, ePlace at)
{
    if (at.scope < 0) {
        eOp named = global;
        named.b = Name(name);
        Emit(named);
        return !full_;
    }
    const eLocal& found = scopes_[size_t(at.scope)][size_t(at.local)];
    if (found.slot == kUnsure) {
        Refused(eTreeReason::namesUnsureVar);
        return false;
    }
    eOp reach = local;
    reach.*slot = found.slot;
    if (found.kept < 0) {
        Emit(reach);
        return true;
    }
    const size_t test = Emit({opKept, 1, 0, 0, eSlot(found.kept)});
    Emit(reach);
    const size_t done = Emit({opJump});
    At(test).target = int32_t(Here());
    if (!NameWay(name, global, local, slot, Find(name, at)))
        return false;
    At(done).target = int32_t(Here());
    return true;
}

bool eCompiler::Decline(eTreeReason reason, const eAtom* where)
{
    if (reason_ == eTreeReason::count) {
        reason_ = reason;
        where_ = where;
    }
    return false;
}

void eCompiler::Refused(eTreeReason reason) const
{
    refused_ = true;
    if (reason_ == eTreeReason::count)
        reason_ = reason;
}

eTreeReason eCompiler::Reason(const eAtom** where) const
{
    if (where)
        *where = where_;
    return reason_ == eTreeReason::count ? eTreeReason::unverified : reason_;
}

bool eCompiler::Verify() const
{
    const size_t n = code_.ops.size();
    const auto slot = [&](size_t s) { return s < code_.slots; };
    const auto ref = [&](size_t r) {
        return (r & kConstantBit) ? (r & ~size_t(kConstantBit)) < code_.constants.size() : r < code_.slots;
    };
    const auto range = [&](size_t first, size_t count) { return first + count <= code_.slots; };
    const auto jump = [&](int32_t target) { return target >= 0 && size_t(target) < n; };
    if (refused_ || n == 0 || (code_.ops.back().code != opReturn && code_.ops.back().code != opReturnEmpty))
        return false;
    const std::vector<bool> entered = Entered(code_.ops);
    for (const eOp& op : code_.ops) {
        bool fits = true;
        switch (op.code) {
        case opConst: fits = slot(op.a) && op.b < code_.constants.size(); break;
        case opMove: fits = slot(op.a) && ref(op.b); break;
        case opClear:
        case opErr: fits = slot(op.a); break;
        case opReturn: fits = ref(op.a); break;
        case opGlobalGet: fits = slot(op.a) && op.b < code_.names.size() && op.atom; break;
        case opGlobalSet: fits = ref(op.a) && op.b < code_.names.size() && op.atom; break;
        case opEval:
            fits = slot(op.a) && range(op.b, op.c) && op.atom && op.target >= 0 &&
                   size_t(op.target) <= code_.throws.size();
            break;
        case opArith:
        case opCompare:
        case opCall:
        case opCallNamed: fits = slot(op.a) && range(op.b, op.c) && op.atom; break;
        case opCallStop: {
            // Its stop is a call's, going on just after it.
            const size_t at = size_t(&op - code_.ops.data());
            fits = slot(op.a) && range(op.b, op.c) && op.atom && op.other >= 0 && size_t(op.other) < code_.stops.size();
            if (fits) {
                const eStop& stop = code_.stops[size_t(op.other)];
                fits = stop.how == eStop::stopCall && stop.atom == op.atom && size_t(stop.resume) == at + 1 &&
                       stop.value == op.a;
            }
            break;
        }
        case opEnter: fits = slot(op.a) && range(op.b, op.c) && jump(op.target) && op.atom; break;
        case opEach:
            fits = slot(op.a) && range(op.b, op.c) && op.kind <= 2 && (op.kind == 2 || jump(op.target)) &&
                   dynamic_cast<const eContextFrame*>(op.atom) != nullptr;
            break;
        case opArith2:
        case opCompare2: fits = slot(op.a) && ref(op.b) && ref(op.c) && op.atom; break;
        case opCompareTest: {
            // The test after it, which no jump enters.
            const size_t at = size_t(&op - code_.ops.data());
            fits = slot(op.a) && ref(op.b) && ref(op.c) && op.atom && at + 1 < n &&
                   code_.ops[at + 1].code == opTest && code_.ops[at + 1].a == op.a && !entered[at + 1];
            break;
        }
        case opStep: fits = slot(op.a) && ref(op.b) && jump(op.target) && op.atom; break;
        case opDeclared: fits = op.kind == 0 || op.c < code_.counters; break;
        case opReturnEmpty: break;
        case opStop:
            fits = slot(op.a) && (op.c == 0 || (op.c == 1 && ref(op.b))) && op.atom && op.target >= 0 &&
                   size_t(op.target) < code_.stops.size() && op.other >= 0 && size_t(op.other) < code_.stops.size();
            break;
        case opWarnDeclared:
        case opWarnOutside: fits = op.atom != nullptr; break;
        case opJump: fits = jump(op.target); break;
        case opKept: fits = op.c < code_.counters && (op.kind == 0 || jump(op.target)); break;
        case opTest: fits = ref(op.a) && slot(op.b) && jump(op.target) && jump(op.other) && op.atom; break;
        case opForStart:
            fits = ref(op.a) && ref(op.b) && op.other >= 0 && slot(size_t(op.other)) &&
                   op.c + (op.kind ? 4u : 3u) <= code_.counters && jump(op.target) && op.atom;
            break;
        case opForTurn: fits = slot(op.b) && op.c + 3u <= code_.counters && jump(op.target); break;
        case opForBounds: fits = ref(op.a) && ref(op.b) && jump(op.target) && jump(op.other) && op.atom; break;
        case opCase: fits = ref(op.a) && ref(op.b) && jump(op.target) && op.atom; break;
        case opThread: {
            fits = slot(op.a) && op.b < code_.visible.size() && op.atom && op.target >= 0 &&
                   size_t(op.target) <= code_.throws.size();
            for (size_t k = 0; fits && k < code_.visible[op.b].size(); ++k)
                fits = code_.visible[op.b][k].name < code_.names.size() && slot(code_.visible[op.b][k].slot) &&
                       code_.visible[op.b][k].kept < int(code_.counters);
            break;
        }
        case opSignal: fits = (op.kind == 0 || slot(op.a)) && op.b < code_.names.size() && op.atom; break;
        default: fits = false; break;
        }
        if (!fits)
            return false;
    }
    for (const eStop::eVar& var : code_.outermost)
        if (var.name >= code_.names.size() || var.counter >= code_.counters || var.at < 0)
            return false;
    for (const eStop& stop : code_.stops) {
        if (stop.resume < 0 || size_t(stop.resume) >= n || !stop.atom || stop.levels.empty() ||
            (stop.how == eStop::stopKept || stop.how == eStop::stopIn ? !ref(stop.value) : !slot(stop.value)))
            return false;
        for (const eStop::eLevel& level : stop.levels) {
            if (!level.list || level.dataAt < 0 || level.index < 0 ||
                size_t(level.index) >= level.list->Children().size())
                return false;
            for (eSlot value : level.values)
                if (!slot(value))
                    return false;
            if (level.counters >= 0 && (&level == &stop.levels.front() || size_t(level.counters) + 4 > code_.counters ||
                                        !slot(level.variable) || level.name >= code_.names.size()))
                return false;
            // A "var" among operands may name a place past the values.
            for (const eStop::eVar& var : level.vars)
                if (var.name >= code_.names.size() || var.counter >= code_.counters || var.at < 0 ||
                    size_t(var.at) >= level.values.size() + kIndexMax)
                    return false;
        }
        for (const eStop::eExpr& expr : stop.exprs) {
            if (!expr.atom || expr.index < 0 || size_t(expr.index) >= expr.atom->Children().size() ||
                expr.values.size() > size_t(expr.index) + 1 ||
                (expr.branch >= 0 && (&expr != &stop.exprs.front() || expr.atom->Children().size() != 1)) ||
                (expr.again && &expr != &stop.exprs.front() && !expr.in) ||
                ((expr.each || expr.turn >= 0 || expr.in) && !expr.again) ||
                (expr.turn >= 0 && !slot(expr.kept)) ||
                (expr.counters >= 0 && (!expr.again || size_t(expr.counters) + 4 > code_.counters ||
                                        !slot(expr.variable) || expr.name >= code_.names.size())))
                return false;
            for (const eStop::eOperand& value : expr.values)
                if (value.temp ? !slot(value.ref) : !ref(value.ref))
                    return false;
            // One declared in an inner operand names a place past them.
            for (const eStop::eVar& var : expr.vars)
                if (var.name >= code_.names.size() || var.counter >= code_.counters || var.at < 0 ||
                    size_t(var.at) >= expr.values.size() + kIndexMax)
                    return false;
        }
    }
    return true;
}

namespace {
bool compiledCalls = true;

}  // namespace

void eCompiler::Fuse()
{
    std::vector<eOp>& ops = code_.ops;
    std::vector<uint32_t> reads(code_.slots, 0);
    const std::vector<bool> target = Entered(ops);
    for (const eOp& op : ops)
        ForEachRead(op, [&](eSlot slot) {
            if (slot < reads.size())
                ++reads[slot];
        });
    for (size_t i = 0; i + 1 < ops.size(); ++i) {
        eOp& compare = ops[i];
        const eOp& test = ops[i + 1];
        if (compare.code == opCompare2 && test.code == opTest && test.a == compare.a && compare.a < reads.size() &&
            reads[compare.a] == 1 && !target[i + 1])
            compare.code = opCompareTest;
    }
}

bool eCompiler::ReadsUnwritten(const eStop* from) const
{
    const size_t count = code_.ops.size();
    const size_t words = (size_t(code_.slots) + 63) / 64;
    if (count * words > kAnalysisWordsMax)
        return true;
    // The slots written on every path from the start to each instruction.
    std::vector<eSlotSet> in(count);
    std::vector<bool> reached(count, false);
    std::vector<size_t> work;
    const auto reach = [&](size_t at, const eSlotSet& set) {
        if (!reached[at]) {
            reached[at] = true;
            in[at] = set;
            work.push_back(at);
        } else if (in[at].Meet(set)) {
            work.push_back(at);
        }
    };
    eSlotSet start(code_.slots);
    for (size_t k = 0; k < code_.parameters; ++k)
        start.Add(k);
    if (from) {
        for (const eStop::ePlace& move : from->moves)
            start.Add(move.slot);
        for (const eStop::eTurn& turn : from->turns)
            start.Add(turn.variable);
        if (from->how == eStop::stopKept && !(from->value & kConstantBit))
            start.Add(from->value);
        if (!from->exprs.empty() && from->exprs.front().turn >= 0)
            start.Add(from->exprs.front().kept);
    }
    reach(from ? size_t(from->resume) : 0, start);
    while (!work.empty()) {
        const size_t at = work.back();
        work.pop_back();
        const eOp& op = code_.ops[at];
        bool unwritten = false;
        ForEachRead(op, [&](eSlot slot) { unwritten = unwritten || !in[at].Has(slot); });
        if (unwritten)
            return true;
        eSlotSet after = in[at];
        const auto next = [&](const eSlotSet& set) {
            if (at + 1 < count)
                reach(at + 1, set);
        };
        switch (op.code) {
        case opReturn:
        case opReturnEmpty: break;
        case opJump: reach(size_t(op.target), after); break;
        case opTest: {
            next(after);
            reach(size_t(op.target), after);
            eSlotSet failed = after;
            failed.Add(op.b);
            reach(size_t(op.other), failed);
            break;
        }
        case opStep:
        case opEnter:
            after.Add(op.a);
            next(after);
            reach(size_t(op.target), after);
            break;
        case opEach:
            after.Add(op.a);
            next(after);
            if (op.kind < 2)
                reach(size_t(op.target), after);
            break;
        case opCompareTest: {
            // A number pair goes where the test would; else the test reads a.
            const eOp& test = code_.ops[at + 1];
            reach(size_t(test.target), after);
            if (at + 2 < count)
                reach(at + 2, after);
            after.Add(op.a);
            next(after);
            break;
        }
        case opCase:
            reach(size_t(op.target), after);
            next(after);
            break;
        case opForBounds:
            reach(size_t(op.target), after);
            reach(size_t(op.other), after);
            break;
        case opForStart:
        case opForTurn:
            reach(size_t(op.target), after);
            if (op.code == opForStart)
                after.Add(size_t(op.other));
            else if (op.code == opForTurn)
                after.Add(op.b);
            next(after);
            break;
        case opKept:
            if (op.kind)
                reach(size_t(op.target), after);
            next(after);
            break;
        case opGlobalSet:
        case opSignal:
        case opDeclared:
        case opWarnDeclared:
        case opWarnOutside: next(after); break;
        default:
            after.Add(op.a);
            next(after);
            break;
        }
    }
    return false;
}

eBudget budget;

void CompiledCalls(bool on)
{
    compiledCalls = on;
}

bool CompiledCalls()
{
    return compiledCalls;
}

bool counting = false;

void CompiledBudget(size_t turns, size_t bytes)
{
    budget = {turns, bytes};
    counting = budget.turns || runBound.turns;
}

eRunBound runBound;

void RunBudget(size_t turns, size_t bytes)
{
    runBound = {turns, bytes, 0};
    counting = budget.turns || runBound.turns;
}

void eCodeDeleter::operator()(eCode* code) const
{
    delete code;
}

namespace {
// The code built, joined and checked into kept; whether it is kept.
bool Finished(eCompiler& compiler, bool done, std::unique_ptr<eCode, eCodeDeleter>& code,
              std::unique_ptr<eCode, eCodeDeleter>* kept)
{
    if (done)
        compiler.Fuse();
    if (done && !compiler.Verify())
        done = compiler.Decline(eTreeReason::unverified, nullptr);
    if (!done)
        return false;
    for (const eOp& op : code->ops) {
        const bool told = (op.code == opEval || op.code == opThread) && op.target > 0;
        // A "with" left by a break ends in an Eval of its own (kind 1).
        const bool eval = (op.code == opEval && op.kind == 0) || op.code == opThread;
        code->throwing = code->throwing || eval;
        code->throwsUntold = code->throwsUntold || (eval && !told) || op.code == opCall || op.code == opCallNamed;
    }
    code->fresh = compiler.ReadsUnwritten();
    for (eStop& stop : code->stops)
        stop.fresh = compiler.ReadsUnwritten(&stop);
    FindCycles(*code);
    Join(*code);
    code->leaf = IsLeaf(*code);
    *kept = std::move(code);
    return true;
}
}  // namespace

namespace {
// The function's body built with its parameters, or the locals named
// first, or made to stop (eCompiler::Stoppable), into kept; whether it
// was.
bool BodyBuilt(const eFunction& function, const strings* names, bool stoppable,
               std::unique_ptr<eCode, eCodeDeleter>* kept, eTreeReason* why = nullptr, const eAtom** where = nullptr)
{
    auto code = std::unique_ptr<eCode, eCodeDeleter>(new eCode);
    const eAtom* body = function.code.get();
    eCompiler compiler(*code, function, names);
    if (names)
        code->given = *names;
    // The body's list is the frame the call pushes.
    if (stoppable) {
        compiler.Stoppable();
        compiler.RootFrame();
    }
    // The body's statements run in the scope of the parameters; the
    // list's value is dropped, a call that runs off its end is empty.
    bool done = body ? compiler.Statements(body, compiler.Temp(), false, false)
                     : compiler.Decline(eTreeReason::missingAtom, nullptr);
    compiler.Emit({opReturnEmpty});
    const bool built = Finished(compiler, done, code, kept);
    if (why)
        *why = compiler.Reason(where);
    return built;
}
}  // namespace

const eCode* CodeOf(const eFunction& function)
{
    if (function.compileState_ < 0)
        function.compileState_ = BodyBuilt(function, nullptr, false, &function.compiled_) ? 1 : 0;
    return function.compiled_.get();
}

const eCode* CodeBelowOf(const eFunction& function)
{
    const strings none;
    if (function.compileBelowState_ < 0)
        function.compileBelowState_ = BodyBuilt(function, &none, false, &function.compiledBelow_) ? 1 : 0;
    return function.compiledBelow_.get();
}

namespace {
// The forms kept for sets of names, one for each set, in the order the
// names were first asked, each holding the next; names without a compiled
// form keep an empty one, which tells. The form found for the names (null
// when they have none), or where the form for names asked first is to be
// built: null past kGivenFormsMax sets, which the state counts.
std::unique_ptr<eCode, eCodeDeleter>* GivenPlace(std::unique_ptr<eCode, eCodeDeleter>& first, int8_t& state,
                                                 const strings& names, const eCode** found)
{
    *found = nullptr;
    std::unique_ptr<eCode, eCodeDeleter>* link = &first;
    while (*link) {
        if ((*link)->given == names) {
            if (!(*link)->ops.empty())
                *found = link->get();
            return nullptr;
        }
        link = &(*link)->nextGiven;
    }
    if (state < 0)
        state = 0;
    if (state >= kGivenFormsMax)
        return nullptr;
    ++state;
    return link;
}

// Names for which no compiled form was built keep an empty one.
const eCode* GivenNone(std::unique_ptr<eCode, eCodeDeleter>* link, const strings& names)
{
    link->reset(new eCode);
    (*link)->given = names;
    return nullptr;
}
}  // namespace

const eCode* CodeGivenOf(const eFunction& function, const strings& names)
{
    const eCode* found = nullptr;
    std::unique_ptr<eCode, eCodeDeleter>* link =
        GivenPlace(function.compiledGiven_, function.compileGivenState_, names, &found);
    if (!link)
        return found;
    return BodyBuilt(function, &names, false, link) ? link->get() : GivenNone(link, names);
}

bool ClosedBelow(const eInstance& instance, size_t index)
{
    const std::vector<eInstance::eFunctionEntry>& table = instance.FunctionTable();
    for (size_t j = SharedFrom(instance, index); j < index; ++j) {
        const eCode* below = table[j].function ? CodeBelowOf(*table[j].function) : nullptr;
        if (!below || !Closed(*below, instance))
            return false;
    }
    return true;
}

size_t SharedFrom(const eInstance& instance, size_t index)
{
    const std::vector<eInstance::eFunctionEntry>& table = instance.FunctionTable();
    const eFunction* f = table[index].function;
    size_t from = index;
    if (!f || !f->exclusive)
        while (from > 0 && table[from - 1].key == table[index].key)
            --from;
    return from;
}

const eCode* StopCodeOf(const eFunction& function)
{
    if (function.stopState_ < 0)
        function.stopState_ = BodyBuilt(function, nullptr, true, &function.stopCompiled_) ? 1 : 0;
    return function.stopCompiled_.get();
}

const eCode* StopCodeGivenOf(const eFunction& function, const strings& names)
{
    (void)CodeGivenOf(function, names);
    for (const eCode* link = function.compiledGiven_.get(); link; link = link->nextGiven.get()) {
        if (link->given != names)
            continue;
        if (link->stoppingState < 0)
            link->stoppingState = BodyBuilt(function, &names, true, &link->stopping) ? 1 : 0;
        return link->stopping.get();
    }
    return nullptr;
}

const eCode* CodeBelowStopOf(const eFunction& function, const eInstance& instance)
{
    const eCode* plain = CodeBelowOf(function);
    if (plain && Closed(*plain, instance))
        return plain;
    return StopCodeGivenOf(function, strings());
}

namespace {
// The text built, or made to stop, into kept; whether it was. The
// compiler tells whether it would stop.
bool TextBuilt(const eAtom& root, const strings& given, bool stoppable, std::unique_ptr<eCode, eCodeDeleter>* kept,
               bool* wouldStop, eTreeReason* why = nullptr, const eAtom** where = nullptr)
{
    auto code = std::unique_ptr<eCode, eCodeDeleter>(new eCode);
    eCompiler compiler(*code, given);
    if (stoppable)
        compiler.Stoppable();
    // A list of statements (a loaded text) is their value as a list; any
    // other root is its own value.
    const eSlot value = compiler.Temp();
    const bool list = typeid(root) == typeid(eAtom);
    if (list)
        compiler.RootFrame();
    bool done = list ? compiler.Statements(&root, value, false) : compiler.Value(&root, value);
    compiler.Emit({opReturn, 0, value});
    *wouldStop = compiler.WouldStop();
    // Variables declared outside every scope stay on the tree's stack
    // after the text: only those of its root list's statements are left
    // there as the tree leaves them.
    if (done && !compiler.OutermostKept())
        done = compiler.Decline(eTreeReason::declaresOutsideRoot, nullptr);
    const bool built = Finished(compiler, done, code, kept);
    // Only RunLeaf runs a text's leaf form (eStack::RunText).
    if (built && !stoppable && (*kept)->leaf)
        LeafOperandsInPlace(**kept);
    if (why)
        *why = compiler.Reason(where);
    return built;
}
}  // namespace

namespace {
// The form of the text for those names found among the sets kept, or built.
[[gnu::noinline]] const eCode* TextCodeFound(const eAtom& root, std::unique_ptr<eCode, eCodeDeleter>& first,
                                             int8_t& state, const strings& given)
{
    // A form for each set of names the text is begun over, as a native
    // run's are kept.
    const eCode* found = nullptr;
    std::unique_ptr<eCode, eCodeDeleter>* link = GivenPlace(first, state, given, &found);
    if (!link)
        return found;
    // A text that would stop is built again keeping what the tree keeps
    // at its stops.
    for (int stoppable = 0; stoppable < 2; ++stoppable) {
        bool wouldStop = false;
        if (TextBuilt(root, given, stoppable != 0, link, &wouldStop))
            return link->get();
        if (!wouldStop)
            break;
    }
    return GivenNone(link, given);
}
}  // namespace

const eCode* TextCodeOf(const eAtom& root, const strings& given)
{
    // A text begun over no variables has its form first, once built: told
    // at once, as every run from a created stack asks.
    if (const eCode* first = root.text_.get(); first && given.empty() && first->given.empty())
        return first->ops.empty() ? nullptr : first;
    return TextCodeFound(root, root.text_, root.textState_, given);
}

const eCode* StopTextCodeOf(const eAtom& root, const strings& given)
{
    const eCode* text = TextCodeOf(root, given);
    if (!text || !text->stops.empty())
        return text;
    if (text->stoppingState < 0) {
        bool wouldStop = false;
        text->stoppingState = 0;
        if (TextBuilt(root, given, true, &text->stopping, &wouldStop) && !text->stopping->stops.empty())
            text->stoppingState = 1;
        else
            text->stopping.reset();
    }
    return text->stopping.get();
}

namespace {
// The codes the code's calls may reach, the code first, as a run reaches
// them: where the callee may stop (opCallStop), a body that reaches no
// stop runs in its plain form, any other in its form that stops; the
// functions below one that share its key run first, each in the form that
// may stop where the call may. Whether each callee has a form (the walk
// ends at the first that has none).
bool Reached(const eCode& code, const eInstance& instance, std::vector<const eCode*>* reached)
{
    const std::vector<eInstance::eFunctionEntry>& table = instance.FunctionTable();
    // A body reached again adds nothing.
    reached->assign(1, &code);
    bool closed = true;
    const auto reach = [&](const eCode* callee) {
        closed = callee != nullptr;
        if (!closed)
            return;
        for (const eCode* r : *reached)
            if (r == callee)
                return;
        reached->push_back(callee);
    };
    for (size_t next = 0; closed && next < reached->size(); ++next) {
        for (int stopping = 0; closed && stopping < 2; ++stopping) {
            const eCode& from = *(*reached)[next];
            for (const string& name : stopping ? from.stopCalls : from.calls) {
                for (size_t i = 0; closed && i < table.size(); ++i) {
                    const eFunction* f = table[i].function;
                    if (!f || f->name != name)
                        continue;
                    const eCode* callee = CodeOf(*f);
                    if (stopping && !(callee && Closed(*callee, instance)))
                        callee = StopCodeOf(*f);
                    reach(callee);
                    for (size_t j = SharedFrom(instance, i); closed && j < i; ++j) {
                        const eFunction* below = table[j].function;
                        reach(!below ? nullptr
                                     : stopping ? CodeBelowStopOf(*below, instance)
                                                : CodeBelowOf(*below));
                    }
                }
            }
        }
    }
    return closed;
}
}  // namespace

bool Closed(const eCode& code, const eInstance& instance)
{
    const uint64_t stamp = instance.FunctionsStamp();
    if (code.closedStamp == stamp)
        return code.closed;
    std::vector<const eCode*> reached;
    const bool closed = Reached(code, instance, &reached);
    code.closedStamp = stamp;
    code.closed = closed;
    // Every code reached reaches only codes that were reached: all of
    // them are closed as well.
    if (closed)
        for (const eCode* r : reached) {
            r->closedStamp = stamp;
            r->closed = true;
        }
    return closed;
}

bool ReachesThrow(const eCode& code, const eInstance& instance)
{
    const uint64_t stamp = instance.FunctionsStamp();
    if (code.throwsStamp == stamp)
        return code.reachesThrow;
    std::vector<const eCode*> reached;
    // A callee without a form runs on the tree, where anything may throw.
    bool throws = !Reached(code, instance, &reached);
    for (const eCode* r : reached)
        throws = throws || r->throwing;
    code.throwsStamp = stamp;
    code.reachesThrow = throws;
    return throws;
}

namespace {
// Whether an error may leave the form that stops, or a callee it runs in
// its form that stops (as opCallStop chooses it), where no record tells
// the tree's frames; each form looked at once.
bool UntoldFrom(const eCode& stopping, const eInstance& instance, std::vector<const eCode*>* seen)
{
    for (const eCode* s : *seen)
        if (s == &stopping)
            return false;
    seen->push_back(&stopping);
    if (stopping.throwsUntold && ReachesThrow(stopping, instance))
        return true;
    const std::vector<eInstance::eFunctionEntry>& table = instance.FunctionTable();
    for (const string& name : stopping.stopCalls)
        for (const eInstance::eFunctionEntry& entry : table) {
            if (!entry.function || entry.function->name != name)
                continue;
            const eCode* plain = CodeOf(*entry.function);
            const eCode* own = StopCodeOf(*entry.function);
            const bool stops = !plain || !Closed(*plain, instance);
            if (own && (stops || MayThrow(*own))) {
                if (UntoldFrom(*own, instance, seen))
                    return true;
            } else if (plain && ReachesThrow(*plain, instance)) {
                // Its plain form keeps no record.
                return true;
            }
        }
    return false;
}
}  // namespace

bool ThrowsUntold(const eCode& stopping, const eInstance& instance)
{
    const uint64_t stamp = instance.FunctionsStamp();
    if (stopping.untoldStamp != stamp) {
        std::vector<const eCode*> seen;
        stopping.untold = UntoldFrom(stopping, instance, &seen);
        stopping.untoldStamp = stamp;
    }
    return stopping.untold;
}

eTreeReason WhyNotCompiled(const eFunction& function, bool stopping, const eAtom** where)
{
    std::unique_ptr<eCode, eCodeDeleter> kept;
    eTreeReason why = eTreeReason::count;
    *where = nullptr;
    if (BodyBuilt(function, nullptr, stopping, &kept, &why, where))
        return eTreeReason::count;
    return why;
}

eTreeReason WhyNotCompiledText(const eAtom& root, const strings& given, const eAtom** where)
{
    // As TextCodeOf builds it: a text that would stop is built again to stop.
    *where = nullptr;
    eTreeReason why = eTreeReason::count;
    for (int stoppable = 0; stoppable < 2; ++stoppable) {
        std::unique_ptr<eCode, eCodeDeleter> kept;
        bool wouldStop = false;
        if (TextBuilt(root, given, stoppable != 0, &kept, &wouldStop, &why, where))
            return eTreeReason::count;
        if (!wouldStop)
            break;
    }
    return why;
}

}  // namespace xScript::xInternal
