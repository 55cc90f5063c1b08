#pragma once
// A file-size limit standing in for a full disk: while it lives, a write
// past `bytes` into any file fails with EFBIG instead of raising SIGXFSZ.
//
//     FileSizeLimit full(10);
//     EXPECT_EQ(out.Write(bytes, 25), 10);
#include <sys/resource.h>

#include <csignal>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        struct rlimit limit = saved_;
        limit.rlim_cur = bytes;
        set_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Whether the limit took effect.
    bool Set() const { return set_; }

private:
    struct rlimit saved_ {};
    void (*previous_)(int) = nullptr;
    bool set_ = false;
};
