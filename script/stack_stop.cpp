// Stacks: where compiled code stopped a text, the frames, values and
// variables the tree evaluator keeps at that place, and the way back.
#include <algorithm>

#include "script/error_marker.h"
#include "script/function.h"
#include "script/instance.h"
#include "script/internal/compiled.h"
#include "script/internal/loop_atom.h"
#include "script/stack.h"

namespace xScript {

namespace {
// The id the next variable declared takes after the one given, as the
// stack's counter moves on.
int32_t NextId(int32_t id)
{
    return id + 1 == 0 ? 1 : id + 1;
}

// The scopes of the frames standing in another's place that the stop
// stands in: an "if" branch, a loop read again, a "with"'s items.
int32_t Branches(const xInternal::eStop& stop)
{
    int32_t scopes = 0;
    for (const xInternal::eStop::eExpr& expr : stop.exprs)
        scopes += expr.Scope() ? 1 : 0;
    return scopes;
}

// A "for" turn's frame data into the loop's counters (current, step,
// end, the variable's id).
inline void TurnTake(const void* data, int32_t* loop)
{
    const eForData& turn = *static_cast<const eForData*>(data);
    loop[0] = turn.current;
    loop[1] = turn.step;
    loop[2] = turn.end;
    loop[3] = turn.variable;
}

// The stop a run stopped inside calls goes on from: the root's, or where
// the root has not begun, the innermost body's.
const xInternal::eStop* LinksFirst(const std::vector<xInternal::eStopLink>& links)
{
    return links.front().stop ? links.front().stop : links.back().stop;
}

// The scopes a stop's lists and branches open above its first list.
int32_t Scopes(const xInternal::eStop& stop)
{
    return int32_t(stop.levels.size()) - 1 + Branches(stop);
}
}  // namespace

[[gnu::always_inline]] inline
int32_t eStack::LevelsPush(const xInternal::eCode& code, const xInternal::eStop& stop, const xRix::eValue* slots,
                           const int32_t* counters, int32_t origin, int32_t* depth)
{
    int32_t base = origin;
    for (size_t level = 0; level < stop.levels.size(); ++level) {
        const xInternal::eStop::eLevel& open = stop.levels[level];
        base = origin + open.dataAt;
        // A nested list stands in its statement's place, a scope of its own;
        // a "for" body's above the loop's variable, with the loop's turn.
        if (level > 0) {
            void* data = nullptr;
            if (open.counters >= 0) {
                const int32_t* turn = counters + open.counters;
                data_.push_back(slots[open.variable]);
                variables_.push_back({base - 1, *depth, turn[3], code.names[open.name]});
                data = open.list->DataCreate();
                *static_cast<eForData*>(data) = {turn[3], turn[0], turn[1], turn[2]};
            }
            ++*depth;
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
            if (!var.kept || counters[var.counter] != 0)
                variables_.push_back({base + var.at, *depth, counters[var.counter], code.names[var.name]});
    }
    // Inside an expression: each atom's frame waits above the operands
    // still to run (pushed with the values there when it began), their
    // values before it; the innermost one's operands begin where the
    // waiting atom's frame stands.
    int32_t at = int32_t(data_.size());
    for (const xInternal::eStop::eExpr& expr : stop.exprs) {
        void* turnData = nullptr;
        if (expr.counters >= 0) {
            // A "for" reading its bounds again, above its variable.
            const int32_t* turn = counters + expr.counters;
            data_.push_back(slots[expr.variable]);
            variables_.push_back({at, *depth, turn[3], code.names[expr.name]});
            turnData = expr.atom->DataCreate();
            *static_cast<eForData*>(turnData) = {turn[3], turn[0], turn[1], turn[2]};
            ++at;
        }
        if (expr.Scope()) {
            // An "if" handed its place to the branch testing its condition;
            // a loop stands again in its own to read its test.
            ++*depth;
            // A turn's data is the run's, given to its frame once pushed.
            frames_.push_back({expr.atom,
                               expr.branch >= 0 ? xInternal::BranchData(*expr.atom, expr.branch)
                               : expr.each      ? nullptr
                               : expr.turn >= 0 ? xInternal::SwitchData(*expr.atom, expr.turn, slots[expr.kept])
                               : turnData       ? turnData
                                                : expr.atom->DataCreate(),
                               at, uint8_t(frameChildrenPushed | frameScope)});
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
        for (const xInternal::eStop::eVar& var : expr.vars)
            variables_.push_back({at + var.at, *depth, counters[var.counter], code.names[var.name]});
        base = at;
        at += expr.index;
    }
    return base;
}

[[gnu::always_inline]] inline
void eStack::StopEnd(const xInternal::eCode& text, const xInternal::eStop& first, const xInternal::eStop& stop,
                     int32_t base, int32_t depth, void* held, const xRix::eValue* kept)
{
    if (stop.how == xInternal::eStop::stopThrown) {
        // The error left the atom's frame: the tree goes on from the frames
        // below it at the next run, matching no stop.
        if (kept)
            data_.push_back(*kept);
        depth_ = depth;
        flags_ = uint8_t(flags_ & ~(flagKeepArgs | flagSingleStep | flagStopped));
        stoppedCode_ = nullptr;
        stoppedAt_ = nullptr;
        stoppedLinks_.clear();
        VarsChanged();
        return;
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
    stoppedCode_ = &text;
    stoppedAt_ = &first;
    VarsChanged();
}

void eStack::Stopped(const xInternal::eCode& code, const xInternal::eStop& stop, const xRix::eValue* slots,
                     const int32_t* counters, void* held, const xRix::eValue* kept)
{
    stoppedLinks_.clear();
    // Stopped where the run began, the frames of that stop stand as they
    // were: only the values, the ids and the loops' turns are written again
    // (all of it where a variable lives on a break's path only).
    if (keptAt_ == &stop && !stop.keeps) {
        keptAt_ = nullptr;
        StoppedAgain(code, stop, slots, counters, held, kept);
        return;
    }
    KeptDrop(code);
    frames_.front().flags |= frameChildrenPushed;
    int32_t depth = depth_;
    LevelsPush(code, stop, slots, counters, int32_t(code.parameters), &depth);
    depth_ = depth;
    StopFrame(code, stop, held, kept);
}

void eStack::StopFrame(const xInternal::eCode& code, const xInternal::eStop& stop, void* held,
                       const xRix::eValue* kept)
{
    StopEnd(code, stop, stop, int32_t(code.parameters) + stop.atomBase, depth_, held, kept);
}

void eStack::StoppedAgain(const xInternal::eCode& code, const xInternal::eStop& stop, const xRix::eValue* slots,
                          const int32_t* counters, void* held, const xRix::eValue* kept)
{
    const size_t given = code.parameters;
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
    if (stop.againFrame >= 0 && stop.exprs.front().turn >= 0) {
        const xInternal::eStop::eExpr& expr = stop.exprs.front();
        xInternal::SwitchData(*expr.atom, expr.turn, slots[expr.kept], frames_[size_t(stop.againFrame)].data);
    }
    StopFrame(code, stop, held, kept);
}

void eStack::StoppedOnce(const xInternal::eCode& code, const xInternal::eStop& stop, const xRix::eValue* atom,
                         const xRix::eValue* read, void* held)
{
    stoppedLinks_.clear();
    xRix::eValue* data = data_.data() + code.parameters;
    for (const xInternal::eStop::eShown& shown : stop.cycleShown)
        if (const xRix::eValue* value = shown.read ? read : atom)
            data[shown.at] = *value;
    // The waiting atom's frame stands as the stop pushed it: only its data
    // is new.
    if (stop.how != xInternal::eStop::stopAfter) {
        eFrame& top = frames_.back();
        if (top.data)
            top.atom->DataDestroy(top.data);
        top.data = held;
    }
    flags_ = uint8_t((flags_ & ~(flagKeepArgs | flagSingleStep)) | flagStopped);
    stoppedCode_ = &code;
    stoppedAt_ = &stop;
    VarsChanged();
}

void eStack::Stopped(const std::vector<xInternal::eStopLink>& links, void* held, const xRix::eValue* kept)
{
    const xInternal::eCode& text = *links.front().code;
    KeptDrop(text);
    // A root not yet begun (a run from native code of functions sharing a
    // key, stopped in one below it) has its frame alone.
    if (links.front().stop)
        frames_.front().flags |= frameChildrenPushed;
    int32_t depth = depth_;
    // The contexts below the lists', which the "with" items of the lists
    // pushed on top.
    int32_t contexts = int32_t(contexts_.size());
    for (const xInternal::eStopLink& link : links)
        if (link.stop)
            contexts -= int32_t(link.stop->contexts);
    int32_t base = 0;
    for (size_t k = 0; k < links.size(); ++k) {
        const xInternal::eStopLink& link = links[k];
        int32_t origin = int32_t(text.parameters);
        if (k == 0 && !link.stop)
            continue;
        if (k == 0 && link.after) {
            // A root begun after the bodies below it ended: their value
            // below its statements'.
            data_.push_back(link.before);
            ++origin;
        }
        if (k > 0) {
            // The call as the tree's leaves it: its record, the parameters
            // (or the values under the root's names), the body's frame with
            // the call's own value above; a body not yet begun has its
            // frame alone.
            calls_.push_back({link.contexts >= 0 ? link.contexts : contexts, int32_t(frames_.size()),
                              int32_t(data_.size()), variables_.empty() ? 0 : variables_.back().id});
            int32_t id = link.ids;
            for (size_t p = 0; p < link.Parameters(); ++p) {
                string name = link.given >= 0 ? variables_[p].name : link.function->parameters[p].name;
                variables_.push_back({int32_t(data_.size()), depth, id, std::move(name)});
                data_.push_back(link.slots[p]);
                id = NextId(id);
            }
            const eAtom* body = link.function->code.get();
            frames_.push_back(
                {body, body->DataCreate(), int32_t(data_.size()), uint8_t(link.stop ? frameChildrenPushed : 0)});
            if (!link.stop)
                continue;
            // A body over the root's names stands as the root's does, its
            // own value its first statement's; one begun after another has
            // that one's value below.
            if (link.given < 0 || link.after) {
                data_.emplace_back();
                if (link.after)
                    data_.back() = link.before;
                else
                    SetErr(&data_.back());
            }
            origin = int32_t(data_.size());
        }
        base = LevelsPush(*link.code, *link.stop, link.slots, link.counters, origin, &depth);
        contexts += int32_t(link.stop->contexts);
    }
    if (&links != &stoppedLinks_)
        stoppedLinks_ = links;
    for (xInternal::eStopLink& link : stoppedLinks_) {
        link.slots = nullptr;
        link.counters = nullptr;
    }
    StopEnd(text, *LinksFirst(links), *links.back().stop, base, depth, held, kept);
}

void eStack::EachGive(const xInternal::eStop& stop, void* data)
{
    frames_[size_t(stop.againFrame)].data = data;
}

void* eStack::EachTake(const xInternal::eStop& stop)
{
    void* data = frames_[size_t(stop.againFrame)].data;
    frames_[size_t(stop.againFrame)].data = nullptr;
    return data;
}

void eStack::TextKept(const xInternal::eCode& code, const int32_t* counters)
{
    const int32_t given = int32_t(code.parameters);
    for (const xInternal::eStop::eVar& var : code.outermost)
        if (counters[var.counter] != 0)
            variables_.push_back({given + var.at, depth_, counters[var.counter], code.names[var.name]});
    VarsChanged();
}

[[gnu::always_inline]] inline
void eStack::LevelsPull(const xInternal::eCode& code, const xInternal::eStop& stop, xRix::eValue* slots,
                        int32_t* counters, size_t origin, size_t* frame)
{
    size_t at = origin;  // past the values taken back
    std::vector<bool> taken;
    for (size_t level = 0; level < stop.levels.size(); ++level) {
        const xInternal::eStop::eLevel& open = stop.levels[level];
        const size_t base = origin + size_t(open.dataAt);
        at = base + open.values.size();
        if (level > 0) {
            if (open.counters >= 0) {
                TurnTake(frames_[*frame].data, counters + open.counters);
                xInternal::ValueTake(slots[open.variable], data_[base - 1]);
            }
            ++*frame;
        }
        *frame += open.list->Children().size() - size_t(open.index) - 1;
        for (size_t k = 0; k < open.values.size(); ++k)
            xInternal::ValueTake(slots[open.values[k]], data_[base + k]);
        // A "var" among operands may share its place with another.
        for (const xInternal::eStop::eVar& var : open.vars)
            if (!var.kept)
                counters[var.counter] = IdAtPlace(int32_t(base) + var.at, code.names[var.name], 0, &taken);
    }
    for (const xInternal::eStop::eExpr& expr : stop.exprs) {
        if (expr.counters >= 0) {
            TurnTake(frames_[*frame].data, counters + expr.counters);
            xInternal::ValueTake(slots[expr.variable], data_[at]);
            ++at;
        }
        for (const xInternal::eStop::eVar& var : expr.vars)
            counters[var.counter] = IdAtPlace(int32_t(at) + var.at, code.names[var.name], 0, &taken);
        for (const xInternal::eStop::eOperand& value : expr.values) {
            if (value.temp)
                xInternal::ValueTake(slots[value.ref], data_[at]);
            ++at;
        }
        if (expr.turn >= 0)
            if (const xRix::eValue* kept = xInternal::SwitchKept(frames_[*frame].data, expr.turn))
                slots[expr.kept] = *kept;
        // Past the expression's own frame and the operands still to run.
        *frame += expr.atom->Children().size() - size_t(expr.index);
    }
    KeptIdsAtPlaces(code, stop, int32_t(origin), 0, &taken, counters);
}

xRix::eValue* eStack::Unstopped(const xInternal::eCode& code, const xInternal::eStop& stop, xRix::eValue* slots,
                                int32_t* counters, void** held)
{
    const size_t given = code.parameters;
    for (size_t k = 0; k < given; ++k)
        slots[k] = data_[k];
    xRix::eValue* data = data_.data() + given;
    for (const xInternal::eStop::ePlace& move : stop.moves)
        xInternal::ValueTake(slots[move.slot], data[move.at]);
    for (const xInternal::eStop::eTurn& turn : stop.turns) {
        TurnTake(frames_[turn.frame].data, counters + turn.counters);
        xInternal::ValueTake(slots[turn.variable], data[turn.at]);
    }
    if (stop.keeps)
        IdsByPlace(code, stop, counters);
    else
        for (const xInternal::eStop::ePlace& id : stop.ids)
            counters[id.slot] = variables_[given + id.at].id;
    // A "switch" read again keeps the value its first reading made.
    if (stop.againFrame >= 0 && stop.exprs.front().turn >= 0)
        if (const xRix::eValue* value = xInternal::SwitchKept(frames_[size_t(stop.againFrame)].data,
                                                              stop.exprs.front().turn))
            slots[stop.exprs.front().kept] = *value;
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

int32_t eStack::IdAtPlace(int32_t index, const string& name, size_t from, std::vector<bool>* taken) const
{
    taken->resize(variables_.size());
    int32_t last = 0;
    for (size_t k = from; k < variables_.size(); ++k)
        if (variables_[k].index == index && variables_[k].name == name) {
            if (!(*taken)[k]) {
                (*taken)[k] = true;
                return variables_[k].id;
            }
            last = variables_[k].id;
        }
    return last;
}

void eStack::IdsByPlace(const xInternal::eCode& code, const xInternal::eStop& stop, int32_t* counters) const
{
    const int32_t given = int32_t(code.parameters);
    std::vector<bool> taken;
    for (const xInternal::eStop::eLevel& open : stop.levels)
        for (const xInternal::eStop::eVar& var : open.vars)
            if (!var.kept)
                counters[var.counter] =
                    IdAtPlace(given + open.dataAt + var.at, code.names[var.name], size_t(given), &taken);
    KeptIdsAtPlaces(code, stop, given, size_t(given), &taken, counters);
}

void eStack::KeptIdsAtPlaces(const xInternal::eCode& code, const xInternal::eStop& stop, int32_t origin, size_t from,
                             std::vector<bool>* taken, int32_t* counters) const
{
    // A loop variable a break kept lives only where a variable of its
    // name at its place is left once the others took theirs, the running
    // loops' own among them (their turns are taken back already).
    std::vector<int32_t> loops;
    for (const xInternal::eStop::eLevel& open : stop.levels)
        if (open.counters >= 0)
            loops.push_back(counters[open.counters + 3]);
    for (const xInternal::eStop::eExpr& expr : stop.exprs)
        if (expr.counters >= 0)
            loops.push_back(counters[expr.counters + 3]);
    const auto running = [&](int32_t id) { return std::find(loops.begin(), loops.end(), id) != loops.end(); };
    for (const xInternal::eStop::eLevel& open : stop.levels)
        for (const xInternal::eStop::eVar& var : open.vars)
            if (var.kept) {
                const int32_t index = origin + open.dataAt + var.at;
                const string& name = code.names[var.name];
                taken->resize(variables_.size());
                int32_t id = 0;
                for (size_t k = from; k < variables_.size() && id == 0; ++k)
                    if (variables_[k].index == index && variables_[k].name == name && !(*taken)[k] &&
                        !running(variables_[k].id)) {
                        (*taken)[k] = true;
                        id = variables_[k].id;
                    }
                counters[var.counter] = id;
            }
}

[[gnu::always_inline]] inline
xRix::eValue* eStack::UnstopEnd(const xInternal::eStop& stop, xRix::eValue* slots, size_t given, int32_t scopes,
                                void** held)
{
    if (stop.how == xInternal::eStop::stopKept) {
        // The operand the atom keeps, and its frame data, go on with it.
        if (!(stop.value & xInternal::kConstantBit))
            slots[stop.value] = std::move(data_.back());
        *held = frames_.back().data;
        frames_.back().data = nullptr;
    }
    RootOnly(given);
    if (RootCalls())
        calls_.resize(1);
    else
        calls_.clear();
    depth_ -= scopes;
    VarsChanged();
    return data_.data();
}

xRix::eValue* eStack::Unstopped(std::vector<xInternal::eStopLink>& links, void** held)
{
    const size_t given = links.front().code->parameters;
    for (size_t k = 0; k < given; ++k)
        links.front().slots[k] = data_[k];
    const size_t root = RootCalls();
    size_t frame = 1;
    int32_t levels = 0;
    for (size_t k = 0; k < links.size(); ++k) {
        xInternal::eStopLink& link = links[k];
        size_t origin = given;
        if (k == 0 && !link.stop)
            continue;
        if (k == 0 && link.after) {
            link.before = data_[given];
            ++origin;
        }
        if (k > 0) {
            const eCallRecord& record = calls_[k - 1 + root];
            const size_t parameters = link.Parameters();
            for (size_t p = 0; p < parameters; ++p)
                link.slots[p] = std::move(data_[size_t(record.values) + p]);
            if (parameters > 0)
                for (const eVariable& v : variables_)
                    if (v.index == record.values)
                        link.ids = v.id;
            // Past the body's frame and the call's own value.
            frame = size_t(record.frames) + 1;
            origin = size_t(record.values) + parameters + (link.given < 0 || link.after ? 1 : 0);
            if (!link.stop)
                continue;
            if (link.after)
                link.before = data_[origin - 1];
        }
        LevelsPull(*link.code, *link.stop, link.slots, link.counters, origin, &frame);
        levels += Scopes(*link.stop);
    }
    return UnstopEnd(*links.back().stop, links.back().slots, given, levels, held);
}

void eStack::RootOnly(size_t given)
{
    while (frames_.size() > 1) {
        const eFrame& top = frames_.back();
        if (top.data)
            top.atom->DataDestroy(top.data);
        frames_.pop_back();
    }
    data_.resize(given);
    variables_.resize(given);
}

void eStack::KeptDrop(const xInternal::eCode& code)
{
    if (!keptAt_)
        return;
    RootOnly(code.parameters);
    depth_ -= Scopes(*keptAt_);
    keptAt_ = nullptr;
    VarsChanged();
}

void eStack::Thrown(const xInternal::eCode& code, size_t at, bool inCall)
{
    KeptDrop(code);
    const bool holds = at < code.holds.size() ? bool(code.holds[at]) : !code.holds.empty();
    if (holds && data_.size() <= size_t(dataBase_))
        data_.emplace_back();
    if (!inCall)
        return;
    calls_.push_back({int32_t(contexts_.size()), int32_t(frames_.size()), int32_t(data_.size()),
                      variables_.empty() ? 0 : variables_.back().id});
    data_.emplace_back();
}

bool eStack::Resume()
{
    // While the tree runs the text, each run looks for a stop again.
    const xInternal::eStop* at = stoppedAt_;
    stoppedAt_ = nullptr;
    if ((flags_ & flagSingleStep) || !stoppedCode_ || !instance_ || !xInternal::CompiledCalls() ||
        (!(stoppedCode_->calls.empty() && stoppedCode_->stopCalls.empty()) &&
         !xInternal::Closed(*stoppedCode_, *instance_))) {
        if (xInternal::treeTally && stoppedCode_ && instance_ && xInternal::CompiledCalls()) [[unlikely]] {
            const eAtom* root = frames_.empty() ? nullptr : frames_.front().atom;
            if (flags_ & flagSingleStep)
                xInternal::TreeFellBack(xInternal::eTreeReason::singleStep, root);
            else
                xInternal::TellOpen(*stoppedCode_, *instance_, root);
        }
        return false;
    }
    // A text that may throw where its form cannot tell the tree's frames
    // goes on on the tree.
    if (xInternal::ThrowsUntold(*stoppedCode_, *instance_)) {
        xInternal::TreeFellBack(xInternal::eTreeReason::throwsUntold, frames_.empty() ? nullptr : frames_.front().atom);
        return false;
    }
    // Where the tree (or a stored stack) stopped, if it is a stop: inside
    // calls when the links say so.
    if (!at) {
        if (!LinksHeld(*stoppedCode_)) {
            xInternal::TreeFellBack(xInternal::eTreeReason::stopNotFound,
                                    frames_.empty() ? nullptr : frames_.front().atom);
            return false;
        }
        at = LinksFirst(stoppedLinks_);
    } else if (stoppedLinks_.empty() || LinksFirst(stoppedLinks_) != at) {
        stoppedLinks_.clear();
    }
    // Each body stopped in still calls only compiled bodies.
    for (size_t k = 1; k < stoppedLinks_.size(); ++k)
        if (!xInternal::Closed(*stoppedLinks_[k].code, *instance_)) {
            xInternal::TellOpen(*stoppedLinks_[k].code, *instance_, frames_.empty() ? nullptr : frames_.front().atom);
            return false;
        }
    flags_ &= uint8_t(~(flagSuspended | flagTimed | flagStopped));
    xRix::eValue value;
    const bool links = stoppedLinks_.size() > 1 || (!stoppedLinks_.empty() && stoppedLinks_.front().after);
    const bool done = links ? xInternal::ResumeLinks(*this, stoppedLinks_, &value)
                            : xInternal::ResumeText(*this, *stoppedCode_, *at, &value);
    if (done)
        RootDone(std::move(value));
    return true;
}

bool eStack::RecordHeld(const eCallRecord& record, const eHeldAt& at, size_t open) const
{
    const size_t contexts = size_t(record.contexts);
    return size_t(record.frames) == at.frame && size_t(record.values) == at.values &&
           (contexts == open || (hasThis_ && contexts + 1 == open)) && record.newestVar == NewestIdBelow(at.vars);
}

bool eStack::LevelsHeld(const xInternal::eCode& code, const xInternal::eStop& stop, int32_t origin, int32_t depth0,
                        eHeldAt* at) const
{
    bool holds = true;
    const auto frameIs = [&](const eAtom* atom, int32_t base, uint8_t flags) {
        holds = holds && at->frame < frames_.size() && frames_[at->frame].atom == atom &&
                frames_[at->frame].base == base && frames_[at->frame].flags == flags;
        ++at->frame;
    };
    // A depth below zero names none: the variables' depths are not asked.
    const auto depthIs = [&](const eVariable& v, int32_t level) { return depth0 < 0 || v.depth == depth0 + level; };
    for (size_t level = 0; holds && level < stop.levels.size(); ++level) {
        const xInternal::eStop::eLevel& open = stop.levels[level];
        at->base = origin + open.dataAt;
        if (level > 0) {
            // A "for" body's variable lies below it, declared outside it.
            if (open.counters >= 0) {
                holds = holds && at->values + 1 == size_t(at->base) && at->vars < variables_.size() &&
                        variables_[at->vars].index == at->base - 1 &&
                        depthIs(variables_[at->vars], int32_t(level) - 1) &&
                        variables_[at->vars].name == code.names[open.name];
                ++at->values;
                ++at->vars;
            }
            frameIs(open.list, at->base, uint8_t(frameChildrenPushed | frameScope));
            holds = holds && (frames_[at->frame - 1].data != nullptr) == (open.counters >= 0);
        }
        const std::vector<eAtom*>& statements = open.list->Children();
        for (size_t k = statements.size(); holds && k-- > size_t(open.index) + 1;)
            frameIs(statements[k], at->base, 0);
        holds = holds && at->values == size_t(at->base);
        at->values += open.values.size();
        for (const xInternal::eStop::eVar& var : open.vars) {
            const bool here = at->vars < variables_.size() && variables_[at->vars].index == at->base + var.at &&
                              depthIs(variables_[at->vars], int32_t(level)) &&
                              variables_[at->vars].name == code.names[var.name];
            // A variable a break kept may not live.
            if (!here && var.kept)
                continue;
            holds = holds && here;
            ++at->vars;
        }
    }
    int32_t values = int32_t(at->values);
    for (size_t k = 0; holds && k < stop.exprs.size(); ++k) {
        const xInternal::eStop::eExpr& expr = stop.exprs[k];
        if (expr.counters >= 0) {
            // A "for" reading its bounds again stands above its variable.
            holds = holds && at->vars < variables_.size() && variables_[at->vars].index == values &&
                    depthIs(variables_[at->vars], int32_t(stop.levels.size()) - 1) &&
                    variables_[at->vars].name == code.names[expr.name];
            ++at->values;
            ++at->vars;
            ++values;
        }
        if (expr.Scope()) {
            frameIs(expr.atom, values, uint8_t(frameChildrenPushed | frameScope));
            const void* data = at->frame - 1 < frames_.size() ? frames_[at->frame - 1].data : nullptr;
            holds = holds && (expr.branch >= 0 ? xInternal::BranchDataIs(data, expr.branch)
                              : expr.turn >= 0 ? xInternal::SwitchKept(data, expr.turn) != nullptr
                                               : !data == (!expr.each && expr.counters < 0));
        } else {
            frameIs(expr.atom, at->base, frameChildrenPushed);
        }
        const std::vector<eAtom*>& operands = expr.atom->Children();
        for (size_t i = operands.size(); holds && i-- > size_t(expr.index) + 1;)
            frameIs(operands[i], values, 0);
        at->values += expr.values.size();
        for (const xInternal::eStop::eVar& var : expr.vars) {
            holds = holds && at->vars < variables_.size() && variables_[at->vars].index == values + var.at &&
                    depthIs(variables_[at->vars], Scopes(stop)) && variables_[at->vars].name == code.names[var.name];
            ++at->vars;
        }
        at->base = values;
        values += expr.index;
    }
    return holds;
}

bool eStack::ChainHeld(const strings& names, size_t index, size_t from, int32_t depth, eHeldAt* at, size_t* k,
                       const xInternal::eCode** code, const eFunction** function, int32_t* ids, bool* after)
{
    // The root waits at its first instruction. Above it, each body below
    // it in a call of its own over a copy of the values under the same
    // names: those not yet begun, then the one that stopped, which holds
    // the value of those below it that ended.
    const size_t given = names.size();
    stoppedLinks_.push_back({*code, nullptr, nullptr, 0, nullptr, nullptr, -1, false, true});
    const std::vector<eInstance::eFunctionEntry>& table = instance_->FunctionTable();
    for (size_t j = 1;; ++j) {
        if (j >= calls_.size() || j >= frames_.size() || index < from + j)
            return false;
        const eFunction* body = table[index - j].function;
        const eCallRecord& record = calls_[j];
        const eFrame& frame = frames_[j];
        const bool begun = frame.flags == frameChildrenPushed;
        if (!body || frame.atom != body->code.get() || (!begun && frame.flags != 0) ||
            size_t(record.frames) != j || size_t(record.values) != at->values ||
            record.contexts != calls_.front().contexts ||
            record.newestVar != NewestIdBelow(at->vars) ||
            size_t(frame.base) != at->values + given || at->vars + given > variables_.size())
            return false;
        for (size_t p = 0; p < given; ++p) {
            const eVariable& v = variables_[at->vars + p];
            if (v.index != int32_t(at->values + p) || (depth >= 0 && v.depth != depth) || v.name != names[p])
                return false;
        }
        *ids = given ? variables_[at->vars].id : 0;
        *code = ChainBodyCode(*body, names);
        *function = body;
        if (!*code)
            return false;
        ++at->frame;
        at->values += given;
        at->vars += given;
        if (begun) {
            *after = index - j != from;
            if (*after && at->values++ >= data_.size())
                return false;
            *k = j;
            return true;
        }
        // The lowest runs first: one not yet begun has one begun above it.
        if (index - j == from)
            return false;
        stoppedLinks_.push_back({*code, nullptr, body, *ids, nullptr, nullptr, -1, false, true});
        stoppedLinks_.back().given = int32_t(given);
    }
}

bool eStack::LinksHeld(const xInternal::eCode& text)
{
    // A body run from native code holds its values below its frame as
    // its call's variables, which no data base counts; a text's variables
    // lie below its root's frame, those a data base counts or pushed there.
    const size_t root = RootCalls();
    const int32_t given = int32_t(text.parameters);
    if (frames_.empty() || int32_t(variables_.size()) < given || frames_.front().base != given ||
        (root ? dataBase_ != 0 : dataBase_ > given) || (root && calls_.front().values != 0))
        return false;
    // A body run from native code of functions sharing a key (the one
    // called, the root's): the names its values were given under.
    size_t chain = kNoIndex;
    size_t from = 0;
    strings names;
    if (root && instance_) {
        size_t index = kNoIndex;
        if (RootFunction(&index, &names, true) && (from = xInternal::SharedFrom(*instance_, index)) != index)
            chain = index;
    }
    // First without the scopes' depths, which the links found tell.
    int32_t depth0 = -1;
    for (int pass = 0; pass < 2; ++pass) {
        stoppedLinks_.clear();
        const xInternal::eCode* code = &text;
        const eFunction* function = nullptr;
        int32_t ids = 0;
        bool bare = false;
        bool after = false;
        int32_t shared = -1;
        int32_t origin = given;
        eHeldAt at{1, size_t(given), size_t(given), given};
        int32_t depth = depth0;
        int32_t levels = 0;
        int32_t contexts = hasThis_ ? 1 : 0;
        size_t k = 0;
        if (chain != kNoIndex) {
            // The root begins after the bodies below it ended, their value
            // below its statements'.
            after = true;
            if (frames_.front().flags & frameChildrenPushed) {
                if (data_.size() <= size_t(given))
                    return false;
                ++origin;
                ++at.values;
            } else if (!ChainHeld(names, chain, from, depth, &at, &k, &code, &function, &ids, &after)) {
                return false;
            } else {
                shared = given;
                origin = int32_t(at.values);
            }
        }
        for (;; ++k) {
            const bool last = k + root == calls_.size();
            const xInternal::eStop* found = nullptr;
            for (const xInternal::eStop& stop : code->stops) {
                if ((stop.how == xInternal::eStop::stopCall) == last)
                    continue;
                eHeldAt held = at;
                if (!LevelsHeld(*code, stop, origin, depth, &held))
                    continue;
                const size_t open = contexts + stop.contexts;
                if (last) {
                    const bool keeps = stop.how == xInternal::eStop::stopKept;
                    if (stop.how != xInternal::eStop::stopAfter) {
                        if (held.frame >= frames_.size() || frames_[held.frame].atom != stop.atom ||
                            frames_[held.frame].base != held.base ||
                            frames_[held.frame].flags != (keeps ? frameChildrenPushed : 0))
                            continue;
                        ++held.frame;
                        held.values += keeps ? 1 : 0;
                    }
                    // A stack read back is not suspended: the waiting
                    // atom's frame on top tells.
                    if (held.frame != frames_.size() || held.values != data_.size() ||
                        held.vars != variables_.size() || contexts_.size() != open ||
                        ((flags_ & flagSuspended) && stop.how == xInternal::eStop::stopAfter))
                        continue;
                } else {
                    if (!RecordHeld(calls_[k + root], held, open))
                        continue;
                }
                found = &stop;
                at = held;
                break;
            }
            if (!found)
                return false;
            stoppedLinks_.push_back({code, found, function, ids, nullptr, nullptr, -1, bare, after});
            stoppedLinks_.back().given = shared;
            shared = -1;
            levels += Scopes(*found);
            if (depth >= 0)
                depth += Scopes(*found);
            contexts += int32_t(found->contexts);
            if (last)
                break;
            // The callee: the function of that name whose body's frame
            // stands above the call, its parameters below that frame. A
            // call of functions sharing a key holds the frames of those not
            // yet begun (the one called, then each below it, no parameters
            // but the first's) under the one that runs.
            if (at.frame >= frames_.size())
                return false;
            const std::vector<eInstance::eFunctionEntry>& table = instance_->FunctionTable();
            const string name = found->atom->Name();
            size_t index = table.size();
            for (size_t i = 0; i < table.size(); ++i)
                if (table[i].function && table[i].function->name == name &&
                    table[i].function->code.get() == frames_[at.frame].atom)
                    index = i;
            if (index == table.size())
                return false;
            const size_t from = xInternal::SharedFrom(*instance_, index);
            const int32_t open = contexts;
            for (bare = false;; bare = true) {
                function = table[index].function;
                const eFrame& body = frames_[at.frame];
                const bool begun = body.flags == frameChildrenPushed;
                const size_t parameters = bare ? 0 : function->parameters.size();
                if (body.atom != function->code.get() || (!begun && (body.flags != 0 || from == index)) ||
                    size_t(body.base) != at.values + parameters ||
                    (begun && (at.values + parameters >= data_.size() ||
                               (index == from && !IsErr(data_[at.values + parameters])))) ||
                    at.vars + parameters > variables_.size())
                    return false;
                for (size_t p = 0; p < parameters; ++p) {
                    const eVariable& v = variables_[at.vars + p];
                    if (v.index != int32_t(at.values + p) || (depth >= 0 && v.depth != depth) ||
                        v.name != function->parameters[p].name)
                        return false;
                }
                ids = parameters ? variables_[at.vars].id : 0;
                // A body whose plain form runs alone cannot stop.
                const xInternal::eCode* plain = bare ? nullptr : xInternal::CodeOf(*function);
                const bool alone = plain && xInternal::Closed(*plain, *instance_);
                code = bare ? xInternal::CodeBelowStopOf(*function, *instance_)
                       : alone && begun ? nullptr
                       : alone          ? plain
                                        : xInternal::StopCodeOf(*function);
                if (!code)
                    return false;
                ++at.frame;
                at.values += parameters + (begun ? 1 : 0);
                at.vars += parameters;
                if (begun) {
                    after = index != from;
                    break;
                }
                // The next below it, called in a record of its own.
                stoppedLinks_.push_back({code, nullptr, function, ids, nullptr, nullptr, -1, bare, index != from});
                ++k;
                if (k + root >= calls_.size() || index == from || at.frame >= frames_.size())
                    return false;
                if (!RecordHeld(calls_[k + root], at, size_t(open)))
                    return false;
                --index;
            }
            origin = int32_t(at.values);
        }
        if (pass == 1)
            return true;
        depth0 = depth_ - levels;
        if (depth0 < 0)
            return false;
    }
    return false;
}

void eStack::FindStoppable()
{
    // The variables a stack begins with lie first, outside every scope,
    // each at its own place: a thread's copies, below the data base, and
    // for a text those pushed there, below its root's frame.
    const auto firstOwn = [&](size_t count) {
        if (variables_.size() < count)
            return false;
        for (size_t i = 0; i < count; ++i)
            if (variables_[i].index != int32_t(i) || variables_[i].depth != 0)
                return false;
        return true;
    };
    if (frames_.empty() || !firstOwn(size_t(dataBase_)))
        return;
    // A call below the root frame (a function run from native code) makes
    // the root a body, never a text.
    const eAtom* root = frames_.front().atom;
    if (RootCalls()) {
        // A root not yet begun below more frames than calls is a run of
        // functions sharing a key stopped in a body below the root's.
        if (!(frames_.front().flags & frameChildrenPushed) &&
            !(calls_.size() > 1 && frames_.size() > calls_.size())) {
            RootBegun();
        } else if (const xInternal::eCode* code = RootBodyCode()) {
            flags_ |= flagStopped;
            stoppedCode_ = code;
            return;
        } else if (RootFunctionFound()) {
            // Its body's form told the tally why it has none.
            return;
        }
        // Calls of functions sharing a key read back in a layout no
        // compiled run leaves go on on the tree.
        if (xInternal::treeTally && !(flags_ & flagBegun) && calls_.size() > 1 && instance_ &&
            xInternal::CompiledCalls()) [[unlikely]] {
            const std::vector<eInstance::eFunctionEntry>& table = instance_->FunctionTable();
            for (size_t k = 1; k < table.size(); ++k)
                if (table[k].function && table[k].function->code.get() == root && !table[k].function->exclusive &&
                    table[k - 1].key == table[k].key)
                    return xInternal::TreeFellBack(xInternal::eTreeReason::stopNotFound, root);
        }
        return;
    }
    const size_t begun = size_t(frames_.front().base);
    if (begun < size_t(dataBase_) || !firstOwn(begun))
        return;
    strings given;
    for (size_t i = 0; i < begun; ++i)
        given.push_back(variables_[i].name);
    const xInternal::eCode* code = xInternal::StopTextCodeOf(*root, given);
    if (!code || code->stops.empty()) {
        if (xInternal::treeTally && xInternal::CompiledCalls()) [[unlikely]] {
            const eAtom* where = nullptr;
            const xInternal::eTreeReason why = xInternal::WhyNotCompiledText(*root, given, &where);
            xInternal::TreeFellBack(why == xInternal::eTreeReason::count ? xInternal::eTreeReason::stopNotFound : why,
                                    root, where);
        }
        return;
    }
    flags_ |= flagStopped;
    stoppedCode_ = code;
}

}  // namespace xScript
