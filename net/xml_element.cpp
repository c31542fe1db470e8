// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/xml_element.h"

namespace orbellis::net {

// Builds, searches and weighs XML trees held as plain values. Element starts a node, and Set and
// Add return that node so that calls can be chained while a stanza is put together. Lookups go
// through attributes and children in order and stop at the first match.
std::string XmlElement::Attribute(std::string_view key) const {
    for (const auto& [k, v] : attributes) {
        if (k == key) {
            return v;
        }
    }
    return {};
}

const XmlElement* XmlElement::Child(std::string_view childName, std::string_view childNs) const {
    for (const XmlElement& child : children) {
        if (child.name == childName && (childNs.empty() || child.ns == childNs)) {
            return &child;
        }
    }
    return nullptr;
}

// Replaces the value in place when the key exists, so a key set twice appears once, in its first
// position.
XmlElement& XmlElement::Set(std::string key, std::string value) {
    for (auto& attribute : attributes) {
        if (attribute.first == key) {
            attribute.second = std::move(value);
            return *this;
        }
    }
    attributes.emplace_back(std::move(key), std::move(value));
    return *this;
}

XmlElement& XmlElement::Add(XmlElement child) {
    children.push_back(std::move(child));
    return *this;
}

XmlElement Element(std::string name, std::string ns) {
    XmlElement element;
    element.name = std::move(name);
    element.ns = std::move(ns);
    return element;
}

std::size_t ElementSize(const XmlElement& element) {
    // A bare element named "a" weighs 1 + 8 = 9; adding id="x" brings 2 + 1 + 4 more, making 16.
    std::size_t size = element.name.size() + element.ns.size() + element.text.size() + 8;
    for (const auto& [key, value] : element.attributes) {
        size += key.size() + value.size() + 4;
    }
    for (const XmlElement& child : element.children) {
        size += ElementSize(child);
    }
    return size;
}

}  // namespace orbellis::net
