#pragma once
// Where measured frames allocate. The program that includes this header (one translation unit
// only: it defines malloc, calloc and realloc) counts every heap block taken from the C allocator
// while a trace is armed, operator new's and the C libraries' (Box2D, SDL) alike; with
// SKYSHOT_ALLOC_TRACE=1 it also keeps each call's stack and Report() prints the distinct stacks,
// most frequent first, named through addr2line.
#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* __libc_realloc(void*, size_t);

namespace bench {

namespace trace_detail {

constexpr int kDepth = 14;
constexpr int kStacks = 2048;

struct Stack {
    void* frames[kDepth];
    int depth = 0;
    uint64_t count = 0;
};

// Fixed storage: recording must not allocate.
inline Stack gStacks[kStacks];
inline int gUsed = 0;
inline uint64_t gDropped = 0;
inline bool gArmed = false;
inline bool gKeepStacks = false;
inline uint64_t gBlocks = 0;
inline thread_local bool gInside = false;

inline void Record() {
    ++gBlocks;
    if (!gKeepStacks || gInside) return;
    gInside = true;
    void* frames[kDepth + 2];
    int n = backtrace(frames, kDepth + 2) - 2;  // not this function nor the malloc above it
    if (n > 0) {
        Stack* slot = nullptr;
        for (int i = 0; i < gUsed && !slot; ++i)
            if (gStacks[i].depth == n &&
                std::memcmp(gStacks[i].frames, frames + 2, sizeof(void*) * size_t(n)) == 0)
                slot = &gStacks[i];
        if (!slot && gUsed < kStacks) {
            slot = &gStacks[gUsed++];
            std::memcpy(slot->frames, frames + 2, sizeof(void*) * size_t(n));
            slot->depth = n;
        }
        if (slot)
            ++slot->count;
        else
            ++gDropped;
    }
    gInside = false;
}

// "function at file:line" for an address of this program, else the library and its symbol.
inline std::string Name(void* address) {
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname) return "?";
    uintptr_t offset = uintptr_t(address) - uintptr_t(info.dli_fbase) - 1;
    char self[4096];
    ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
    if (len > 0) self[len] = 0;
    if (len > 0 && std::strcmp(self, info.dli_fname) == 0) {
        char command[4300];
        std::snprintf(command, sizeof command, "addr2line -C -f -p -e %s 0x%zx", self,
                      size_t(offset));
        if (FILE* pipe = popen(command, "r")) {
            char line[1024] = {};
            bool got = std::fgets(line, sizeof line, pipe) != nullptr;
            pclose(pipe);
            if (got) {
                line[std::strcspn(line, "\n")] = 0;
                return line;
            }
        }
    }
    return std::string(info.dli_fname) + " " + (info.dli_sname ? info.dli_sname : "?");
}

}  // namespace trace_detail

// Arm around the code to watch; blocks() counts what was taken while armed.
class AllocTrace {
  public:
    AllocTrace() { trace_detail::gKeepStacks = std::getenv("SKYSHOT_ALLOC_TRACE") != nullptr; }
    void Arm() { trace_detail::gArmed = true; }
    void Disarm() { trace_detail::gArmed = false; }
    uint64_t blocks() const { return trace_detail::gBlocks; }
    // Prints the stacks recorded since the last report, under `what`, and forgets them.
    void Report(const char* what = "the measured frames", int top = 25) {
        using namespace trace_detail;
        if (!gKeepStacks || gUsed == 0) return;
        std::fprintf(stderr, "alloc trace of %s:\n", what);
        std::vector<Stack*> order;
        for (int i = 0; i < gUsed; ++i)
            order.push_back(&gStacks[i]);
        std::sort(order.begin(), order.end(),
                  [](Stack* a, Stack* b) { return a->count > b->count; });
        std::fprintf(stderr, "alloc trace: %d distinct stacks (%llu calls unrecorded)\n", gUsed,
                     (unsigned long long)gDropped);
        for (int i = 0; i < top && i < int(order.size()); ++i) {
            std::fprintf(stderr, "-- %llu allocations:\n",
                         (unsigned long long)order[size_t(i)]->count);
            for (int f = 0; f < order[size_t(i)]->depth; ++f) {
                std::string name = Name(order[size_t(i)]->frames[f]);
                if (name.find("BM_") != std::string::npos) break;  // the harness below
                std::fprintf(stderr, "     %s\n", name.c_str());
            }
        }
        gUsed = 0;
        gDropped = 0;
    }
};

}  // namespace bench

extern "C" void* malloc(size_t size) {
    if (bench::trace_detail::gArmed) bench::trace_detail::Record();
    return __libc_malloc(size);
}
extern "C" void* calloc(size_t count, size_t size) {
    if (bench::trace_detail::gArmed) bench::trace_detail::Record();
    return __libc_calloc(count, size);
}
extern "C" void* realloc(void* block, size_t size) {
    if (bench::trace_detail::gArmed) bench::trace_detail::Record();
    return __libc_realloc(block, size);
}
