#pragma once
// The context of the request being answered: what the declaration in hand
// must do with its field, with which value, and the state of the blocks a
// store has open. Contexts form a stack through `previous`; the top one is
// eContext::current.
//
//     xRix::eContext ctx;            // a fresh context for the same request
//     xRix::Store(*ctx.Writer(), field, info);
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "rix/rix_api.h"
#include "io/sdl_fwd.h"
#include "rix/value.h"
#include "rix/value_info.h"

namespace xRix {

namespace xRequest {
class eRequest;
}

// What a declaration does with its field.
using eAction = int32_t;
enum : eAction { eActionNone = 0, eActionGet = 1, eActionSet = 2, eActionLoad = 4, eActionStore = 8 };

class RIX_API eContext {
public:
    // Flags of WriteParamBegin.
    enum eFlags : uint32_t {
        eQuoted = 1,     // the name is always quoted
        eTurnedOff = 2,  // grate mark "#"
        eMinimized = 4,  // grate mark "+"
        eLevel = 8,      // the block stays open as a level for what follows
    };

    // Serves the request (pushed, unless `unpushed`); a null request takes
    // the current context's.
    eContext(xRequest::eRequest* request, bool unpushed);
    eContext() : eContext(nullptr, false) {}
    ~eContext();
    eContext(const eContext&) = delete;
    eContext& operator=(const eContext&) = delete;

    // Makes this context current for the request (null: the current one's).
    // Nothing happens when the current context already serves that request.
    void Push(xRequest::eRequest* request);
    // Closes an open property block and every written level, and makes the
    // previous context current again; only when pushed.
    void Pop();
    // Ends the property block of a store.
    void Close();
    // Pops and tells whether the current request is a call just answered.
    bool PopForCall();

    // A get or set on value and text; the value takes the description when
    // it still has the default one.
    void Init(eAction action, eValue& value, string& text, const eValueInfo& info);
    // A load or store; a store opens the property's block (no block for a
    // null or empty name).
    void Init(eAction action, const char* name, const eValueInfo& info);

    // Load becomes set and store becomes get, each remembered as pending.
    void PrepareIO();
    // True once after PrepareIO turned a load into a set.
    bool RequireLoad();
    // True once after PrepareIO turned a store into a get; the action is a
    // store again.
    bool RequireStore();

    // Opens the property's block in the request's writer, after the levels
    // of the current path.
    void WriteParamBegin(const char* name, uint32_t flags);
    // Ends the block; with pop, drops the last written level.
    void WriteParamEnd(bool pop);
    void WriteNL(xIo::xSdl::eWriter& writer);
    void WriteBlock(xIo::xSdl::eWriter& writer, const char* name);

    // The request's reader and writer (null for other requests).
    xIo::xSdl::eReader* Reader() const;
    xIo::xSdl::eWriter* Writer() const;

    // For a menu request not yet done (rix/menu.h): marks it done and gives
    // 1 for the menu entries, 2 for a menu command; otherwise 0.
    static int TakeRequestKind();

    // The context of the request being answered; null when none runs.
    static eContext* current;

    enum : uint8_t { eLoadPending = 1, eStorePending = 2, eNoBlock = 4, eLinePending = 8, ePushed = 16 };

    eAction action = eActionNone;
    eValue* value = nullptr;
    eValueInfo info;
    string* text = nullptr;
    xRequest::eRequest* request = nullptr;
    std::vector<string> levels;  // the levels open in the writer
    eContext* previous = nullptr;
    uint8_t flags = eLinePending;

private:
    // Brings the written levels in line with the request's current path.
    void WriteLevels(xIo::xSdl::eWriter& writer);
};

}  // namespace xRix
