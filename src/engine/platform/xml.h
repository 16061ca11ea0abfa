/// A small XML reader: elements, attributes and text.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlElement {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    std::string text;  ///< The element's own, without that of its children.
    std::vector<XmlElement> children;

    /// Empty if absent.
    std::string Attribute(std::string_view attribute) const;
    /// Null if there is none of that name.
    const XmlElement* LastChild(std::string_view childName) const;
};

/// A nameless element whose children are those at the top of the text. Throws what is wrong.
XmlElement ParseXml(std::string_view text);

}  // namespace engine
