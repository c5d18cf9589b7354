/*
 * Keeps each level's properties as separate preference entries and derives from them which levels
 * are open. Reads and writes share one key pattern, and the writing helpers also request a save,
 * so callers needn't.
 */
#include "progress/LevelProfile.h"

#include <fmt/core.h>

#include "engine/device/Preferences.h"
#include "framework/services/NextFrameCall.h"
#include "progress/LevelConfiguration.h"

namespace progress {
namespace {

using engine::Preferences;

constexpr std::string_view Completed = "completed";
constexpr std::string_view Locked = "locked";

// A key looks like `profile/Level 7/completed`. Changing the pattern or a level's name would leave
// earlier progress unread.
std::string Key(std::string_view level, std::string_view property) {
    return fmt::format("profile/{}/{}", level, property);
}

}  // namespace

bool LevelProfile::IsCompleted(std::string_view level) { return GetBool(level, Completed); }
void LevelProfile::SetCompleted(std::string_view level, bool completed) {
    SetBool(level, Completed, completed);
}

bool LevelProfile::IsLocked(std::string_view level) {
    // A stored value wins, even false. Otherwise "Level 3" is locked while neither it nor "Level
    // 2" is completed. A name without an index counts as 0 and is open.
    if (Preferences::Has(Key(level, Locked))) return GetBool(level, Locked);
    const int index = LevelConfiguration::IndexOf(level).value_or(0);
    return index > 0 && !IsCompleted(level) && !IsCompleted(LevelConfiguration::NameOf(index - 1));
}

void LevelProfile::SetLocked(std::string_view level, bool locked) { SetBool(level, Locked, locked); }

int LevelProfile::LastUnlockedIndex() {
    // Searching down from the end means a level opened out of turn counts despite locked ones
    // before it. Index 0 is returned without being tested.
    int index = LevelConfiguration::LevelCount - 1;
    while (index > 0 && IsLocked(LevelConfiguration::NameOf(index))) --index;
    return index;
}

bool LevelProfile::GetBool(std::string_view level, std::string_view property) {
    return Preferences::GetInt(Key(level, property)) != 0;
}

void LevelProfile::SetBool(std::string_view level, std::string_view property, bool value) {
    Preferences::SetInt(Key(level, property), value ? 1 : 0);
    ZUB::NextFrameCall::SavePrefs();
}

std::string LevelProfile::GetString(std::string_view level, std::string_view property) {
    return Preferences::GetString(Key(level, property));
}

void LevelProfile::SetString(std::string_view level, std::string_view property, std::string_view value) {
    Preferences::SetString(Key(level, property), value);
    ZUB::NextFrameCall::SavePrefs();
}

// "map" takes the place of a level's name in the key; it can't clash, as level names begin with
// "Level ".
void LevelProfile::SetRecentlySelected(std::string_view level) { SetString("map", "recent", level); }

}  // namespace progress
