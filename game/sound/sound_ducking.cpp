// The ducking table, its ramps and the volumes it applies.
#include "game/sound/sound_ducking.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "app/options_all.h"
#include "base/text.h"
#include "game/sound/internal/sound_front.h"
#include "game/sound/internal/sound_music_front.h"
#include "game/sound/sound_groups.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_engine_file_stream.h"
#include "game/xml/xml_resource_document.h"
#include "game/xml/xml_spreadsheet_workbook.h"
#include "rix/check_type.h"
#include "rix/name.h"
#include "rix/service.h"
#include "rix/value.h"
#include "rix/value_pack.h"
#include "script/atom.h"

namespace Game::Sound {
namespace {

// Turns the set of playing channels into smoothly changing volumes. Load fills the channels and
// the factor table, SetChannelPlaying marks what sounds, and Update computes targets, moves each
// level towards its target and sends out volume times level. Load starts the channels afresh, so
// ReloadVolumes and the playing flags have to follow it. The ramp times are shared by every
// SoundDucking, and a change affects only ramps that start later.
constexpr xDebug::eWhere kDucking{"Sound/SoundDucking", 0};

DuckTimes duckTimes;

const eTag& SoundTag()
{
    static const eTag tag("sound");
    return tag;
}

// "vhSoundDuck" down up.
class SoundDuckAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue*, const xRix::eValue* begin, const xRix::eValue* end, void*, void**) const override
    {
        float down = 0.0f;
        float up = 0.0f;
        // Both numbers or nothing changes.
        if (end - begin >= 2 && ConvertArg<float>(&down, begin[0], "1") && ConvertArg<float>(&up, begin[1], "2"))
            SetDuckTimes(down, up);
        return nullptr;
    }
};

// The float option of that path, or false.
bool ReadOption(const string& path, float& value)
{
    xRix::eValue read;
    // On failure the caller's value is left untouched, which ReloadVolumes relies on.
    if (!xRix::xService::Get(&xApp::optionsAll, xRix::eName(path), &read, &typeid(float)))
        return false;
    xRix::Unpack(&value, read);
    return true;
}

}  // namespace

const DuckTimes& GetDuckTimes() { return duckTimes; }

void SetDuckTimes(float down, float up)
{
    // A NaN would pass a clamp: it counts as the least.
    const auto clamp = [](float value) {
        // For example 0 becomes 0.1 and 9 becomes 7.
        return value >= DuckTimes::kMin ? std::min(value, DuckTimes::kMax) : DuckTimes::kMin;
    };
    duckTimes.down = clamp(down);
    duckTimes.up = clamp(up);
}

xScript::eAtom* MakeSoundDuckCommand() { return new SoundDuckAtom; }

void SoundDucking::Load()
{
    // New channels start with a target of 1, so the next Update has to work out their real
    // targets.
    retarget_ = true;
    ++loads_;
    factors_.clear();
    channels_.clear();
    try {
        Read();
    } catch (const std::exception& error) {
        // Half a table would duck the wrong channels: none is kept.
        factors_.clear();
        channels_.clear();
        ReportError(kDucking, error.what());
    }
}

void SoundDucking::Read()
{
    Utility::EngineFileStreamIn in(kFile);
    if (!in.IsOpen())
        throw std::runtime_error(DXML::CannotLoadText(kFile));
    XMLNotes::Workbook book;
    book.Load(in, false);
    const XMLNotes::Sheet& sheet = book.GetSheet(kSheet);
    if (sheet.rows.size() < 2)
        return;
    // Past five channels the overflow is reported before any cell is read
    // and the first five are kept.
    size_t n = sheet.rows.size() - 1;
    if (n > Channels::capacity) {
        ReportStackArrayOverflow(kDucking, Channels::capacity, Channels::capacity + 1);
        n = Channels::capacity;
    }
    // The table is square: the header needs one corner cell and n names, so three channels take
    // four cells and four rows.
    sheet.RequireCells(0, int(n + 1));
    const std::vector<XMLNotes::Cell>& header = sheet.rows[0].cells;
    for (size_t j = 1; j <= n; ++j) {
        DuckChannel channel;
        string name = header[j].GetText();
        AsciiLower(&name);
        channel.tag = name.empty() ? eTag() : eTag(name);
        channels_.TryPushBack(channel, kDucking);
    }
    const size_t kept = channels_.size();
    for (size_t k = 1; k <= kept; ++k) {
        const std::vector<XMLNotes::Cell>& cells = sheet.rows[k].cells;
        // Short rows are filled with 1, which ducks nothing, so that every row has the same width.
        // DuckFactor finds a factor at row times width plus column: with three channels, sheet row
        // 2 and cell 3 land at index 5.
        for (size_t j = 1; j <= kept; ++j)
            factors_.TryPushBack(j < cells.size() ? cells[j].GetFloat(1.0f) : 1.0f, kDucking);
    }
    // The sound effects always count as playing.
    for (DuckChannel& channel : channels_)
        if (channel.tag == SoundTag())
            channel.playing = true;
}

