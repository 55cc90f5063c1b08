#pragma once
// One thread of script evaluation: frames of atoms being evaluated, the data
// stack of their values, local variables, call records and context objects.
//
//     xScript::eStack* s = xScript::eStack::Create(&instance);
//     s->SetCode(root);
//     instance.Execute(s, false, &result);   // runs it, keeps it while it waits
//
// While a stack runs it is the current stack (xScript::stack) and stands on
// the thread's check-point stack, so that errors name the script line.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/check_point.h"
#include "base/string.h"
#include "io/sdl_fwd.h"
#include "rix/value.h"
#include "script/atom.h"
#include "script/manipulator.h"
#include "script/script_api.h"
#include "script/var_access.h"

namespace xRix {
class eServer;
}

namespace xScript {

class eInstance;
class eWaiting;
class eFunction;
namespace xInternal {
struct eCode;
struct eCodeFrame;
struct eStop;
struct eStopLink;
}

enum eSuspendAction : int {
    eSuspendPlain = 0,     // the operands are evaluated again when resumed
    eSuspendKeepArgs = 1,  // Eval is called again with the same operands
    eSuspendYield = 2,     // the thread stops once the current atom completes
};

// The buffers a run of compiled code takes for its duration and gives
// back (internal/compiled.h), so that runs allocate nothing once they have
// grown. An instance keeps one set for all its stacks, which run one at a
// time; a stack of none keeps its own.
struct eCodeBuffers {
    std::vector<xRix::eValue> slots;
    std::vector<int32_t> counters;
    std::vector<xInternal::eCodeFrame> frames;
};

// Where a variable atom last found its local variable: valid while the
// stack's variables and calls are as they were then (see eStack::VarLocal).
struct eVarSlot {
    uint64_t version = 0;  // of the stack's variables; 0 when nothing is kept
    int32_t index = -1;    // of the value on the data stack; -1 for none found
};

enum eScope : int {
    eScopeFunction = 0,      // the current function's variables, then the globals
    eScopeFunctionOnly = 1,  // the current function's variables
    eScopeBlock = 2,         // the current block only
};

class SCRIPT_API eStack : public xDebug::xCheckPoint::eInformer {
public:
    // flagTimed: the frame on top is an atom waiting on the frame data kept
    // in wakeTimer_ (see WaitOn). flagStopped: the text on the root frame
    // has a compiled form that stops (stoppedCode_) and the stack may stand
    // at one of its stops, so that the next run goes on in the compiled
    // code (stoppedAt_ tells which when compiled code stopped it there and
    // nothing ran it since; else its frames tell). flagBegun: started as
    // a thread (eInstance::Execute suspended), nothing run on it since
    // (see RunBegun).
    enum : uint8_t {
        flagSuspended = 2,
        flagKeepArgs = 4,
        flagSingleStep = 8,
        flagTimed = 16,
        flagStopped = 32,
        flagBegun = 64,
    };
    enum : uint8_t { frameChildrenPushed = 1, frameScope = 2 };

    struct eFrame {
        const eAtom* atom;
        void* data;
        int32_t base;  // values on the data stack when pushed
        uint8_t flags;
    };
    struct eVariable {
        int32_t index;  // of its value on the data stack
        int32_t depth;  // scope depth at declaration
        int32_t id;
        string name;
    };
    struct eCallRecord {
        int32_t contexts;
        int32_t frames;
        int32_t values;
        int32_t newestVar;  // id of the newest variable, 0 when none
    };

