#include "ads/waterfall/StackInfo.h"

#include "ads/settings/AdsSettings.h"

namespace ZUB::ADS {

StackInfo::StackInfo(Entries mediationInfos, int targetLevel, int callStackSize, bool fromBelow)
    : index(fromBelow ? static_cast<int>(mediationInfos.size()) : -1),
      callStackSize(callStackSize),
      mediationInfos(mediationInfos),
      targetLevel(targetLevel),
      fromBelow(fromBelow) {}

bool StackInfo::MoveNext() {
    if (inStack >= callStackSize) return false;
    const int step = fromBelow ? -1 : 1;
    for (index += step; index >= 0 && index < std::ssize(mediationInfos); index += step) {
        if (mediationInfos[index]->lvl >= targetLevel) return true;
        ++skipped;
    }
    return false;
}

void StackInfo::SetLoading(bool ready) {
    if (ready) {
        if (!AdsSettings::forcePrepareAllNetworksMode()) inStack = callStackSize;
        readyOne = true;
    } else {
        isWaiting = true;
        ++inStack;
    }
}

bool StackInfo::NeedUpdateMore() const {
    return AdsSettings::forcePrepareAllNetworksMode() || isWaiting || inStack < callStackSize;
}

}  // namespace ZUB::ADS
