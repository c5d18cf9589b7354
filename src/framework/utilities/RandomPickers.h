#pragma once

#include <numeric>
#include <vector>

#include "framework/utilities/Utils.h"

namespace ZUB {

/// A list that hands its items out in a shuffled cycle, shuffled anew when its length has changed by two.
template <class T>
class RandomList : public std::vector<T> {
public:
    using std::vector<T>::vector;

    T Get() {
        const auto length = static_cast<int>(this->size());
        if (length == 0) return {};
        if (std::abs(last_shuffled - length) > 1) {
            Utils::ShuffleThis(*this);
            last_shuffled = length;
            index_ = 0;
        }
        index_ = (index_ + 1) % length;
        return (*this)[index_];
    }

    void ForceShuffle() { last_shuffled = NeverShuffled; }
    int index() const { return index_; }

private:
    static constexpr int NeverShuffled = -3;

    int last_shuffled = NeverShuffled;
    int index_ = 0;
};

/// Picks an index with a chance in proportion to its weight.
struct WeightedRandom {
    /// The running sums of the weights, as shares of their total.
    static std::vector<float> CalcLookups(std::vector<float> weights) {
        std::partial_sum(weights.begin(), weights.end(), weights.begin());
        const float total = weights.empty() ? 0 : weights.back();
        for (float& sum : weights) sum /= total;
        return weights;
    }

    /// The first entry that is not below the needle.
    static int binary_search(float needle, const std::vector<float>& lookups) {
        if (lookups.size() < 2) return 0;
        return static_cast<int>(std::ranges::lower_bound(lookups, needle) - lookups.begin());
    }

    /// -1 with nothing to pick from.
    static int PrecalculatedRandomW(const std::vector<float>& lookups) {
        return lookups.empty() ? -1 : binary_search(engine::Random::Value(), lookups);
    }

    static int RandomW(const std::vector<float>& weights) {
        return PrecalculatedRandomW(CalcLookups(weights));
    }
};

}  // namespace ZUB
