/*
 * Answers come from three sources: the launch options give the platform, language and folders; the
 * operating system gives the hardware and network; and the shared `DeviceState` holds what the
 * game sets while it runs. The platform profile overrides part of what the system reports, so a
 * desktop can pass for a phone. The network answer is cached between checks, and links pass a
 * filter before they reach the desktop's opener.
 */
#include "engine/device/Device.h"

#include <array>
#include <cctype>
#include <cstring>
#include <thread>

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/device/Files.h"

namespace engine {
namespace {

/// Asking the system for its interfaces is too slow to do at every frame.
constexpr double NetworkCheckSeconds = 2;

struct DeviceState {
    std::optional<Reachability> forcedNetwork;
    Reachability network = Reachability::NotReachable;
    // Zero makes the first call of `Network()` ask the system, as real time starts there.
    double nextNetworkCheck = 0;
    bool rotatesBothWays = false;
    int sleepTimeout = Device::NeverSleep;
    std::vector<std::string> openedUrls;
    // Child processes that have not been waited for yet; `OpenOnDesktop` clears out the finished
    // ones.
    std::vector<pid_t> openers;
};

struct ServiceSettings {
    Document document = Resources::Load("settings/services.json");
};

const LaunchOptions& Options() { return Application::Current().Options(); }

// True when an interface other than loopback is running. Loopback is left out because it runs
// without a network. A failed query counts as no network.
bool HasNetworkInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        found |= (entry->ifa_flags & IFF_RUNNING) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0;
    }
    freeifaddrs(interfaces);
    return found;
}

// Takes the first matching line: "cpu MHz : 2400.000" is cut at the colon, trimmed and truncated
// to 2400. Without such a line, or with no number in it, the result is 0.
int ProcessorMegahertz() {
    const std::string text = ReadFile("/proc/cpuinfo").value_or("");
    for (const std::string_view line : Split(text, '\n')) {
        if (!line.starts_with("cpu MHz")) continue;
        return static_cast<int>(ParseNumber<float>(Trim(Split(line, ':').back())).value_or(0));
    }
    return 0;
}

void OpenOnDesktop(std::string url) {
    auto& openers = Service<DeviceState>().openers;
    // With WNOHANG, `waitpid` returns 0 for a child that still runs, and it stays listed. An ended
    // child gives its id and an error gives -1, so both leave the list. Waiting is also what frees
    // an ended child's process entry.
    std::erase_if(openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

    std::string program = "xdg-open";
    // The argument list takes writable characters and ends with a null, hence the local `program`
    // and the `url` taken by value.
    const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};
    pid_t opener = 0;
    // `posix_spawnp` returns its error number instead of setting `errno`.
    if (const int error =
            posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Log::Warning("Cannot open " + url + ": " + program + ": " + std::generic_category().message(error));
    } else {
        openers.push_back(opener);
    }
}

}  // namespace

Platform Device::GetPlatform() { return Options().platform; }
bool Device::IsMobile() { return GetPlatform() == Platform::Android || GetPlatform() == Platform::IOS; }
const std::string& Device::Language() { return Options().language; }
const std::filesystem::path& Device::DataFolder() { return Options().dataFolder; }
const std::filesystem::path& Device::CacheFolder() { return Options().cacheFolder; }

SystemInfo Device::Info() {
    SystemInfo info;
    info.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    info.processorMegahertz = ProcessorMegahertz();
    // The product is taken in `long` and narrowed after the division: 2097152 pages of 4096 bytes
    // give 8192.
    info.memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / (1L << 20));

    utsname system{};
    uname(&system);
    info.model = IsMobile() ? "Phone" : system.machine;
    switch (GetPlatform()) {
        case Platform::Android:
            info.systemVersion = "10";
            info.operatingSystem = "Android " + info.systemVersion;
            break;
        case Platform::IOS:
            info.systemVersion = "14.4.1";
            info.operatingSystem = "iOS " + info.systemVersion;
            break;
        default:
            info.systemVersion = system.release;
            info.operatingSystem = std::string(system.sysname) + " " + info.systemVersion;
    }
    return info;
}

std::tm Device::LocalTime() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Time::Wall());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string Device::ServiceSetting(std::string_view name) {
    const Value settings(Service<ServiceSettings>().document);
    // Read before the environment is searched, so that an entry missing from the file throws even
    // when a variable would supply it.
    const std::string& shipped = settings.Member(name).String();

    std::string variable = "BUMPY_";
    // `std::toupper` is undefined for negative values, which a plain `char` may hold; hence the
    // unsigned one.
    for (const unsigned char letter : name) variable += static_cast<char>(std::toupper(letter));
    const auto found = Options().environment.find(variable);
    return found == Options().environment.end() ? shipped : found->second;
}

Reachability Device::Network() {
    auto& state = Service<DeviceState>();
    // A forced value wins and leaves the cached one alone. It is also the one source of `Carrier`
    // here, as the check below tells just a running interface from none.
    if (state.forcedNetwork) return *state.forcedNetwork;
    if (Time::Real() >= state.nextNetworkCheck) {
        // An answer found at 10 seconds serves every call before 12, and a lost connection can go
        // unnoticed that long.
        state.nextNetworkCheck = Time::Real() + NetworkCheckSeconds;
        state.network = HasNetworkInterface() ? Reachability::LocalNetwork : Reachability::NotReachable;
    }
    return state.network;
}

void Device::SetNetwork(Reachability reachability) { Service<DeviceState>().forcedNetwork = reachability; }
bool Device::RotatesBothWays() { return Service<DeviceState>().rotatesBothWays; }
void Device::SetRotatesBothWays(bool allowed) { Service<DeviceState>().rotatesBothWays = allowed; }
int Device::SleepTimeout() { return Service<DeviceState>().sleepTimeout; }
void Device::SetSleepTimeout(int seconds) { Service<DeviceState>().sleepTimeout = seconds; }

void Device::OpenUrl(const std::string& url) {
    if (url.empty()) return;
    // The desktop's opener would also run files and take options.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("market://")) {
        Log::Error("Not a web or store link: " + url);
        return;
    }
    Log::Info("Opening " + url);
    // Listed before the desktop is asked, so the list also holds links that failed to open.
    Service<DeviceState>().openedUrls.push_back(url);
    if (!Options().headless) OpenOnDesktop(url);
}

const std::vector<std::string>& Device::OpenedUrls() { return Service<DeviceState>().openedUrls; }

}  // namespace engine
