// The music channels' stored state.
#include "game/sound/sound_music_storer.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/sound/sound_vh_music.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::Sound {
namespace {

// Saves the music channels' state and puts it back. Storing runs from the application's player
// through DiffersFromFresh, which picks the channels worth writing, to StoreChannel; loading runs
// from LoadIt, which finds a block's channel and stops it, to LoadChannel, which takes the block
// item by item. The two directions are tied together only by the item names and the order of
// values inside an item, so a change to one needs the same change in the other.
constexpr xDebug::eWhere kStorer{"Sound/VhMusicStorer", 0};
// A fadein of 0.100005 lies within this distance of 0.1 and so counts as unchanged.
constexpr float kNear = 0.00001f;

bool Differs(float value, float fresh) { return std::fabs(value - fresh) > kNear; }

// The tag is not compared, so a channel that has nothing but its tag set counts as fresh and is
// left out.
bool DiffersFromFresh(const MusicChannel& channel)
{
    static const MusicChannel fresh;
    return Differs(channel.fadein, fresh.fadein) || Differs(channel.fadeout, fresh.fadeout) ||
           Differs(channel.pausemin, fresh.pausemin) || Differs(channel.pausemax, fresh.pausemax) ||
           channel.songs.size() != fresh.songs.size() || channel.playposi != fresh.playposi ||
           Differs(channel.pause.value, 0.0f) || !(channel.songs == fresh.songs);
}

void StoreNumber(xIo::xSdl::eWriter& writer, const char* name, float value, float fresh)
{
    using namespace xIo::xSdl;
    if (Differs(value, fresh))
        writer << begb << ident(name) << value << endb << endl;
}

void StoreChannel(xIo::xSdl::eWriter& writer, const MusicChannel& channel)
{
    using namespace xIo::xSdl;
    // This block stays open for the items below and is closed by the last line of the method.
    writer << begb << ident("playlist") << channel.tag.str() << endl;
    StoreNumber(writer, "fadein", channel.fadein, 0.1f);
    StoreNumber(writer, "fadeout", channel.fadeout, 0.1f);
    StoreNumber(writer, "pausemin", channel.pausemin, 0.0f);
    StoreNumber(writer, "pausemax", channel.pausemax, 0.0f);
    if (channel.playposi != -1)
        writer << begb << ident("playposi") << int32_t(channel.playposi) << endb << endl;
    // The ramp's goal and time left are written, not its momentary value, because LoadChannel
    // rebuilds it with RampTo(target, remaining).
    if (Differs(channel.pause.value, 0.0f))
        writer << begb << ident("pause") << channel.pause.target << channel.pause.remaining << endb << endl;
    // Empty slots are written too, so that each song returns to its own index.
    writer << begb << ident("songs");
    for (const eTag& song : channel.songs)
        writer << song.str();
    writer << endb << endl;
    writer << endb << endl;
}

// An item taken by its key whose values are passed over.
void SkipMatched(xIo::xSdl::eReaderIterator& item)
{
    item.MarkHandled();
    item.Reader().SkipBlock(true);
}

// Serves channel tags as well as songs: "Main_Music" becomes the tag "main_music", and an empty
// text the default tag.
eTag SongTag(string text)
{
    AsciiLower(&text);
    return text.empty() ? eTag() : eTag(text);
}

void LoadChannel(xIo::xSdl::eReaderIterator& block, MusicChannel& channel)
{
    for (auto item = block.Reader().begin(); item != block.Reader().end(); ++item) {
        // Picks the field that a plain number belongs to; null means the key is none of these four
        // and the branches below try it.
        float* number = item.IsKey("fadein")     ? &channel.fadein
                        : item.IsKey("fadeout")  ? &channel.fadeout
                        : item.IsKey("pausemin") ? &channel.pausemin
                        : item.IsKey("pausemax") ? &channel.pausemax
                                                 : nullptr;
        if (number) {
            item >> *number;
        } else if (item.IsKey("playposi")) {
            // With seven slots a stored 9 becomes 6, and a stored -5 becomes -1.
            int32_t position = -1;
            item >> position;
            // Held within the song array: the next index is counted from it.
            channel.playposi = std::clamp(position, int32_t(-1), int32_t(MusicSongs::capacity - 1));
        } else if (item.IsKey("pause")) {
            float target = 0.0f, remaining = 0.0f;
            item >> target >> remaining;
            channel.pause.RampTo(target, remaining);
        } else if (item.IsKey("songs")) {
            // The block's list replaces the channel's songs instead of adding to them.
            channel.songs.clear();
            xIo::xSdl::eReader& reader = item.Reader();
            // A channel holds its single track and a playlist entry, also
            // when the block breaks off in the middle.
            const auto keepTwo = [&channel] {
                // A list with one song gets one empty tag after it; an empty list gets two.
                while (channel.songs.size() < 2)
                    channel.songs.TryPushBack(eTag());
            };
            // Reading a string may throw; the list is then padded before the same exception goes
            // on to the caller.
            try {
                while (!reader.End()) {
                    // Past seven songs the rest is reported and skipped.
                    if (!channel.songs.TryPushBack(SongTag(reader.GetString()), kStorer)) {
                        reader.SkipBlock(true);
                        break;
                    }
                }
            } catch (...) {
                keepTwo();
                throw;
            }
            keepTwo();
        } else {
            // "advance", "vol" and whatever else.
            SkipItem(item);
        }
    }
}

}  // namespace

void VhMusicStorer::Store(xIo::xSdl::eWriter& writer, const eResource* base) const
{
    xScene::eExtender::Store(writer, base);
    const VhMusic* music = Game::Application::Instance().GetMusic();
    if (music == nullptr)
        return;
    for (const MusicChannel& channel : music->GetChannels())
        if (DiffersFromFresh(channel))
            StoreChannel(writer, channel);
}

void VhMusicStorer::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.Flags() & xIo::xSdl::eReaderIterator::onItem) {
        if (item.IsKey("music") || item.IsKey("music_v1") || item.IsKey("name_v2") || item.IsKey("pause_v2") ||
            item.IsKey("tag_v2")) {
            SkipMatched(item);
            return;
        }
        if (item.IsKey("playlist")) {
            string tag;
            item >> tag;
            VhMusic* music = Game::Application::Instance().GetMusic();
            // FindChannel falls back to the first channel, so null here means no player or a
            // player without channels.
            MusicChannel* channel = music ? music->FindChannel(SongTag(tag)) : nullptr;
            if (channel == nullptr) {
                SkipMatched(item);
                return;
            }
            // The running track is ended before the block overwrites the channel's songs and
            // position.
            channel->StopCurrent();
            LoadChannel(item, *channel);
            return;
        }
    }
    xScene::eExtender::LoadIt(item);
}

}  // namespace Game::Sound
