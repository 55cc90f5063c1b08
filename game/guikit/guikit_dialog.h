#pragma once
// Dialog windows: a logic window registered by its own class, with a
// hot-key processor that answers the key events its visual window left,
// and the standard processor of the yes/no/OK boxes.
//
//     class QuitBox : public GUI::Dialog<QuitBox, GUI::StandartDialogHotKeyProcessor> {
//     public:
//         static constexpr const char* kWindowName = "QUIT_BOX";
//         QuitBox() : Dialog(kWindowName) {}
//     };
#include <memory>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_input_event.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/guikit/guikit_window_registrator.h"

namespace GUI {

class GAME_API IHotKeyProcessor {
public:
    virtual ~IHotKeyProcessor();
    // 2 handled, 0 not.
    virtual int Process(const InputEvent& event) = 0;
};

// The arrows' releases move the focus over the dialog's buttons; Y clicks
// the positive button, N and Escape the negative one (both "but_ok" when
// the box remembers no yes or no answer), Space and Enter the focused one.
class GAME_API StandartDialogHotKeyProcessor : public IHotKeyProcessor {
public:
    explicit StandartDialogHotKeyProcessor(LogicWindow* dialog) : dialog_(dialog) {}
    int Process(const InputEvent& event) override;

private:
    LogicWindow* dialog_;
};

template <class T>
class WindowParent : public LogicWindow, public LogicWindowRegistrator<T> {
public:
    using LogicWindow::LogicWindow;
};

template <class T, class P>
class Dialog : public WindowParent<T> {
public:
    explicit Dialog(const string& name) : WindowParent<T>(name), hotKeyProcessor(std::make_unique<P>(this)) {}

    // Key events only (kinds 1 and 8), through the processor.
    int OnInput(const InputEvent& event) override
    {
        if (event.kind == InputEvent::kKey || event.kind == InputEvent::kAsKey)
            return hotKeyProcessor->Process(event);
        return 0;
    }

    std::unique_ptr<P> hotKeyProcessor;
};

}  // namespace GUI
