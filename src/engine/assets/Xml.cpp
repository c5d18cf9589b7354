/*
 * Copies the attributes of the direct children with a given name out of an XML text, one map per
 * element in document order.
 */
#include "engine/assets/Xml.h"

#include <pugixml.hpp>

#include "engine/assets/Value.h"

namespace engine {

std::vector<XmlAttributes> ReadXmlElements(std::string_view xml, const char* path, const char* name) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed)
        throw DataError(parsed.description());
    const pugi::xml_node list = document.first_element_by_path(path);
    // Only a missing parent element is an error; one without matching children gives an empty
    // list.
    if (!list) throw DataError(std::string(path) + " is missing");

    std::vector<XmlAttributes> elements;
    for (const pugi::xml_node element : list.children(name)) {
        XmlAttributes& attributes = elements.emplace_back();
        for (const pugi::xml_attribute attribute : element.attributes())
            attributes[attribute.name()] = attribute.value();
    }
    return elements;
}

}  // namespace engine
