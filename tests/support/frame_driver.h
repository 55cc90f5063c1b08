#pragma once
// The application's frame as the engine meets it, without a window: the
// main loop's own quant, then what the frame's rendering does first, and
// the window's activation event.
//
//     xTest::eFrameDriver frame;
//     frame.Quant(40);           // one frame of 40 milliseconds
//     xTest::SendActivation(true);
#include <memory>

namespace xTest {

class eFrameApplication;

class eFrameDriver {
public:
    // An application object of its own without a window, the current one
    // while the driver lives.
    eFrameDriver();
    ~eFrameDriver();

    // One frame of the given milliseconds: the application's quant (the
    // scene's quant control moves on, events 13065 and 10018 go out inside
    // the quant with a pointer to the milliseconds, the next quant runs
    // unless the control is paused, the current scene control moves its
    // camera); then the frame's rendering writes the mesh changes the
    // quants queued.
    void Quant(unsigned milliseconds);

private:
    std::unique_ptr<eFrameApplication> application_;
};

// Sends event 18 with a pointer to whether the main window became active.
void SendActivation(bool active);

}  // namespace xTest
