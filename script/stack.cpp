// Stacks: making and destroying them, and the evaluation loop.
#include "script/stack.h"

#include <iterator>
#include <new>

#include "base/debug.h"
#include "script/base.h"
#include "script/atom_values.h"
#include "script/instance.h"
#include "script/internal/check_point_scope.h"
#include "script/internal/compiled.h"
#include "script/internal/current_stack.h"
#include "script/internal/numbering.h"
#include "script/timer.h"

namespace xScript {

eStack* stack = nullptr;

namespace {

constexpr int kCallsLeftLine = 230;
constexpr int kDataLeftLine = 232;

// One or two operands of the atom being evaluated, made in place only when
// the atom has them: an atom without operands makes none.
class eFewOperands {
public:
    eFewOperands() = default;
    ~eFewOperands()
    {
        for (size_t i = 0; i < count_; ++i)
            Values()[i].~eValue();
    }
    eFewOperands(const eFewOperands&) = delete;
    eFewOperands& operator=(const eFewOperands&) = delete;

    xRix::eValue* Values() { return std::launder(reinterpret_cast<xRix::eValue*>(bytes_)); }
    void Add(xRix::eValue&& value) { new (bytes_ + count_++ * sizeof(xRix::eValue)) xRix::eValue(std::move(value)); }
    void AddEmpty() { new (bytes_ + count_++ * sizeof(xRix::eValue)) xRix::eValue(); }

private:
    alignas(xRix::eValue) unsigned char bytes_[2 * sizeof(xRix::eValue)];
    size_t count_ = 0;
};

}  // namespace

eStack::eStack(eInstance* instance) : instance_(instance)
{
    VarsChanged();
}

eStack::~eStack()
{
    if (!calls_.empty())
        xDebug::Warning(0, "stack", kCallsLeftLine, "Call stack not empty");
    if (data_.size() > size_t(dataBase_))
        xDebug::Warning(0, "stack", kDataLeftLine, "Data stack not empty");
    for (const eFrame& frame : frames_)
        if (frame.data)
            frame.atom->DataDestroy(frame.data);
}

eCodeBuffers& eStack::CodeBuffers()
{
    return instance_ ? instance_->CodeBuffers() : codeBuffers_;
}

eStack* eStack::Create(eInstance* instance)
{
    if (eStack* spare = instance ? instance->TakeSpareStack() : nullptr)
        return spare;
    return new eStack(instance);
}

void eStack::Destroy()
{
    delete this;
}

void eStack::Renew()
{
    // Nothing left on it but room (a stack whose text ran to its end): its
    // state starts again as made, its lists keeping their room.
    if (frames_.empty() && data_.empty() && variables_.empty() && contexts_.empty() && calls_.empty() &&
        errorAtoms_.empty() && stoppedLinks_.empty()) {
        flags_ = 0;
        hasThis_ = false;
        current_ = ePosition();
        depth_ = 0;
        // Cleared in place: a value made and moved in costs a call and a
        // fill of the whole box at every run.
        result_.Clear();
        dataBase_ = 0;
        idCounter_ = 0;
        spareArgs_.clear();
        pureArgs_.clear();
        wakeTimer_ = nullptr;
        stoppedCode_ = nullptr;
        stoppedAt_ = nullptr;
        keptAt_ = nullptr;
        nativeIndex_ = kNoIndex;
        VarsChanged();
        return;
    }
    // Taken out first: the destructor finds them empty, as a finished stack
    // leaves them, and the new stack gets their room back (the operands'
    // buffer too: a stack run again and again allocates nothing).
    std::vector<eFrame> frames = std::move(frames_);
    std::vector<xRix::eValue> data = std::move(data_);
    std::vector<xRix::eValue> args = std::move(spareArgs_);
    data.clear();
    args.clear();
    eInstance* instance = instance_;
    this->~eStack();
    ::new (this) eStack(instance);
    frames_ = std::move(frames);
    data_ = std::move(data);
    spareArgs_ = std::move(args);
}

namespace {

// A frame pushed where the list grows; apart, so that a push into room
// already there (a stack run again and again) stays a few steps.
template <class Frames>
[[gnu::noinline]] void PushGrowing(Frames& frames, const typename Frames::value_type& frame)
{
    frames.push_back(frame);
}

}  // namespace

void eStack::SetCode(const eAtom* atom)
{
    flags_ &= uint8_t(~(flagTimed | flagStopped));
    stoppedAt_ = nullptr;
    const int32_t base = int32_t(data_.size());
    if (frames_.size() == frames_.capacity()) [[unlikely]]
        PushGrowing(frames_, {atom, nullptr, base, 0});
    else
        frames_.push_back({atom, nullptr, base, 0});
    frames_.back().data = atom->DataCreate();
}

void eStack::Exec()
{
    eCurrentStack current(this);
    if ((flags_ & flagTimed) && StillWaiting())
        return;
    eCheckPointScope checkPoint(this);
    if ((flags_ & flagStopped) && Resume())
        return;
    if (!RunText() && !(RootCalls() && RunBody(kNoIndex)))
        Run();
}

bool eStack::RunText()
{
    // A text about to begin: no call, no value but those of the variables
    // the stack holds (a thread's stack begins with them, a text run before
    // on the stack leaves them), its root not yet started, not stepping.
    if (frames_.size() != 1 || frames_.front().flags != 0 || !calls_.empty() || data_.size() < size_t(dataBase_) ||
        data_.size() != variables_.size() || (flags_ & flagSingleStep) || !instance_ || !xInternal::CompiledCalls()) {
        if (xInternal::treeTally) [[unlikely]]
            TallyText(nullptr);
        return false;
    }
    strings given;
    given.reserve(variables_.size());
    for (size_t i = 0; i < variables_.size(); ++i) {
        if (variables_[i].index != int32_t(i) || variables_[i].depth != 0) {
            if (xInternal::treeTally) [[unlikely]]
                TallyText(nullptr);
            return false;
        }
        given.push_back(variables_[i].name);
    }
    const xInternal::eCode* code = xInternal::TextCodeOf(*frames_.front().atom, given);
    // A leaf calls nothing and never stops: it runs at once.
    if (code && code->leaf) {
        flags_ &= uint8_t(~(flagSuspended | flagTimed));
        stoppedCode_ = code;
        xRix::eValue value;
        xInternal::RunLeaf(*this, *code, &value);
        KeptDrop(*code);
        TextDone(std::move(value));
        return true;
    }
    // A text that calls functions which stop runs in its form that stops
    // inside them.
    if (code && !xInternal::Closed(*code, *instance_))
        code = xInternal::StopTextCodeOf(*frames_.front().atom, given);
    if (!code || !xInternal::Closed(*code, *instance_)) {
        if (xInternal::treeTally) [[unlikely]]
            TallyText(&given);
        return false;
    }
    // A text that stops keeps the tree where an error could leave frames
    // its form cannot tell.
    if (!code->stops.empty() && xInternal::ThrowsUntold(*code, *instance_)) {
        xInternal::TreeFellBack(xInternal::eTreeReason::throwsUntold, frames_.front().atom);
        return false;
    }
    flags_ &= uint8_t(~(flagSuspended | flagTimed));
    stoppedCode_ = code;
    // The root's frame stays while the text runs, as the tree's does.
    xRix::eValue value;
    if (!xInternal::RunText(*this, *code, data_.data(), data_.data() + data_.size(), &value))
        return true;
    TextDone(std::move(value));
    return true;
}

void eStack::TallyText(const strings* given) const
{
    // A text about to begin (its root not yet started, no call on the
    // stack: a function run from native code is told where it is run).
    if (!xInternal::treeTally || !xInternal::CompiledCalls() || frames_.size() != 1 || frames_.front().flags != 0 ||
        !calls_.empty() || !instance_) [[likely]]
        return;
    const eAtom* root = frames_.front().atom;
    if (flags_ & flagSingleStep)
        return xInternal::TreeFellBack(xInternal::eTreeReason::singleStep, root);
    if (!given)
        return xInternal::TreeFellBack(xInternal::eTreeReason::textMidway, root);
    if (const xInternal::eCode* code = xInternal::TextCodeOf(*root, *given)) {
        const xInternal::eCode* stopping = xInternal::StopTextCodeOf(*root, *given);
        return xInternal::TellOpen(stopping ? *stopping : *code, *instance_, root);
    }
    const eAtom* where = nullptr;
    const xInternal::eTreeReason why = xInternal::WhyNotCompiledText(*root, *given, &where);
    // These names would compile as well: they came after the sets of names the text keeps forms for.
    xInternal::TreeFellBack(why == xInternal::eTreeReason::count ? xInternal::eTreeReason::textOtherNames : why, root,
                            where);
}

void eStack::TextDone(xRix::eValue&& value)
{
    const eFrame root = frames_.back();
    frames_.pop_back();
    if (root.data)
        root.atom->DataDestroy(root.data);
    result_ = std::move(value);
}

void eStack::ExecInPass()
{
    stack = this;
    if (flags_ & (flagTimed | flagStopped | flagBegun)) [[unlikely]] {
        if ((flags_ & flagTimed) && StillWaiting())
            return;
        if ((flags_ & flagStopped) && Resume())
            return;
        if ((flags_ & flagBegun) && RunBegun())
            return;
    }
    Run();
}

void eStack::ExecCompiled(const xInternal::eCode& code, const std::vector<xRix::eValue>& values)
{
    eCurrentStack current(this);
    eCheckPointScope checkPoint(this);
    xRix::eValue value;
    xInternal::RunCodeAsGiven(*this, code, values.data(), values.data() + values.size(), &value);
    result_ = std::move(value);
}

void eStack::ExecSingleStep()
{
    // The tree takes the step: where compiled code stopped is found again
    // from the frames.
    stoppedAt_ = nullptr;
    flags_ |= flagSingleStep;
    eCheckPointScope checkPoint(this);
    if (xInternal::treeTally && xInternal::CompiledCalls() && !frames_.empty()) [[unlikely]]
        xInternal::TreeFellBack(xInternal::eTreeReason::singleStep, frames_.front().atom, frames_.back().atom);
    Run();
}

void eStack::SuspendContexts()
{
    for (size_t i = hasThis_ ? 1 : 0; i < contexts_.size(); ++i)
        contexts_[i]->Suspend();
}

const eAtom* eStack::ErrorAtom()
{
    // Made once per stack and kept by it, outside the atom table.
    if (errorAtoms_.empty()) {
        eNoNumbering unnumbered;
        const eBase* in = instance_ && instance_->Base() ? instance_->Base() : &CurrentBase();
        std::unique_ptr<eAtom> atom(in->AtomCreate("<error_atom>"));
        if (!atom)
            atom = std::make_unique<eErrorAtom>();
        errorAtoms_.push_back(std::move(atom));
    }
    return errorAtoms_.front().get();
}

bool eStack::StillWaiting()
{
    flags_ &= uint8_t(~flagTimed);
    // The atom's operands and data are as its last evaluation left them:
    // still waiting, it would suspend again keeping its operands.
    if ((flags_ & (flagSuspended | flagSingleStep)) != flagSuspended || frames_.empty() ||
        frames_.back().data != static_cast<const void*>(wakeTimer_) || !wakeTimer_->StillWaits())
        return false;
    if (contexts_.size() > (hasThis_ ? 1u : 0u))
        SuspendContexts();
    flags_ |= flagTimed;
    return true;
}

inline void eStack::FrameDone(const eFrame& frame, const eAtom* atom, const void* dataOut)
{
    if (frame.flags & frameScope) {
        if (!variables_.empty() && variables_.back().depth == depth_) {
            while (!variables_.empty() && variables_.back().depth == depth_)
                variables_.pop_back();
            VarsChanged();
        }
        --depth_;
    }
    if (frame.data && frame.data != dataOut)
        atom->DataDestroy(frame.data);
}

void eStack::Run()
{
    flags_ &= uint8_t(~(flagSuspended | flagTimed | flagBegun));
    if (frames_.empty())
        return;
    // The frame on top; every way round the loop leaves one there or
    // returns.
    eFrame* top = &frames_.back();
    for (;;) {
        const eAtom* atom = top->atom;
        size_t n = atom->Children().size();
        // Operands that are trees of pure atoms are evaluated here, in
        // order, without frames: nothing they do can suspend, so no stored
        // stack could tell. A single step still sees each atom complete.
        bool direct = false;
        eFrame frame;
        size_t values = data_.size();
        if (!(top->flags & frameChildrenPushed) || values < size_t(top->base) + n) {
            top->flags |= frameChildrenPushed;
            direct = n > 0 && !(flags_ & flagSingleStep) && values == size_t(top->base) && atom->OperandsPure();
            // An atom without children is evaluated in this same pass: a
            // pass that pushes nothing would find the frame as it is now
            // (also where a stack read back holds fewer values than the
            // frame's base, which going round again would find for ever).
            if (!direct && n > 0) {
            pushChildren:
                const std::vector<eAtom*>& children = atom->Children();
                for (size_t i = n; i-- > 1;) {
                    const eAtom* child = children[i] ? children[i] : ErrorAtom();
                    frames_.push_back({child, nullptr, int32_t(values), 0});
                    frames_.back().data = child->DataCreate();
                }
                // The first child is on top once pushed; one without
                // children of its own is evaluated at once, as that frame
                // would be when found there.
                const eAtom* first = children[0] ? children[0] : ErrorAtom();
                if (!first->Children().empty() || (flags_ & flagSingleStep)) {
                    frames_.push_back({first, nullptr, int32_t(values), 0});
                    top = &frames_.back();
                    top->data = first->DataCreate();
                    continue;
                }
                frame = {first, first->DataCreate(), int32_t(values), frameChildrenPushed};
                atom = first;
                n = 0;
            } else {
                frame = *top;
                frames_.pop_back();
            }
        } else {
            frame = *top;
            frames_.pop_back();
        }

        // An atom without operands that an Eval returns is evaluated at
        // once, as its frame would be when pushed and found on top.
        for (;;) {
            void* dataOut = nullptr;
            const eAtom* next;
            if (n == 0 && atom->OperandInPlaceKept()) {
                // Eval touches no stack: its value is made where it goes
                // when the atom completes, and leaves it on any other way.
                data_.emplace_back();
                current_ = atom->position;
                next = atom->Eval(&data_.back(), nullptr, nullptr, frame.data, &dataOut);
                current_ = ePosition();
                if (flags_ & flagSuspended) [[unlikely]] {
                    data_.pop_back();
                    SuspendFrame(frame);
                    return;
                }
                FrameDone(frame, atom, dataOut);
                if (!next) {
                    if (frames_.empty()) [[unlikely]] {
                        result_ = std::move(data_.back());
                        data_.pop_back();
                        flags_ &= uint8_t(~flagSingleStep);
                        return;
                    }
                    if (flags_ & flagSingleStep) {
                        flags_ &= uint8_t(~flagSingleStep);
                        return;
                    }
                    break;
                }
                data_.pop_back();
            } else {
                xRix::eValue result;
                if (n == 0) {
                    current_ = atom->position;
                    next = atom->Eval(&result, nullptr, nullptr, frame.data, &dataOut);
                } else if (n == 1 && !direct && atom->OperandInPlaceKept()) {
                    // Eval touches no stack: the operand stays where it lies
                    // while Eval reads it, and leaves as it would otherwise.
                    const xRix::eValue* operand = &data_.back();
                    current_ = atom->position;
                    next = atom->Eval(&result, operand, operand + 1, frame.data, &dataOut);
                    if ((flags_ & (flagSuspended | flagKeepArgs)) != (flagSuspended | flagKeepArgs))
                        data_.pop_back();
                } else if (n == 1 && !direct) {
                    // The operand leaves the data stack, so that what Eval
                    // pushes cannot move it while it reads it.
                    xRix::eValue operand(std::move(data_.back()));
                    data_.pop_back();
                    current_ = atom->position;
                    next = atom->Eval(&result, &operand, &operand + 1, frame.data, &dataOut);
                    if ((flags_ & (flagSuspended | flagKeepArgs)) == (flagSuspended | flagKeepArgs))
                        data_.push_back(std::move(operand));
                } else if (n <= 2) {
                    // The operands leave the data stack, so that what Eval
                    // pushes (a variable, a nested run) cannot move them while
                    // it reads them.
                    eFewOperands few;
                    if (direct) {
                        const std::vector<eAtom*>& children = atom->Children();
                        for (size_t i = 0; i < n; ++i) {
                            few.AddEmpty();
                            EvalPure(children[i], &few.Values()[i]);
                        }
                    } else {
                        const size_t from = data_.size() - n;
                        for (size_t i = 0; i < n; ++i)
                            few.Add(std::move(data_[from + i]));
                        for (size_t i = 0; i < n; ++i)
                            data_.pop_back();
                    }
                    current_ = atom->position;
                    next = atom->Eval(&result, few.Values(), few.Values() + n, frame.data, &dataOut);
                    if ((flags_ & (flagSuspended | flagKeepArgs)) == (flagSuspended | flagKeepArgs))
                        for (size_t i = 0; i < n; ++i)
                            data_.push_back(std::move(few.Values()[i]));
                } else {
                    // More operands go to the stack's buffer, taken from it
                    // while this atom runs: a nested run takes its own.
                    std::vector<xRix::eValue> args;
                    args.swap(spareArgs_);
                    args.resize(n);
                    if (direct) {
                        const std::vector<eAtom*>& children = atom->Children();
                        for (size_t i = 0; i < n; ++i)
                            EvalPure(children[i], &args[i]);
                    } else {
                        const size_t from = data_.size() - n;
                        for (size_t i = 0; i < n; ++i)
                            args[i] = std::move(data_[from + i]);
                        data_.resize(from);
                    }
                    current_ = atom->position;
                    next = atom->Eval(&result, args.data(), args.data() + n, frame.data, &dataOut);
                    if ((flags_ & (flagSuspended | flagKeepArgs)) == (flagSuspended | flagKeepArgs))
                        for (size_t i = 0; i < n; ++i)
                            data_.push_back(std::move(args[i]));
                    args.clear();
                    if (args.capacity() > spareArgs_.capacity())
                        spareArgs_.swap(args);
                }
                current_ = ePosition();
                if (flags_ & flagSuspended) {
                    SuspendFrame(frame);
                    return;
                }
                FrameDone(frame, atom, dataOut);
                if (!next) {
                    if (frames_.empty()) {
                        result_ = std::move(result);
                        flags_ &= uint8_t(~flagSingleStep);
                        return;
                    }
                    data_.push_back(std::move(result));
                    if (flags_ & flagSingleStep) {
                        flags_ &= uint8_t(~flagSingleStep);
                        return;
                    }
                    break;
                }
            }
            // The atom ran another in its place.
            if (flags_ & flagSingleStep) {
                frames_.push_back({next, dataOut, int32_t(data_.size()), frameScope});
                ++depth_;
                flags_ &= uint8_t(~flagSingleStep);
                return;
            }
            if (next->Children().empty()) {
                frame = {next, dataOut, int32_t(data_.size()), uint8_t(frameScope | frameChildrenPushed)};
                ++depth_;
                atom = next;
                n = 0;
                direct = false;
                continue;
            }
            // A fresh frame with operands: they are pushed at once, or
            // evaluated here when pure, as the loop would do once it found
            // the frame on top.
            values = data_.size();
            ++depth_;
            atom = next;
            n = next->Children().size();
            frame = {next, dataOut, int32_t(values), uint8_t(frameScope | frameChildrenPushed)};
            if (next->OperandsPure()) {
                direct = true;
                continue;
            }
            direct = false;
            frames_.push_back(frame);
            goto pushChildren;
        }
        top = &frames_.back();
    }
}

void eStack::SuspendFrame(eFrame& frame)
{
    if (flags_ & flagKeepArgs)
        flags_ &= uint8_t(~flagKeepArgs);
    else
        frame.flags &= uint8_t(~frameChildrenPushed);
    frames_.push_back(frame);
}

void eStack::RunPure(const eAtom* atom, xRix::eValue* result)
{
    const ePosition saved = current_;
    EvalPure(atom, result);
    current_ = saved;
}

void eStack::EvalPure(const eAtom* atom, xRix::eValue* result)
{
    const std::vector<eAtom*>& children = atom->Children();
    const size_t n = children.size();
    const auto evalOn = [&](const xRix::eValue* begin, const xRix::eValue* end) {
        current_ = atom->position;
        void* dataOut = nullptr;
        atom->Eval(result, begin, end, nullptr, &dataOut);
        current_ = ePosition();
    };
    // One or two operands live here; more in the stack's buffer, by
    // index, since the operands' own operands may grow it.
    if (n == 0) {
        evalOn(nullptr, nullptr);
    } else if (n == 1) {
        xRix::eValue operand;
        EvalPure(children[0], &operand);
        evalOn(&operand, &operand + 1);
    } else if (n == 2) {
        xRix::eValue operands[2];
        EvalPure(children[0], &operands[0]);
        EvalPure(children[1], &operands[1]);
        evalOn(operands, operands + 2);
    } else {
        const size_t at = pureArgs_.size();
        pureArgs_.resize(at + n);
        for (size_t i = 0; i < n; ++i) {
            xRix::eValue value;
            EvalPure(children[i], &value);
            pureArgs_[at + i] = std::move(value);
        }
        evalOn(pureArgs_.data() + at, pureArgs_.data() + at + n);
        pureArgs_.resize(at);
    }
}

}  // namespace xScript
