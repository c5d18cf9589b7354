/*
 * Finds the address ranges that appeared between two snapshots of the process's mappings, then
 * gives back the zero-filled pages inside them. The range arithmetic is checked on plain numbers.
 * The giving back is checked on real anonymous memory: a snapshot is taken, two blocks are mapped,
 * the difference of the snapshots is handed over, and mincore tells which pages still hold memory.
 */
#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/sound/ZeroPages.h"

namespace engine {
namespace {

TEST(ZeroPagesTest, OnlyWhatWasNotMappedBeforeIsNew) {
    struct Case {
        const char* what;
        std::vector<AddressRange> before, after, added;
    };
    const std::vector<Case> cases{
        {"a mapping apart", {{100, 200}}, {{100, 200}, {300, 400}}, {{300, 400}}},
        {"joined below an old one", {{300, 400}}, {{200, 400}}, {{200, 300}}},
        {"joined above an old one", {{300, 400}}, {{300, 500}}, {{400, 500}}},
        {"filling a gap", {{100, 200}, {300, 400}}, {{100, 400}}, {{200, 300}}},
        {"around an old one", {{300, 400}}, {{200, 500}}, {{200, 300}, {400, 500}}},
        {"nothing new", {{100, 200}, {300, 400}}, {{100, 200}}, {}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(AddedRanges(test.before, test.after), test.added) << test.what;
    }
}

TEST(ZeroPagesTest, ZeroPagesOfAClearedBlockGoBackAndAllElseIsKept) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    constexpr std::size_t Pages = 6;
    // Must come before the blocks are mapped, since what this snapshot holds is not counted as
    // added.
    const std::vector<AddressRange> before = AnonymousMappings();
    // A block written with zeros, as a cleared one is, with a byte set at the end of its second page and at
    // the start of its last; and one like it with a page never touched, as a thread's stack has.
    const auto map = [&] {
        void* mapping =
            mmap(nullptr, Pages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        EXPECT_NE(mapping, MAP_FAILED);
        auto* bytes = static_cast<unsigned char*>(mapping);
        std::memset(bytes, 0, Pages * page);
        // With pages of 4096 bytes this is byte 8191, the last of page 1, and the next is byte
        // 20480, the first of page 5. Pages 0, 2, 3 and 4 stay all zero.
        bytes[2 * page - 1] = 7;
        bytes[5 * page] = 9;
        return bytes;
    };
    unsigned char* cleared = map();
    unsigned char* partly = map();
    // Drops page 3 of this block alone, leaving the block resident only in part.
    madvise(partly + 3 * page, page, MADV_DONTNEED);

    const std::vector<AddressRange> added = AddedRanges(before, AnonymousMappings());
    for (const unsigned char* bytes : {cleared, partly}) {
        const auto begin = reinterpret_cast<std::uintptr_t>(bytes);
        ASSERT_TRUE(std::ranges::any_of(added, [&](const AddressRange& range) {
            return range.begin <= begin && range.end >= begin + Pages * page;
        }));
    }
    // The system may join the two mappings into one, which is then resident only in part.
    const auto cut = reinterpret_cast<std::uintptr_t>(std::max(cleared, partly));
    std::vector<AddressRange> apart;
    for (const AddressRange& range : added) {
        if (range.begin < cut && range.end > cut) {
            apart.push_back({range.begin, cut});
            apart.push_back({cut, range.end});
        } else {
            apart.push_back(range);
        }
    }
    // These are the four zero pages of the first block. The second adds nothing, although its
    // pages 0, 2 and 4 are zero too, because its page 3 is not resident.
    EXPECT_EQ(GiveBackZeroPages(apart), static_cast<std::int64_t>(4 * page));

    std::vector<unsigned char> resident(Pages);
    // Residency is asked before the bytes are read, as reading a returned page can make it
    // resident again.
    ASSERT_EQ(mincore(cleared, Pages * page, resident.data()), 0);
    for (const std::size_t index : {0U, 2U, 3U, 4U}) EXPECT_EQ(resident[index] & 1U, 0) << "page " << index;
    EXPECT_EQ(cleared[2 * page - 1], 7);
    EXPECT_EQ(cleared[5 * page], 9);
    EXPECT_TRUE(std::all_of(cleared, cleared + 2 * page - 1, [](unsigned char byte) { return byte == 0; }));
    ASSERT_EQ(mincore(partly, Pages * page, resident.data()), 0);
    for (const std::size_t index : {0U, 2U, 4U}) EXPECT_EQ(resident[index] & 1U, 1) << "page " << index;
    munmap(cleared, Pages * page);
    munmap(partly, Pages * page);
}

}  // namespace
}  // namespace engine
