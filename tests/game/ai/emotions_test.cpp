// The emotion table from its file and the units' emotions property.
#include <gtest/gtest.h>

#include <string>

#include "game/ai/ai_emotions.h"
#include "game/ai/ai_emotions_manager.h"
#include "game/gamestates/gamestates_application.h"
#include "io/repository.h"
#include "loombase/quant.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/console_capture.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::AI::EmotionsManager;
using Game::AI::EmotionTable;

// One emotion child; its "Logic" node only when logic is given.
std::string Emotion(const std::string& name, const std::string& logic = "")
{
    // Two cases that look alike are kept apart: "-" leaves the name node out, while an empty
    // string writes an empty name. The loader reports the first as nameless and the second as a
    // repeat of entry zero.
    const std::string named = name == "-" ? "" : "<s_name>" + name + "</s_name>";
    return "<e>" + named + (logic.empty() ? "" : "<Logic>" + logic + "</Logic>") + "</e>";
}

class EmotionsTest : public RepositoryTest {
protected:
    // Loads the table from a file of the children given.
    EmotionTable Load(const std::string& children)
    {
        // The file is written with capitals in its path, while the loader asks for
        // "/gameData/units/unit_emotions.xml"; the mounted repository finds it all the same.
        Write("res/GameData/Units/Unit_Emotions.xml", "<root>" + children + "</root>");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
        EmotionTable table;
        Game::AI::LoadEmotions(table);
        return table;
    }
    static std::string Names(const EmotionTable& table)
    {
        // The brackets make an entry with an empty name visible, so entry zero shows as "[]".
        std::string names;
        for (const auto& info : table)
            names += "[" + info.name.str() + "]";
        return names;
    }

    // Being a member, the capture covers the whole test, including what Load() prints.
    xTest::eConsoleCapture console;
};

TEST_F(EmotionsTest, TwoEmotionsGiveThreeEntriesAndAnUnknownTagFindsEntryZero)
{
    // Four children give three entries. Entry zero is the nameless default, attack and the first
    // fear follow, and the second fear is refused, so its time of 9 must not replace the default
    // of 1.
    const EmotionTable table = Load(Emotion("Attack", "<f_time>2.5</f_time><f_pause>0.5</f_pause>") +
                                    Emotion("fear") + Emotion("fear", "<f_time>9</f_time>") + Emotion(""));
    EXPECT_EQ(Names(table), "[][attack][fear]");
    EXPECT_EQ(table[1].time, 2.5f);
    EXPECT_EQ(table[1].pause, 0.5f);
    EXPECT_EQ(table[1].success, 1.0f);
    EXPECT_EQ(table[2].time, 1.0f);
    const Game::AI::EmotionInfo& quest = Game::AI::FindEmotion(table, eTag("quest"));
    // Compares addresses, not values: the lookup hands back a reference into the table, so the
    // table has to outlive it.
    EXPECT_EQ(&quest, &table[0]);
    EXPECT_EQ(quest.time, 1.0f);
    EXPECT_EQ(quest.pause, 0.0f);
    const std::string text = console.Text();
    EXPECT_NE(text.find("Loaded file \"/gameData/units/unit_emotions.xml\"."), std::string::npos) << text;
    EXPECT_NE(text.find("Emotion=fear redifinition. Check file=/gameData/units/unit_emotions.xml for errors."),
              std::string::npos)
        << text;
    // An empty name equals that of entry zero, which is there before the file's children, so it
    // counts as a repeat.
    EXPECT_NE(text.find("Emotion= redifinition."), std::string::npos) << text;
}

TEST_F(EmotionsTest, EightEmotionsKeepSevenAndTheRoomLineReportsTheRest)
{
    std::string children;
    for (int i = 1; i <= 8; ++i)
        children += Emotion("e" + std::to_string(i));
    const EmotionTable table = Load(children);
    // The limit of 8 includes entry zero, so seven of the eight children fit: e7 ends at index 7
    // and e8 is dropped. The message counts the declared children without entry zero, which is why
    // it can complain about 8 for a room of 8.
    EXPECT_EQ(table.size(), 8u);
    EXPECT_EQ(table[7].name, eTag("e7"));
    EXPECT_NE(console.Text().find("There is 8 room for emotion but decalared 8 in "
                                  "file=/gameData/units/unit_emotions.xml !!!"),
              std::string::npos)
        << console.Text();
}

