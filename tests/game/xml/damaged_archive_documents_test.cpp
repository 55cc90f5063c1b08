// The game's documents from a mod archive whose member is damaged, while
// warnings are raised as errors: the engine's fault is reported with the
// file and the loader answers its failure, under the default error handler
// in a process that goes on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/ai/ai_emotions.h"
#include "game/units/units_unit_decour.h"
#include "io/repository.h"
#include "tests/support/default_handler_child.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/setting_guard.h"
#include "tests/support/temp_folder.h"

namespace {

using Game::UnitDecour;

std::string Emotions()
{
    Game::AI::EmotionTable table;
    Game::AI::LoadEmotions(table);
    return "entries " + std::to_string(table.size());
}

std::string Decorations()
{
    UnitDecour::Units()[eTag("kept")];
    UnitDecour::Load(true);
    return UnitDecour::FindUnit(eTag("kept")) ? "kept" : "lost";
}

class DamagedArchiveTest : public RepositoryTest {
protected:
    // An archive of the one member, its deflated data damaged in the middle.
    void MountDamaged(const std::string& member)
    {
        std::string xml = "<root>";
        for (int i = 0; xml.size() < 5000; ++i)
            xml += "<e><s_name>n" + std::to_string(i * 7919 % 1000) + "</s_name></e>";
        const std::string path = WriteArchive("Mod.pak", {{member, xml + "</root>"}});
        std::string bytes = ReadFileBytes(path);
        for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 20; ++i)
            bytes[i] = char(~bytes[i]);
        WriteFileBytes(path, bytes);
        xIo::xRepository::MountZip(xIo::eName<xIo::eFileNameTag>(path), "/", 0);
    }
};

TEST_F(DamagedArchiveTest, TheFaultIsReportedAndTheLoaderFails)
{
    struct Case {
        const char* member;
        std::string (*load)();
        std::string expected;
    };
    const Case cases[] = {
        {"GameData/Units/Unit_Emotions.xml", Emotions, "AI/Emotions(0) : /gameData/units/unit_emotions.xml: "
         "Stream fault at position 0 of 5030: the archive member could not be inflated (stream, 61)\n=> entries 0"},
        {"GameData/Units/Unit_Decour.xml", Decorations, "Units/UnitDecour(54) : /gameData/units/unit_decour.xml: "
         "Stream fault at position 0 of 5030: the archive member could not be inflated (stream, 61)\n=> kept"},
    };
    for (const Case& c : cases) {
        xIo::xRepository::Clear();
        MountDamaged(c.member);
        const ChildRun child = RunUnderDefaultHandler([&] {
            xTest::eSetting<int32_t> raised("dbg_warningErrorLevel", 0);
            ReportRecorder reports;
            const std::string answer = c.load();
            std::string text;
            for (const std::string& line : reports.lines)
                text += line + "\n";
            return text + "=> " + answer;
        });
        EXPECT_EQ(child.exitCode, 0) << c.member;
        EXPECT_EQ(child.text, c.expected) << c.member;
    }
}

}  // namespace
