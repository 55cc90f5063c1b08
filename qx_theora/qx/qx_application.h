#pragma once
// The library's application object: the one object that stands for the video
// module in its host process and receives every diagnostic.
//
//     qx::Application application;          // one per process
//     qx::baseApplication()->onAllocFailed(nullptr, 0, nullptr, 64);
//
// Its constructor registers the process-wide base pointer and records the
// start time every log and trace time is measured from.
#include <cstddef>
#include <cstdint>

namespace qx {

class ApplicationBase {
public:
    // Registers the base pointer.
    ApplicationBase();
    // Clears the base pointer.
    virtual ~ApplicationBase();
    ApplicationBase(const ApplicationBase&) = delete;
    ApplicationBase& operator=(const ApplicationBase&) = delete;

    // The assertion entry; true means go on.
    virtual bool onAssert(const char* file, int32_t line, const char* function, const char* expression,
                          const char* message) = 0;
    // One line for the debugger: "file(line): function: text\n".
    virtual void debugOutput(const char* file, int32_t line, const char* function, const char* text) = 0;
    // Logs a memory error once start-up has begun; always true.
    virtual bool onMemoryError(int32_t code, const void* address) = 0;
    // Logs "Allocation failed. Function: ... ; size: ..." at level 0.
    virtual void onAllocFailed(const char* file, int32_t line, const char* function, size_t size);
    // Shows the message and ends the process.
    [[noreturn]] virtual void fatalError(const char* message) = 0;

    // Whether start-up has begun (the memory error log waits for it).
    bool initialized() const { return initialized_; }

protected:
    void setInitialized(bool initialized) { initialized_ = initialized; }

private:
    bool initialized_ = false;
};

class Application : public ApplicationBase {
public:
    // Records the start time.
    Application();

    bool onAssert(const char* file, int32_t line, const char* function, const char* expression,
                  const char* message) override;
    void debugOutput(const char* file, int32_t line, const char* function, const char* text) override;
    bool onMemoryError(int32_t code, const void* address) override;
    [[noreturn]] void fatalError(const char* message) override;

    // One dialog pass for one failed check; true means go on.
    bool _showAssert(const char* file, int32_t line, const char* function, const char* expression,
                     const char* message);
};

// The base pointer: the application object, or null when none exists.
ApplicationBase* baseApplication();

// Milliseconds since the last application object was made (since the first
// call when none was).
uint32_t applicationMilliseconds();

} // namespace qx
