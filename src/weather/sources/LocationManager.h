#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace WeatherPlugin {

/// Asks the geolocation service where the device is, and tries again a few times while no answer comes.
class LocationManager final : public engine::Component {
public:
    /// Degrees, as the service wrote them.
    struct LocationData {
        std::string lat;
        std::string lon;
    };
    using LocationReceivedCallback = engine::Delegate<const LocationData&>;

    /// Raised for every answer with a valid location.
    static engine::Event<const LocationData&>& OnLocationReceived();

    void Describe(engine::Fields& fields) override;
    void Awake() override { GetLocationData(); }

    /// Counts one more effort and starts a request, even while earlier ones are in flight.
    void GetLocationData();
    const std::optional<LocationData>& GetLocation() const { return IP_Location; }
    bool IsLocationValid() const;

private:
    void Update() override;
    engine::Routine Request(std::string url);

    /// Retries after the first request.
    int MaxEffots = 5;
    int CurrentEffort = 0;
    /// Seconds of game time between the starts of two requests.
    float effort_delay = 2;
    std::optional<LocationData> IP_Location;
    double last_effort_time = 0;
    /// The service has answered, with a location or without.
    bool Actual_data = false;
};

}  // namespace WeatherPlugin
