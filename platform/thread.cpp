#include "platform/thread.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace xPlatform {
namespace {

int CurrentTid()
{
    return int(syscall(SYS_gettid));
}

int NiceOf(eThreadPriority priority)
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
void SetPriorityOf(int tid, eThreadPriority priority)
{
    int nice = NiceOf(priority);
    if (setpriority(PRIO_PROCESS, id_t(tid), nice) != 0 && nice < 0)
        setpriority(PRIO_PROCESS, id_t(tid), 0);
}

} // namespace

void SetCurrentThreadPriority(eThreadPriority priority)
{
    SetPriorityOf(CurrentTid(), priority);
}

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
        SetPriorityOf(tid_, priority_);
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
        SetPriorityOf(tid_, priority);
}

} // namespace xPlatform
