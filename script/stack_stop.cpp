// Stacks: where compiled code stopped a text, the frames, values and
// variables the tree evaluator keeps at that place, and the way back.
#include "script/function.h"
#include "script/internal/compiled.h"
#include "script/internal/loop_atom.h"
#include "script/stack.h"

namespace xScript {

namespace {
// The scopes of the "if" branches whose conditions the stop stands in.
int32_t Branches(const xInternal::eStop& stop)
{
    return !stop.exprs.empty() && stop.exprs.front().branch >= 0 ? 1 : 0;
}
// The scopes the stop's frames open above the root's.
int32_t Depth(const xInternal::eStop& stop)
{
    return int32_t(stop.levels.size()) - 1 + Branches(stop);
}
}  // namespace

void eStack::Stopped(const xInternal::eCode& code, const xInternal::eStop& stop, const xRix::eValue* slots,
                     const int32_t* counters, void* held, const xRix::eValue* kept)
{
    // Stopped where the run began, the frames of that stop stand as they
    // were: only the values, the ids and the loops' turns are written again.
    if (keptAt_ == &stop) {
        keptAt_ = nullptr;
        StoppedAgain(code, stop, slots, counters, held, kept);
        return;
    }
    KeptDrop(code);
    const int32_t given = int32_t(code.given.size());
    frames_.front().flags |= frameChildrenPushed;
    int32_t depth = depth_;
    int32_t base = given;
    for (size_t level = 0; level < stop.levels.size(); ++level) {
        const xInternal::eStop::eLevel& open = stop.levels[level];
        base = given + open.dataAt;
        // A nested list stands in its statement's place, a scope of its own;
        // a "for" body's above the loop's variable, with the loop's turn.
        if (level > 0) {
            void* data = nullptr;
            if (open.counters >= 0) {
                const int32_t* turn = counters + open.counters;
                data_.push_back(slots[open.variable]);
                variables_.push_back({base - 1, depth, turn[3], code.names[open.name]});
                data = open.list->DataCreate();
                *static_cast<eForData*>(data) = {turn[3], turn[0], turn[1], turn[2]};
            }
            ++depth;
            frames_.push_back({open.list, data, base, uint8_t(frameChildrenPushed | frameScope)});
        }
        // The statements still to run were pushed with the list, the last
        // one lowest.
        const std::vector<eAtom*>& statements = open.list->Children();
        for (size_t k = statements.size(); k-- > size_t(open.index) + 1;)
            frames_.push_back({statements[k], statements[k]->DataCreate(), base, 0});
        for (xInternal::eSlot value : open.values)
            data_.push_back(slots[value]);
        for (const xInternal::eStop::eVar& var : open.vars)
            variables_.push_back({base + var.at, depth, counters[var.counter], code.names[var.name]});
    }
    // Inside an expression: each atom's frame waits above the operands
    // still to run (pushed with the values there when it began), their
    // values before it; the innermost one's operands begin where the
    // waiting atom's frame stands (stop.atomBase).
    int32_t at = int32_t(data_.size());
    for (const xInternal::eStop::eExpr& expr : stop.exprs) {
        if (expr.branch >= 0) {
            // An "if" handed its place to the branch testing its condition.
            ++depth;
            frames_.push_back({expr.atom, xInternal::BranchData(*expr.atom, expr.branch), at,
                               uint8_t(frameChildrenPushed | frameScope)});
        } else {
            frames_.push_back({expr.atom, expr.atom->DataCreate(), base, frameChildrenPushed});
        }
        const std::vector<eAtom*>& operands = expr.atom->Children();
        for (size_t k = operands.size(); k-- > size_t(expr.index) + 1;)
            frames_.push_back({operands[k], operands[k]->DataCreate(), at, 0});
        for (const xInternal::eStop::eOperand& value : expr.values)
            data_.push_back((value.ref & xInternal::kConstantBit)
                                ? code.constants[value.ref & ~xInternal::kConstantBit]
                                : slots[value.ref]);
        base = at;
        at += expr.index;
    }
    depth_ = depth;
    StopFrame(code, stop, held, kept);
}

void eStack::StopFrame(const xInternal::eCode& code, const xInternal::eStop& stop, void* held,
                       const xRix::eValue* kept)
{
    if (stop.how != xInternal::eStop::stopAfter) {
        const bool keeps = stop.how == xInternal::eStop::stopKept;
        const int32_t base = int32_t(code.given.size()) + stop.atomBase;
        frames_.push_back({stop.atom, held, base, uint8_t(keeps ? frameChildrenPushed : 0)});
        if (keeps && kept)
            data_.push_back(*kept);
    } else if (held) {
        stop.atom->DataDestroy(held);
    }
    flags_ = uint8_t((flags_ & ~(flagKeepArgs | flagSingleStep)) | flagStopped);
    stoppedCode_ = &code;
    stoppedAt_ = &stop;
    VarsChanged();
}

void eStack::StoppedAgain(const xInternal::eCode& code, const xInternal::eStop& stop, const xRix::eValue* slots,
                          const int32_t* counters, void* held, const xRix::eValue* kept)
{
    const size_t given = code.given.size();
    xRix::eValue* data = data_.data() + given;
    for (const xInternal::eStop::ePlace& move : stop.moves)
        data[move.at] = slots[move.slot];
    for (const xInternal::eStop::ePlace& show : stop.shown)
        data[show.at] = (show.slot & xInternal::kConstantBit) ? code.constants[show.slot & ~xInternal::kConstantBit]
                                                              : slots[show.slot];
    for (const xInternal::eStop::eTurn& turn : stop.turns) {
        const int32_t* loop = counters + turn.counters;
        data[turn.at] = slots[turn.variable];
        variables_[given + turn.var].id = loop[3];
        *static_cast<eForData*>(frames_[turn.frame].data) = {loop[3], loop[0], loop[1], loop[2]};
    }
    for (const xInternal::eStop::ePlace& id : stop.ids)
        variables_[given + id.at].id = counters[id.slot];
    StopFrame(code, stop, held, kept);
}

xRix::eValue* eStack::Unstopped(const xInternal::eCode& code, const xInternal::eStop& stop, xRix::eValue* slots,
                                int32_t* counters, void** held)
{
    const size_t given = code.given.size();
    for (size_t k = 0; k < given; ++k)
        slots[k] = data_[k];
    xRix::eValue* data = data_.data() + given;
    for (const xInternal::eStop::ePlace& move : stop.moves)
        slots[move.slot] = std::move(data[move.at]);
    for (const xInternal::eStop::eTurn& turn : stop.turns) {
        const eForData& at = *static_cast<const eForData*>(frames_[turn.frame].data);
        int32_t* loop = counters + turn.counters;
        loop[0] = at.current;
        loop[1] = at.step;
        loop[2] = at.end;
        loop[3] = at.variable;
        slots[turn.variable] = std::move(data[turn.at]);
    }
    for (const xInternal::eStop::ePlace& id : stop.ids)
        counters[id.slot] = variables_[given + id.at].id;
    if (stop.how == xInternal::eStop::stopKept) {
        // The operand the atom keeps, and its frame data, go on with it.
        if (!(stop.value & xInternal::kConstantBit))
            slots[stop.value] = std::move(data_.back());
        *held = frames_.back().data;
        frames_.back().data = nullptr;
        data_.pop_back();
    }
    // The waiting atom's frame goes; the frames below it stay while the
    // run goes on, for the next stop at the same place to write again
    // (KeptDrop takes them apart otherwise).
    if (stop.how != xInternal::eStop::stopAfter) {
        const eFrame& top = frames_.back();
        if (top.data)
            top.atom->DataDestroy(top.data);
        frames_.pop_back();
    }
    keptAt_ = &stop;
    return data_.data();
}

void eStack::KeptDrop(const xInternal::eCode& code)
{
    if (!keptAt_)
        return;
    const size_t given = code.given.size();
    while (frames_.size() > 1) {
        const eFrame& frame = frames_.back();
        if (frame.data)
            frame.atom->DataDestroy(frame.data);
        frames_.pop_back();
    }
    data_.resize(given);
    variables_.resize(given);
    depth_ -= Depth(*keptAt_);
    keptAt_ = nullptr;
    VarsChanged();
}

bool eStack::Resume()
{
    // While the tree runs the text, each run looks for a stop again.
    const xInternal::eStop* at = stoppedAt_;
    stoppedAt_ = nullptr;
    if ((flags_ & flagSingleStep) || !stoppedCode_ || !instance_ || !xInternal::CompiledCalls() ||
        !xInternal::Closed(*stoppedCode_, *instance_))
        return false;
    // Where the tree (or a stored stack) stopped, if it is a stop.
    if (!at)
        at = StopHeld(*stoppedCode_);
    if (!at)
        return false;
    flags_ &= uint8_t(~(flagSuspended | flagTimed | flagStopped));
    xRix::eValue value;
    if (xInternal::ResumeText(*this, *stoppedCode_, *at, &value))
        TextDone(std::move(value));
    return true;
}

const xInternal::eStop* eStack::StopHeld(const xInternal::eCode& code) const
{
    const int32_t given = int32_t(code.given.size());
    if (frames_.empty() || !calls_.empty() || int32_t(variables_.size()) < given || frames_.front().base != given ||
        dataBase_ != given)
        return nullptr;
    for (const xInternal::eStop& stop : code.stops) {
        if (frames_.size() != stop.frames + 1 || data_.size() != stop.values + size_t(given) ||
            variables_.size() != stop.vars + size_t(given) || contexts_.size() != stop.contexts + (hasThis_ ? 1u : 0u))
            continue;
        const int32_t depth0 = depth_ - Depth(stop);
        if (depth0 < 0 || ((flags_ & flagSuspended) != 0) != (stop.how != xInternal::eStop::stopAfter))
            continue;
        size_t frame = 1;
        size_t values = size_t(given);
        size_t vars = size_t(given);
        int32_t base = given;
        bool holds = true;
        const auto frameIs = [&](const eAtom* atom, int32_t at, uint8_t flags) {
            holds = holds && frame < frames_.size() && frames_[frame].atom == atom && frames_[frame].base == at &&
                    frames_[frame].flags == flags;
            ++frame;
        };
        for (size_t level = 0; holds && level < stop.levels.size(); ++level) {
            const xInternal::eStop::eLevel& open = stop.levels[level];
            base = given + open.dataAt;
            if (level > 0) {
                // A "for" body's variable lies below it, declared outside it.
                if (open.counters >= 0) {
                    holds = holds && values + 1 == size_t(base) && vars < variables_.size() &&
                            variables_[vars].index == base - 1 &&
                            variables_[vars].depth == depth0 + int32_t(level) - 1 &&
                            variables_[vars].name == code.names[open.name];
                    ++values;
                    ++vars;
                }
                frameIs(open.list, base, uint8_t(frameChildrenPushed | frameScope));
                holds = holds && (frames_[frame - 1].data != nullptr) == (open.counters >= 0);
            }
            const std::vector<eAtom*>& statements = open.list->Children();
            for (size_t k = statements.size(); holds && k-- > size_t(open.index) + 1;)
                frameIs(statements[k], base, 0);
            holds = holds && values == size_t(base);
            values += open.values.size();
            for (const xInternal::eStop::eVar& var : open.vars) {
                holds = holds && vars < variables_.size() && variables_[vars].index == base + var.at &&
                        variables_[vars].depth == depth0 + int32_t(level) &&
                        variables_[vars].name == code.names[var.name];
                ++vars;
            }
        }
        int32_t at = int32_t(values);
        for (size_t k = 0; holds && k < stop.exprs.size(); ++k) {
            const xInternal::eStop::eExpr& expr = stop.exprs[k];
            if (expr.branch >= 0) {
                frameIs(expr.atom, at, uint8_t(frameChildrenPushed | frameScope));
                holds = holds && xInternal::BranchDataIs(frames_[frame - 1].data, expr.branch);
            } else {
                frameIs(expr.atom, base, frameChildrenPushed);
            }
            const std::vector<eAtom*>& operands = expr.atom->Children();
            for (size_t i = operands.size(); holds && i-- > size_t(expr.index) + 1;)
                frameIs(operands[i], at, 0);
            values += expr.values.size();
            base = at;
            at += expr.index;
        }
        if (stop.how != xInternal::eStop::stopAfter) {
            const bool keeps = stop.how == xInternal::eStop::stopKept;
            frameIs(stop.atom, base, uint8_t(keeps ? frameChildrenPushed : 0));
            values += keeps ? 1 : 0;
        }
        if (holds && frame == frames_.size() && values == data_.size() && vars == variables_.size())
            return &stop;
    }
    return nullptr;
}

void eStack::FindStoppable()
{
    // The variables a thread's stack began with lie first, outside every
    // scope, each at its own place: the values below the data base.
    strings given;
    const size_t begun = size_t(dataBase_);
    if (frames_.empty() || variables_.size() < begun)
        return;
    for (size_t i = 0; i < begun; ++i) {
        if (variables_[i].index != int32_t(i) || variables_[i].depth != 0)
            return;
        given.push_back(variables_[i].name);
    }
    const xInternal::eCode* code = xInternal::TextCodeOf(*frames_.front().atom, given);
    if (!code || code->stops.empty())
        return;
    flags_ |= flagStopped;
    stoppedCode_ = code;
}

}  // namespace xScript
