#pragma once

#include <string>

#include "engine/core/Event.h"

namespace ZUB::StandIns {

/// Stands in for the remote-settings service: one JSON object in "remote-settings.json" of the data folder,
/// read at first use and whenever the game returns to the foreground. A value of another type reads as
/// absent.
class RemoteSettings {
public:
    static int GetInt(std::string_view key, int fallback);
    static bool GetBool(std::string_view key, bool fallback);
    static std::string GetString(std::string_view key);
    /// The file has changed since it was last read.
    static engine::Event<>& OnUpdated();
};

}  // namespace ZUB::StandIns
