// The keywords of "Show Advisor" and "Message box".
#include "game/triggerssystem/commands/commands_message_atoms.h"

#include <memory>
#include <new>

#include "base/event_value.h"
#include "game/css/css_manager.h"
#include "game/css/css_screen_fader.h"
#include "game/gui/gui_std_messages_queue.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/utility/utility_browse.h"
#include "game/world/world_player_manager.h"
#include "io/name.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/scene/scene_current.h"
#include "script/error_marker.h"
#include "script/load.h"
#include "script/stack.h"

namespace Game::TriggerSystem {
namespace {

// The five arguments, each converted in order; false at the first that
// does not convert (warned).
template <class Last>
bool Arguments(const xScript::eAtom& atom, const xRix::eValue* begin, const xRix::eValue* end, string* title,
               string* message, string* picture, string* kingdom, Last* last)
{
    // The count is tested first, so no argument is read past the end when fewer than five were
    // given. A failed conversion stops the chain: if the third fails, title and message are
    // already filled while kingdom and last keep their old values.
    return end - begin >= 5 && atom.ConvertArg(title, begin[0], "1") && atom.ConvertArg(message, begin[1], "2") &&
           atom.ConvertArg(picture, begin[2], "3") && atom.ConvertArg(kingdom, begin[3], "4") &&
           atom.ConvertArg(last, begin[4], "5");
}

// A cut scene plays or the screen fades.
bool Presenting()
{
    const CSSManager* css = xScene::CurrentExtenders() ? CSSManager::SE_Find() : nullptr;
    const ScreenFader* fader = xScene::CurrentExtenders() ? ScreenFader::SE_Find() : nullptr;
    return (css && css->State() != CSSManager::kIdle) || (fader && fader->IsFading());
}

}  // namespace

MessageAtom::MessageAtom() { SetHandler(Ui::EVENT_GAME_MESSAGE_CLOSED); }

void MessageAtom::HandleEvent(eEvent& event)
{
    if (uint32_t(event) != Ui::EVENT_GAME_MESSAGE_CLOSED)
        return;
    const auto* closed = dynamic_cast<const eEventValue<int32_t>*>(event.Data());
    // Every message's closing arrives here, so the id decides whether it was this keyword's own;
    // an event without a value is ignored.
    if (!closed || !closed->value || *closed->value != state_.messageId)
        return;
    state_.waiting = false;
    state_.closed = true;
}

void MessageAtom::DataLoad(void* data, xIo::xSdl::eReader& reader) const
{
    // Only the id is read back; the waiting and closed flags are not part of the stored data.
    static_cast<State*>(data)->messageId = reader.GetInt();
}

void MessageAtom::DataStore(const void*, xIo::xSdl::eWriter& writer) const { writer << int32_t(-1); }

void MessageAtom::LoadArguments(xIo::xSdl::eReader& reader, int count)
{
    // The expressions lie one after another in the stream, so the count must equal the number
    // written, or whatever is read next starts at the wrong place. Each loaded atom is handed over
    // to this one.
    for (int i = 0; i < count; ++i)
        Append(std::unique_ptr<xScript::eAtom>(xScript::LoadValue(reader)));
}

bool MessageAtom::ForCurrentPlayer(const string& kingdom)
{
    // A text that finds no kingdom, such as a misspelt name, addresses everybody. Once a kingdom
    // is found, a missing player manager or current player means the message is not shown.
    const Kingdom* named = FindKingdom(kingdom);
    if (!named)
        return true;
    const PlayerManager* players = PlayerManager::SE_Find();
    const Player* player = players ? players->GetCurrentPlayer() : nullptr;
    return player && player->GetKingdomDescriptor() == DescriptorOf(kingdom);
}

void MessageAtom::Wait()
{
    // The arguments stay on the stack because the next run converts them again from the start.
    // Without a running script stack there is nothing to suspend.
    if (xScript::stack)
        xScript::stack->Suspend(xScript::eSuspendKeepArgs);
}

xScript::eAtom* eAtom_show_advisor::Make() { return new (std::nothrow) eAtom_show_advisor; }

const xScript::eAtom* eAtom_show_advisor::Eval(xRix::eValue* result, const xRix::eValue* begin,
                                               const xRix::eValue* end, void*, void**) const
{
    // The result is set before the first possible return, and no path below replaces it.
    xScript::SetErr(result);
    string title, message, picture, kingdom;
    bool pause = false;
    if (!Arguments(*this, begin, end, &title, &message, &picture, &kingdom, &pause))
        return nullptr;
    // The closing is used up here, before the other checks: this run lets the script go on, and
    // the run after it can post a new message.
    if (state_.closed) {
        state_.closed = false;
        return nullptr;
    }
    // A thread that runs again before its message was closed goes back to waiting; falling through
    // would post the same message twice.
    if (state_.waiting) {
        Wait();
        return nullptr;
    }
    if (!ForCurrentPlayer(kingdom))
        return nullptr;
    // The id is kept even without a pause, since HandleEvent compares closings with it.
    state_.messageId = Ui::StdMessagesQueue::Instance().EnqueuePicture(title, message, picture);
    state_.waiting = pause;
    if (pause)
        Wait();
    return nullptr;
}

xScript::eAtom* eAtom_Message_Box::Make() { return new (std::nothrow) eAtom_Message_Box; }

const xScript::eAtom* eAtom_Message_Box::Eval(xRix::eValue* result, const xRix::eValue* begin,
                                              const xRix::eValue* end, void*, void**) const
{
    xScript::SetErr(result);
    string title, message, picture, kingdom, video;
    if (!Arguments(*this, begin, end, &title, &message, &picture, &kingdom, &video))
        return nullptr;
    const bool multiplayer = Multiplayer::Initialized();
    // This comes before the closed flag is looked at, so a closing noticed during a cut scene or
    // fade stays recorded until the presentation ends. In multiplayer the script is never held up,
    // here or below.
    if (!multiplayer && Presenting()) {
        Wait();
        return nullptr;
    }
    if (state_.closed) {
        state_.closed = false;
        return nullptr;
    }
    // In multiplayer the flag still blocks a second box while the first is open, but the script
    // carries on instead of being suspended.
    if (state_.waiting) {
        if (!multiplayer)
            Wait();
        return nullptr;
    }
    if (!ForCurrentPlayer(kingdom))
        return nullptr;
    const xIo::eResourceName videos(::Utility::kWindowVideoFolder);
    // The picture wins when both are given; the video, looked up in the window video folder, is
    // used only when the picture text is empty.
    const Ui::MessageMedia media = picture.empty() ? Ui::MessageMedia{videos / xIo::eResourceName(video), true}
                                                   : Ui::MessageMedia{picture, false};
    state_.messageId = Ui::StdMessagesQueue::Instance().Enqueue(title, message, media, kCloseAction, "", "");
    state_.waiting = true;
    if (!multiplayer)
        Wait();
    return nullptr;
}

}  // namespace Game::TriggerSystem