TEST_F(EmotionsTest, AChildWithoutANameIsReportedAndSkipped)
{
    const EmotionTable table = Load(Emotion("-", "<f_time>3</f_time>") + Emotion("party"));
    // The nameless child leaves no gap: party moves up to index 1.
    EXPECT_EQ(Names(table), "[][party]");
    EXPECT_NE(console.Text().find("Emotion without name."), std::string::npos) << console.Text();
}

TEST_F(EmotionsTest, AnEmptyOrMissingFileIsReported)
{
    // A readable file without children still leaves entry zero, unlike the broken one below.
    EXPECT_EQ(Names(Load("")), "[]");
    EXPECT_NE(console.Text().find("File /gameData/units/unit_emotions.xml hasn't any emotion!!!"), std::string::npos);
    console.Clear();
    // Replaces the file under the folder that is already mounted, so the second load reads the new
    // content without another mount.
    Write("res/GameData/Units/Unit_Emotions.xml", "<root><broken");
    EmotionTable table;
    Game::AI::LoadEmotions(table);
    // When the document cannot be parsed, not even entry zero is made, so callers cannot count on
    // index 0 being there.
    EXPECT_TRUE(table.empty());
    EXPECT_NE(console.Text().find("Cannot load \"/gameData/units/unit_emotions.xml\" document."), std::string::npos)
        << console.Text();
    // Lookups in an empty table still see a default record.
    EXPECT_EQ(Game::AI::FindEmotion(table, eTag("fear")).time, 1.0f);
}

TEST(EmotionsManagerTest, OnlyANewEmotionStampsTheTime)
{
    EmotionsManager emotions;
    struct Step {
        const char* tag;
        uint32_t now;
        float stamp;
    };
    // Each change stamps, the same again keeps the stamp; clearing stamps,
    // and the emotion shown before it keeps that stamp.
    const Step steps[] = {{"attack", 1000, 1.0f}, {"fear", 2000, 2.0f}, {"attack", 3000, 3.0f},
                          {"attack", 4000, 3.0f}, {"", 5000, 5.0f},     {"attack", 6000, 5.0f},
                          {"quest", 7000, 7.0f}};
    // The clock is shared by the whole program, so it is put back after the loop.
    const uint32_t saved = eQuantImpl::current;
    for (const Step& step : steps) {
        eQuantImpl::current = step.now;
        emotions.SetCurrentEmotion(eTag(step.tag));
        EXPECT_EQ(emotions.ChangeTime(), step.stamp) << step.tag << " at " << step.now;
    }
    eQuantImpl::current = saved;
    EXPECT_EQ(emotions.PreviousEmotion(), eTag("attack"));
}

TEST(EmotionsManagerTest, TheDefaultStandsForAnEntityWithoutEmotionsAndOnlyAnEmotionIsStored)
{
    ExtenderScene scene;
    xEntity::eEntity* plain = scene.Entity({});
    // This entity has no emotions property, so the call must change nothing. If it wrote to the
    // shared default, every entity without the property would show fear.
    EmotionsManager::SetEmotion(plain, eTag("fear"));
    EXPECT_EQ(&EmotionsManager::Get(plain), &EmotionsManager::Get(nullptr));
    EXPECT_EQ(EmotionsManager::Get(plain).Emotion(), eTag());

    xEntity::eEntity* unit = scene.Entity({});
    auto* own = new EmotionsManager;
    unit->CreateProperties()->E_Add(own);
    // Given with a capital, stored and compared in lower case: tags do not keep the case they were
    // made with.
    EmotionsManager::SetEmotion(unit, eTag("Fear"));
    EXPECT_EQ(&EmotionsManager::Get(unit), own);
    EXPECT_EQ(xTest::Written([&](auto& w) { own->Store(w, nullptr); }), "{emotion \"fear\"}\r\n");
    EmotionsManager copy;
    copy.MakeInstance(own, 0);
    EXPECT_EQ(copy.Emotion(), eTag("fear"));
    EmotionsManager empty;
    // Without an emotion there is nothing to write, and Stores() says so before Store() is called.
    EXPECT_FALSE(empty.Stores(nullptr));
    xTest::eTextReader reader("{emotion \"party\"}");
    empty.Load(reader.reader);
    EXPECT_EQ(empty.Emotion(), eTag("party"));
}

TEST(EmotionsManagerTest, TheApplicationsTableStartsEmpty)
{
    Game::Application::Instance().CreateGlobalObjects();
    // Creating the global objects does not load the file, so until LoadEmotions() runs lookups get
    // the default record.
    EXPECT_TRUE(Game::Application::Instance().GetEmotions().empty());
}

}  // namespace
