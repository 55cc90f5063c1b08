// "Counter": the counter of its type gives its parameters, text and
// summary; each counter keeps its values across the type, a stored type
// of no counter keeps the days and is reported, and terms under it are
// never compiled.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/triggerssystem/counters/counters_days.h"
#include "game/triggerssystem/counters/counters_script_counter.h"
#include "game/triggerssystem/terms/terms_counter.h"
#include "game/triggerssystem/terms/terms_random.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/triggerssystem/command_texts.h"

namespace {

using Game::TriggerSystem::SC_Counter;

TEST(CounterTerm, TheCurrentCountersTextsAcrossTheType)
{
    std::unique_ptr<xHelper::eScriptTerm> made(xHelper::eScriptTerm::IR_Create("Counter"));
    auto* counter = dynamic_cast<SC_Counter*>(made.get());
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->Type(), 1);
    EXPECT_EQ(CommandCode(*counter), "{sc_days_counter  0}");
    EXPECT_EQ(CommandSummary(*made), "C: 0");
    EXPECT_EQ(Stored(*made), "{properties\r\n\t {type days}\r\n\t{count 0}\r\n\t{current 0}\r\n}\r\n");

    LoadFrom(*made, "{properties {count 3}}");
    LoadFrom(*made, "{properties {type tags} {tag guards} {count 2}}");
    EXPECT_EQ(CommandCode(*counter), "{sc_tags_counter  2 \"guards\"}");
    EXPECT_EQ(CommandSummary(*made), "T: guardsC: 2");
    LoadFrom(*made, "{properties {type class} {class hero} {kingdom south} {count 1}}");
    EXPECT_EQ(CommandCode(*counter), "{sc_class_counter  1 \"hero\" \"south\"}");
    LoadFrom(*made, "{properties {type raw} {raw knight} {kingdom north} {count 4}}");
    EXPECT_EQ(CommandCode(*counter), "{sc_raw_counter  4 \"knight\" \"north\"}");
    LoadFrom(*made, "{properties {type days}}");
    EXPECT_EQ(CommandCode(*counter), "{sc_days_counter  3}");
    LoadFrom(*made, "{properties {type tags}}");
    EXPECT_EQ(CommandCode(*counter), "{sc_tags_counter  2 \"guards\"}");

    // The counters are the registered kinds, by number; none for 0.
    EXPECT_EQ(counter->Counter(0), nullptr);
    EXPECT_EQ(counter->Counter(5), nullptr);
    EXPECT_EQ(counter->Counter(-1), nullptr);
    EXPECT_NE(dynamic_cast<Game::DaysScriptCounter*>(counter->Counter(1)), nullptr);
    for (int kind = 1; kind <= 4; ++kind)
        EXPECT_EQ(counter->Counter(kind)->IR_Id(), kind);
}

TEST(CounterTerm, AStoredTypeOfNoCounterKeepsTheDaysAndIsReported)
{
    ReportRecorder reports;
    SC_Counter counter;
    auto& term = static_cast<xHelper::eScriptTerm&>(counter);
    LoadFrom(term, "{properties {type weeks} {count 2}}");
    EXPECT_EQ(counter.Type(), 1);
    EXPECT_EQ(CommandCode(counter), "{sc_days_counter  2}");
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("unknown type <weeks>, kept days"), std::string::npos) << reports.lines[0];
    // "none" names no counter: it is no type of the term either.
    LoadFrom(term, "{properties {type none}}");
    EXPECT_EQ(counter.Type(), 1);
    EXPECT_EQ(reports.lines.size(), 2u);
}

TEST(CounterTerm, TermsUnderItAreNeverCompiled)
{
    SC_Counter counter;
    LoadFrom(static_cast<xHelper::eScriptTerm&>(counter), "{properties {count 1}}");
    counter.Items().push_back(new Game::TriggerSystem::ST_Random);
    EXPECT_EQ(CommandCode(counter), "{sc_days_counter  1}");
    strings names;
    counter.Item_GetList(names);
    EXPECT_NE(std::find(names.begin(), names.end(), "Counter"), names.end());
}

}  // namespace
