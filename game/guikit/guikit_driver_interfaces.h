#pragma once
// The small driver interfaces through which the framework reaches the
// outside world: interface sounds, text localization, the script hook, the
// cursor and file access. Slots keep the order every driver relies on; the
// reserved ones have no effect.
//
//     class Localizer : public GUI::LocalizerInterface {
//         bool Localize(string& text) override { ... }
//     };
//     GUI::DriversRegistry::Instance().RegisterLocalizer("game_localizer", &localizer);
//     std::unique_ptr<StdLib::IStreamIn> in(provider.Open("/gui/colors.xml"));
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_gui_records.h"

namespace StdLib {
class IStreamIn;
}
namespace DXML {
class Document;
}

namespace GUI {

class GAME_API SoundManagerInterface {
public:
    virtual ~SoundManagerInterface();
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    // Plays the named interface sound.
    virtual void PlaySound(const string& name) = 0;
    // Once per frame, the frame time in seconds.
    virtual bool Update(float dt) = 0;
    virtual void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }

private:
    bool enabled_ = true;
};

class GAME_API LocalizerInterface {
public:
    virtual ~LocalizerInterface();
    // Replaces the text by its localized form and answers true, or leaves
    // it and answers false.
    virtual bool Localize(string& text) = 0;
};

class GAME_API ScriptDispatcherInterface {
public:
    // Only a hook: nothing calls it.
    virtual ~ScriptDispatcherInterface();
};

class GAME_API ICursor {
public:
    virtual ~ICursor();
    virtual void SetCursor(const string& name) = 0;
    // The current cursor's name.
    virtual const string& GetCursor() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
    virtual bool Reserved6() { return true; }
    // Drawn after the windows; the result joins the frame's result.
    virtual bool Draw(float dt) = 0;
    // Every input event that carries a mouse position, before the windows.
    virtual void OnMouseMove(const Point& position) = 0;
    virtual int Reserved9(int value) { return value; }
    virtual void Reserved10() {}
    virtual void Reserved11() {}
    virtual void Reserved12(int) {}
    virtual void Reserved13() {}
};

class GAME_API IFileStreamProvider {
public:
    virtual ~IFileStreamProvider();
    // The file's stream, which the caller deletes; null when it cannot open.
    virtual StdLib::IStreamIn* Open(const char* name) = 0;
    virtual bool Exists(const char* name) = 0;
    // The names of the folder's files with the extension (every file with
    // the repository's selection).
    virtual void List(const char* folder, const char* extension, bool useRepositorySelect,
                      std::vector<string>* out) = 0;

    // Loads the document from the file (format 0 text, 1 binary, 2 detect);
    // false when it cannot open or load, the load's error logged.
    bool OpenTXML(DXML::Document& document, const string& path, int format);
};

}  // namespace GUI
