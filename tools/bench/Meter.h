#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <malloc.h>

namespace bench {

/// One figure for tools/bench/run: a line of its name and its value.
inline void Report(const char* name, double value) { std::printf("%s %.5f\n", name, value); }

inline double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

inline double WallMilliseconds() { return Milliseconds(CLOCK_MONOTONIC); }
/// Of all threads, those of a software rasteriser included.
inline double CpuMilliseconds() { return Milliseconds(CLOCK_PROCESS_CPUTIME_ID); }
/// Of the calling thread alone.
inline double ThreadCpuMilliseconds() { return Milliseconds(CLOCK_THREAD_CPUTIME_ID); }

/// The time of day, from which the caller takes the time at which it started the process.
inline void ReportFirstFrame() { Report("first_frame_at", Milliseconds(CLOCK_REALTIME)); }

/// `field` is "VmRSS:" for the memory in use, or "VmHWM:" for its peak.
inline double Megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("the system does not report " + field);
}

/// Of the resident pages mapped from files, those of the GL driver's code: its shader compiler, whose pages
/// come in as shaders compile, and the rasteriser.
inline double DriverCodeMegabytes() {
    std::ifstream maps("/proc/self/smaps");
    double kilobytes = 0;
    bool driver = false;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        // Pages of a mapped file that were written to, such as relocated data, count as anonymous.
        if (first == "Rss:" || first == "Anonymous:") {
            if (double size = 0; driver && words >> size) kilobytes += first == "Rss:" ? size : -size;
        } else if (first.find('-') != std::string::npos && first.back() != ':') {
            // A mapping's header line: its range, permissions, offset, device, inode and path.
            driver = line.find("libLLVM") != std::string::npos || line.find("/dri/") != std::string::npos;
        }
    }
    return kilobytes / 1024;
}

/// Where the resident memory is, now: mapped from files (the code of the program and its libraries, the GL
/// driver's among them), held by the allocator for blocks in use, held by it for blocks already freed, and
/// in how many arenas, one of which each thread that allocates may get.
inline void ReportMemory() {
    Report("files", Megabytes("RssFile:"));
    Report("driver_code", DriverCodeMegabytes());
    Report("anonymous", Megabytes("RssAnon:"));
    const struct mallinfo2 heap = mallinfo2();
    Report("heap_used", static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20));
    Report("heap_free", static_cast<double>(heap.fordblks) / (1 << 20));
    char* text = nullptr;
    std::size_t length = 0;
    FILE* stream = open_memstream(&text, &length);
    malloc_info(0, stream);
    std::fclose(stream);
    std::istringstream info(std::string(text, length));
    std::free(text);
    int arenas = 0;
    for (std::string word; info >> word;) arenas += word == "<heap";
    Report("arenas", arenas);
}

/// Times the frames from its own making on.
class FrameMeter {
public:
    void CountFrame() {
        const double now = WallMilliseconds();
        intervals.push_back(now - last);
        last = now;
    }

    double Seconds() const { return (last - start) / 1e3; }

    void ReportAll() {
        if (intervals.empty()) throw std::runtime_error("there was no frame to measure");
        const auto frames = static_cast<double>(intervals.size());
        std::ranges::sort(intervals);
        Report("fps", frames / Seconds());
        Report("p99", intervals[intervals.size() * 99 / 100]);
        Report("cpu", (CpuMilliseconds() - cpuAtStart) / frames);
        Report("cpu_main", (ThreadCpuMilliseconds() - mainCpuAtStart) / frames);
        Report("peak", Megabytes("VmHWM:"));
    }

private:
    double start = WallMilliseconds();
    double last = start;
    double cpuAtStart = CpuMilliseconds();
    double mainCpuAtStart = ThreadCpuMilliseconds();
    std::vector<double> intervals;
};

}  // namespace bench
