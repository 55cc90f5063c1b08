// Loads the features library by file name, as the program's module walk
// does, prints what it registered, unloads it and does it once more. Linked
// without the library, so that the unload really unloads it.
#include <dlfcn.h>

#include <cstdio>
#include <memory>
#include <string>
#include <typeinfo>

#include "app/user_property.h"
#include "base/set.h"
#include "loombase/console_script.h"
#include "rix/function.h"
#include "scene/entity/entity_api_rix.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_ns.h"
#include "scene/entity/entity_order.h"
#include "scene/scene/scene_extender.h"
#include "script/base.h"

namespace {

// The names this library enters, in the lists they go to.
const char* const kScenes[] = {"railways", "enumerators", "collision_resolver", "helper/edifices"};
// Compared exactly, so each name must be spelled here in the case it was registered in, even
// though extenders can be created by a name in another case.
const char* const kExtenders[] = {"bone_rotator", "chassis.railway", "chassis.wheel", "chassis_manager", "preview"};
const char* const kOrders[] = {"eBindBone", "eMove", "eMoveTask", "eWait"};
const char* const kFunctions[] = {"Watch", "Impulse", "Tear", "Switch", "Gear", "LinkState"};

// Adds up the matches in four lists: entity factories, scene extenders, orders and entity
// functions. An entry left behind by an unload and made again by the next load would show as 2.
int Count(const char* name)
{
    int n = 0;
    for (const auto& entry : xEntity::eFactoryEntry::Instances())
        n += std::string(entry.name) == name;
    for (const auto& info : xScene::eExtender::IR_Infos())
        n += std::string(info.name) == name;
    for (const auto& info : xEntity::xOrder::eOrder::IR_Infos())
        n += std::string(info.key) == name;
    for (const xRix::eFunctionInfo* info : xEntity::eFC_Entity::Collection().functions)
        n += std::string(info->key) == name;
    return n;
}

// How often each name is listed, and the console's two commands.
void PrintCounts()
{
    std::printf("counts:");
    // Both arrays have four names, so their addresses have one type and fit in one list. The other
    // two differ in length and need loops of their own; changing the length of one of these two
    // alone would not compile.
    for (const auto* group : {&kScenes, &kOrders})
        for (const char* name : *group)
            std::printf(" %d", Count(name));
    for (const char* name : kExtenders)
        std::printf(" %d", Count(name));
    for (const char* name : kFunctions)
        std::printf(" %d", Count(name));
    // Prints 1 or 0 for each command, by whether the console finds it.
    std::printf(" atoms %d %d\n", int(xConsole::StaticBase().AtomFind("g_save") != nullptr),
                int(xConsole::StaticBase().AtomFind("g_load") != nullptr));
}

void PrintScripts()
{
    std::printf("scripts:");
    for (const auto& info : xEntity::eNotifyScript::eInfo::Instances())
        std::printf(" %s=%d", info.key.name, info.key.id);
    std::printf("\n");
}

// The index runs over the whole list, not only the names looked for, so the output shows where
// among all scene extenders each of them stands.
void PrintScenes()
{
    std::printf("scene:");
    int index = 0;
    for (const auto& info : xScene::eExtender::IR_Infos()) {
        for (const char* name : kScenes)
            if (std::string(info.name) == name)
                std::printf(" %s=%d%s", name, index,
                            static_cast<const xScene::eExtender::eStaticInfo&>(info).autoCreate ? " made" : "");
        ++index;
    }
    std::printf(" of %d\n", index);
}

// Looks a setting up by name and type together, which is what makes the cast to eSet<T> valid. A
// setting that is not there is printed as missing, the case to expect after an unload.
template <class T>
void PrintSetting(const char* name)
{
    auto* set = static_cast<xSet::eSet<T>*>(xSet::Find(name, &typeid(T)));
    if (set)
        std::printf(" %s=%g", name, double(set->Value()));
    else
        std::printf(" %s missing", name);
}

void PrintSettings()
{
    std::printf("settings:");
    // Names must stand in the loop of their own type, since the lookup asks for the type too.
    for (const char* name : {"v_watcher", "v_rails", "v_forth", "v_pathCollision", "v_interior",
                             "g_enable_collision_track", "v_path", "v_pathOffset"})
        PrintSetting<bool>(name);
    for (const char* name : {"g_maxAirborneAltitude", "g_pushedMassScale", "g_blockedSpeedRatio",
                             "g_crushSpeedRatio", "g_crushSlowTime"})
        PrintSetting<float>(name);
    std::printf("\n");
}

// A global counter, because the notification is a plain function without an argument to carry one.
int notices = 0;
void Noticed() { ++notices; }

// The "v_path" property: made, flipped by its command, undone.
void TogglePath()
{
    for (auto& property : xUserProperty::eUserProperty::Instances()) {
        if (property.Name().Text() != "v_path")
            continue;
        // Used without a null check, so this runs only while the library is loaded.
        auto* set = static_cast<xSet::eSet<bool>*>(xSet::Find("v_path", &typeid(bool)));
        property.Create();
        // Added after Create, and the count is reset before Process, so the number printed belongs
        // to the command alone.
        set->NotifyAdd(&Noticed);
        notices = 0;
        property.Process(0);
        const bool flipped = set->Value();
        // Taken before the second Process adds its own notices. That second call flips the value
        // back, so the setting ends as it began.
        const int once = notices;
        property.Process(0);
        std::printf("v_path place %u settings %d flipped %d notices %d back %d\n", property.Place(),
                    int(property.Type() == xUserProperty::UPT_SETTINGS()), int(flipped), once,
                    int(set->Value()));
        // Removed while the setting still exists, so that the next round does not count twice.
        set->NotifyRemove(&Noticed);
        property.Destroy();
    }
}

// Creates an extender by its name in capitals and a notify script by its key, and prints "none"
// for what could not be made. Both objects are destroyed on return, which has to happen before
// dlclose takes their code away.
void PrintWheel()
{
    std::unique_ptr<xEntity::eExtender> wheel(xEntity::eExtender::Create("CHASSIS.WHEEL"));
    std::printf("CHASSIS.WHEEL %s %s fast %d\n", wheel ? wheel->Name() : "none", wheel ? wheel->FullName() : "none",
                int(wheel && wheel->GetFastId() >= 0));
    std::unique_ptr<xEntity::eNotifyScript> engine(xEntity::eNotifyScript::IR_Create({"chasiss_engine", -1}));
    std::printf("chasiss_engine %s\n", engine ? engine->IR_Id().name : "none");
}

}  // namespace

// Returns 2 without a library path, 1 when loading fails and 0 otherwise. The findings are only
// printed; nothing here judges them.
int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    for (int load = 0; load < 2; ++load) {
        // Counted before the load, so in the second round it shows whether the first left any
        // scripts behind.
        int scriptsBefore = 0;
        for (const auto& info : xEntity::eNotifyScript::eInfo::Instances()) {
            (void)info;
            ++scriptsBefore;
        }
        // RTLD_NOW resolves the symbols at once, so a missing one is reported here and not in the
        // middle of a later call. RTLD_LOCAL keeps the library's symbols from serving libraries
        // loaded later.
        void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            std::printf("%s\n", dlerror());
            return 1;
        }
        std::printf("load %d, scripts before %d\n", load, scriptsBefore);
        PrintScripts();
        PrintScenes();
        PrintSettings();
        PrintCounts();
        TogglePath();
        PrintWheel();
        // No object made from the library may be alive at this point. The same printing functions
        // then run again, so the two outputs can be compared line by line.
        dlclose(library);
        std::printf("unloaded\n");
        PrintSettings();
        PrintCounts();
        PrintScripts();
    }
    return 0;
}
