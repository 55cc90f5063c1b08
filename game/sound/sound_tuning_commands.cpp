// The sound tuning commands of the console.
#include "game/sound/sound_tuning_commands.h"

#include "audio/sound_update_freq.h"
#include "base/console.h"
#include "script/atom.h"

namespace Game::Sound {
namespace {

// Two console atoms each take an integer from their first argument and store it, one in the audio
// layer's update frequency and one in this variable.
int sound2DMaxCount = 3;

class UpdatesPerSecAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue*, const xRix::eValue* begin, const xRix::eValue* end, void*, void**) const override
    {
        int wanted = 0;
        // The count is tested first, so begin[0] is not read from an empty list; a bad argument
        // leaves the frequency alone and prints nothing.
        if (end - begin < 1 || !ConvertArg<int>(&wanted, begin[0], "1"))
            return nullptr;
        // Both 0 and -5 become 1.
        xAudio::g_soundUpdateFreq = wanted > 0 ? wanted : 1;
        xConsole::eWriter(0) << "snd_updatesPerSec: " << xAudio::g_soundUpdateFreq << xConsole::endl;
        return nullptr;
    }
};

class Sound2DMaxCountAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue*, const xRix::eValue* begin, const xRix::eValue* end, void*, void**) const override
    {
        int wanted = 0;
        // No lower limit applies here: -2 is kept as it is.
        if (end - begin >= 1 && ConvertArg<int>(&wanted, begin[0], "1"))
            sound2DMaxCount = wanted;
        return nullptr;
    }
};

}  // namespace

int Sound2DMaxCount() { return sound2DMaxCount; }

xScript::eAtom* MakeUpdatesPerSecCommand() { return new UpdatesPerSecAtom; }

xScript::eAtom* MakeSound2DMaxCountCommand() { return new Sound2DMaxCountAtom; }

}  // namespace Game::Sound
