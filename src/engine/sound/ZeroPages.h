#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// A stretch of the address space, [begin, end).
struct AddressRange {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;

    bool operator==(const AddressRange&) const = default;
};

/// The private anonymous mappings that can be written to, in address order: those the allocator makes for
/// large blocks among them. The allocator's main heap and the main thread's stack are left out.
std::vector<AddressRange> AnonymousMappings();

/// What `after` holds that `before` did not, both in address order.
std::vector<AddressRange> AddedRanges(const std::vector<AddressRange>& before,
                                      const std::vector<AddressRange>& after);

/// Gives back to the system each page that holds only zeros of those ranges that are resident whole, and
/// returns the bytes given back. Such a page of a private anonymous mapping reads as zeros again afterwards,
/// and only becomes resident once more when it is written to, so nothing that reads the memory can tell.
/// Nothing may write to the ranges meanwhile: a write between the look at a page and its release would be
/// lost.
std::int64_t GiveBackZeroPages(const std::vector<AddressRange>& ranges);

}  // namespace engine
