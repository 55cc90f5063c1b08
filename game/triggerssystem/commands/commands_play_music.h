#pragma once
// "Play music" and "Play ambient": the game's music from a mission. "Play
// music" is of two kinds, chosen by "type": "action" (0) plays one track at
// once with its fades, "fallback" (1) sets the tracks the music falls back
// to (at most six play; the rest are reported) with a pause between them;
// its summary is its kind's name. "Play ambient" sets the one track of the
// ambience, "A:<ambient>". Tracks are named as the resources under
// "/music", a track's tag being its name without the extension.
//
//     {sc_play_action_music "/music/battle.ogg" 2 3 ""}
//     {sc_play_fallback_music "/music/calm.ogg /music/dawn.mp3" 5 10 ""}
//     {sc_play_ambient_music "/music/forest.ogg"}
#include <memory>

#include "base/debug.h"
#include "base/named_enum.h"
#include "game/game_api.h"
#include "game/triggerssystem/triggerssystem_editor_helper.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_type_base.h"
#include "game/triggerssystem/triggerssystem_variant_command.h"
#include "game/utility/utility_browse.h"
#include "scene/helper/helper_script_command.h"

namespace Game::TriggerSystem {

#define VH_MUSIC_PARAM_NAME(text)                  \
    struct ParamNameGenerated_##text##name {      \
        static const char* Get() { return #text; } \
    }
VH_MUSIC_PARAM_NAME(Music);
VH_MUSIC_PARAM_NAME(Fade_in);
VH_MUSIC_PARAM_NAME(Fade_out);
VH_MUSIC_PARAM_NAME(Pause_min);
VH_MUSIC_PARAM_NAME(Pause_max);
#undef VH_MUSIC_PARAM_NAME

using MusicTrackName = RIXTemplatedSelectParam<ParamNameGenerated_Musicname, &Utility::GetMusicTracks>;
using MusicTrackSet = RIXTemplatedSetParam<ParamNameGenerated_Musicname, &Utility::GetMusicTracks>;
using MusicFadeIn = Utility::RIXTemplatedParam<float, ParamNameGenerated_Fade_inname>;
using MusicFadeOut = Utility::RIXTemplatedParam<float, ParamNameGenerated_Fade_outname>;
using MusicPauseMin = Utility::RIXTemplatedParam<float, ParamNameGenerated_Pause_minname>;
using MusicPauseMax = Utility::RIXTemplatedParam<float, ParamNameGenerated_Pause_maxname>;
using MusicTag = Utility::RIXTemplatedParam<string, ParamNameGenerated_Tagname>;

class GAME_API SC_Play_ActionMusic_Params : public SC_TypeBase,
                                            public TriggerParamsList<MusicTrackName, MusicFadeIn, MusicFadeOut, MusicTag> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_play_action_music"); }
};

class GAME_API SC_Play_FallbackMusic_Params
    : public SC_TypeBase,
      public TriggerParamsList<MusicTrackSet, MusicPauseMin, MusicPauseMax, MusicTag> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_play_fallback_music"); }
};

class GAME_API SC_PlayMusic : public VariantCommand {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;
    // "action" 0, "fallback" 1.
    static const xEnumWithNames::eItem kTypes[];
    // The tracks a fallback plays; past them each is reported.
    static constexpr size_t kFallbackTracks = 6;
    static constexpr xDebug::eWhere kTooManyWhere{"TriggersSystem/Commands/System/PlayMusic", 0};

    // "action".
    SC_PlayMusic();

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;
    // The kind's name.
    void Summary(string& text, const xRix::eValueInfo& info) const override;

    // The keywords' actions.
    static void PlayAction(const string& track, const float& fadeIn, const float& fadeOut, const string& tag);
    static void PlayFallback(const string& tracks, const float& pauseMin, const float& pauseMax, const string& tag);
    static void PlayAmbient(const string& track);

    SC_Play_ActionMusic_Params action;
    SC_Play_FallbackMusic_Params fallback;
};

class GAME_API SC_PlayAmbient : public xHelper::eScriptCommand, public PropertiesOwner {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;

    SC_PlayAmbient();
    ~SC_PlayAmbient() override;
    SC_PlayAmbient(const SC_PlayAmbient&) = delete;
    SC_PlayAmbient& operator=(const SC_PlayAmbient&) = delete;

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;
    // "properties", served by the editor helper.
    void RIX_Handle() override;
    // "A:<ambient>".
    void RIX_Export(string* text, const xRix::eValueInfo& info) override;
    // "ambient", one of the music tracks.
    void HandleProperties() override;
    // "sc_play_ambient_music".
    string CommandName() const override;
    // The quoted ambient.
    void OnStore(xHelper::eCompiler& compiler) const override;

    string ambient;

private:
    std::unique_ptr<CommandEditorHelper> helper_;
};

}  // namespace Game::TriggerSystem
