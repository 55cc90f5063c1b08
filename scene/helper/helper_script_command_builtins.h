#pragma once
// The library's own script commands. Each compiles to one statement (none
// when disabled); a container writes its commands inside its statement:
//
//     {delay 2.5}
//     {con "text"}                 {tags "+red -blue"}
//     {'Delete'}                   {sound "units/horn"}
//     {thread ...}                 {if {expr ...} ...}       {while {expr ...} ...}
//     { with {"entity.spawn" "units/knight"} ...}
//     {"entity.for_each" 7 ...}    // 7: the selector's registered number
//     {<script text> ...}          // "script.exec"; "script.decl" declares it
//     {call "Greet" {who "Anna Lee"}}      // with {using "common" "Greet"} declared
//     {"camera.trajectory" 3}{delay 4}     // waits out the flight
#include "scene/helper/helper_script_command_call.h"
#include "scene/helper/helper_script_command_camera.h"
#include "scene/helper/helper_script_command_containers.h"
#include "scene/helper/helper_script_command_simple.h"
