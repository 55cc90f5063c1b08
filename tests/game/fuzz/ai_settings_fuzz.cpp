// Fuzz target for the AI's settings files: the input is the list of all
// entity classes, "/set/entity_classes.set", in a folder mounted at "/".
// Any input must give a list or end in a report, never a crash, a hang or
// a leak; every class read is lower case, the list holds at most one class
// per two bytes of the file, and a second call gives the same list without
// reading again. The same bytes are then the heroes' two allure factor
// files, read once each, and the units' emotion document (text or binary
// form), whose table never holds more than its eight entries, and the
// caravans' cargo table, "/set/caravans.set", read once: a bad token is
// reported and ends it. Last, a child process reads them all again under
// the default error handler and must end with exit code 0.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/global_module.h"
#include "game/ai/ai_allure_factors.h"
#include "game/ai/ai_emotions.h"
#include "game/ai/behaviours/behaviours_caravan_behaviour.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/units/units_entity_classes.h"
#include "io/repository.h"
#include "tests/support/default_handler_child.h"
#include "tests/game/support/fuzz_checks.h"
#include "tests/support/fuzz_input.h"
#include "tests/support/start_modules.h"

using gameFuzz::Check;

namespace {

namespace fs = std::filesystem;

// The folder mounted at "/", made once and removed at the end.
struct Folder {
    Folder() : root(fs::temp_directory_path() / ("ai_settings_fuzz_" + std::to_string(getpid())))
    {
        xTest::CreateStartModules();
        Game::RegisterAll();
        fs::create_directories(root / "Set");
        fs::create_directories(root / "GameData" / "Units");
        xIo::xRepository::Mount(xIo::eFileName(root.string()), xIo::eResourceName("/"), 0);
    }
    ~Folder() { fs::remove_all(root); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    void Write(const uint8_t* data, size_t size, const char* name = "Set/Entity_Classes.set") const
    {
        std::ofstream(root / name, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }

    fs::path root;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    gameFuzz::QuietLogs();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    static Folder& folder = *new Folder;
    folder.Write(data, size);
    Game::EntityClasses::ForgetAllClasses();
    const auto& all = Game::EntityClasses::GetAllClasses();
    Check(all.size() <= size / 2);
    for (const eTag& name : all)
        for (char c : name.str())
            Check(!(c >= 'A' && c <= 'Z'));
    const size_t count = all.size();
    folder.Write(reinterpret_cast<const uint8_t*>("{\"other\"}"), 9);
    Check(&Game::EntityClasses::GetAllClasses() == &all && all.size() == count);
    Game::EntityClasses::ForgetAllClasses();

    folder.Write(data, size, "Set/AI_Hero_Allure_Factors.set");
    folder.Write(data, size, "Set/Ai_Hero_Monster_Allure_Factors.set");
    Game::AI::HeroAllureFactors::Forget();
    Game::AI::HeroMonsterAllureFactors::Forget();
    const Game::AI::HeroAllureFactors& hero = Game::AI::HeroAllureFactors::Instance();
    const float dist = hero.dist;
    Check(hero.loaded && &Game::AI::HeroAllureFactors::Instance() == &hero);
    folder.Write(reinterpret_cast<const uint8_t*>("{allure_factors {dist 3}}"), 25, "Set/AI_Hero_Allure_Factors.set");
    Check(Game::AI::HeroAllureFactors::Instance().dist == dist || dist != dist);
    Check(Game::AI::HeroMonsterAllureFactors::Instance().loaded);
    Game::AI::HeroAllureFactors::Forget();
    Game::AI::HeroMonsterAllureFactors::Forget();

    folder.Write(data, size, "GameData/Units/Unit_Emotions.xml");
    Game::AI::EmotionTable table;
    Game::AI::LoadEmotions(table);
    Check(table.size() <= Game::AI::EmotionTable::capacity);
    for (size_t i = 1; i < table.size(); ++i)
        Check(table[i].name != eTag());

    folder.Write(data, size, "Set/Caravans.set");
    Game::AI::CaravanBehaviour::ForgetCargoTable();
    const auto& cargo = Game::AI::CaravanBehaviour::CargoTable();
    const size_t records = cargo.size();
    folder.Write(reinterpret_cast<const uint8_t*>("1 2 3 4"), 7, "Set/Caravans.set");
    Check(&Game::AI::CaravanBehaviour::CargoTable() == &cargo && cargo.size() == records);
    Game::AI::CaravanBehaviour::ForgetCargoTable();

    // The same files under the handler a program has when it installs none:
    // every reader ends in a report, never in the process-ending path.
    for (const char* name : {"Set/Entity_Classes.set", "Set/AI_Hero_Allure_Factors.set",
                             "Set/Ai_Hero_Monster_Allure_Factors.set", "Set/Caravans.set"})
        folder.Write(data, size, name);
    const ChildRun child = RunUnderDefaultHandler([] {
        Game::EntityClasses::GetAllClasses();
        Game::AI::HeroAllureFactors::Instance();
        Game::AI::HeroMonsterAllureFactors::Instance();
        Game::AI::EmotionTable emotions;
        Game::AI::LoadEmotions(emotions);
        Game::AI::CaravanBehaviour::CargoTable();
        return std::string();
    });
    Check(child.exitCode == 0);
    return 0;
}

#endif
