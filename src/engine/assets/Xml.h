#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using XmlAttributes = std::map<std::string, std::string>;

/// The attributes of every element called `name` in the element at `path`, such as "Root/list". Throws
/// `DataError` when the text is not XML or has no such path.
std::vector<XmlAttributes> ReadXmlElements(std::string_view xml, const char* path, const char* name);

}  // namespace engine
