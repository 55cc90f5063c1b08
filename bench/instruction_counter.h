#pragma once
// Retired instructions of the calling thread in user space, read from the
// processor's counter for the benchmarks that report instructions beside
// time; not Valid where the counter cannot be opened.
//
//     const InstructionCounter counter;
//     counter.Start(); work(); counter.Stop();
//     double per = counter.Valid() ? double(counter.Read()) / items : -1.0;
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

// The processor's retired instructions of this thread, in user space; not
// Valid where the counter cannot be opened (a container, a virtual machine).
class InstructionCounter {
public:
    InstructionCounter()
    {
        perf_event_attr attr;
        std::memset(&attr, 0, sizeof attr);
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof attr;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        fd_ = int(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~InstructionCounter()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;
    bool Valid() const { return fd_ >= 0; }
    void Start() const
    {
        if (fd_ >= 0)
            ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
    }
    void Stop() const
    {
        if (fd_ >= 0)
            ioctl(fd_, PERF_EVENT_IOC_DISABLE, 0);
    }
    uint64_t Read() const
    {
        uint64_t count = 0;
        if (fd_ < 0 || read(fd_, &count, sizeof count) != ssize_t(sizeof count))
            return 0;
        return count;
    }

private:
    int fd_ = -1;
};
