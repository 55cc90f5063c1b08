// The main window's sound of a new keyboard layout: the registry's
// "languageswitcher/<layout>" names it; it plays once, over a scene's extenders whose
// sounds go to the recording output.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/msw_window_std.h"
#include "audio/provider_output.h"
#include "audio/sound_buffer.h"
#include "base/global_module.h"
#include "base/registry.h"
#include "base/set.h"
#include "io/repository.h"
#include "platform/window.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"
#include "scene/scene/scene_sound.h"
#include "support/throwing_handler.h"
#include "tests/audio/wave_bytes.h"
#include "tests/support/repository_fixture.h"

namespace {

class LayoutSound : public RepositoryTest {
protected:
    LayoutSound() : sndDisable_(Sound()), saved_(sndDisable_.Value())
    {
        // Sound has to be on for a voice to start; the user's value is already in saved_ and
        // returns in the destructor.
        sndDisable_.Value() = false;
        Write("d/sound/Hallo/hallo.wav", xAudioTest::Wave(100));
        Write("d/sound/Hallo/folder.set", "{folder {tag effects}}");
        Write("d/sound/sound.set", "{sound {percent \"effects\" 50}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        xAudio::SetProvider(&provider);
        provider.Init(nullptr, nullptr, 16, 44100);
        GlobalCreate("app.start");  // the geometry tables the scene stands on
        xScene::SetCurrent(&extenders, &router);
        extenders.Init();
        EXPECT_NE(xScene::xSound::eManager::SE_Find(), nullptr);
        // Sent to the scene's sound manager alone rather than broadcast, hence the cast to the
        // audio base class.
        eEvent started(10016);
        started.Send(static_cast<xAudio::xSound::eManager*>(xScene::xSound::eManager::SE_Find()));
        eRegistry("languageswitcher/00000407") = "hallo";
    }
    // Undoes the set-up while the members still live: the extenders go before the current scene is
    // cleared, and the voices before the provider. The provider is a member, so the global pointer
    // to it must be null before it is destroyed.
    ~LayoutSound() override
    {
        eRegistry(true).Remove("languageswitcher");
        extenders.Delete();
        xScene::SetCurrent(nullptr, nullptr);
        GlobalDestroy("app.start");
        xAudio::xSound::ReleaseVoicePool();
        xAudio::SetProvider(nullptr);
        sndDisable_.Value() = saved_;
    }

    // A reference to the global setting itself, so writing through it changes what the sound code
    // reads. The search result is not checked: the setting must be registered as a bool.
    static xSet::eSet<bool>& Sound() { return *static_cast<xSet::eSet<bool>*>(xSet::Search("snd_disable", &typeid(bool))); }

    // Counts the voice starts in the output's whole record, which keeps growing; a test compares
    // the count before and after a step.
    size_t Starts()
    {
        const auto& calls = provider.Output().Calls();
        return size_t(std::count_if(calls.begin(), calls.end(), [](const xPlatform::eSoundOutput::eCall& call) {
            return call.op == xPlatform::eSoundOutput::eCall::voiceStart;
        }));
    }

    xTest::eThrowingHandlerGuard guard;
    xAudio::eProviderOutput provider;
    eEventRouter router;
    xScene::eExtenders extenders;

private:
    // Must stay declared before saved_, which is initialised by reading through it.
    xSet::eSet<bool>& sndDisable_;
    bool saved_;
};

TEST_F(LayoutSound, ALayoutTheRegistryNamesPlaysItsSoundOnce)
{
    xApp::xMsw::eWindowStd window;  // its events alone: no desktop window
    xPlatform::eWindowEvent changed;
    changed.kind = xPlatform::eWindowEvent::eKind::keymapChanged;
    const struct {
        const char* layout;
        size_t starts;
    } cases[] = {{"00000407", 1}, {"00000409", 0}, {"", 0}};
    // One window takes all three layouts in turn. Only 00000407 has a registry entry, so it adds
    // one start; 00000409 and the empty name add none.
    for (const auto& c : cases) {
        const size_t before = Starts();
        changed.text = c.layout;
        window.Proc(changed);
        EXPECT_EQ(Starts() - before, c.starts) << c.layout;
    }
}

}  // namespace
