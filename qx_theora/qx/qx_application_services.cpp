#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <cstdlib>

#include "qx_theora/qx/internal/qx_user_folders.h"
#include "qx_theora/qx/qx_application.h"
#include "qx_theora/qx/qx_thread.h"

namespace qx {

namespace {

// The processors this process may run on, as a 32-bit mask (0 when unknown).
uint32_t processAffinity()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0)
        return 0;
    uint32_t mask = 0;
    for (int cpu = 0; cpu < 32; ++cpu) {
        if (CPU_ISSET(cpu, &set))
            mask |= 1u << cpu;
    }
    return mask;
}

// Binds the calling thread to processor.
void bindCallingThread(int32_t processor)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(processor, &set);
    ::pthread_setaffinity_np(::pthread_self(), sizeof set, &set);
}

} // namespace

bool Application::_initServices()
{
    Dl_info info{};
    if (::dladdr(reinterpret_cast<const void*>(&applicationStart), &info) != 0 && info.dli_fname != nullptr)
        _exePath.assign(info.dli_fname);
    else
        _exePath.assign("c:\\app.exe");
    _exeDir = internal::moduleFolder();
    _localDataFolder = internal::localDataFolder();
    _documentsFolder = internal::documentsFolder();
    _programFilesFolder.assign("/usr"); // where installed programs live
    char name[16];
    if (::gethostname(name, sizeof name) == 0 && qx_strlen(name) < static_cast<int32_t>(sizeof name))
        _computerName.assign(name);
    else
        _computerName.assign("localhost");
    const long processors = ::sysconf(_SC_NPROCESSORS_ONLN);
    if (processors > 0)
        _processorCount = static_cast<int32_t>(processors);

    if (processorMask() == 0)
        return true;
    const uint32_t selected = processAffinity() & processorMask();
    const int32_t bits = __builtin_popcount(selected);
    if (bits < 1)
        return true;
    bool first = true;
    for (int32_t processor = 0; processor < 32; ++processor) {
        if ((selected & (1u << processor)) == 0)
            continue;
        if (first) {
            bindCallingThread(processor);
            first = false;
            continue;
        }
        Thread* worker = new Thread(64);
        if (worker == nullptr)
            continue; // reported by the manager
        _workers[_workerCount++] = worker;
        Thread::_setThreadProcessor(worker, processor);
    }
    return true;
}

void Application::_termServices()
{
    for (int32_t i = 0; i < _workerCount; ++i) {
        delete _workers[i]; // runs what is queued, then stops
        _workers[i] = nullptr;
    }
    _workerCount = 0;
}

} // namespace qx
