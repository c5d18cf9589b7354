#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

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

/// The resident pages of the mappings whose header line (range, permissions, offset, device, inode and path)
/// `pick` takes. Of those mapped from files, the pages that were written to, such as relocated data, count as
/// anonymous and are left out.
template <typename Pick>
double ResidentMegabytes(Pick pick) {
    std::ifstream maps("/proc/self/smaps");
    double kilobytes = 0;
    bool picked = false;
    bool fromFile = false;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "Rss:" || (fromFile && first == "Anonymous:")) {
            if (double size = 0; picked && words >> size) kilobytes += first == "Rss:" ? size : -size;
        } else if (first.find('-') != std::string::npos && first.back() != ':') {
            std::string permissions, offset, device, inode;
            words >> permissions >> offset >> device >> inode;
            picked = pick(line);
            fromFile = inode != "0";
        }
    }
    return kilobytes / 1024;
}

inline bool Mentions(const std::string& line, const char* part) {
    return line.find(part) != std::string::npos;
}

/// Where the resident memory is, now: mapped from files (the code of the program and its libraries, the GL
/// driver's among them), held by the allocator for blocks in use, held by it for blocks already freed, and
/// in how many arenas, one of which each thread that allocates may get.
inline void ReportMemory() {
    Report("files", Megabytes("RssFile:"));
    // The shader compiler, whose pages come in as shaders compile, and the rasteriser.
    Report("driver_code", ResidentMegabytes([](const std::string& line) {
               return Mentions(line, "libLLVM") || Mentions(line, "/dri/");
           }));
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    Report("program_code",
           ResidentMegabytes([&](const std::string& line) { return line.ends_with(program); }));
    Report("anonymous", Megabytes("RssAnon:"));
    // The picture of the window, which the display server reads from memory that both share.
    Report("shared", Megabytes("RssShmem:"));
    // The first arena's blocks, in the heap that grows from the end of the program's data; the other arenas,
    // the allocator's largest blocks and the threads' stacks are mappings of their own.
    Report("main_heap", ResidentMegabytes([](const std::string& line) { return line.ends_with("[heap]"); }));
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

/// The most memory resident at once from its own making on, looked at every 5 ms. The kernel's own peak
/// (VmHWM) is only brought up to date when memory is unmapped, so it misses a peak that ends as the allocator
/// hands pages back with madvise; and it counts from the start of the process, where this counts only what is
/// measured. The thread that looks allocates nothing, lest it get an arena of its own.
class ResidentPeak {
public:
    ResidentPeak() : looker([this](const std::stop_token& stop) { Look(stop); }) {}
    ResidentPeak(const ResidentPeak&) = delete;
    ResidentPeak& operator=(const ResidentPeak&) = delete;
    ~ResidentPeak() = default;

    double Megabytes() const {
        const std::scoped_lock lock(guard);
        return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
    }

private:
    static constexpr std::chrono::milliseconds Interval{5};

    void Look(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            // statm: the size of the address space, then the resident pages.
            std::array<char, 128> text{};
            const int file = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
            const ssize_t length = file < 0 ? -1 : read(file, text.data(), text.size() - 1);
            if (file >= 0) close(file);
            long size = 0;
            long resident = 0;
            if (length > 0 && std::sscanf(text.data(), "%ld %ld", &size, &resident) == 2) {
                const std::scoped_lock lock(guard);
                pages = std::max(pages, resident);
            }
            std::this_thread::sleep_for(Interval);
        }
    }

    mutable std::mutex guard;
    long pages = 0;
    std::jthread looker;
};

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
        Report("peak_measured", resident.Megabytes());
    }

private:
    double start = WallMilliseconds();
    double last = start;
    double cpuAtStart = CpuMilliseconds();
    double mainCpuAtStart = ThreadCpuMilliseconds();
    std::vector<double> intervals;
    ResidentPeak resident;
};

/// The longest interval between frames from a little before a moment until the end: the intervals of the last
/// while are kept until `Hold`, and all from then on.
class LongestFrame {
public:
    explicit LongestFrame(double leadMilliseconds) : lead(leadMilliseconds) {}

    void CountFrame() {
        const double now = WallMilliseconds();
        kept.push_back({now, now - last});
        last = now;
        while (!held && kept.front().at < now - lead) kept.pop_front();
    }

    void Hold() { held = true; }

    double Milliseconds() const {
        double longest = 0;
        for (const Interval& interval : kept) longest = std::max(longest, interval.milliseconds);
        return longest;
    }

private:
    struct Interval {
        double at;
        double milliseconds;
    };

    double lead;
    double last = WallMilliseconds();
    bool held = false;
    std::deque<Interval> kept;
};

}  // namespace bench
