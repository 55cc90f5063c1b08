#pragma once
// "Show Advisor" and "Message box": a message put before the player
// through the game's message queue, for the player of one kingdom only
// when "Kingdom" names one. "Show Advisor" shows a title, a text and a
// picture and holds the script until the message is closed when
// "pause_script" is set; "Message box" shows a picture or else a video of
// "/video/window_video/" and holds a single-player script until it is
// closed. Both sum themselves up in four lines:
// "K: <kingdom>;\nT: <title>;\nM: <message>;\nP: <picture>".
//
//     {show_advisor  "#tip_title" "#tip" "IMG_TAXER" "north" 1}
//     {Message_Box  "#intro_title" "#intro" "" " " "intro"}
#include "game/game_api.h"
#include "game/triggerssystem/triggerssystem_browser_param.h"
#include "game/triggerssystem/triggerssystem_command.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_type_base.h"

namespace Game::TriggerSystem {

struct ParamNameGenerated_titlename {
    static const char* Get() { return "title"; }
};
struct ParamNameGenerated_messagename {
    static const char* Get() { return "message"; }
};
using MessageTitle = RIXTemplatedBrowserParam<ParamNameGenerated_titlename>;
using MessageText = RIXTemplatedBrowserParam<ParamNameGenerated_messagename>;

// The title and message keys: " "<title>" "<message>"" in the call,
// "T: <title> M: <message>" (their texts) as a summary.
class GAME_API SC_LocalizeText : public SC_TypeBase, public TriggerParamsList<MessageTitle, MessageText> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Write(compiler); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

// The same pair, the message box's.
class GAME_API SC_LocalizeMessageText : public SC_LocalizeText {};

// What both commands share: the text pair, the picture and the kingdom.
class GAME_API ShowMessage : public Command {
public:
    void Summary(string& text, const xRix::eValueInfo& info) const override;

    string picture;
    string kingdom;

protected:
    virtual const SC_LocalizeText& Text() const = 0;
};

class GAME_API SC_ShowAdvosor : public ShowMessage {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;
    // "title", "message", "picture" (a texture unit), "Kingdom",
    // "pause_script".
    void HandleProperties() override;
    void StoreCall(xHelper::eCompiler& compiler) const override;

    SC_LocalizeText text;
    bool pauseScript = false;

protected:
    const SC_LocalizeText& Text() const override { return text; }
};

class GAME_API SC_MessageBox : public ShowMessage {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;
    // "title", "message", "picture", "Video" (one of the window videos),
    // "Kingdom".
    void HandleProperties() override;
    void StoreCall(xHelper::eCompiler& compiler) const override;

    SC_LocalizeMessageText text;
    string video;

protected:
    const SC_LocalizeText& Text() const override { return text; }
};

}  // namespace Game::TriggerSystem
