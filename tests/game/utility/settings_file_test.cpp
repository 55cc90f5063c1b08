// The game's settings and table files, damaged: each loader reports the
// file and line and answers what it read before the fault, under the
// default error handler in a process that goes on, and the same under the
// tests' throwing handler.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/ai/ai_allure_factors.h"
#include "game/ai/behaviours/behaviours_caravan_behaviour.h"
#include "game/units/units_entity_classes.h"
#include "game/utility/utility_settings_file.h"
#include "io/repository.h"
#include "io/sdl_reader.h"
#include "tests/support/default_handler_child.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/throwing_handler.h"

namespace {

using Game::AI::HeroAllureFactors;
using Game::AI::HeroMonsterAllureFactors;
using Game::AI::CaravanBehaviour;
using Game::EntityClasses;

// Runs before and after each test and after each case, so that a loader's next answer comes from
// the newly mounted file and not from a table kept from an earlier read.
void ForgetAll()
{
    EntityClasses::ForgetAllClasses();
    HeroAllureFactors::Forget();
    HeroMonsterAllureFactors::Forget();
    CaravanBehaviour::ForgetCargoTable();
}

// What each loader answers, as text.
std::string Classes()
{
    // The brackets keep the names apart and in order, so a list broken off after its first name
    // reads "[unit]" and an empty one reads "".
    std::string names;
    for (const eTag& name : EntityClasses::GetAllClasses())
        names += "[" + name.str() + "]";
    return names;
}
std::string HeroFactors()
{
    // The factors are cut to whole numbers, which keeps the expected text short; a test value with
    // a fraction would lose it here.
    const HeroAllureFactors& factors = HeroAllureFactors::Instance();
    return "dist " + std::to_string(int(factors.dist)) + " loot " + std::to_string(int(factors.loot));
}
std::string MonsterFactors()
{
    const HeroMonsterAllureFactors& factors = HeroMonsterAllureFactors::Instance();
    return "dist " + std::to_string(int(factors.dist)) + " danger_2 " + std::to_string(int(factors.danger_2));
}
std::string Cargo()
{
    // One bracket for each complete record, such as "[100 50]" for distance 100 and gold 50, so a
    // half-read record would show up as an extra bracket.
    std::string records;
    for (const Game::AI::DistInfo& record : CaravanBehaviour::CargoTable())
        records += "[" + std::to_string(record.distance) + " " + std::to_string(record.gold) + "]";
    return records;
}

// The reports, then what the loader answered.
std::string Reported(const std::function<std::string()>& load)
{
    // The recorder must exist before the load runs, and its lines are read only after the load has
    // returned. With no report the text is just "=> " and the answer; each report adds a line of
    // its own in front.
    ReportRecorder reports;
    const std::string answer = load();
    std::string text;
    for (const std::string& line : reports.lines)
        text += line + "\n";
    return text + "=> " + answer;
}

class SettingsFileTest : public RepositoryTest {
protected:
    SettingsFileTest() { ForgetAll(); }
    ~SettingsFileTest() override { ForgetAll(); }
    void Mount(const std::string& file, const std::string& text)
    {
        // The file is written first, then the earlier mounts are cleared, so that the loaders find
        // the new text through this one mount. Tests give the name in mixed case, while the
        // loaders ask for it in lower case.
        Write("res/" + file, text);
        xIo::xRepository::Clear();
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
    }
};

TEST_F(SettingsFileTest, ADamagedFileIsReportedWithItsLineAndTheGameGoesOn)
{
    struct Case {
        const char* file;
        const char* text;
        std::string (*load)();
        // The whole text expected of Reported: the loader's prefix, the line of the fault, the
        // message, then "=> " and what was read before the fault.
        std::string expected;
    };
    // These prefixes carry the path as the loader asks for it, in lower case, and end just before
    // the line number, which each case adds itself.
    const std::string classes = "Game/Units/EntityClasses(0) : \"/set/entity_classes.set\", ";
    const std::string hero = "AI/TargetManager/HeroAllureFactors(0) : \"/set/ai_hero_allure_factors.set\", ";
    const std::string monster =
        "AI/TargetManager/HeroMonsterAllureFactors(0) : \"/set/ai_hero_monster_allure_factors.set\", ";
    const std::string cargo = "AI/Behaviours/CaravanBehaviour(0) : \"/set/caravans.set\", ";
    const Case cases[] = {
        // A block opened inside a list.
        {"Set/Entity_Classes.set", "{\"unit\" {\"hero\"", Classes,
         classes + "1: SDL: string expected (sdl_reader, 324)\n=> [unit]"},
        {"Set/AI_Hero_Monster_Allure_Factors.set", "{allure_factors {danger_2 4}\n{dist {2}}}", MonsterFactors,
         monster + "2: SDL: number expected (sdl_reader, 296)\n=> dist 1 danger_2 4"},
        // A file ending inside a block.
        {"Set/AI_Hero_Allure_Factors.set", "{allure_factors {dist 2", HeroFactors,
         hero + "1: SDL: block terminator expected (sdl_reader, 678)\n=> dist 2 loot 1"},
        {"Set/AI_Hero_Monster_Allure_Factors.set", "{allure_factors {danger_2 4}\n{dist", MonsterFactors,
         monster + "2: SDL: number expected (sdl_reader, 296)\n=> dist 1 danger_2 4"},
        {"Set/Caravans.set", "100 50\n300 (1 +", Cargo,
         cargo + "2: SDL: invalid control block (sdl_reader, 494)\n=> [100 50]"},
        // A word where a number or a name belongs.
        {"Set/Entity_Classes.set", "{\"unit\"\n\"beast\" 5}", Classes,
         classes + "2: SDL: string expected (sdl_reader, 324)\n=> [unit][beast]"},
        {"Set/AI_Hero_Allure_Factors.set", "{allure_factors {loot 3}\n\n{dist far}}", HeroFactors,
         hero + "3: SDL: number expected (sdl_reader, 296)\n=> dist 1 loot 3"},
        {"Set/Caravans.set", "100 50\n300 (far)", Cargo,
         cargo + "2: SDL: unknown control block (sdl_reader, 492)\n=> [100 50]"},
    };
    for (const Case& c : cases) {
        Mount(c.file, c.text);
        // The child sends back the report and the answer as its text. Exit code 0 shows that it
        // ran on to its end after the fault instead of stopping at the report.
        const ChildRun child = RunUnderDefaultHandler([&] { return Reported(c.load); });
        EXPECT_EQ(child.exitCode, 0) << c.text;
        EXPECT_EQ(child.text, c.expected) << c.text;
        // The same under the tests' throwing handler, which the read leaves
        // in force.
        xTest::eThrowingHandlerGuard throwing;
        // Taken after the guard is in place, so the comparison below is with the throwing handler;
        // a read that put in another handler and did not restore it would fail there.
        xDebug::eErrorHandler* const before = xDebug::CurrentErrorHandler();
        EXPECT_EQ(Reported(c.load), c.expected) << c.text;
        EXPECT_EQ(xDebug::CurrentErrorHandler(), before);
        // Several cases use the same loader, so without this the second entity class case would
        // start from the names the first one left.
        ForgetAll();
    }
}

TEST_F(SettingsFileTest, AWholeOrMissingFileIsReadWithoutReport)
{
    constexpr xDebug::eWhere kWhere{"Test/Settings", 1};
    // One recorder covers all three reads, so the single line expected at the end also proves that
    // the missing file and the whole file reported nothing.
    ReportRecorder reports;
    int read = 0;
    // A missing file counts as success and its callback is not run: a call here would make the sum
    // below 6 instead of 5.
    EXPECT_TRUE(Utility::ReadSettingsFile(kWhere, "/set/none.set", [&](xIo::xSdl::eReader&) { ++read; }));
    Mount("Set/Some.set", "{a 5}");
    EXPECT_TRUE(Utility::ReadSettingsFile(kWhere, "/set/some.set", [&](xIo::xSdl::eReader& reader) {
        // The calls follow the text "{a 5}" token by token: block start, the name, the number,
        // block end.
        reader.Check(xIo::xSdl::lexBlockStart);
        reader.GetIdent(true);
        read += reader.GetInt();
        reader.Check(xIo::xSdl::lexBlockEnd);
    }));
    EXPECT_EQ(read, 5);
    // A standard exception of the read is reported too.
    EXPECT_FALSE(Utility::ReadSettingsFile(kWhere, "/set/some.set", [](xIo::xSdl::eReader&) {
        throw std::runtime_error("no room");
    }));
    // The report joins the place and its number, the path and the exception's own text. It has no
    // line number, unlike the faults found by the SDL reader.
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"Test/Settings(1) : /set/some.set: no room"}));
}

}  // namespace
