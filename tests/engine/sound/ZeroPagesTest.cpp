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

TEST(ZeroPagesTest, ZeroPagesOfANewMappingGoBackAndTheRestIsKept) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    constexpr std::size_t Pages = 6;
    const std::vector<AddressRange> before = AnonymousMappings();
    void* mapping = mmap(nullptr, Pages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapping, MAP_FAILED);
    auto* bytes = static_cast<unsigned char*>(mapping);
    // Written with zeros, as a cleared block is; one with a byte set at its end; one never touched; one in
    // the middle of a run of zeros with a byte set at its start.
    std::memset(bytes, 0, Pages * page);
    bytes[2 * page - 1] = 7;
    madvise(bytes + 3 * page, page, MADV_DONTNEED);
    bytes[5 * page] = 9;

    const std::vector<AddressRange> added = AddedRanges(before, AnonymousMappings());
    const auto begin = reinterpret_cast<std::uintptr_t>(mapping);
    ASSERT_TRUE(std::ranges::any_of(added, [&](const AddressRange& range) {
        return range.begin <= begin && range.end >= begin + Pages * page;
    }));
    EXPECT_EQ(GiveBackZeroPages(added), static_cast<std::int64_t>(3 * page));

    std::vector<unsigned char> resident(Pages);
    ASSERT_EQ(mincore(mapping, Pages * page, resident.data()), 0);
    for (const std::size_t index : {0U, 2U, 3U, 4U}) EXPECT_EQ(resident[index] & 1U, 0) << "page " << index;
    EXPECT_EQ(bytes[2 * page - 1], 7);
    EXPECT_EQ(bytes[5 * page], 9);
    EXPECT_TRUE(std::all_of(bytes, bytes + 2 * page - 1, [](unsigned char byte) { return byte == 0; }));
    munmap(mapping, Pages * page);
}

}  // namespace
}  // namespace engine
