#include "platform/thread.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace xPlatform {
namespace {

int CurrentTid()
{
    return int(syscall(SYS_gettid));
}

// The nice value of a thread; a new thread inherits the one of the thread
// that created it, which counts as normal for it.
int NiceOf(int tid)
{
    errno = 0;
    int nice = getpriority(PRIO_PROCESS, id_t(tid));
    return errno == 0 ? nice : 0;
}

int Offset(eThreadPriority priority)
{
    switch (priority) {
    case eThreadPriority::belowNormal:
        return 5;
    case eThreadPriority::aboveNormal:
        return -5;
    case eThreadPriority::normal:
        break;
    }
    return 0;
}

// A nice value below the current one may be refused; then the thread comes
// as close to normal as it may, and otherwise stays as it is.
void SetPriorityOf(int tid, int normal, eThreadPriority priority)
{
    int nice = std::clamp(normal + Offset(priority), -20, 19);
    if (setpriority(PRIO_PROCESS, id_t(tid), nice) != 0 && nice < normal)
        setpriority(PRIO_PROCESS, id_t(tid), normal);
}

} // namespace

bool BindCurrentThread(int processor)
{
    if (processor < 0 || processor >= CPU_SETSIZE)
        return false;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0 || !CPU_ISSET(processor, &allowed))
        return false;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(processor, &one);
    return pthread_setaffinity_np(pthread_self(), sizeof(one), &one) == 0;
}

eThread::~eThread()
{
    Join();
}

bool eThread::Start(std::function<void()> body, eThreadPriority priority, int processor)
{
    if (thread_.joinable())
        return false;
    {
        std::lock_guard<std::mutex> guard(lock_);
        priority_ = priority;
    }
    thread_ = std::thread([this, body = std::move(body), processor] { Run(body, processor); });
    return true;
}

void eThread::Run(const std::function<void()>& body, int processor)
{
    {
        std::lock_guard<std::mutex> guard(lock_);
        tid_ = CurrentTid();
        normal_ = NiceOf(tid_);
        SetPriorityOf(tid_, normal_, priority_);
    }
    if (processor != anyProcessor)
        BindCurrentThread(processor);
    body();
    std::lock_guard<std::mutex> guard(lock_);
    tid_ = 0;
}

bool eThread::Joinable() const
{
    return thread_.joinable();
}

void eThread::Join()
{
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
        thread_.join();
}

void eThread::SetPriority(eThreadPriority priority)
{
    std::lock_guard<std::mutex> guard(lock_);
    priority_ = priority;
    if (tid_ != 0)
        SetPriorityOf(tid_, normal_, priority);
}

} // namespace xPlatform
