// The emotion table's file and its look-up.
#include "game/ai/ai_emotions.h"

#include <exception>

#include "base/color.h"
#include "base/console.h"
#include "game/stdlib/stdlib_outside_data.h"
#include "game/utility/utility_engine_file_stream.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_exceptions.h"

namespace Game::AI {
namespace {

// Fills the emotion table from its file and looks entries up by tag. LoadEmotions puts a default
// entry in slot 0 and then adds each child that ReadEmotion accepts, while problems go to the
// console and do not stop the game. FindEmotion relies on that order, since slot 0 is its answer
// for an unknown tag.
constexpr xDebug::eWhere kEmotionsFile{"AI/Emotions", 0};
constexpr xConsole::eMode kLoaded = 0;
constexpr xConsole::eMode kProblem = 3;
// Entry 0 takes one slot of the table.
constexpr size_t kFileRoom = EmotionTable::capacity - 1;

// The empty tag counts as taken, so a file entry with an empty name is refused like a duplicate.
bool Defined(const EmotionTable& table, const eTag& tag)
{
    if (tag == eTag())
        return true;
    for (const EmotionInfo& info : table)
        if (info.name == tag)
            return true;
    return false;
}

void ReadEmotion(const DXML::Node& child, EmotionTable& table)
{
    if (!child.HasValue("name")) {
        xConsole::eWriter(kProblem) << "Emotion without name. Check file=" << kEmotionsPath << " for errors."
                                    << xConsole::endl;
        return;
    }
    const string& name = child.GetString("name");
    const eTag tag(name.c_str());
    if (Defined(table, tag)) {
        xConsole::eWriter(kProblem) << "Emotion=" << name << " redifinition. Check file=" << kEmotionsPath
                                    << " for errors." << xConsole::endl;
        return;
    }
    EmotionInfo info;
    info.name = tag;
    const DXML::Node& logic = child.GetNode("Logic");
    // The field's present value is handed over as the fallback, which keeps the defaults of
    // EmotionInfo in one place.
    info.time = logic.GetFloat("time", info.time);
    info.pause = logic.GetFloat("pause", info.pause);
    info.success = logic.GetFloat("success", info.success);
    // Added last, so a value that throws above leaves no half-read emotion in the table.
    table.TryPushBack(info);
}

}  // namespace

void LoadEmotions(EmotionTable& table)
{
    DXML::Document document;
    bool loaded = false;
    try {
        OutsideData::Run(kEmotionsFile, kEmotionsPath, [&] {
            Utility::EngineFileStreamIn in(kEmotionsPath);
            loaded = in.IsOpen() && document.Load(in, DXML::LOAD_DETECT, kEmotionsPath);
        });
    } catch (const std::exception&) {
        // The flag is cleared here because the exception may come after the callback had already
        // set it.
        loaded = false;
    }
    if (!loaded) {
        xConsole::eWriter(kProblem) << "Cannot load \"" << kEmotionsPath << "\" document." << xConsole::endl;
        // The table is left as it was, without even the default entry; FindEmotion copes with an
        // empty one.
        return;
    }
    xConsole::eWriter(kLoaded) << xColors::YELLOW << "Loaded file \"" << kEmotionsPath << "\"." << xConsole::endl;
    table.TryPushBack(EmotionInfo());
    const DXML::Node& root = document.GetRoot();
    const int count = root.GetNodeCount();
    if (count == 0)
        xConsole::eWriter(kProblem) << "File " << kEmotionsPath << " hasn't any emotion!!!" << xConsole::endl;
    // The room line counts the table's 8 slots, as the file's authors know
    // it; what does not fit is read no further.
    if (size_t(count) > kFileRoom)
        xConsole::eWriter(kProblem) << "There is " << int(EmotionTable::capacity)
                                    << " room for emotion but decalared " << count
                                    << " in file=" << kEmotionsPath << " !!!" << xConsole::endl;
    // Refused children take no slot, so the loop is bounded by the table being full and not by the
    // child's number. With 8 children and one duplicate, the eighth is still read.
    for (int i = 0; i < count && !table.full(); ++i) {
        try {
            ReadEmotion(root.GetNode(i), table);
        } catch (const std::exception& error) {
            // A mistyped value: the child is left out.
            xConsole::eWriter(kProblem) << error.what() << xConsole::endl;
        }
    }
}

const EmotionInfo& FindEmotion(const EmotionTable& table, const eTag& tag)
{
    // Static, because the caller receives a reference that must outlive this call.
    static const EmotionInfo fallback;
    for (const EmotionInfo& info : table)
        if (info.name == tag)
            return info;
    // An unknown tag gives entry 0, or the static default when nothing was loaded, so callers need
    // no test for a missing emotion.
    return table.empty() ? fallback : table[0];
}

}  // namespace Game::AI
