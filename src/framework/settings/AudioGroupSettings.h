#pragma once

#include <string>

#include "engine/assets/Fields.h"

namespace ZUB::Audio {

/// How one group of sounds behaves.
struct AudioGroupSettings {
    static constexpr int FX = 0;
    static constexpr int VOICE = 1;
    static constexpr int MUSIC = 2;

    static std::string GetDefaultNameGroup(int index) {
        constexpr std::array Names{"FX", "VOICE", "MUSIC"};
        return index >= FX && index <= MUSIC ? Names.at(index) : "Id " + std::to_string(index);
    }

    void Describe(engine::Fields& fields) {
        fields("isMusicLike", isMusicLike);
        fields("isSoloGroup", isSoloGroup);
        fields("volume_multiplier", volume_multiplier);
    }

    /// Plays on through a scene change, and follows the music volume.
    bool isMusicLike = false;
    /// A new sound stops the others.
    bool isSoloGroup = false;
    float volume_multiplier = 1;
};

}  // namespace ZUB::Audio
