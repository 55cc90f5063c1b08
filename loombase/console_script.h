#pragma once
// The console: the script interpreter run on typed command lines and on
// console-script files (".con", ".cs" under "/interface/cs/"). Libraries
// register their console commands as atoms of the console base; every
// setting set becomes a command of its own name at "app.start".
//
//     xConsole::StaticBase().AtomRegister("god_mode", &MakeGodMode);
//     xConsole::ExecString("g_speed 2 ; double speed", nullptr);
//     xConsole::ExecFile("startup");        // startup.con, else startup.cs
//     xConsole::Update();                   // once per frame: waiting scripts go on
#include "base/string.h"
#include "io/name.h"
#include "loombase/loombase_api.h"
#include "rix/value.h"

namespace xScript {
class eBase;
}

namespace xConsole {

// The console's atom base, chained to the root script base; its timers
// count real time.
LOOMBASE_API xScript::eBase& StaticBase();

// Runs a console-script file. A name without extension is tried with ".con",
// then ".cs"; then the same below "/interface/cs/". A file that begins with
// '{' is one script; any other is run line by line, each line as by
// ExecString, except that a syntax error is an error naming the file and line.
// A missing file is warned about.
LOOMBASE_API void ExecFile(const xIo::eName<xIo::eResourceNameTag>& name);
// Runs one command line: leading blanks and everything from the first ';'
// on are dropped, and the command's value is written to the console. A
// syntax error is warned about; result (may be null) gets the value.
LOOMBASE_API void ExecString(const string& line, xRix::eValue* result);
// Lets the scripts that wait go on, and forgets those that ended.
LOOMBASE_API void Update();

}  // namespace xConsole
