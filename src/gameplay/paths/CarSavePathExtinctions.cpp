/*
 * Keeps two best runs for each level on the device, one by score and one by time, each in its own
 * JSON file. A save first loads the stored run and writes only if the new one beats it. Failures
 * to read or write are logged and go no further, so they do not interrupt the game.
 */
#include "gameplay/paths/CarSavePathExtinctions.h"

#include <system_error>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/physics/Physics.h"

namespace PathRecord {
namespace {

using Path = std::filesystem::path;

Path SavedFile(const std::string& name) { return engine::Device::DataFolder() / "SavedFiles" / name; }
// Level 3 gives "lvl3CarPathExp.json". Changing either name pattern would orphan the runs already
// saved.
Path ExpFile(int level) { return SavedFile(fmt::format("lvl{0}CarPathExp.json", level)); }
Path TimeFile(int level) { return SavedFile(fmt::format("lvl{0}CarPathTime.json", level)); }

// A missing file and a malformed one both give nothing, though only the second is logged. To the
// save methods either means that there is no best run, so the next run replaces a damaged file.
std::optional<CarPathData> Load(const Path& file) {
    std::error_code unknown;
    // This overload reports trouble through the error code instead of throwing; a failed check
    // counts as no file.
    if (!std::filesystem::exists(file, unknown)) return std::nullopt;
    try {
        return CarSavePathExtinctions::LoadData(engine::ReadFile(file).value_or(""));
    } catch (const engine::DataError& failure) {
        engine::Log::Error(fmt::format("Cannot read the best path {}: {}", file.string(), failure.what()));
        return std::nullopt;
    }
}

void Store(const Path& file, const CarPathData& run) {
    try {
        engine::WriteFileAtomically(file, ToJson(run));
    } catch (const std::system_error& failure) {
        engine::Log::Error(fmt::format("Cannot save the best path {}: {}", file.string(), failure.what()));
    }
}

}  // namespace

// The comparison is strict, so a run that equals the best score leaves the older one in place.
void CarSavePathExtinctions::SaveExp(const CarPathData& run, int lvlId) {
    const auto best = TryLoadMyExpData(lvlId);
    if (!best || run.experience > best->experience) Store(ExpFile(lvlId), run);
}

// Here less is better: against a stored 42, a run of 41 is saved and another 42 is not.
void CarSavePathExtinctions::SaveTime(const CarPathData& run, int lvlId) {
    const auto best = TryLoadMyTimeData(lvlId);
    if (!best || run.clipTime < best->clipTime) Store(TimeFile(lvlId), run);
}

std::optional<CarPathData> CarSavePathExtinctions::TryLoadMyExpData(int lvlId) {
    return Load(ExpFile(lvlId));
}

std::optional<CarPathData> CarSavePathExtinctions::TryLoadMyTimeData(int lvlId) {
    return Load(TimeFile(lvlId));
}

// Does not catch engine::DataError, so a direct caller must be ready for it; Load handles it for
// the saved files.
CarPathData CarSavePathExtinctions::LoadData(std::string_view input) {
    const auto document = engine::Document::Parse("recorded path", input);
    CarPathData run;
    Read(engine::Value(document), run);
    return run;
}

void CarSavePathExtinctions::RecurseReplaceLayers(engine::Object* root) {
    if (!root) return;
    using engine::Physics;
    const int TargetCarLayer = Physics::LayerNamed("TruckBody");
    const int TargetWheelLayer = Physics::LayerNamed("TruckWheels");
    const int TargetShadowCarLayer = Physics::LayerNamed("TruckShadowBody");
    const int TargetShadowWheelLayer = Physics::LayerNamed("TruckShadowWheels");
    // Objects on other layers keep theirs. The shadow layers are not among those replaced, so a
    // second pass over the same tree changes nothing.
    root->ForEachInTree([&](engine::Object& object) {
        if (object.Layer() == TargetCarLayer) object.SetLayer(TargetShadowCarLayer);
        if (object.Layer() == TargetWheelLayer) object.SetLayer(TargetShadowWheelLayer);
    });
}

}  // namespace PathRecord