    // A new empty stack for the instance.
    static eStack* Create(eInstance* instance);
    // A new stack for a "thread": clones of the contexts and copies of the
    // variables the current call sees.
    static eStack* NewThread(const eStack* stack);
    // The same with the variables given, newest first (compiled code keeps
    // its locals in slots of its own).
    struct eVisibleVar {
        const string* name;
        const xRix::eValue* value;
    };
    SCRIPT_LOCAL static eStack* NewThread(const eStack* stack, const std::vector<eVisibleVar>& visible);
    // A stack read from its stored form; an id, index or count that does not
    // fit the current collection, the registered manipulators or the stack
    // itself is an error.
    static eStack* Load(xIo::xSdl::eReader& reader, eInstance* instance);
    void Store(xIo::xSdl::eWriter& writer) const;
    // Deletes the stack, warning about unbalanced calls and data; null is
    // ignored.
    void Destroy();
    // Whether the stack is done with: no frame, call or value left that
    // Destroy would take apart or warn of.
    SCRIPT_LOCAL bool Finished() const
    {
        return frames_.empty() && calls_.empty() && data_.size() <= size_t(dataBase_);
    }
    // A finished stack becomes as Create makes it for its instance, keeping
    // the room its frames and values grew (see eInstance::Recycle).
    SCRIPT_LOCAL void Renew();
    // On a stack as Create makes it, the root's text run to its end at once
    // when its compiled form is a leaf, as SetCode and Exec would run it,
    // its value into result (when given); the stack is left as it was.
    // False, with nothing done, for any other text or stack.
    SCRIPT_LOCAL bool RunLeafText(const eAtom* root, xRix::eValue* result);
    // The same for a root SetCode set on a stack as Create makes it, that
    // frame alone on it; the stack is left as Create made it.
    SCRIPT_LOCAL bool RunRootLeaf(xRix::eValue* result);

    // Pushes a frame for the atom.
    void SetCode(const eAtom* atom);
    // Runs as the current stack until no frame is left or it suspends.
    void Exec();
    // The same inside a check-up pass, whose one check-point entry names
    // this stack while it runs (internal/pass_point.h): the stack pushes no
    // entry of its own, and the pass makes the stack current before it
    // again once all its threads ran.
    SCRIPT_LOCAL void ExecInPass();
    // The bytes at the start of the stack that a step of the evaluation
    // loop reads.
    static constexpr size_t kHeadBytes = 120;
    // Runs a function's compiled body (internal/compiled.h) as the
    // current stack with the values of its first locals, as given; the
    // value is the stack's result.
    SCRIPT_LOCAL void ExecCompiled(const xInternal::eCode& code, const std::vector<xRix::eValue>& values);
    // Started as a thread: its first run, at a check-up, takes the text's
    // compiled form as Exec would. NativeBegun: the stack holds the call of
    // the function of that index in its instance's table, which takes the
    // function's compiled body (stack_native.cpp).
    SCRIPT_LOCAL void Begun() { flags_ |= flagBegun; }
    SCRIPT_LOCAL void NativeBegun(size_t index)
    {
        flags_ |= flagBegun;
        nativeIndex_ = index;
    }
    // Runs until the first atom completes.
    void ExecSingleStep();
    // Evaluates a tree of pure atoms (see eAtom::Pure) as its frames would,
    // for an atom that runs such trees itself; the position current before
    // is current again after.
    SCRIPT_LOCAL void RunPure(const eAtom* atom, xRix::eValue* result);
    // Whether the stack runs until the first atom completes.
    bool Stepping() const { return (flags_ & flagSingleStep) != 0; }
    void Suspend(eSuspendAction action)
    {
        if (contexts_.size() > (hasThis_ ? 1u : 0u))
            SuspendContexts();
        switch (action) {
        case eSuspendPlain:
            flags_ = uint8_t((flags_ | flagSuspended) & ~flagKeepArgs);
            break;
        case eSuspendKeepArgs:
            flags_ |= flagSuspended | flagKeepArgs;
            break;
        case eSuspendYield:
            flags_ = uint8_t((flags_ & ~flagSuspended) | flagSingleStep);
            break;
        }
    }
    bool Suspended() const { return (flags_ & flagSuspended) != 0; }
    // For an atom that has just suspended keeping its operands, whose
    // frame data still waits (a delay's timer set and not run out): until
    // it is done, running the stack would only suspend it again, so a run
    // asks it and evaluates nothing. Anything that changes the frames
    // forgets it.
    void WaitOn(const eWaiting* waiting)
    {
        flags_ |= flagTimed;
        wakeTimer_ = waiting;
    }
    // Asks the memory for what a run of the stack reads first, a few
    // threads ahead of it in a check-up pass: the stack's first lines,
    // and once those are in, its top frame and top value.
    SCRIPT_LOCAL void PrefetchHead() const
    {
        const char* head = reinterpret_cast<const char*>(this);
        __builtin_prefetch(head);
        __builtin_prefetch(head + 64);
        __builtin_prefetch(head + kHeadBytes - 1);
    }
    SCRIPT_LOCAL void PrefetchTop() const
    {
        if (!frames_.empty())
            __builtin_prefetch(&frames_.back());
        if (!data_.empty())
            __builtin_prefetch(&data_.back());
    }
    bool Completed() const { return frames_.empty(); }
    // Whether nothing ran on the stack yet, and nothing stands on it but
    // its contexts.
    SCRIPT_LOCAL bool Unstarted() const
    {
        return frames_.empty() && calls_.empty() && data_.empty() && variables_.empty() &&
               !(flags_ & (flagSuspended | flagSingleStep | flagStopped | flagTimed));
    }
    const xRix::eValue& Result() const { return result_; }
    eInstance* Instance() const { return instance_; }

