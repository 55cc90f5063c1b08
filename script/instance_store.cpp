// Instances: the stored form of their globals and running threads.
#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "script/collection.h"
#include "script/instance.h"
#include "script/stack.h"
#include "script/value_store.h"

namespace xScript {

namespace {
// Writes an instance's globals and unfinished threads as blocks and reads them back. Load matches
// globals by name against those the instance already has, so its modules must be added first. It
// adds threads to those present rather than replacing them.
constexpr int kGlobalNotFoundLine = 296;
}

void eInstance::Store(xIo::xSdl::eWriter& writer) const
{
    using namespace xIo::xSdl;
    eChangeCollection scope(collection_, base_);
    for (const eGlobalVar& global : globals_) {
        eWriter::eBlock block(writer, "var");
        block << ident(global.name.c_str());
        ValueStore(global.value, writer);
    }
    for (const eThread& thread : threads_) {
        // A completed stack has nothing left to resume.
        if (thread.stack->Completed())
            continue;
        eWriter::eBlock block(writer, "thread");
        block << endl;
        thread.stack->Store(writer);
    }
}

void eInstance::Load(xIo::xSdl::eReader& reader)
{
    using namespace xIo::xSdl;
    eChangeCollection scope(collection_, base_);
    while (reader.Test(lexBlockStart)) {
        reader.GetToken(lexBlockStart);
        const string key = reader.GetIdent(false);
        if (key == "var") {
            // Read as written: a global's name may hold capitals.
            const string name = reader.GetIdent(false);
            eGlobalVar* found = nullptr;
            for (eGlobalVar& global : globals_)
                if (global.name == name)
                    found = &global;
            if (found)
                ValueLoad(&found->value, reader);
            else
                xDebug::Warning(0, "instance", kGlobalNotFoundLine, format("%1%: global variable not found") % name);
        } else if (key == "thread") {
            eStack* loaded = eStack::Load(reader, this);
            // The stored form carries no owner, so "this" is bound again from the instance loading
            // it.
            loaded->This(owner_);
            threads_.push_back({-1, loaded});
        }
        // Runs for each key, so a block of an unknown kind or a global not found is passed over
        // and reading goes on with the next block.
        reader.SkipBlock(false);
    }
    // Without this the executor's passes might not reach the loaded threads; adding an instance
    // already there changes nothing.
    if (!threads_.empty() && executor_)
        executor_->Add(this);
}

}  // namespace xScript
