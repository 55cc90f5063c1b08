// The library's load-time registrations: each registry lists the library's
// records in the order of their tables, and names compare as each registry
// compares them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "loombase/console_script.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_animation.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_property.h"
#include "scene/entity/internal/entity_kind_names.h"
#include "scene/helper/helper_script_term.h"
#include "scene/scene/scene_extender.h"
#include "scene/view/view.h"
#include "script/base.h"

namespace {

using strings_t = std::vector<std::string>;

// The first count of a list.
strings_t First(const strings_t& list, size_t count)
{
    // The count is clamped to the list's size, so asking for 6 of a 4-name list gives all 4
    // instead of running past the end.
    return strings_t(list.begin(), list.begin() + std::ptrdiff_t(std::min(count, list.size())));
}

// The names of the records in registration order; the library's come
// before those of the test program.
template <class Record, class Name>
strings_t Names(const Name& name)
{
    // Record appears in no parameter and has to be named by the caller, while Name is deduced from
    // the lambda. The lambda turns each record's name into a std::string, so tables with different
    // record types end up in one comparable form.
    strings_t names;
    for (const Record& record : Record::Instances())
        names.push_back(name(record));
    return names;
}

// The names of the list that the table holds, in the list's order.
strings_t Among(const strings_t& list, const strings_t& table)
{
    // The outer loop runs over list, so its order and its repeats survive into the result. A name
    // registered twice would therefore appear twice and fail a comparison with a list that holds
    // it once.
    strings_t found;
    for (const std::string& name : list)
        if (std::find(table.begin(), table.end(), name) != table.end())
            found.push_back(name);
    return found;
}

TEST(Registrations, EachRegistryListsTheLibrarysRecordsInTheOrderOfItsTable)
{
    // These names have to form an unbroken run at the start of the registry. A new kind inserted
    // among them shifts the ones after it, so the expected list must change with the table.
    const strings_t sceneExtenders{
        "skeleton_base", "skeleton_render_instances", "deffered_updates", "animations", "view_active_lights",
        "spatial.view_pyramid", "collision_processor", "tagged_entities", "notify_script_stack", "contacts",
        "script_executor", "land", "land.grass", "environment", "env.sky", "env.eclipse", "env.blind",
        "env.thunder", "env.weather", "merger", "players", "clippers", "music", "sound", "quant_control",
        "static_sprites", "fog", "trigger.script_threads", "helper/triggers", "helper/waypoints",
        "helper/zone_cache", "helper/zones", "helper/events", "helper/camera_player",
        "helper.registered_objects_collector", "networks", "spatial.storages"};
    strings_t registered;
    for (const auto& record : xScene::eExtender::IR_Infos())
        registered.push_back(record.name);
    // More records than expected are allowed, since the test program may register its own after
    // these. Stopping here on a short registry gives a plain size failure before the long list
    // comparison.
    ASSERT_GE(registered.size(), sceneExtenders.size());
    // The library's kinds come first, from id 0.
    EXPECT_EQ(First(registered, sceneExtenders.size()), sceneExtenders);

    // Other kinds, such as "fsm", share this registry and may stand between these names, so only
    // their relative order is compared, not their exact positions.
    const strings_t entityExtenders{"texmod",     "order_executor", "css",    "fx",         "structure_bone",
                                    "structure",  "simulator.pillar", "simulator", "placer", "components",
                                    "linker",     "script",         "volumes", "zones",     "ik_monitor",
                                    "land_patch.cut", "land_patch.height"};
    const strings_t factories =
        Names<xEntity::eFactoryEntry>([](const auto& record) { return std::string(record.name); });
    // "land_patch.height" is the last expected name, and its first occurrence marks where the
    // compared range ends. The assertion below must come before last + 1 is formed, because
    // stepping past end() is undefined.
    const auto last = std::find(factories.begin(), factories.end(), "land_patch.height");
    ASSERT_NE(last, factories.end());
    // Filtering the registered names by the expected ones keeps registration order, so equality
    // shows at once that none is missing, repeated or out of order.
    EXPECT_EQ(Among(strings_t(factories.begin(), last + 1), entityExtenders), entityExtenders);
    // Kinds of other Parts keep their records.
    EXPECT_NE(std::find(factories.begin(), factories.end(), "fsm"), factories.end());
    // Only the first two auto-create records are fixed here; later ones are left open.
    EXPECT_EQ(First(Names<xEntity::eAutoCreateEntry>([](const auto& record) { return std::string(record.name); }), 2),
              (strings_t{"texmod", "zones"}));

    // Id and name are joined into one string, such as "3 tags", so one list comparison checks both
    // the numbering and the order.
    strings_t ids;
    for (const auto& info : xEntity::eProperty::IR_Infos())
        ids.push_back(std::to_string(info.id) + " " + info.name);
    EXPECT_EQ(First(ids, 6), (strings_t{"0 lod_class", "1 occlusion", "2 pushing", "3 tags", "4 zclip_visibility",
                              "5 opacity"}));
    // Creating by name is checked as well as listing. The unique_ptr takes the new property and
    // deletes it at the end of the statement.
    EXPECT_NE(std::unique_ptr<xEntity::eProperty>(xEntity::eProperty::E_Create("occlusion")), nullptr);
    EXPECT_NE(std::unique_ptr<xEntity::eProperty>(xEntity::eProperty::E_Create("lod_class")), nullptr);
    EXPECT_NE(std::unique_ptr<xEntity::eProperty>(xEntity::eProperty::E_Create("opacity")), nullptr);

    for (const char* command : {"g_link", "g_linkToStructure", "ed_separateGrass", "snd_dump", "g_fogEnable",
                                "test_accuratecost", "dbg_pnetDump"})
        EXPECT_NE(xConsole::StaticBase().AtomFind(command), nullptr) << command;
}

TEST(Registrations, TheComposedNamesAreBuiltOnceAndKeepTheirText)
{
    // The table holds functions that return a reference rather than ready strings, because the
    // second check below compares addresses.
    const struct {
        const string& (*name)();
        const char* text;
    } cases[] = {{&xEntity::xInternal::PillarSimulatorName, "simulator.pillar"},
                 {&xEntity::xInternal::RigidSimulatorName, "simulator"},
                 {&xEntity::xInternal::LandPatchCutName, "land_patch.cut"},
                 {&xEntity::xInternal::LandPatchHeightName, "land_patch.height"}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.name(), c.text);
        // Two calls must yield the same object, not just equal text. A function that rebuilt its
        // string in new storage on each call would fail here.
        EXPECT_EQ(&c.name(), &c.name()) << c.text;
    }
}

