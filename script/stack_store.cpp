// Stacks: the stored form of a running stack, and its checks when read back.
#include <memory>

#include "base/debug.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "script/collection.h"
#include "script/internal/current_stack.h"
#include "script/stack.h"
#include "script/value_store.h"

namespace xScript {

namespace {

using namespace xIo::xSdl;

// What is out of range in a stored stack: an atom id outside the atom table,
// a manipulator index no prototype has, a record beyond what was stored.
constexpr const char* kOutOfRange = "invalid vector<T> subscript";
constexpr int kAtomIdLine = 310;
constexpr int kContextIndexLine = 322;
constexpr int kParamsLine = 334;
constexpr int kFrameLine = 336;
constexpr int kVariableLine = 338;
constexpr int kCallLine = 340;

bool Flag(eReader& reader)
{
    return reader.GetInt() != 0;
}

}  // namespace

void eStack::Store(eWriter& writer) const
{
    const eCollection* collection = GetScriptCollection();
    writer["params"] << depth_ << uint32_t(idCounter_) << dataBase_;
    for (const eFrame& frame : frames_) {
        // An atom outside the current table (the error atoms this stack made
        // for missing children) is written as -1, which reads back as one.
        int32_t id = frame.atom->Id();
        if (!collection || collection->AtomFind(uint32_t(id)) != frame.atom)
            id = -1;
        eWriter::eBlock block(writer, "eval");
        block << uint32_t(id) << frame.base << bool(frame.flags & frameChildrenPushed)
              << bool(frame.flags & frameScope);
        if (frame.data)
            frame.atom->DataStore(frame.data, writer);
    }
    for (const xRix::eValue& value : data_) {
        eWriter::eBlock block(writer, "data");
        ValueStore(value, writer);
    }
    for (const eVariable& v : variables_)
        writer["var"] << uint32_t(v.id) << v.name << v.index << v.depth;
    for (const eCallRecord& call : calls_)
        writer["call"] << call.contexts << call.frames << call.values << uint32_t(call.newestVar);
    for (size_t i = hasThis_ ? 1 : 0; i < contexts_.size(); ++i) {
        eWriter::eBlock block(writer, "context");
        block << stateof << contexts_[i]->index;
        contexts_[i]->Store(writer);
    }
}

eStack* eStack::Load(eReader& reader, eInstance* instance)
{
    std::unique_ptr<eStack, void (*)(eStack*)> s(new eStack(instance), [](eStack* made) { made->Destroy(); });
    eCurrentStack loading(s.get());  // current while it loads
    const eCollection* collection = GetScriptCollection();
    while (reader.Test(lexBlockStart)) {
        reader.GetToken(lexBlockStart);
        const string key = reader.GetIdent(false);
        if (key == "params") {
            s->depth_ = reader.GetInt();
            s->idCounter_ = reader.GetInt();
            s->dataBase_ = reader.GetInt();
        } else if (key == "eval") {
            const int32_t id = reader.GetInt();
            eFrame frame{nullptr, nullptr, reader.GetInt(), 0};
            if (Flag(reader))
                frame.flags |= frameChildrenPushed;
            if (Flag(reader))
                frame.flags |= frameScope;
            frame.atom = id == -1 ? s->ErrorAtom() : collection ? collection->AtomFind(uint32_t(id)) : nullptr;
            if (!frame.atom)
                xDebug::Error("stack", kAtomIdLine, kOutOfRange);
            s->frames_.push_back(frame);
            if (void* data = frame.atom->DataCreate()) {
                s->frames_.back().data = data;
                frame.atom->DataLoad(data, reader);
            }
        } else if (key == "data") {
            s->data_.emplace_back();
            ValueLoad(&s->data_.back(), reader);
        } else if (key == "var") {
            eVariable v;
            v.id = reader.GetInt();
            v.name = reader.GetString();
            v.index = reader.GetInt();
            v.depth = reader.GetInt();
            s->variables_.push_back(v);
        } else if (key == "call") {
            eCallRecord call;
            call.contexts = reader.GetInt();
            call.frames = reader.GetInt();
            call.values = reader.GetInt();
            call.newestVar = reader.GetInt();
            s->calls_.push_back(call);
        } else if (key == "context") {
            const int index = reader.GetInt();
            // A plain object context is stored as -1 and, its object forgotten
            // at the suspension, comes back empty.
            eManipulator* made = index == -1 ? new eManipulatorDummy(nullptr, string()) : ManipulatorMake(index);
            if (!made)
                xDebug::Error("stack", kContextIndexLine, kOutOfRange);
            s->contexts_.emplace_back(made);
            made->Load(reader);
        }
        reader.SkipBlock(false);
    }
    s->LoadCheck();
    s->VarsChanged();
    s->FindStoppable();
    return s.release();
}

void eStack::LoadCheck() const
{
    const int64_t values = int64_t(data_.size());
    if (depth_ < 0 || dataBase_ < 0 || dataBase_ > values)
        xDebug::Error("stack", kParamsLine, kOutOfRange);
    for (const eFrame& frame : frames_)
        if (frame.base < 0 || frame.base > values)
            xDebug::Error("stack", kFrameLine, kOutOfRange);
    for (const eVariable& v : variables_)
        if (v.index < 0 || v.index >= values || v.id == 0)
            xDebug::Error("stack", kVariableLine, kOutOfRange);
    // The "this" context is bound again after loading, so a record may count
    // one context more than was stored.
    for (const eCallRecord& call : calls_)
        if (call.contexts < 0 || call.contexts > int64_t(contexts_.size()) + 1 || call.frames < 0 ||
            call.frames > int64_t(frames_.size()) || call.values < 0 || call.values > values)
            xDebug::Error("stack", kCallLine, kOutOfRange);
}

}  // namespace xScript
