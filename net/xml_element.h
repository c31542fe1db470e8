// SPDX-License-Identifier: GPL-3.0-or-later
// An XML element as plain data: what the network thread hands to the game's side and takes from it, so that
// nothing outside net/xmpp_client.cpp sees the XMPP library's own types.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orbellis::net {

struct XmlElement {
    std::string name;
    // The namespace the element declares; empty when it inherits its parent's.
    std::string ns;
    std::vector<std::pair<std::string, std::string>> attributes;
    // The element's text, its text children run together.
    std::string text;
    std::vector<XmlElement> children;

    // The attribute's value, empty when it is missing.
    std::string Attribute(std::string_view key) const;
    // The first child of that name, and of that namespace when one is given; null when there is none.
    const XmlElement* Child(std::string_view childName, std::string_view childNs = {}) const;

    XmlElement& Set(std::string key, std::string value);
    XmlElement& Add(XmlElement child);
};

XmlElement Element(std::string name, std::string ns = {});

// What an element weighs once written out, roughly: its names, attributes and text, children included.
// Used to refuse oversized stanzas before anything reads them.
std::size_t ElementSize(const XmlElement& element);

}  // namespace orbellis::net