TEST(Registrations, ANameDifferingOnlyInCaseCreatesNothing)
{
    // The exact spelling is looked up first as a control, so the nulls that follow come from the
    // letter case and not from a missing record.
    EXPECT_NE(xScene::eExtender::E_FindInfo("fog"), nullptr);
    for (const char* name : {"Fog", "FOG", "Static_Sprites"})
        EXPECT_EQ(xScene::eExtender::E_FindInfo(name), nullptr) << name;
    EXPECT_EQ(xEntity::eProperty::E_FindInfo("Tags"), nullptr);
    // A failed creation returns null, which leaves the unique_ptr empty. The next line creates the
    // same view in its right spelling.
    EXPECT_EQ(std::unique_ptr<eView>(eView::IR_Create("Sprite")), nullptr);
    EXPECT_NE(std::unique_ptr<eView>(eView::IR_Create("sprite")), nullptr);
    EXPECT_EQ(std::unique_ptr<xBone::eBone>(xBone::eBone::IR_Create("Socket")), nullptr);
    EXPECT_EQ(std::unique_ptr<xBone::eAnimation>(xBone::eAnimation::IR_Create("Blend")), nullptr);
    EXPECT_EQ(std::unique_ptr<xHelper::eScriptTerm>(xHelper::eScriptTerm::IR_Create("True")), nullptr);
    EXPECT_NE(std::unique_ptr<xHelper::eScriptTerm>(xHelper::eScriptTerm::IR_Create("true")), nullptr);
    // The same command with a small g is found in the first test, so the capital alone makes this
    // lookup fail.
    EXPECT_EQ(xConsole::StaticBase().AtomFind("G_fogEnable"), nullptr);
}

}  // namespace
