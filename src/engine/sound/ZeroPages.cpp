#include "engine/sound/ZeroPages.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace engine {
namespace {

std::uintptr_t PageSize() { return static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE)); }

/// The page may hold blocks that the allocator has handed out or taken back, which a memory checker would
/// take for reads out of bounds: it looks at raw memory, so it is left out of the checks.
__attribute__((no_sanitize("address", "thread"))) bool HoldsOnlyZeros(std::uintptr_t page,
                                                                      std::uintptr_t size) {
    const auto* words = reinterpret_cast<const std::uint64_t*>(page);  // NOLINT(performance-no-int-to-ptr)
    for (std::uintptr_t i = 0; i < size / sizeof(std::uint64_t); ++i) {
        if (words[i] != 0) return false;  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    }
    return true;
}

}  // namespace

std::vector<AddressRange> AnonymousMappings() {
    std::ifstream maps("/proc/self/maps");
    std::vector<AddressRange> ranges;
    for (std::string line; std::getline(maps, line);) {
        // A mapping's range, permissions, offset, device, inode and, for some, a path or a name.
        std::istringstream fields(line);
        std::string range, permissions, offset, device, inode, path;
        fields >> range >> permissions >> offset >> device >> inode >> path;
        const auto dash = range.find('-');
        if (permissions != "rw-p" || inode != "0" || !path.empty() || dash == std::string::npos) continue;
        constexpr int Hexadecimal = 16;
        ranges.push_back({std::stoull(range.substr(0, dash), nullptr, Hexadecimal),
                          std::stoull(range.substr(dash + 1), nullptr, Hexadecimal)});
    }
    return ranges;
}

std::vector<AddressRange> AddedRanges(const std::vector<AddressRange>& before,
                                      const std::vector<AddressRange>& after) {
    std::vector<AddressRange> added;
    for (AddressRange range : after) {
        // The system joins a new mapping to an old one next to it: only the part outside the old ones is new.
        for (const AddressRange& old : before) {
            if (old.end <= range.begin || old.begin >= range.end) continue;
            if (old.begin > range.begin) added.push_back({range.begin, old.begin});
            range.begin = std::max(range.begin, old.end);
        }
        if (range.begin < range.end) added.push_back(range);
    }
    return added;
}

std::int64_t GiveBackZeroPages(const std::vector<AddressRange>& ranges) {
    const std::uintptr_t page = PageSize();
    std::int64_t released = 0;
    for (const AddressRange& range : ranges) {
        const std::uintptr_t begin = (range.begin + page - 1) / page * page;
        const std::uintptr_t end = range.end / page * page;
        if (begin >= end) continue;
        // Only resident pages are read: reading one that is not would make it so.
        std::vector<unsigned char> resident((end - begin) / page);
        if (mincore(reinterpret_cast<void*>(begin), end - begin, resident.data()) != 0) continue;  // NOLINT
        // Only a block that was cleared whole, as the voices are: a thread's stack, or an allocator's heap
        // that another thread may be writing to, is resident only in part.
        if (std::ranges::any_of(resident, [](unsigned char flags) { return (flags & 1U) == 0; })) continue;
        std::uintptr_t runStart = 0;
        const auto endRun = [&](std::uintptr_t at) {
            if (runStart == 0) return;
            if (madvise(reinterpret_cast<void*>(runStart), at - runStart, MADV_DONTNEED) == 0)  // NOLINT
                released += static_cast<std::int64_t>(at - runStart);
            runStart = 0;
        };
        for (std::size_t index = 0; index < resident.size(); ++index) {
            const std::uintptr_t at = begin + index * page;
            if ((resident[index] & 1U) != 0 && HoldsOnlyZeros(at, page)) {
                if (runStart == 0) runStart = at;
            } else {
                endRun(at);
            }
        }
        endRun(end);
    }
    return released;
}

}  // namespace engine
