// The scene library's script commands, registered in this one file so that
// the registry lists them in this order, ahead of the commands of libraries
// loaded later. A name whose command class the library does not hold yet
// keeps its place with a record that creates nothing; its class takes that
// record over, in place.
#include "scene/helper/helper_script_command.h"

namespace xHelper {
namespace {

using eInfo = eIntrusiveRegInfo<eScriptCommand, const char*>;

eScriptCommand* NoCommand() { return nullptr; }

const eInfo command_camera_trajectory("camera.trajectory", &NoCommand);
const eInfo command_delay("delay", &NoCommand);
const eInfo command_con("con", &NoCommand);
const eInfo command_branch("branch", &NoCommand);
const eInfo command_if("if", &NoCommand);
const eInfo command_while("while", &NoCommand);
const eInfo command_entity_for_each("entity.for_each", &NoCommand);
const eInfo command_entity_tags("entity.tags", &NoCommand);
const eInfo command_entity_spawn("entity.spawn", &NoCommand);
const eInfo command_entity_delete("entity.delete", &NoCommand);
const eInfo command_sound_spawn("sound.spawn", &NoCommand);
const eInfo command_script_exec("script.exec", &NoCommand);
const eInfo command_script_decl("script.decl", &NoCommand);
const eInfo command_script_call("script.call", &NoCommand);

}  // namespace
}  // namespace xHelper
