// The video module's tests ask for more memory than exists on purpose: the
// sanitizers' allocator then answers null, as the system's does.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}
