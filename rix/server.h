#pragma once
// An object whose properties and functions generic code reaches by name.
//
// A server describes itself in RIX_Handle, declaring every property, level,
// raw block and function in a fixed order; the same walk answers every kind
// of request (rix/request.h):
//
//     class eUnit : public xRix::eServer {
//     public:
//         const char* RIX_Name() const override { return "eUnit"; }
//         void RIX_Handle() override
//         {
//             xRix::Param("hp", hp);
//             if (xRix::SublevelBegin("move")) {
//                 xRix::Param("speed", speed);
//                 xRix::SublevelEnd();
//             }
//         }
//         int hp = 100;
//         float speed = 1;
//     };
#include "base/string.h"
#include "rix/rix_api.h"
#include "rix/value_info.h"

namespace xRix {

// How a class's handler declares its properties.
enum class eDeclares : int {
    // By the object's state: the set may differ between objects or change
    // with one; every request walks the handler.
    eByState = 0,
    // One fixed set for every object of the class: the same properties in
    // the same levels with the same descriptions, each served by the typed
    // templates (rix/serve_param.h) straight from a field inside the object,
    // and nothing done with what serving answers. Get, set and type query
    // then reach a property through the class's index, built once from the
    // handler's declarations, without walking it.
    eFixed = 1,
};

class RIX_API eServer {
public:
    eServer() = default;
    // Copying a server copies nothing of it.
    eServer(const eServer&) {}
    eServer& operator=(const eServer&) { return *this; }
    virtual ~eServer();

    // The class name shown for the object.
    virtual const char* RIX_Name() const;
    // Declares the object's members to the current request; the default
    // declares none.
    virtual void RIX_Handle();
    // The object's one-line text: by default its RIX_Name.
    virtual void RIX_Export(string* text, const eValueInfo& info);
    // How the handler declares its properties: by state unless the class
    // says that its set is fixed. The same answer for every object of a
    // class.
    virtual eDeclares RIX_Declares() const;
};

}  // namespace xRix
