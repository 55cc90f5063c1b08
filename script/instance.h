#pragma once
// The running state of a set of script modules: global variables, flags,
// the function table, the threads it runs and the object bound to "this".
//
//     xScript::eInstance instance(&collection, &executor, nullptr);
//     xScript::eStack* s = xScript::eStack::Create(&instance);
//     s->SetCode(root);
//     xScript::eInstance::eExecId id = instance.Execute(s, false, &result);
//     executor.Execute();                   // once per frame
#include <cstdint>
#include <memory>
#include <vector>

#include "io/sdl_fwd.h"
#include "rix/value.h"
#include "script/function.h"
#include "script/global_var.h"
#include "script/script_api.h"
#include "script/var_access.h"

namespace xRix {
class eServer;
}

namespace xScript {

class eBase;
class eCollection;
class eExecutor;
class eModule;
class eStack;
struct eCodeBuffers;
namespace xInternal {
struct eCode;
}

class SCRIPT_API eInstance {
public:
    // An execution id; -1 means none.
    struct eExecId {
        eExecId(int value = -1) : id(value) {}
        operator int() const { return id; }
        int id;
    };
    struct eFunctionEntry {
        const eFunction* function;
        int key;
    };
    struct eThread {
        int id;
        eStack* stack;
    };

    // The base is the given one, else the collection's, else none.
    eInstance(eCollection* collection, eExecutor* executor, eBase* base);
    // Stops every thread.
    virtual ~eInstance();
    // Copies globals, flags, functions and bindings; the copy runs no thread
    // of its own (stacks belong to one instance).
    eInstance(const eInstance& other);
    eInstance& operator=(const eInstance& other);

    void Owner(xRix::eServer* owner) { owner_ = owner; }
    xRix::eServer* Owner() const { return owner_; }
    void Executor(eExecutor* executor) { executor_ = executor; }
    eExecutor* Executor() const { return executor_; }
    eCollection* Collection() const { return collection_; }
    eBase* Base() const { return base_; }
    int ThreadsCount() const { return int(threads_.size()); }

    // Takes a function into the function table: beside an entry of the
    // same signature (before it, sharing its key) or at the end.
    void Add(const eFunction* function);
    // Takes a module's globals (merged with warnings), flags, functions and
    // the modules or functions it uses; modules that use each other in a
    // cycle are an error.
    void Add(const eModule* module);
    // The collection's modules of those names; a missing one is warned.
    void Add(const strings& modules);

    std::vector<eGlobalVar>& Globals() { return globals_; }
    std::vector<eGlobalFlag>& Flags() { return flags_; }
    // The function table for editing in place: taking the reference counts
    // as a change of the table, so an edit goes through a fresh call rather
    // than a reference kept across other calls.
    std::vector<eFunctionEntry>& Functions();
    // The function table for reading.
    const std::vector<eFunctionEntry>& FunctionTable() const { return functions_; }
    // Names this state of this instance's function table within the
    // process: every change of the table gives a new one, and no two
    // instances, a copy included, share one. Never 0.
    uint64_t FunctionsStamp() const { return functionsStamp_; }

    // Starts a prepared stack as a thread: run at once unless suspended; a
    // stack that completes gives its result and the id -1.
    eExecId Execute(eStack* stack, bool suspended, xRix::eValue* result);
    // Starts the code as a thread on a stack of the instance's own, as
    // Execute does on one made for it (eStack::Create, then SetCode): a
    // text that calls nothing and never waits runs straight on the spare
    // stack, for code checked again and again.
    eExecId ExecuteCode(const eAtom* code, xRix::eValue* result);
    // Calls the function at that index of the table (and those sharing its
    // key below it) as a new thread, each with its own copy of the arguments.
    eExecId Execute(int index, eStack* stack, const std::vector<eFunction::eArg>* args, bool suspended,
                    xRix::eValue* result);
    // Runs every thread once and drops those that ended; true while threads
    // remain.
    virtual bool Checkup();
    // Runs every suspended thread until its next atom completes.
    void OneStep();
    // The id becomes -1; false when no thread had it.
    bool Stop(eExecId& id);
    void StopAll();
    bool Executing(eExecId id) const;

    // Globals as "var" blocks, running threads as "thread" blocks.
    void Store(xIo::xSdl::eWriter& writer) const;
    void Load(xIo::xSdl::eReader& reader);

    // The threads, for inspection.
    const std::vector<eThread>& Threads() const { return threads_; }
    // What runs of compiled code on the instance's stacks take and give
    // back (internal/compiled.h); a copy starts with none.
    SCRIPT_LOCAL eCodeBuffers& CodeBuffers() { return *codeBuffers_; }
    // The stack a run that ended left for the next, or null: eStack::Create
    // takes it rather than a new one.
    SCRIPT_LOCAL eStack* TakeSpareStack()
    {
        eStack* spare = spare_;
        spare_ = nullptr;
        return spare;
    }
    // The compiled body the function of that index takes for the values
    // when it runs alone (no function below it shares its key), its body
    // being root and its callees compiled too; null, told to a tally, else.
    SCRIPT_LOCAL const xInternal::eCode* BegunCode(size_t index, const eAtom* root,
                                                   const std::vector<eFunction::eArg>& args) const;

private:
    SCRIPT_LOCAL void AddThread(eStack* stack, int id);
    SCRIPT_LOCAL void Unwind(eStack* stack);
    // A stack whose run ended: kept, renewed, as the spare when it is this
    // instance's, holds nothing the destructor would warn of and no spare
    // is kept; destroyed otherwise.
    SCRIPT_LOCAL void Recycle(eStack* stack);
    SCRIPT_LOCAL void AddModule(const eModule* module);
    SCRIPT_LOCAL void FunctionsChanged();
    // Execute of the function at that index run as its compiled body, at
    // once to its end, after those of the functions below it that share
    // its key, when each has one for the values' names whose callees are
    // compiled too; false, having done nothing, otherwise. On the stack
    // given (one nothing ran on yet), which then goes as the tree's
    // would once the run ended; else on one of its own.
    SCRIPT_LOCAL bool ExecuteCompiled(int index, const std::vector<eFunction::eArg>& args, xRix::eValue* result,
                                      eStack* given = nullptr);

    std::vector<eGlobalVar> globals_;
    std::vector<eGlobalFlag> flags_;
    std::vector<eFunctionEntry> functions_;
    uint64_t functionsStamp_ = 0;
    int execCounter_ = 0;
    xRix::eServer* owner_ = nullptr;
    std::vector<eThread> threads_;
    eCollection* collection_;
    eExecutor* executor_;
    eBase* base_;
    std::unique_ptr<eCodeBuffers> codeBuffers_;
    // One stack kept between runs with its buffers grown, so that a run
    // on a stack of its own allocates nothing once they have grown.
    eStack* spare_ = nullptr;
};

// Advances its instances once per pass.
class SCRIPT_API eExecutor {
public:
    eExecutor() = default;
    eExecutor(const eExecutor&) = delete;
    eExecutor& operator=(const eExecutor&) = delete;

    // Ignored when present.
    void Add(eInstance* instance);
    // Clears its entry; the next pass removes it.
    void Remove(eInstance* instance);
    // One pass: every instance's Checkup; those without threads leave.
    void Execute();
    const std::vector<eInstance*>& Items() const { return items_; }

private:
    std::vector<eInstance*> items_;
};

}  // namespace xScript
