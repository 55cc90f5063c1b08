#pragma once
// What the mission-command tests read of a command: its compiled text, its
// summary line and its stored form; and a script text run on the script
// base that holds the commands' keywords.
//
//     EXPECT_EQ(CommandCode(command), "{SC_Change_pl_gold  \"\" 0}");
//     EXPECT_EQ(RunKeywords("{SC_Change_pl_gold  \"east\" 5}"), "Kingdom <east> not found. ...\n");
#include <string>

#include "geometry/vec3.h"
#include "rix/service.h"
#include "scene/helper/helper_compiler.h"
#include "scene/helper/helper_script_command.h"
#include "scene/helper/helper_zones.h"
#include "script/base.h"
#include "tests/support/script_text_run.h"
#include "tests/support/sdl_text.h"

// Of a command or a term.
template <class Item>
std::string CommandCode(const Item& command)
{
    xHelper::eCompiler compiler;
    command.Store(compiler);
    return compiler.code;
}

template <class Item>
std::string CommandSummary(Item& command)
{
    string text;
    command.RIX_Export(&text, xRix::eValueInfo::ZERO);
    return text;
}

inline std::string Stored(xRix::eServer& server)
{
    return xTest::Written([&](auto& w) { xRix::xService::Store(&server, w); });
}

inline void LoadFrom(xRix::eServer& server, const std::string& text)
{
    xTest::eTextReader reader(text);
    xRix::xService::Load(&server, reader.reader);
}

// The console lines of the run.
inline std::string RunKeywords(const std::string& text)
{
    return xTest::RunText(xScript::StaticBase(), text, false, 0).console;
}

// A round mission zone of the id about the point.
inline void MissionZone(const char* id, float x, float y, float radius)
{
    auto* zone = static_cast<xHelper::eZoneCircle*>(xHelper::eMissionZones::Get()->Item_Create("circle"));
    zone->Id(xHelper::eRemapableId(id));
    zone->Radius(radius);
    zone->Position(Vec3(x, y, 0));
}
