/*
 * Calls on different drivers land in one list of strings in the order they were made, so a test
 * can check the sequence across all of them at once. Each driver holds a reference to the journal,
 * which therefore has to outlive it. What the render and the cursor answer comes from public
 * members that a test may change between calls. Installed builds one of each driver except the
 * cursor, registers their addresses under test names and then selects them by those names. A
 * cursor is made separately, with a name that marks its entries.
 */
#pragma once
// Drivers for the GUI tests that write what is asked of them into a shared
// journal: a render with chosen frame answers, a cursor, a keyboard, a mouse
// and a sound manager. Installed selects them; its end selects the null
// drivers again.
//
//     std::vector<std::string> journal;
//     GuiTest::RecordingRender render(journal);
//     GuiTest::Installed drivers(render, input, sound);
#include <string>
#include <vector>

#include "game/guikit/guikit_drivers_registry.h"

namespace GuiTest {

using Journal = std::vector<std::string>;

// Only update, begin and end leave entries. The drawing calls report success and write nothing, so
// drawing more or fewer quads does not alter an expected journal.
class RecordingRender : public GUI::RenderInterface {
public:
    explicit RecordingRender(Journal& journal) : journal_(journal) {}
    bool Initialize() override { return true; }
    void DiscardBatches() override {}
    void Update(float) override { journal_.push_back("render update"); }
    bool BeginFrame() override
    {
        // The entry is written before the answer is given, so a frame that is refused still shows
        // as "begin".
        journal_.push_back("begin");
        return beginAnswer;
    }
    bool FillQuad(const GUI::Quad&, const GUI::Color&) override { return true; }
    bool DrawTexturedQuad(GUI::TextureInterface*, const GUI::Color&, const GUI::Quad&, const GUI::Quad&, bool) override
    {
        return true;
    }
    bool DrawTexturedQuadByName(const string&, const GUI::Color&, const GUI::Quad&, const GUI::Quad&, bool) override
    {
        return true;
    }
    bool DrawVertices(const GUI::Vertex[4]) override { return true; }
    bool DrawTexturedVertices(GUI::TextureInterface*, const GUI::Vertex[4], bool) override { return true; }
    void BeginBatch(GUI::TextureInterface*, const GUI::Color&, const GUI::Quad&, bool) override {}
    void BatchQuad(const GUI::Quad&, const GUI::Quad&) override {}
    void EndBatch() override {}
    GUI::TextureInterface* GetTexture(const string&) override { return nullptr; }
    bool DrawFrame(const GUI::Quad&, const GUI::Color&) override { return true; }
    bool DrawDebugFrame(const GUI::Quad&) override { return true; }
    bool SetClipRect(const GUI::ClipRect&) override { return true; }
    bool EndFrame() override
    {
        journal_.push_back("end");
        return endAnswer;
    }
    // This hands out a reference to the public member, so a size changed by a test is seen at
    // once, even through a reference taken earlier.
    const GUI::ScreenSize& GetScreenSize() const override { return size; }

    GUI::ScreenSize size{800, 600, false};
    // Set to false to see what a caller does when the frame cannot begin; endAnswer does the same
    // for its end.
    bool beginAnswer = true;
    bool endAnswer = true;

private:
    Journal& journal_;
};

// The name goes in front of each entry, so several cursors can share a journal: one named "arrow"
// writes "arrow show". Reading the cursor or its visibility leaves no entry.
class RecordingCursor : public GUI::ICursor {
public:
    RecordingCursor(Journal& journal, const char* name) : journal_(journal), name_(name) {}
    void SetCursor(const string& cursor) override
    {
        cursor_ = cursor;
        Note("set " + cursor);
    }
    const string& GetCursor() const override { return cursor_; }
    void Show() override
    {
        visible_ = true;
        Note("show");
    }
    void Hide() override
    {
        visible_ = false;
        Note("hide");
    }
    bool IsVisible() const override { return visible_; }
    // Visibility is not consulted here: a draw asked of a hidden cursor is noted and answered like
    // any other.
    bool Draw(float) override
    {
        Note("draw");
        return drawAnswer;
    }
    void OnMouseMove(const GUI::Point& position) override
    {
        Note("move " + std::to_string(position.x) + "," + std::to_string(position.y));
    }
    bool drawAnswer = true;

private:
    void Note(const std::string& what) { journal_.push_back(name_ + " " + what); }
    Journal& journal_;
    std::string name_;
    string cursor_;
    // A cursor starts hidden, until the first Show.
    bool visible_ = false;
};

class RecordingKeyboard : public GUI::KeyboardInterface {
public:
    explicit RecordingKeyboard(Journal& journal) : journal_(journal) {}
    // The elapsed time is dropped, so the entry is the same for a step of any length. The mouse
    // and the sound manager do likewise.
    bool Update(float) override
    {
        journal_.push_back("keyboard");
        return true;
    }
    // No key ever reads as pressed.
    bool GetKeyPressed(int) override { return false; }

private:
    Journal& journal_;
};

class RecordingMouse : public GUI::MouseInterface {
public:
    explicit RecordingMouse(Journal& journal) : journal_(journal) {}
    bool Update(float) override
    {
        journal_.push_back("mouse");
        return true;
    }

private:
    Journal& journal_;
};

class RecordingSound : public GUI::SoundManagerInterface {
public:
    explicit RecordingSound(Journal& journal) : journal_(journal) {}
    // A sound asked for reads "play " and its name, which keeps it apart from the plain "sound" of
    // an update.
    void PlaySound(const string& name) override { journal_.push_back("play " + name); }
    bool Update(float) override
    {
        journal_.push_back("sound");
        return true;
    }

private:
    Journal& journal_;
};

// The recording drivers of one journal, selected while it lives.
class Installed {
public:
    // The input driver is given the addresses of the keyboard and the mouse, so it has to stay
    // declared after them: members are built in declaration order, whatever the order of this
    // list.
    explicit Installed(Journal& journal)
        : render(journal), keyboard(journal), mouse(journal), sound(journal), input(&keyboard, &mouse)
    {
        GUI::DriversRegistry& drivers = GUI::DriversRegistry::Instance();
        // Selection goes by name, so the drivers are registered before they are selected.
        drivers.RegisterRender("test_recording_render", &render);
        drivers.RegisterInputDriver("test_recording_input", &input);
        drivers.RegisterSoundManager("test_recording_sound", &sound);
        drivers.SetRender("test_recording_render");
        drivers.SetInputDriver("test_recording_input");
        drivers.SetSoundManager("test_recording_sound");
    }
    // The body runs before the members are destroyed, so the selection moves off these drivers
    // while they still exist. It goes to the defaults and not to whatever was selected before, so
    // one Installed inside another would end the outer one's selection too.
    ~Installed()
    {
        GUI::DriversRegistry& drivers = GUI::DriversRegistry::Instance();
        drivers.SetRender("default_render");
        drivers.SetInputDriver("default_input_driver");
        drivers.SetSoundManager("default_sound_manager");
    }
    // The registry was given the addresses of this object's members. A copy would hold drivers
    // that were never registered, and its end would deselect the original's.
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

    // The drivers are public so that a test can steer them while selected, for example by setting
    // render.beginAnswer to false.
    RecordingRender render;
    RecordingKeyboard keyboard;
    RecordingMouse mouse;
    RecordingSound sound;
    GUI::InputDriverInterface input;
};

}  // namespace GuiTest
