#pragma once

#include <memory>
#include <span>

#include "ads/settings/MediationInfo.h"

namespace ZUB::ADS {

/// One pass of the waterfall: a cursor over the entries of high enough level, and a tally of what it met.
class StackInfo {
public:
    using Entries = std::span<const std::shared_ptr<MediationInfo>>;

    StackInfo(Entries mediationInfos, int targetLevel, int callStackSize, bool fromBelow);

    /// Steps to the next candidate. False at the end of the list, or once every slot is in use.
    bool MoveNext();
    /// The candidate holds a loaded ad, which ends the pass, or is loading one, which takes a slot.
    void SetLoading(bool ready);
    bool NeedUpdateMore() const;

    int index;
    /// How many loads the pass may run at once, and how many of those slots are in use.
    int callStackSize;
    int inStack = 0;
    int skipped = 0;
    bool isWaiting = false;
    bool readyOne = false;

private:
    Entries mediationInfos;
    int targetLevel;
    bool fromBelow;
};

}  // namespace ZUB::ADS
