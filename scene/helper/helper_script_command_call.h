#pragma once
// "script.call": a call of a function of the global script modules,
//
//     {call "Greet" {who "Anna Lee"}{times 2}}
//
// with {using "common" "Greet"} written to the declarations.
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "rix/server.h"
#include "rix/value.h"
#include "scene/helper/helper_script_command.h"
#include "scene/scene_api.h"

namespace xScript {
class eFunction;
class eModule;
}  // namespace xScript

namespace xHelper {

// "script.call": a call of a function of a global script module, declared
// with "using"; nothing without a function.
class SCENE_API eSC_ScriptCall : public eScriptCommand {
public:
    // The function chosen: a module of the global script collection, the
    // function's index in it and the arguments, each with its value.
    class SCENE_API eFunctionInfo : public xRix::eServer {
    public:
        struct eArgument {
            string name;
            xRix::eValue value;
        };

        // "module", then while a module is found the level "function": the
        // function's name and one parameter per argument.
        void RIX_Handle() override;
        // The function's name, a space, each value's text and a space.
        void RIX_Export(string* text, const xRix::eValueInfo& info) override;

        // The module of that name and its first function, or none (-1) when
        // it has no functions or does not exist; the arguments take their
        // defaults.
        void Module(const string& name);
        // The function of that index of the module, or none; the arguments
        // take their defaults.
        void Function(int index);
        // Looked up in the global script collection; null when not there.
        const xScript::eModule* FindModule() const;
        const xScript::eFunction* FindFunction() const;

        string module;
        int32_t function = -1;
        std::vector<eArgument> arguments;
    };

    const char* IR_Id() const override;
    void RIX_Handle() override;
    void Store(eCompiler& compiler) const override;

    eFunctionInfo call;
};

}  // namespace xHelper
