// The scene library's script commands, registered in this one file so that
// the registry lists them in this order, ahead of the commands of libraries
// loaded later.
#include "scene/helper/helper_script_command_builtins.h"

namespace xHelper {
namespace {

using eInfo = eIntrusiveRegInfo<eScriptCommand, const char*>;

template <class T>
eScriptCommand* Make()
{
    return new T;
}

const eInfo command_camera_trajectory("camera.trajectory", &Make<eSC_CameraTrajectory>);
const eInfo command_delay("delay", &Make<eSC_Delay>);
const eInfo command_con("con", &Make<eSC_Con>);
const eInfo command_branch("branch", &Make<eSC_Branch>);
const eInfo command_if("if", &Make<eSC_If>);
const eInfo command_while("while", &Make<eSC_While>);
const eInfo command_entity_for_each("entity.for_each", &Make<eCS_EntityForEach>);
const eInfo command_entity_tags("entity.tags", &Make<eSC_EntityTags>);
const eInfo command_entity_spawn("entity.spawn", &Make<eSC_EntitySpawn>);
const eInfo command_entity_delete("entity.delete", &Make<eSC_EntityDelete>);
const eInfo command_sound_spawn("sound.spawn", &Make<eSC_SoundSpawn>);
const eInfo command_script_exec("script.exec", &Make<eSC_ScriptExec>);
const eInfo command_script_decl("script.decl", &Make<eSC_ScriptDecl>);
const eInfo command_script_call("script.call", &Make<eSC_ScriptCall>);

}  // namespace
}  // namespace xHelper
