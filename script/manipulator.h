#pragma once
// Manipulators: registered prototypes of objects that a script value can
// carry and that can serve as a stack context. A manipulator value holds the
// prototype's index and the manipulator's own bytes, so it can be copied,
// stored and turned back into a live manipulator:
//
//     static eLibrary library;
//     xScript::ManipulatorRegister(&library, "library");
//     xRix::Pack(&library, &value);         // index, then ToValue bytes
//     xScript::eManipulator* made = nullptr;
//     xRix::Unpack(&made, value);           // a clone, or null
#include "base/string.h"
#include "io/sdl_fwd.h"
#include "rix/value.h"
#include "script/script_api.h"

namespace xRix {
class eServer;
class eValueInfo;
}  // namespace xRix

namespace xScript {

class SCRIPT_API eManipulator {
public:
    eManipulator() = default;
    eManipulator(const eManipulator&) = default;
    eManipulator& operator=(const eManipulator&) = default;

    // The object the manipulator stands for.
    virtual xRix::eServer* Target() = 0;
    virtual void Store(xIo::xSdl::eWriter& writer);
    virtual void Load(xIo::xSdl::eReader& reader);
    // Takes its state from DataSize bytes of a value, or writes it there.
    virtual void FromValue(const void* bytes);
    virtual void ToValue(void* bytes);
    virtual int DataSize();
    // The stack that holds it as a context is being suspended.
    virtual void Suspend();
    virtual eManipulator* Clone() = 0;
    virtual void Destroy();

    // The registered index, -1 while not registered.
    int index = -1;
    // The context name when it is a stack context.
    string name;

protected:
    virtual ~eManipulator();
};

// The context that wraps a plain object pointer; it forgets the object when
// its stack is suspended.
class SCRIPT_API eManipulatorDummy : public eManipulator {
public:
    eManipulatorDummy(xRix::eServer* object, const string& name);
    xRix::eServer* Target() override;
    // The pointer's bytes: sizeof(pointer), 8 on this platform.
    void FromValue(const void* bytes) override;
    void ToValue(void* bytes) override;
    int DataSize() override;
    void Suspend() override;
    eManipulator* Clone() override;

private:
    xRix::eServer* object_;
};

// Appends the prototype; its index becomes its position. A name may repeat.
SCRIPT_API void ManipulatorRegister(eManipulator* prototype, const char* name);
// The first prototype registered under exactly that name (not a clone), or
// null.
SCRIPT_API eManipulator* ManipulatorFind(const char* name);
// A clone of the prototype of that index, or null.
SCRIPT_API eManipulator* ManipulatorMake(int index);
// The number of registered prototypes.
SCRIPT_API int ManipulatorCount();

// Deletes through Destroy, for owners that hold manipulators.
struct eManipulatorDeleter {
    void operator()(eManipulator* m) const
    {
        if (m)
            m->Destroy();
    }
};

}  // namespace xScript

namespace xRix {

// The value becomes a manipulator value: the index (32-bit), then ToValue's
// bytes. A null manipulator is an error.
SCRIPT_API void Pack(xScript::eManipulator* manipulator, eValue* value);
// A clone of the prototype of the stored index given the stored bytes; null
// when the index names none or the value is no manipulator value.
SCRIPT_API void Unpack(xScript::eManipulator** manipulator, const eValue& value);
// The index, then the manipulator's Store; -1 alone for null.
SCRIPT_API void Store(xIo::xSdl::eWriter& writer, xScript::eManipulator* manipulator, const eValueInfo& info);
// Reads an index, clones the prototype and lets it Load; null when the index
// names none.
SCRIPT_API void Load(xIo::xSdl::eReader& reader, xScript::eManipulator** manipulator, const eValueInfo& info);

}  // namespace xRix
