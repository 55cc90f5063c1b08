#pragma once
// The unit actions database of one test, read as the game reads it: the
// rules and presentation files written from a short table into a folder of
// the test's own, mounted at their resource names and loaded; the database
// cleared and the files unmounted at the end. Each Load replaces the whole
// table, so a test loads before its units take their actions.
//
//     ActionTable actions;
//     actions.Load({ActionTable::Melee("slash"), ActionTable::Melee("strike", "ATTACK_SWORD")});
//     ActionTable::Db().Find(eTag("slash"));          // an attack on enemy units
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "io/repository.h"
#include "tests/game/support/action_files.h"
#include "tests/support/temp_folder.h"

class ActionTable {
public:
    // One action: its rules entry, its presentation's animation (empty
    // for an action used at once) and missile (empty for the default).
    struct Row {
        RulesEntry rules;
        std::string animation;
        std::string missile;
    };

    ActionTable() = default;
    explicit ActionTable(std::initializer_list<Row> rows) { Load(rows); }
    explicit ActionTable(const std::vector<Row>& rows) { Load(rows); }
    ~ActionTable()
    {
        Db().Clear();
        if (mounted_)
            for (const char* file : {Actions::kActionsFile, Actions::kEffectsFile})
                xIo::xRepository::Unmount(xIo::eResourceName(file));
    }
    ActionTable(const ActionTable&) = delete;
    ActionTable& operator=(const ActionTable&) = delete;

    static Game::UnitActions::ActionsDB& Db() { return Game::Application::Instance().GetUnitActionsDB(); }

    // A melee attack of enemy units: the damage its actor deals by its
    // melee skill.
    static Row Melee(const char* name, const char* animation = "")
    {
        return Row{RulesEntry(name), animation, ""};
    }
    // The same with the alignment and type ("help", "heal"; "buff", "none").
    static Row Aligned(const char* name, const char* alignment, const char* type,
                       std::vector<std::string> groups = {"ally_unit"})
    {
        Row row{RulesEntry(name), "", ""};
        row.rules.values["alignment"] = alignment;
        row.rules.values["type"] = type;
        row.rules.groups = std::move(groups);
        return row;
    }

    // Writes both files of the rows and loads them: false when the database
    // refused them.
    bool Load(const std::vector<Row>& rows)
    {
        std::string rules = "<root>";
        std::string presentation = "<root>";
        for (const Row& row : rows) {
            rules += row.rules.Xml();
            presentation += PresentationEntry(row.rules.values.at("name"), row.animation,
                                              row.missile.empty() ? "" : "<s_missile>" + row.missile + "</s_missile>");
        }
        WriteFileBytes(folder_ / "unit_actions.xml", rules + "</root>");
        WriteFileBytes(folder_ / "action_effects.xml", presentation + "</root>");
        xIo::xRepository::Mount(xIo::eFileName(folder_ / "unit_actions.xml"),
                                xIo::eResourceName(Actions::kActionsFile), 0);
        xIo::xRepository::Mount(xIo::eFileName(folder_ / "action_effects.xml"),
                                xIo::eResourceName(Actions::kEffectsFile), 0);
        mounted_ = true;
        const bool loaded = Db().Load();
        EXPECT_TRUE(loaded);
        return loaded;
    }

private:
    using Actions = Game::UnitActions::ActionsDB;

    TempFolder folder_;
    bool mounted_ = false;
};
