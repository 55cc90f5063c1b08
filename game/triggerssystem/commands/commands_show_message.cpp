// "Show Advisor" and "Message box": their parameters, texts and summaries.
#include "game/triggerssystem/commands/commands_show_message.h"

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/utility/utility_browse.h"
#include "rix/serve_param.h"
#include "scene/helper/helper_compiler.h"

namespace Game::TriggerSystem {
namespace {

void DeclarePicture(string& picture)
{
    const xRix::eValueInfo units = xRix::MakeSelectInfo(&Utility::GetTextureUnits, nullptr);
    xRix::Param("picture", picture, &units);
}

void DeclareKingdom(string& kingdom)
{
    const xRix::eValueInfo kingdoms = xRix::MakeSelectInfo(&GetKingdomsWithSpace, nullptr);
    xRix::Param("Kingdom", kingdom, &kingdoms);
}

}  // namespace

void SC_LocalizeText::Export(string& text, const xRix::eValueInfo&) const
{
    text = "T: " + Value<MessageTitle>() + " M: " + Value<MessageText>();
}

void ShowMessage::Summary(string& text, const xRix::eValueInfo&) const
{
    text = "K: " + kingdom + ";\nT: " + Text().Value<MessageTitle>() + ";\nM: " + Text().Value<MessageText>() +
           ";\nP: " + picture;
}

const char* SC_ShowAdvosor::IR_Id() const { return info.key; }

void SC_ShowAdvosor::HandleProperties()
{
    text.Handle();
    DeclarePicture(picture);
    DeclareKingdom(kingdom);
    xRix::Param("pause_script", pauseScript);
}

void SC_ShowAdvosor::StoreCall(xHelper::eCompiler& compiler) const
{
    compiler << "{show_advisor ";
    text.Store(compiler);
    compiler.Quoted(picture);
    compiler.Quoted(kingdom);
    compiler << (pauseScript ? " 1}" : " 0}");
}

const char* SC_MessageBox::IR_Id() const { return info.key; }

void SC_MessageBox::HandleProperties()
{
    text.Handle();
    DeclarePicture(picture);
    const xRix::eValueInfo videos = xRix::MakeSelectInfo(&Utility::GetWindowVideos, nullptr);
    xRix::Param("Video", video, &videos);
    DeclareKingdom(kingdom);
}

void SC_MessageBox::StoreCall(xHelper::eCompiler& compiler) const
{
    compiler << "{Message_Box ";
    text.Store(compiler);
    compiler.Quoted(picture);
    compiler.Quoted(kingdom);
    compiler.Quoted(video);
    compiler << "}";
}

}  // namespace Game::TriggerSystem
