/*
 * Asks a web service where the device is and announces a valid answer to its listeners. The first
 * request goes out on waking, and `Update` starts further ones, `effort_delay` apart, until a
 * record has been read or the efforts are spent.
 */
#include "weather/sources/LocationManager.h"

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "weather/sources/ServiceAnswer.h"

namespace WeatherPlugin {

engine::Event<const LocationManager::LocationData&>& LocationManager::OnLocationReceived() {
    struct Listeners : engine::Event<const LocationData&> {};
    return engine::Service<Listeners>();
}

void LocationManager::Describe(engine::Fields& fields) {
    fields("MaxEffots", MaxEffots);
    fields("effort_delay", effort_delay);
}

void LocationManager::Update() {
    // The count is 1 after the request from `Awake`. With `MaxEffots` at 5, retries start at
    // counts 1 to 5, and the count of 6 ends them.
    if (Actual_data || CurrentEffort > MaxEffots) return;
    if (engine::Time::Now() - last_effort_time > effort_delay) GetLocationData();
}

void LocationManager::GetLocationData() {
    ++CurrentEffort;
    last_effort_time = engine::Time::Now();
    const std::string service = engine::Device::ServiceSetting("location_url");
    if (!service.empty()) StartRoutine(Request(service + "/json"));
}

bool LocationManager::IsLocationValid() const {
    return IP_Location && !IP_Location->lat.empty() && !IP_Location->lon.empty();
}

engine::Routine LocationManager::Request(std::string url) {
    const engine::WebRequest request(url, ServiceAnswer::RequestOptions());
    while (!request.IsDone()) co_yield engine::Wait::NextFrame();

    const auto answer = ServiceAnswer::Read(request);
    if (!answer) co_return;
    // Set before the status is checked, so a refusal by the service also ends the retries.
    Actual_data = true;
    if (answer->Text("/status") != "success") co_return;
    const LocationData location{answer->Text("/lat"), answer->Text("/lon")};
    IP_Location = location;
    if (IsLocationValid()) OnLocationReceived().Invoke(location);
}

}  // namespace WeatherPlugin
