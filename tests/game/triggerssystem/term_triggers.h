#pragma once
// A scene of mission triggers for the terms' tests: each trigger holds one
// term as its condition and writes the console line "fired <name>" as its
// action, so a test counts how often it ran. The triggers compile when the
// game mode starts; quants of 40 ms check them four times a second. The
// generators the triggers draw their phases from are put back as they were
// when the scene goes, so that tests after these draw what they would have.
//
//     TermTriggers scene;
//     xHelper::eTrigger* gate = scene.Trigger("gate", new Game::TriggerSystem::SC_Autolaunch);
//     scene.Start();
//     scene.Second();
//     EXPECT_EQ(scene.Fired("gate"), 1);
#include <algorithm>
#include <string>

#include "base/string.h"
#include "loombase/randomizer.h"
#include "scene/helper/helper_script_command_simple.h"
#include "scene/helper/helper_script_term.h"
#include "scene/helper/helper_script_trigger.h"
#include "scene/helper/helper_triggers.h"
#include "tests/game/support/extender_scene.h"
#include "tests/support/console_capture.h"

class TermTriggers : public ExtenderScene {
public:
    TermTriggers() : std_(xRnd::std), synced_(xRnd::synced) {}
    ~TermTriggers()
    {
        xRnd::std = std_;
        xRnd::synced = synced_;
    }
    TermTriggers(const TermTriggers&) = delete;
    TermTriggers& operator=(const TermTriggers&) = delete;

    // A trigger of the name on the term, which it takes.
    xHelper::eTrigger* Trigger(const char* name, xHelper::eScriptTerm* term, bool autoreset = false)
    {
        auto* trigger = static_cast<xHelper::eTrigger*>(xHelper::eTriggers::Get()->Item_Create(name));
        trigger->Autoreset(autoreset);
        dynamic_cast<xHelper::eScriptTriggerCondition*>(trigger->Condition())->Items().push_back(term);
        auto* line = new xHelper::eSC_Con;
        line->text = std::string("fired ") + name;
        dynamic_cast<xHelper::eScriptTriggerAction*>(trigger->Action())->Items().push_back(line);
        return trigger;
    }
    // The game mode starts: the triggers compile.
    void Start() { scene.GameMode(true); }
    // One check of every trigger.
    void Check()
    {
        for (int i = 0; i < 7; ++i)
            Step(40);
    }
    // A second of game time.
    void Second()
    {
        for (int i = 0; i < 25; ++i)
            Step(40);
    }
    // How often the trigger of the name ran its action.
    int Fired(const char* name) const
    {
        const strings lines = console.Lines();
        return int(std::count_if(lines.begin(), lines.end(), [&](const string& line) {
            return line.rfind(std::string("fired ") + name, 0) == 0;
        }));
    }

    xTest::eConsoleCapture console;

private:
    xRnd::eRandomizer std_;
    xRnd::eRandomizer synced_;
};
