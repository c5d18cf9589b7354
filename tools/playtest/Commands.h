#pragma once

#include <istream>

#include "playtest/Session.h"

namespace playtest {

/// Carries out a script line by line. Throws a `Failure` that starts with the number of the line at fault.
void RunScript(Session& session, std::istream& script);

}  // namespace playtest
