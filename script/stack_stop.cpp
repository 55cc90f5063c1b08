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
}  // namespace

void eStack::Stopped(const xInternal::eCode& code, const xInternal::eStop& stop, const xRix::eValue* slots,
                     const int32_t* counters, void* held, const xRix::eValue* kept)
{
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
    // waiting atom's frame stands.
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
    if (stop.how != xInternal::eStop::stopAfter) {
        const bool keeps = stop.how == xInternal::eStop::stopKept;
        frames_.push_back({stop.atom, held, base, uint8_t(keeps ? frameChildrenPushed : 0)});
        if (keeps && kept)
            data_.push_back(*kept);
    } else if (held) {
        stop.atom->DataDestroy(held);
    }
    depth_ = depth;
    flags_ = uint8_t((flags_ & ~(flagKeepArgs | flagSingleStep)) | flagStopped);
    stoppedCode_ = &code;
    stoppedAt_ = &stop;
    VarsChanged();
}

void eStack::TextKept(const xInternal::eCode& code, const int32_t* counters)
{
    const int32_t given = int32_t(code.given.size());
    for (const xInternal::eStop::eVar& var : code.outermost)
        variables_.push_back({given + var.at, depth_, counters[var.counter], code.names[var.name]});
    VarsChanged();
}

xRix::eValue* eStack::Unstopped(const xInternal::eCode& code, const xInternal::eStop& stop, xRix::eValue* slots,
                                int32_t* counters, void** held)
{
    const size_t given = code.given.size();
    for (size_t k = 0; k < given; ++k)
        slots[k] = data_[k];
    size_t frame = 1;
    size_t at = given;  // past the values taken back
    for (size_t level = 0; level < stop.levels.size(); ++level) {
        const xInternal::eStop::eLevel& open = stop.levels[level];
        const size_t base = given + size_t(open.dataAt);
        at = base + open.values.size();
        if (level > 0) {
            if (open.counters >= 0) {
                const eForData& turn = *static_cast<const eForData*>(frames_[frame].data);
                int32_t* loop = counters + open.counters;
                loop[0] = turn.current;
                loop[1] = turn.step;
                loop[2] = turn.end;
                loop[3] = turn.variable;
                slots[open.variable] = std::move(data_[base - 1]);
            }
            ++frame;
        }
        frame += open.list->Children().size() - size_t(open.index) - 1;
        for (size_t k = 0; k < open.values.size(); ++k)
            slots[open.values[k]] = std::move(data_[base + k]);
        for (const xInternal::eStop::eVar& var : open.vars)
            for (const eVariable& v : variables_)
                if (v.index == int32_t(base) + var.at)
                    counters[var.counter] = v.id;
    }
    for (const xInternal::eStop::eExpr& expr : stop.exprs)
        for (const xInternal::eStop::eOperand& value : expr.values) {
            if (value.temp)
                slots[value.ref] = std::move(data_[at]);
            ++at;
        }
    if (stop.how == xInternal::eStop::stopKept) {
        // The operand the atom keeps, and its frame data, go on with it.
        if (!(stop.value & xInternal::kConstantBit))
            slots[stop.value] = std::move(data_.back());
        *held = frames_.back().data;
        frames_.back().data = nullptr;
    }
    while (frames_.size() > 1) {
        const eFrame& frame = frames_.back();
        if (frame.data)
            frame.atom->DataDestroy(frame.data);
        frames_.pop_back();
    }
    data_.resize(given);
    variables_.resize(given);
    depth_ -= int32_t(stop.levels.size()) - 1 + Branches(stop);
    VarsChanged();
    return data_.data();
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
        const int32_t depth0 = depth_ - (int32_t(stop.levels.size()) - 1) - Branches(stop);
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
