#pragma once
// A script module: the global variables, flags, functions and uses that one
// module file declares. A collection loads them; an instance takes them in.
//
//     {var score 0}
//     {extern level "start"}
//     {flags opened}
//     {using "common" Greet}
//     {OnStart {con "go"}}
#include <cstdint>
#include <memory>
#include <vector>

#include "base/string.h"
#include "io/sdl_fwd.h"
#include "script/function.h"
#include "script/global_var.h"
#include "script/script_api.h"

namespace xScript {

class eCollection;

class SCRIPT_API eModule {
public:
    // A module named in a "using" block, with the functions it takes from
    // it (none: the whole module).
    struct eUse {
        string module;  // lower case
        strings functions;
    };

    eModule() = default;
    explicit eModule(const string& moduleName) : name(moduleName) {}
    // A module owns its functions: it is moved, never copied.
    eModule(const eModule&) = delete;
    eModule& operator=(const eModule&) = delete;
    virtual ~eModule();

    // Reads the module's blocks up to the end of the text or of the
    // enclosing block, with the collection and its base current so that its
    // atoms are numbered there.
    void Load(xIo::xSdl::eReader& reader, eCollection* collection);
    // A "var" or "extern" block after its keyword; a name declared already
    // is warned, the block's rest skipped, and the earlier declaration given.
    eGlobalVar* LoadVar(xIo::xSdl::eReader& reader);
    // A function block after its block start.
    eFunction* LoadFunction(xIo::xSdl::eReader& reader);

    string name;
    std::vector<eGlobalVar> globals;
    std::vector<uint16_t> flags;  // indices of the collection's flag names
    std::vector<std::unique_ptr<eFunction>> functions;
    std::vector<eUse> uses;

private:
    SCRIPT_LOCAL void LoadFlags(xIo::xSdl::eReader& reader, eCollection* collection);
    SCRIPT_LOCAL void LoadUse(xIo::xSdl::eReader& reader);
};

}  // namespace xScript
