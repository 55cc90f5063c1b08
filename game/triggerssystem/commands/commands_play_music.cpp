// "Play music" and "Play ambient": their parameters and what their keywords
// do.
#include "game/triggerssystem/commands/commands_play_music.h"

#include <vector>

#include "game/sound/sound_music_requests.h"
#include "game/stdlib/stdlib_report.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "io/name.h"
#include "loombase/tag.h"
#include "rix/serve_param.h"
#include "scene/helper/helper_compiler.h"

namespace Game::TriggerSystem {
namespace {

// The resource name without its extension; "" for an empty text.
string TrackName(const string& text)
{
    return xIo::GetItem(xIo::eResourceName(text), xIo::eItemNoExtension);
}

// An empty name becomes the default tag instead of a tag built from empty text.
eTag TagOf(const string& name) { return name.empty() ? eTag() : eTag(name); }

}  // namespace

const xEnumWithNames::eItem SC_PlayMusic::kTypes[] = {{"action", 0}, {"fallback", 1}, {nullptr, 0}};

// The position in the list is the type's value, so action must stay first and fallback second to
// agree with kTypes; the 0 starts the command as "action".
SC_PlayMusic::SC_PlayMusic() : VariantCommand(kTypes, "Play music") { Variants({&action, &fallback}, 0); }

const char* SC_PlayMusic::IR_Id() const { return info.key; }

void SC_PlayMusic::Summary(string& text, const xRix::eValueInfo&) const
{
    // A type without a row in kTypes gives an empty summary.
    const xEnumWithNames::eItem* row = ChoiceRow(kTypes, Type());
    text = row ? row->name : "";
}

void SC_PlayMusic::PlayAction(const string& track, const float& fadeIn, const float& fadeOut, const string& tag)
{
    // The track loses its extension before it becomes a tag, while the tag argument is used as
    // written.
    Sound::PlayActionMusic({TagOf(TrackName(track)), fadeIn, fadeOut, TagOf(tag)});
}

void SC_PlayMusic::PlayFallback(const string& tracks, const float& pauseMin, const float& pauseMax, const string& tag)
{
    Sound::MusicPlaylist request;
    string left;
    for (const string& track : SplitSet(tracks)) {
        // The size is tested before each push, so the list never grows past kFallbackTracks. Of
        // eight tracks the first six are queued in their order and the last two are gathered in
        // left, with a blank between them.
        if (request.songs.size() < kFallbackTracks)
            request.songs.TryPushBack(TagOf(TrackName(track)));
        else
            left += (left.empty() ? "" : " ") + track;
    }
    // The surplus is reported once, in a single text, and the playlist with the first six is still
    // sent.
    if (!left.empty())
        ReportError(kTooManyWhere, "sc_play_fallback_music: more than 6 tracks, not played: " + left);
    request.pausemin = pauseMin;
    request.pausemax = pauseMax;
    request.unused = TagOf(tag);
    Sound::PlayFallbackMusic(request);
}

// The ambience takes the bare track name as a string, where the other two requests carry tags.
void SC_PlayMusic::PlayAmbient(const string& track) { Sound::PlayAmbientMusic(TrackName(track)); }

// The helper is built on this very object, passed once for each of its two parameters, so it
// belongs to this command alone and is freed with it.
SC_PlayAmbient::SC_PlayAmbient() : helper_(std::make_unique<CommandEditorHelper>(*this, *this)) {}

SC_PlayAmbient::~SC_PlayAmbient() = default;

const char* SC_PlayAmbient::IR_Id() const { return info.key; }

void SC_PlayAmbient::RIX_Handle() { ServeProperties(*helper_); }

void SC_PlayAmbient::RIX_Export(string* text, const xRix::eValueInfo&) { *text = "A:" + ambient; }

void SC_PlayAmbient::HandleProperties()
{
    const xRix::eValueInfo tracks = xRix::MakeSelectInfo(&Utility::GetMusicTracks, nullptr);
    xRix::Param("ambient", ambient, &tracks);
}

string SC_PlayAmbient::CommandName() const { return "sc_play_ambient_music"; }

// Only the argument is written here; the keyword is supplied separately by CommandName.
void SC_PlayAmbient::OnStore(xHelper::eCompiler& compiler) const { compiler.Quoted(ambient); }

}  // namespace Game::TriggerSystem
