#pragma once

#include <string>

namespace devtools {

/// The lines at the top of the developer window, in rich text: project, device, ads and the rating offer.
std::string DescribeBuild();

}  // namespace devtools