    // Declares a variable in the current scope; with push its value goes on
    // the data stack, otherwise the next value pushed is its storage.
    int VarPush(const string& name, const xRix::eValue& value, bool push);
    // The same with the value moved onto the data stack.
    SCRIPT_LOCAL int VarPush(const string& name, xRix::eValue&& value);
    eVarAccessor VarFind(const string& name, eScope scope);
    // The value of the current function's variable of that name, as VarFind
    // finds it without the globals; null when none.
    SCRIPT_LOCAL xRix::eValue* VarLocal(const string& name);
    // The same for an atom that keeps where it found the variable: it is
    // looked up again only when a variable or call was pushed or removed
    // since, on this stack or another.
    SCRIPT_LOCAL xRix::eValue* VarLocal(const string& name, eVarSlot* slot);
    // The value of that variable, newest first; null when none.
    xRix::eValue* VarGet(int id);
    // Removes the variable and its value.
    void VarHide(int id);

    void CallPush();
    // Unwinds to the newest call record and removes it; false when none.
    bool CallPop();
    // A call that ran without a record (a compiled body) ends as CallPop
    // ends one: variables whose places lie past the data stack's end,
    // declared inside operands whose values are gone, go with it.
    SCRIPT_LOCAL void CallEnded() { Truncate(data_.size()); }
    // Leaves the innermost loop of the current call; false when none.
    bool LoopBreak();

    // Pushes a context wrapping the object under the name.
    void ContextPush(xRix::eServer* object, const string& name);
    // Pushes the manipulator as a context; the stack owns it.
    void ContextPush(eManipulator* manipulator);
    // Removes the top context and returns its object; null when none.
    xRix::eServer* ContextPop();
    // The object of the top context; null when none.
    xRix::eServer* Context();
    // Depth 0 is the top context, -1 the one below. False (and null) when
    // none is there; a named context gives null but true.
    bool Context(xRix::eServer** out, int depth);
    // The topmost context of exactly that name; false and null when none.
    bool Context(xRix::eServer** out, const string& name);
    // Binds the object as "this": the first context.
    void This(xRix::eServer* object);
    xRix::eServer* This();

