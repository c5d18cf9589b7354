// A best path kept in the data folder, read back as the level does before it races against it.
#include "Launch.h"
#include "engine/assets/Value.h"
#include "gameplay/paths/CarSavePathExtinctions.h"

namespace {

constexpr int Level = 7;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using PathRecord::CarSavePathExtinctions;
    static fuzz::Launch launch;
    static const bool started = (launch.Start(), true);
    (void)started;

    launch.WriteData("SavedFiles/lvl7CarPathExp.json", fuzz::Text(data, size));
    launch.TakeLogged();
    const auto run = CarSavePathExtinctions::TryLoadMyExpData(Level);
    if (!run) {
        fuzz::Expect(launch.TakeLogged("Cannot read the best path") == 1, "a refused path is logged once");
        return 0;
    }
    // What is kept is what was read: saving it and reading it again gives the same run.
    const auto again = CarSavePathExtinctions::LoadData(PathRecord::ToJson(*run));
    fuzz::Expect(again == *run, "a path read survives being saved and read again");
    return 0;
}
