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
};

}  // namespace xRix
