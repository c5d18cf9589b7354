#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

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
        Report("peak", Megabytes("VmHWM:"));
    }

private:
    double start = WallMilliseconds();
    double last = start;
    double cpuAtStart = CpuMilliseconds();
    std::vector<double> intervals;
};

}  // namespace bench
