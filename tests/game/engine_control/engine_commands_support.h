#pragma once
// A small scene for the engine console commands: a kingdom, unit
// prototypes by raw id with a nationality, and a command run by its
// console name with its operands.
//
//     CommandScene world;
//     world.Prototype("units/peasant");
//     RunCommand("vhSpawnCrowd", {Text("units/peasant"), Text("north"), Int(3)});
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/stdlib/stdlib_stream_file.h"
#include "io/folders.h"
#include "loombase/console_script.h"
#include "rix/value_pack.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw.h"
#include "scene/entity/entity_spawn.h"
#include "script/atom.h"
#include "script/base.h"
#include "tests/game/support/extender_scene.h"

inline xRix::eValue Text(const char* text)
{
    xRix::eValue value;
    xRix::Pack(string(text), &value);
    return value;
}

inline xRix::eValue Int(int number)
{
    xRix::eValue value;
    xRix::Pack(number, &value);
    return value;
}

inline xRix::eValue Float(float number)
{
    xRix::eValue value;
    xRix::Pack(number, &value);
    return value;
}

// The whole file of that name in the profile folder; "" when it is missing.
inline std::string ProfileFileBytes(const char* name)
{
    StdLib::FileStreamIn in((xIo::ProfilePath() + name).c_str());
    std::string bytes(size_t(in.GetSize()), '\0');
    if (!bytes.empty())
        in.Read(bytes.data(), int(bytes.size()));
    return bytes;
}

// Makes the command as the console does and evaluates it once.
inline void RunCommand(const char* name, std::vector<xRix::eValue> operands = {})
{
    const std::unique_ptr<xScript::eAtom> atom(xConsole::StaticBase().AtomCreate(name));
    ASSERT_NE(atom, nullptr) << name;
    xRix::eValue result;
    atom->Eval(&result, operands.data(), operands.data() + operands.size(), nullptr, nullptr);
}

struct CommandScene {
    CommandScene() { Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north"))); }

    // A unit prototype of the raw with a nationality; the scene's end takes
    // it.
    static void Prototype(const char* raw, std::initializer_list<const char*> extenders = {"test_nationality"},
                          const char* file = "")
    {
        auto* prototype = new xEntity::eEntity;
        prototype->RawId(xEntity::xRaw::eId(raw));
        for (const char* name : extenders)
            prototype->ExtenderCreate(name);
        auto& desc = xEntity::xRaw::eDescriptors::Get()->Map()[xEntity::xRaw::eId(raw)];
        desc.prototype = prototype;
        desc.file = xIo::eResourceName(file);
    }
    // One entity of the raw, spawned at the point.
    static xEntity::eEntity* Spawn(const char* raw, float x = 0.0f, float y = 0.0f)
    {
        return xEntity::eSpawn(xEntity::xRaw::eId(raw)).Position(Vec3(x, y, 0.0f));
    }
    // The scene's entities of the raw, in scene order.
    static std::vector<xEntity::eEntity*> Of(const char* raw)
    {
        std::vector<xEntity::eEntity*> found;
        for (xEntity::eEntity* entity : xScene::eScene::the->Entities())
            if (entity->RawId() == xEntity::xRaw::eId(raw) && !entity->Deleting())
                found.push_back(entity);
        return found;
    }

    ExtenderScene scene;
};
