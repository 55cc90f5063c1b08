#pragma once
// The application's frame as the engine meets it, without a window: what
// one frame of the main loop does to the scene's quant control and which
// events it sends, and the window's activation event.
//
//     xTest::eFrameDriver frame([&] { return control.get(); });
//     frame.Quant(40);           // one frame of 40 milliseconds
//     xTest::SendActivation(true);
#include <functional>

namespace xTest {

// The calls a frame makes on the scene's quant control.
class eFrameQuantControl {
public:
    virtual ~eFrameQuantControl() = default;
    // Moves the scene's clock on by the frame's milliseconds.
    virtual void DeltaQuants(unsigned milliseconds) = 0;
    // Marks the code that runs from here on as inside the quant, or not,
    // until the matching pop.
    virtual void InsideQuantPush(bool inside) = 0;
    virtual void InsideQuantPop() = 0;
    // Runs the scene's next quant.
    virtual void NextQuant() = 0;
    virtual bool Paused() const = 0;
    // What the frame's rendering does first, after the quant: writes the
    // mesh changes the quants queued. Nothing unless the scene has them.
    virtual void Commit() {}
};

class eFrameDriver {
public:
    // Finds the scene's quant control without creating it; null when the
    // scene has none.
    using eFinder = std::function<eFrameQuantControl*()>;

    explicit eFrameDriver(eFinder find) : find_(std::move(find)) {}

    // One frame of the given milliseconds: the control's clock moves on, then
    // inside the quant the events 13065 and 10018 go out, each with a pointer
    // to the milliseconds, and the next quant runs unless the control is
    // paused; then the frame is rendered: the control commits.
    void Quant(unsigned milliseconds);

private:
    eFinder find_;
};

// Sends event 18 with a pointer to whether the main window became active.
void SendActivation(bool active);

}  // namespace xTest
