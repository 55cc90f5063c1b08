/*
 * Turns the parameters of each variant into the script call that runs it and into a short summary.
 * The tag and raw variants hold parameter lists and leave the whole call to Call.
 */
#include "game/triggerssystem/commands/commands_linked_camera_trajectory_variants.h"

namespace Game::TriggerSystem {

void SC_TrajectoryTypeTag::Store(xHelper::eCompiler& compiler) const
{
    Call(compiler, "{sc_linked_camera_trajectory_tag");
}

void SC_TrajectoryTypeTag::Export(string& text, const xRix::eValueInfo&) const
{
    text = "T: " + Value<TrajectoryTag>() + "; T: " + Value<TrajectoryName>();
}

void SC_TrajectoryTypeRaw::Store(xHelper::eCompiler& compiler) const
{
    Call(compiler, "{sc_linked_camera_trajectory_raw");
}

void SC_TrajectoryTypeRaw::Export(string& text, const xRix::eValueInfo&) const
{
    text = "R: " + Value<TrajectoryEntities>() + "; T: " + Value<TrajectoryName>();
}

void SC_TrajectoryTypeScript::Store(xHelper::eCompiler& compiler) const
{
    // This variant is a single parameter, not a list, so the opening, the value and the closing
    // brace are written one by one, in that order.
    compiler << "{sc_linked_camera_trajectory_script";
    Write(compiler);
    compiler << "}";
}

void SC_TrajectoryTypeScript::Export(string& text, const xRix::eValueInfo&) const { text = "; T: " + value; }

}  // namespace Game::TriggerSystem