    // For the compact form (internal/compiled.h): the position messages
    // name, the id counter moved on as declaring count variables would,
    // and the buffers a run takes and gives back (its instance's).
    SCRIPT_LOCAL void Current(ePosition position) { current_ = position; }
    SCRIPT_LOCAL ePosition Current() const { return current_; }
    SCRIPT_LOCAL int32_t IdCounter() const { return idCounter_; }
    SCRIPT_LOCAL void VarsCounted(size_t count)
    {
        // Ids wrap past the largest and skip 0: a count that crosses it
        // takes one more.
        const uint64_t after = uint64_t(uint32_t(idCounter_)) + count;
        idCounter_ = int32_t(uint32_t(after + (after >> 32 != 0 ? 1 : 0)));
    }
    SCRIPT_LOCAL eCodeBuffers& CodeBuffers();
    // The call records below the root frame: one for a body run from
    // native code (its call's record), none for a text.
    SCRIPT_LOCAL size_t RootCalls() const { return !calls_.empty() && calls_.front().frames == 0 ? 1 : 0; }
    // Where the values of the variables a text began with (a body's
    // values) lie, the stack's first.
    SCRIPT_LOCAL xRix::eValue* GivenValues() { return data_.data(); }
    // Compiled code of the text on the root frame stopped at the stop,
    // its slots and counters as given: the frames, values and variables
    // become those the tree has there (held: the waiting atom's frame
    // data, kept: its operand), so that a store or the tree's next run
    // cannot tell. The next run goes on in the compiled code.
    SCRIPT_LOCAL void Stopped(const xInternal::eCode& code, const xInternal::eStop& stop, const xRix::eValue* slots,
                              const int32_t* counters, void* held, const xRix::eValue* kept);
    // The data of the loop over objects whose turn the stop stands in
    // (eStop::againFrame), the run's: handed to the turn's frame once the
    // stack stopped there, and taken back by a run going on from it.
    SCRIPT_LOCAL void EachGive(const xInternal::eStop& stop, void* data);
    SCRIPT_LOCAL void* EachTake(const xInternal::eStop& stop);
    // Compiled code of the text on the root frame ended: the variables
    // its root list declared stay, as the tree leaves them, naming the
    // places their statements' values took (ids in the counters given).
    SCRIPT_LOCAL void TextKept(const xInternal::eCode& code, const int32_t* counters);
    // The other way, for a run going on from the stop: the values into
    // the slots, the ids into the counters; the waiting atom's frame goes
    // (held: its frame data, handed over). The frames, values and
    // variables below it stay while the run goes on: a stop at the same
    // place writes only what changed into them, anything else takes them
    // apart first (KeptDrop). Returns where the values of the variables
    // given lie.
    SCRIPT_LOCAL xRix::eValue* Unstopped(const xInternal::eCode& code, const xInternal::eStop& stop,
                                         xRix::eValue* slots, int32_t* counters, void** held);
    // The same for a run stopped inside calls, one link a frame, the
    // text's first (eStopLink): each call's record, parameters and body
    // frame stand above its caller's lists as the tree's call leaves
    // them. The links, as given, are where the next run goes on.
    SCRIPT_LOCAL void Stopped(const std::vector<xInternal::eStopLink>& links, void* held, const xRix::eValue* kept);
    // The other way, the links' slots and counters set: also each
    // parameter's id, the first one's into the link.
    SCRIPT_LOCAL xRix::eValue* Unstopped(std::vector<xInternal::eStopLink>& links, void** held);
    // The links of the run stopped inside calls (kept between runs, so
    // that stopping allocates nothing once warm).
    SCRIPT_LOCAL std::vector<xInternal::eStopLink>& StoppedLinks() { return stoppedLinks_; }
    // Stopped again where the run began (the frames kept): the values,
    // ids and turns written into them, then the waiting atom's frame.
    SCRIPT_LOCAL void StoppedAgain(const xInternal::eCode& code, const xInternal::eStop& stop,
                                   const xRix::eValue* slots, const int32_t* counters, void* held,
                                   const xRix::eValue* kept);
    // The waiting atom's frame (with its operand kept) and the flags of a
    // stack stopped there.
    SCRIPT_LOCAL void StopFrame(const xInternal::eCode& code, const xInternal::eStop& stop, void* held,
                                const xRix::eValue* kept);
    // Stopped again at the stop it went on from, having run only the
    // waiting atom again (eStop::cycle): the frames, values and variables
    // stand as they are, the values the atom and the read of its operand
    // wrote (atom: null when it wrote none) in the places that show them;
    // the waiting atom's frame, if any, with its new data (held).
    SCRIPT_LOCAL void StoppedOnce(const xInternal::eCode& code, const xInternal::eStop& stop,
                                  const xRix::eValue* atom, const xRix::eValue* read, void* held);
    // The frames of the stop kept as a run from it keeps them, for a run
    // that left before it took the values (KeptDrop then takes them apart).
    SCRIPT_LOCAL void KeptAt(const xInternal::eStop& stop) { keptAt_ = &stop; }
    // The frames, values and variables a run from a stop kept go, those
    // of the variables given staying where the text began; nothing when
    // none are kept.
    SCRIPT_LOCAL void KeptDrop(const xInternal::eCode& code);
    // An error left the compiled text at that instruction: what a run from
    // a stop kept goes (KeptDrop), and where the tree's data stack would
    // hold values of the text there, one empty value stands for them, so
    // that the stack's end warns as the tree's does. An instruction past
    // the code is one not known: a text that may stop holds values there.
    // An error inside a call (inCall) leaves a record of it as well, with
    // its values above, as the tree's call record stands there.
    SCRIPT_LOCAL void Thrown(const xInternal::eCode& code, size_t at, bool inCall = false);
    // Every frame above the root's goes, the values and variables past
    // those given with them.
    SCRIPT_LOCAL void RootOnly(size_t given);
    // The ids of the stop's variables into their counters, each found by
    // its place in the data (0 for one a break kept that does not live).
    SCRIPT_LOCAL void IdsByPlace(const xInternal::eCode& code, const xInternal::eStop& stop, int32_t* counters) const;
    // The id of the oldest variable of that name at that place (from the
    // first one given on) not taken yet, now taken; once all are, the
    // newest one's; 0 for none. Variables of one name may share a place
    // (one declared inside an operand where a later one lies): each of a
    // stop's, in order, takes its own.
    SCRIPT_LOCAL int32_t IdAtPlace(int32_t index, const string& name, size_t from, std::vector<bool>* taken) const;
    // Then the ids of the stop's loop variables a break kept: each the
    // oldest of its name at its place that none took, else 0 (it is gone).
    SCRIPT_LOCAL void KeptIdsAtPlaces(const xInternal::eCode& code, const xInternal::eStop& stop, int32_t origin,
                                      size_t from, std::vector<bool>* taken, int32_t* counters) const;

