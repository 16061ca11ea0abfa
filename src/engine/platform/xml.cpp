/*
 * Parses text with pugixml and copies the tree into `XmlElement` values, so that nothing points
 * into the parser's document afterwards. Conversion starts at the document node, whose empty name
 * makes the nameless root.
 */
#include "engine/platform/xml.h"

#include <stdexcept>

#include <fmt/core.h>
#include <pugixml.hpp>

namespace engine {
namespace {

XmlElement Convert(const pugi::xml_node& node, int depth) {
    constexpr int deepest = 100;
    // The document is depth 0, so 100 nested elements pass and the 101st throws, before hostile or
    // broken nesting can exhaust the stack.
    if (depth > deepest) throw std::runtime_error("the XML text is nested too deeply");
    XmlElement element{node.name()};
    for (const auto& attribute : node.attributes()) {
        element.attributes.emplace(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(Convert(child, depth + 1));
        } else {
            // Pieces around children are joined: "a<b>c</b>d" gives "ad".
            element.text += child.value();
        }
    }
    return element;
}

}  // namespace

std::string XmlElement::Attribute(std::string_view attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? "" : found->second;
}

const XmlElement* XmlElement::LastChild(std::string_view childName) const {
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (child->name == childName) return &*child;
    }
    return nullptr;
}

XmlElement ParseXml(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
        throw std::runtime_error(fmt::format("{} at byte {}", result.description(), result.offset));
    }
    return Convert(document, 0);
}

}  // namespace engine
