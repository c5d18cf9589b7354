#pragma once

namespace ZUB::ADS::Android {

/// The Android classes and interfaces that the ads talk to.
struct AndroidClasses {
    static constexpr const char* Player = "org.bumpytrucks.engine.Player";
    static constexpr const char* Bridge = "org.bumpytrucks.mediation.Bridge";
    static constexpr const char* Settings = "org.bumpytrucks.mediation.Settings";
    static constexpr const char* AdCallback = "org.bumpytrucks.mediation.AdCallback";
    static constexpr const char* StatusListener = "org.bumpytrucks.mediation.StatusListener";
};

}  // namespace ZUB::ADS::Android
