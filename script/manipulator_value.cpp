// Manipulators as values: their box, their stored form and their registered
// type "server_manipulator".
#include <cstring>
#include <memory>
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "base/thread_storage.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/check_type.h"
#include "rix/registered_type.h"
#include "rix/server.h"
#include "script/internal/registered_types.h"
#include "script/manipulator.h"

namespace xRix {

namespace {

constexpr int kNullManipulatorLine = 41;
using eMade = std::unique_ptr<xScript::eManipulator, xScript::eManipulatorDeleter>;

}  // namespace

void Pack(xScript::eManipulator* manipulator, eValue* value)
{
    if (!manipulator)
        xDebug::Error("manipulator", kNullManipulatorLine, "Null manipulator can't be packed");
    const int size = manipulator->DataSize();
    // The index comes first, then the state: an eManipulatorDummy with an 8-byte pointer takes 4 +
    // 8 = 12 bytes. A size of 0 or less leaves the index alone, and ToValue is not called.
    std::vector<uint8_t> bytes(sizeof(int32_t) + size_t(size > 0 ? size : 0));
    const int32_t index = manipulator->index;
    std::memcpy(bytes.data(), &index, sizeof index);
    if (size > 0)
        manipulator->ToValue(bytes.data() + sizeof index);
    value->Pack(bytes.data(), &typeid(xScript::eManipulator*), int(bytes.size()));
}

void Unpack(xScript::eManipulator** manipulator, const eValue& value)
{
    *manipulator = nullptr;
    if (!xCheckType::IsEqual("Unpack", value.Type(), &typeid(xScript::eManipulator*)))
        return;
    int32_t index = -1;
    if (value.Size() < int(sizeof index))
        return;
    std::memcpy(&index, value.Data(), sizeof index);
    // Held with eManipulatorDeleter so that an early return goes through Destroy: the destructor
    // is protected, and a manipulator whose Clone returns a shared instance overrides Destroy to
    // do nothing.
    eMade made(xScript::ManipulatorMake(index));
    // Bytes that do not cover the manipulator's state are not handed to it.
    if (!made || value.Size() < int(sizeof index) + made->DataSize())
        return;
    if (made->DataSize() > 0)
        made->FromValue(value.Data() + sizeof index);
    *manipulator = made.release();
}

void Store(xIo::xSdl::eWriter& writer, xScript::eManipulator* manipulator, const eValueInfo&)
{
    writer << (manipulator ? manipulator->index : -1);
    // No size is written before the state, so a manipulator's Load must read exactly what its
    // Store wrote.
    if (manipulator)
        manipulator->Store(writer);
}

void Load(xIo::xSdl::eReader& reader, xScript::eManipulator** manipulator, const eValueInfo&)
{
    *manipulator = nullptr;
    // For -1 the result is null and nothing more is read, which matches what Store writes for a
    // null manipulator.
    eMade made(xScript::ManipulatorMake(reader.GetInt()));
    if (!made)
        return;
    made->Load(reader);
    *manipulator = made.release();
}

}  // namespace xRix

namespace xScript::xInternal {

namespace {

constexpr int kUnknownIndexLine = 88;

// The value with no manipulator: the index -1 and no bytes.
void PackNone(xRix::eValue* value)
{
    // Unpack reads this back as null, since ManipulatorMake refuses negative indices. Pack can't
    // be used for it because it treats a null manipulator as an error.
    const int32_t none = -1;
    value->Pack(&none, &typeid(eManipulator*), int(sizeof none));
}

string& TextBuffer()
{
    // One string for each thread: the pointer that ToText returns holds its text only until the
    // same thread calls ToText again.
    static eThreadStorage<string> buffers;
    return *buffers.Get();
}

const char* ToText(const xRix::eValue& value)
{
    eManipulator* raw = nullptr;
    xRix::Unpack(&raw, value);
    const std::unique_ptr<eManipulator, eManipulatorDeleter> made(raw);
    string& text = TextBuffer();
    text.clear();
    // Null in two cases: the value yields no manipulator, or the manipulator has no object, as
    // with an eManipulatorDummy packed after Suspend.
    xRix::eServer* target = made ? made->Target() : nullptr;
    if (!target)
        text = "NULL";
    else
        target->RIX_Export(&text, xRix::eValueInfo::ZERO);
    return text.c_str();
}

void StoreValue(const xRix::eValue& value, xIo::xSdl::eWriter& writer, const xRix::eValueInfo& info)
{
    // The value holds only bytes, so a temporary clone is made to run the virtual Store. A value
    // that can't be unpacked is written as -1.
    eManipulator* raw = nullptr;
    xRix::Unpack(&raw, value);
    const std::unique_ptr<eManipulator, eManipulatorDeleter> made(raw);
    xRix::Store(writer, made.get(), info);
}

void LoadValue(xRix::eValue* value, xIo::xSdl::eReader& reader, const xRix::eValueInfo&)
{
    const int index = reader.GetInt();
    // Any negative index gives the empty value, while an unregistered one from 0 up is an error;
    // xRix::Load gives null for both.
    if (index < 0) {
        PackNone(value);
        return;
    }
    std::unique_ptr<eManipulator, eManipulatorDeleter> made(ManipulatorMake(index));
    if (!made)
        xDebug::Error("types", kUnknownIndexLine, format("%1%: manipulator not registered") % index);
    made->Load(reader);
    // The clone is a go-between: Load filled it from the text, and Pack writes its state into the
    // value through ToValue. Pack also writes the clone's own index, so Clone must carry the index
    // over, as the copy in eManipulatorDummy does.
    xRix::Pack(made.get(), value);
}

}  // namespace

void RegisterManipulatorType()
{
    // The function that takes text is empty, so it leaves the value as it was.
    xRix::xRegisteredType::Add(&typeid(eManipulator*), [](xRix::eValue*, const char*) {}, &ToText, &StoreValue,
                               &LoadValue, &PackNone);
}

}  // namespace xScript::xInternal
