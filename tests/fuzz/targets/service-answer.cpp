// An answer of the location service or of the weather service, read as their requests read it.
#include "Launch.h"
#include "weather/sources/ServiceAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using WeatherPlugin::ServiceAnswer;
    const auto answer = ServiceAnswer::Parse(fuzz::Text(data, size));
    if (!answer) return 0;
    // The paths that the location and the weather requests take, and some that lead nowhere.
    for (const char* path :
         {"/status", "/lat", "/lon", "/weather/0/icon", "/weather/-", "/weather/00/icon", "/"}) {
        const std::string text = answer->Text(path);
        fuzz::Expect(text.size() <= size, "a member of the answer is no longer than the answer");
    }
    return 0;
}