void SoundDucking::ReloadVolumes()
{
    for (DuckChannel& channel : channels_) {
        if (channel.tag == SoundTag()) {
            // The effects' option volumes are held per group and multiplied in by ApplyVolume, so
            // the channel itself stays at 1.
            channel.volume = 1.0f;
            continue;
        }
        const string path = string("audio/music/") + channel.tag.c_str();
        // An unreadable option is reported and the channel keeps the volume it had.
        if (!ReadOption(path, channel.volume))
            ReportError(kDucking, xRix::GetItemNotFoundMsg("Property", &xApp::optionsAll, path.c_str()));
    }
    for (size_t i = 0; i < Groups().size(); ++i) {
        float volume = 0.5f;
        if (!ReadOption(string("audio/sound/") + Groups()[i].tag.c_str(), volume))
            volume = 0.5f;
        SetGroupFactor(i, volume);
    }
    // Without this, channels that are not ramping would keep their old volume, as Update applies
    // only what moves.
    forceApply_ = true;
}

void SoundDucking::SetChannelPlaying(const eTag& tag, bool playing)
{
    for (DuckChannel& channel : channels_)
        if (channel.tag == tag) {
            // Only a real change asks for new targets, and one noted earlier since the last Update
            // is kept.
            retarget_ = retarget_ || channel.playing != playing;
            channel.playing = playing;
            return;
        }
}

float SoundDucking::DuckFactor(size_t k) const
{
    const size_t n = channels_.size();
    float factor = 1.0f;
    if (k >= n)
        return factor;
    // The strongest ducking wins and factors do not add up: 0.5 and 0.3 give 0.3, not 0.15. The
    // channel's own column counts too while it plays.
    for (size_t j = 0; j < n; ++j)
        if (channels_[j].playing && k * n + j < factors_.size())
            factor = std::min(factor, factors_[k * n + j]);
    return factor;
}

void SoundDucking::Update(float dt)
{
    for (size_t k = 0; retarget_ && k < channels_.size(); ++k) {
        DuckChannel& channel = channels_[k];
        const float factor = DuckFactor(k);
        // A target that has not really changed leaves a running ramp alone instead of restarting
        // its time.
        if (!(std::fabs(factor - channel.target) > 1e-5f))
            continue;
        const float time = channel.target > factor ? duckTimes.down : duckTimes.up;
        channel.target = factor;
        if (time > 0.0f) {
            // The ramp starts from the present level, so a reversal halfway makes no jump. From
            // level 1 to factor 0.4 in 2 seconds the rate is -0.3; a step of 0.5 gives level 0.85
            // with 1.5 seconds left.
            channel.rate = (factor - channel.level) / time;
            channel.remaining = time;
        } else {
            channel.level = factor;
            channel.remaining = 0.0f;
        }
        Apply(channel);
    }
    retarget_ = false;
    for (DuckChannel& channel : channels_) {
        // Taken before the step, because the last step sets remaining to 0 and its final level
        // must still be applied.
        const bool ramping = channel.remaining > 0.0f;
        if (ramping) {
            if (dt >= channel.remaining) {
                // Landing exactly on the target avoids overshoot from a long step and leftover
                // rounding error.
                channel.level = channel.target;
                channel.remaining = 0.0f;
            } else {
                channel.remaining -= dt;
                channel.level += channel.rate * dt;
            }
        }
        if (ramping || forceApply_)
            Apply(channel);
    }
    forceApply_ = false;
}

void SoundDucking::Apply(const DuckChannel& channel)
{
    ApplyVolume(channel.tag, std::clamp(channel.volume * channel.level, 0.0f, 1.0f));
}

void SoundDucking::ApplyVolume(const eTag& tag, float volume)
{
    SoundFront& scene = CurrentFront();
    // Without a sound extender in the scene, "sound" falls through to the music front like any
    // other tag.
    if (tag == SoundTag() && scene.HasSoundExtender()) {
        for (const Group& group : Groups())
            scene.SetVolume(group.tag, group.factor * volume);
        return;
    }
    CurrentMusicFront().SetVolume(tag, volume);
}

}  // namespace Game::Sound