    // Check-point description: the current atom's file and line.
    string DebugStack_GetTitle() override;
    string DebugStack_GetBrief() override;
    string DebugStack_GetContext() override;

    const std::vector<eFrame>& Frames() const { return frames_; }
    const std::vector<xRix::eValue>& Data() const { return data_; }
    const std::vector<eVariable>& Variables() const { return variables_; }
    const std::vector<eCallRecord>& Calls() const { return calls_; }
    int ContextCount() const { return int(contexts_.size()); }
    int ScopeDepth() const { return depth_; }

private:
    explicit eStack(eInstance* instance);
    ~eStack() override;
    eStack(const eStack&) = delete;
    eStack& operator=(const eStack&) = delete;

    // The evaluation loop; the caller stands the check-point entry.
    SCRIPT_LOCAL void Run();
    // Runs a text just set as its compiled form (internal/compiled.h), at
    // once to its end; false, having done nothing, when it has none or the
    // stack holds more than the text.
    SCRIPT_LOCAL bool RunText();
    // The first run of a stack started as a thread: its text as RunText,
    // or the call NativeBegun told of as its compiled body when it still
    // stands as it began; false, having done nothing, else.
    SCRIPT_LOCAL bool RunBegun();
    // A function's body run from native code (Execute's call below its
    // frame, the values as its variables, not yet started) that may stop:
    // its form that stops runs from the root as a text's does (the
    // function of that index, or found by its body when kNoIndex); false,
    // having done nothing, when it has none or the stack holds more.
    SCRIPT_LOCAL bool RunBody(size_t index);
    // The same for the calls Execute stood for functions sharing a key
    // (the one of that index, found by its body when kNoIndex, and those
    // below it, the lowest on top), whose bodies may stop.
    SCRIPT_LOCAL bool RunChain(size_t index);
    // The function the root frame runs as the body of the call below it
    // (the one of that index, found when kNoIndex, its index then), the
    // values named as given; null when none runs alone there.
    SCRIPT_LOCAL const eFunction* RootFunction(size_t* index, strings* names, bool shared = false) const;
    // The form a body below the root's of a run of functions sharing a key
    // runs: its plain form where that cannot stop, else its form that stops.
    SCRIPT_LOCAL const xInternal::eCode* ChainBodyCode(const eFunction& function, const strings& names) const;
    // For a stack read back whose root is such a body, not yet begun: its
    // first run takes the body's compiled form as a thread's first run.
    SCRIPT_LOCAL void RootBegun();
    // For a stack read back whose root is such a body, begun: its form
    // that stops (a tally told why when none).
    SCRIPT_LOCAL const xInternal::eCode* RootBodyCode() const;
    // Whether the root is such a body, alone or over functions sharing its key.
    SCRIPT_LOCAL bool RootFunctionFound() const;
    // The text or body on the root frame ran to its end with that value:
    // a body's call ends with it, as its list's end ends it on the tree.
    SCRIPT_LOCAL void RootDone(xRix::eValue&& value);
    // Tells a tally why a text about to begin runs on the tree (given: the
    // names of the variables it began with, null when they do not fit).
    SCRIPT_LOCAL void TallyText(const strings* given) const;
    // The text on the root frame ran to its end with that value.
    SCRIPT_LOCAL void TextDone(xRix::eValue&& value);
    // Runs the leaf form of the root on top, then takes that frame off,
    // the value into result (when given).
    SCRIPT_LOCAL inline void LeafDone(const xInternal::eCode& code, xRix::eValue* result);
    // For a stack read back: whether its text has a compiled form that
    // stops, for the names of the variables it began with.
    SCRIPT_LOCAL void FindStoppable();
    // Whether the stack holds exactly the frames, values and variables of
    // a stop of the code, or of its call and the calls above it as their
    // stops tell: then the links into stoppedLinks_, the text's first.
    SCRIPT_LOCAL bool LinksHeld(const xInternal::eCode& code);
    // The end of a stop: the waiting atom's frame, the depth, the flags
    // and where the next run goes on (first: the text's own stop).
    SCRIPT_LOCAL void StopEnd(const xInternal::eCode& text, const xInternal::eStop& first,
                              const xInternal::eStop& stop, int32_t base, int32_t depth, void* held,
                              const xRix::eValue* kept);
    // The end of taking a stop back: the waiting atom's operand into its
    // slot, every frame but the root's gone, the values and variables
    // given left, scopes fewer.
    SCRIPT_LOCAL xRix::eValue* UnstopEnd(const xInternal::eStop& stop, xRix::eValue* slots, size_t given,
                                         int32_t scopes, void** held);
    // Pushes one frame's lists of a stop as the tree holds them, their
    // values from origin on and their scopes from depth on; the innermost
    // list's base.
    SCRIPT_LOCAL int32_t LevelsPush(const xInternal::eCode& code, const xInternal::eStop& stop,
                                    const xRix::eValue* slots, const int32_t* counters, int32_t origin,
                                    int32_t* depth);
    // The other way: the values back into the slots, the ids into the
    // counters, frame moving past the lists' frames.
    SCRIPT_LOCAL void LevelsPull(const xInternal::eCode& code, const xInternal::eStop& stop, xRix::eValue* slots,
                                 int32_t* counters, size_t origin, size_t* frame);
    // Whether the frames, values and variables from those given on are
    // the lists of the stop, its scopes from depth0 on; moves past them.
    struct eHeldAt {
        size_t frame;
        size_t values;
        size_t vars;
        int32_t base;
    };
    // For LinksHeld: the calls of a run from native code of functions
    // sharing a key (the root's of that index) stopped in a body below the
    // root's, up to that body's own lists.
    // For LinksHeld: whether a call record was made with the frames,
    // values and variables held below it and the contexts open ("this",
    // bound again once a stack is read back, may stand below those a
    // record counts).
    SCRIPT_LOCAL bool RecordHeld(const eCallRecord& record, const eHeldAt& at, size_t open) const;
    // The id of the newest of the first vars variables, 0 for none.
    SCRIPT_LOCAL int32_t NewestIdBelow(size_t vars) const { return vars == 0 ? 0 : variables_[vars - 1].id; }
    SCRIPT_LOCAL bool ChainHeld(const strings& names, size_t index, size_t from, int32_t depth, eHeldAt* at,
                                size_t* k, const xInternal::eCode** code, const eFunction** function, int32_t* ids,
                                bool* after);
    SCRIPT_LOCAL bool LevelsHeld(const xInternal::eCode& code, const xInternal::eStop& stop, int32_t origin,
                                 int32_t depth0, eHeldAt* at) const;
    // Goes on from where compiled code stopped; false when the stack
    // must run on the tree.
    SCRIPT_LOCAL bool Resume();
    // Whether the atom on top still waits (see WaitOn), in which case the
    // stack stays suspended as that atom would leave it.
    SCRIPT_LOCAL bool StillWaiting();
    // Evaluates a tree of pure atoms in one pass, children first, each with
    // its own position current while it runs.
    SCRIPT_LOCAL void EvalPure(const eAtom* atom, xRix::eValue* result);
    SCRIPT_LOCAL const eAtom* ErrorAtom();
    // Puts back the frame of an atom that suspended, with its operands
    // evaluated again when resumed unless it keeps them.
    SCRIPT_LOCAL void SuspendFrame(eFrame& frame);
    // Ends the frame of an atom that completed: the variables of its
    // scope and its data block, unless the atom hands that on (dataOut).
    SCRIPT_LOCAL void FrameDone(const eFrame& frame, const eAtom* atom, const void* dataOut);
    // Pops the top frame as an unwinding does.
    SCRIPT_LOCAL void UnwindFrame();
    SCRIPT_LOCAL void Truncate(size_t values);
    SCRIPT_LOCAL void LoadCheck() const;
    // Tells the contexts above "this" that the stack suspends.
    void SuspendContexts();
    // VarLocal's search, keeping what it finds in the slot.
    SCRIPT_LOCAL xRix::eValue* VarSearch(const string& name, eVarSlot* slot);
    // Declares a variable whose value is the next one pushed.
    SCRIPT_LOCAL int VarDeclare(const string& name);
    // Gives the variables and calls a new version, none other stack has had.
    SCRIPT_LOCAL void VarsChanged();

