#pragma once
// The library's application object: the one object that stands for the video
// module in its host process and receives every diagnostic.
//
//     qx::VideoModuleApp application;       // one per process
//     qx::applicationStart(nullptr);        // at module load
//     qx::baseApplication()->onAllocFailed(nullptr, 0, nullptr, 64);
//     qx::applicationStop();                // at module unload
//
// Its constructor registers the process-wide base pointer and records the
// start time every log and trace time is measured from.
#include <cstddef>
#include <cstdint>

#include "qx_theora/qx/qx_file_types.h"
#include "qx_theora/qx/qx_string.h"

namespace qx {

class Thread;

// The blocks the application owns, freed at shut-down.
struct OwnedObjects {
    int32_t count = 0;
    void** blocks = nullptr;
    uint8_t flag = 0;
};

// The machine's power state.
struct PowerInfo {
    uint8_t acLineStatus = 0;
    uint8_t batteryFlag = 0;
    uint8_t batteryLifePercent = 0;
    uint8_t reserved = 0;
    uint32_t batteryLifeTime = 0;
    uint32_t batteryFullLifeTime = 0;
};

class ApplicationBase {
public:
    // Registers the base pointer.
    ApplicationBase();
    ApplicationBase(const ApplicationBase&) = delete;
    ApplicationBase& operator=(const ApplicationBase&) = delete;

    // At module load, with the address of the module handle; does nothing.
    virtual void onStartup(void* /*moduleHandle*/) {}
    // The program's main; never called inside the module.
    virtual int32_t main() = 0;
    // After shut-down, with 0; does nothing.
    virtual void onShutdown(int32_t /*code*/) {}
    // The owned-object list, null outside start-up and shut-down.
    virtual OwnedObjects* getOwnedObjects() { return _ownedObjects; }
    // The module's folder and path.
    virtual const String<260>& getExeDir() = 0;
    virtual const String<260>& getExePath() = 0;
    // The machine's name.
    virtual const String<64>& getComputerName() = 0;
    // The system language's English name into output ("" when unknown); answers output.
    virtual String<32>& getCurrentLanguage(String<32>& output) = 0;
    // The local clock; always true.
    virtual bool getCurDateTime(DateTime& dateTime) = 0;
    // Checks the fields; the machine's clock is never set from here: false.
    virtual bool setCurDateTime(const DateTime& dateTime) = 0;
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
    // Hooks for the host; do nothing.
    virtual void userHook1(intptr_t /*value*/) {}
    virtual void userHook2(intptr_t /*first*/, intptr_t /*second*/) {}
    // Not available: reported, false.
    virtual bool getPowerInfo(PowerInfo& info) = 0;
    // Processors the machine has.
    virtual int32_t getProcessorCount() { return 1; }
    // Clears the base pointer.
    virtual ~ApplicationBase();

    // Whether start-up has begun (the memory error log waits for it).
    bool initialized() const { return initialized_; }
    // The processors workers run on (bit n: processor n); 0, no workers, unless a host sets it.
    uint32_t processorMask() const { return _processorMask; }
    void setProcessorMask(uint32_t mask) { _processorMask = mask; }

protected:
    void setInitialized(bool initialized) { initialized_ = initialized; }

private:
    friend bool applicationStart(void* moduleHandle);
    friend bool applicationStop();

    OwnedObjects* _ownedObjects = nullptr;
    bool initialized_ = false;
    uint32_t _processorMask = 0;
};

class Application : public ApplicationBase {
public:
    // Workers at most.
    static constexpr int32_t maxWorkers = 32;

    // Records the start time.
    Application();
    ~Application() override;

    const String<260>& getExeDir() override { return _exeDir; }
    const String<260>& getExePath() override { return _exePath; }
    const String<64>& getComputerName() override { return _computerName; }
    String<32>& getCurrentLanguage(String<32>& output) override;
    bool getCurDateTime(DateTime& dateTime) override;
    bool setCurDateTime(const DateTime& dateTime) override;
    bool onAssert(const char* file, int32_t line, const char* function, const char* expression,
                  const char* message) override;
    void debugOutput(const char* file, int32_t line, const char* function, const char* text) override;
    bool onMemoryError(int32_t code, const void* address) override;
    [[noreturn]] void fatalError(const char* message) override;
    bool getPowerInfo(PowerInfo& info) override;
    int32_t getProcessorCount() override { return _processorCount; }
    // Module attach and detach hooks; attach answers whether start-up goes on.
    virtual bool onProcessAttach() { return true; }
    virtual void onProcessDetach() {}
    virtual bool onThreadAttach() { return true; }
    virtual void onThreadDetach() {}

    // One dialog pass for one failed check; true means go on.
    bool _showAssert(const char* file, int32_t line, const char* function, const char* expression,
                     const char* message);

    // Stores the host's main window (null or a second one is reported, then stored).
    void setHMainWindow(void* window);
    // The host's main window; none is reported and gives null.
    void* getHMainWindow();

    // Reads the paths, folders, computer name and processor count, and starts
    // the workers of the processor mask; true.
    bool _initServices();
    // Stops the workers.
    void _termServices();

    const String<260>& documentsFolder() const { return _documentsFolder; }
    const String<260>& localDataFolder() const { return _localDataFolder; }
    const String<260>& programFilesFolder() const { return _programFilesFolder; }
    int32_t workerCount() const { return _workerCount; }
    Thread* worker(int32_t index) const { return index >= 0 && index < _workerCount ? _workers[index] : nullptr; }

private:
    friend bool applicationStart(void* moduleHandle);

    void* _mainWindow = nullptr;
    void* _moduleHandle = nullptr;
    int32_t _processorCount = 1;
    String<260> _exeDir;
    String<260> _exePath;
    String<64> _computerName;
    String<260> _programFilesFolder;
    String<260> _documentsFolder;
    String<260> _localDataFolder;
    Thread* _workers[maxWorkers] = {};
    int32_t _workerCount = 0;
};

// The video module's application object.
class VideoModuleApp : public Application {
public:
    int32_t main() override { return 0; }
};

// Module load: starts the memory manager, the services and the file manager
// (a failure after the memory manager ends the process); false when the
// memory manager cannot start.
bool applicationStart(void* moduleHandle);
// Module unload: stops them in the reverse order; true.
bool applicationStop();

// The application pointer: the application object (set by Application's
// constructor), or null.
Application* currentApplication();

// The base pointer: the application object, or null when none exists.
ApplicationBase* baseApplication();

// Milliseconds since the last application object was made (since the first
// call when none was).
uint32_t applicationMilliseconds();

} // namespace qx
