#pragma once

namespace ZUB::StandIns {

/// Start-up hook: on the Android profile, puts a stand-in for the mediation SDK behind the bridge. Its one
/// network has an ad whenever the device is online. It shows plain placeholders, and reports from a thread of
/// its own.
void InstallMediationSdk();

}  // namespace ZUB::StandIns
