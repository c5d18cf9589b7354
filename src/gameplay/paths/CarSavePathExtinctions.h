#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "gameplay/paths/CarPathData.h"

namespace PathRecord {

/// Keeps each level's best runs, one by score and one by time, in the data folder's "SavedFiles". A file that
/// cannot be read is logged and counts as absent.
class CarSavePathExtinctions {
public:
    /// These write only a run that beats the kept one. A failure to write is logged, and loses nothing.
    static void SaveExp(const CarPathData& run, int lvlId);
    static void SaveTime(const CarPathData& run, int lvlId);

    static std::optional<CarPathData> TryLoadMyExpData(int lvlId);
    static std::optional<CarPathData> TryLoadMyTimeData(int lvlId);
    static bool CheckMyTimeData(int lvlId) { return TryLoadMyTimeData(lvlId).has_value(); }

    static CarPathDataNet ConvertToNetData(const CarPathData& run) {
        return static_cast<const CarPathDataNet&>(run);
    }
    /// The run as JSON for sharing.
    static std::string Save(const CarPathData& run) { return ToJson(ConvertToNetData(run)); }
    /// Reads a shared or a kept run. Throws `DataError`.
    static CarPathData LoadData(std::string_view input);

    /// Moves a truck's body and wheels to the ghost's layers. Null does nothing.
    static void RecurseReplaceLayers(engine::Object* root);
};

}  // namespace PathRecord