    using eContext = std::unique_ptr<eManipulator, eManipulatorDeleter>;

    // What a step of the evaluation loop reads comes first, within the
    // first kHeadBytes: a check-up pass visits thousands of stacks.
    uint8_t flags_ = 0;
    bool hasThis_ = false;
    ePosition current_;
    int32_t depth_ = 0;
    std::vector<eFrame> frames_;
    std::vector<xRix::eValue> data_;
    std::vector<eVariable> variables_;
    std::vector<eContext> contexts_;
    xRix::eValue result_;
    std::vector<eCallRecord> calls_;
    eInstance* instance_;
    int32_t dataBase_ = 0;
    int32_t idCounter_ = 0;
    uint64_t varsVersion_ = 0;
    // Error atoms made for missing children while this stack ran.
    std::vector<std::unique_ptr<eAtom>> errorAtoms_;
    // The operand buffer of the evaluation loop, kept between atoms so that
    // evaluating one allocates nothing; a nested run takes its own.
    std::vector<xRix::eValue> spareArgs_;
    // The operands of pure atoms below the one being evaluated.
    std::vector<xRix::eValue> pureArgs_;
    // Kept for runs of compiled code when the stack has no instance.
    eCodeBuffers codeBuffers_;
    // The frame data of the atom on top while flagTimed is set.
    const eWaiting* wakeTimer_ = nullptr;
    // The compiled form of the text on the root frame, and where it
    // stopped (see flagStopped).
    const xInternal::eCode* stoppedCode_ = nullptr;
    const xInternal::eStop* stoppedAt_ = nullptr;
    // Where a run stopped inside calls stands, when stoppedAt_ is the
    // first link's stop.
    std::vector<xInternal::eStopLink> stoppedLinks_;
    // While compiled code runs on from a stop: that stop, whose frames
    // stay below the run (see Unstopped).
    const xInternal::eStop* keptAt_ = nullptr;
    // The function's index NativeBegun told, kNoIndex when none.
    static constexpr size_t kNoIndex = ~size_t(0);
    size_t nativeIndex_ = kNoIndex;
};

// The stack being run, or null.
SCRIPT_API extern eStack* stack;

}  // namespace xScript
