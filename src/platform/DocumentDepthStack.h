#pragma once

#include <gumbo.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

// The open elements of the quick reading of a page's nesting (DocumentDepth.cpp).
namespace platform::nesting {

// Classes of open elements the parser's rules ask for the topmost of.
enum ElementClass : unsigned {
    kSpecial = 1u << 0,           // an end tag of another element is not read past it
    kListItemBarrier = 1u << 1,   // special but ADDRESS, DIV, P: LI, DD and DT look for one to close up to it
    kScope = 1u << 2,             // ends the scope an element is looked for in
    kListScope = 1u << 3,         // OL, UL: end the list item scope too
    kButtonScope = 1u << 4,       // BUTTON: ends the button scope too
    kTableScope = 1u << 5,        // TABLE, TEMPLATE
    kSelectScope = 1u << 6,       // all but OPTION and OPTGROUP
    kHtml = 1u << 7,              // not SVG or MathML
    kModeSetter = 1u << 8,        // decides the insertion mode when it is reset
    kTableBodyContext = 1u << 9,  // TBODY, TFOOT, THEAD, TEMPLATE
    kRowContext = 1u << 10,       // TR, TEMPLATE
};
inline constexpr int kElementClasses = 11;

// How a foreign element's content is read: as SVG or MathML, or as HTML (text only, or all).
enum class Integration { None, Text, Html };

// The open elements, with where each name and each class stands among them, so that the parser's
// questions (is a P in button scope? the topmost table?) cost no walk down the elements.
class OpenElements {
  public:
    struct Element {
        std::size_t key;  // the name in its namespace
        GumboTag tag;
        GumboNamespaceEnum ns;
        unsigned classes;
        int depth;    // elements from the root to it, both counted
        unsigned id;  // for the list of active formatting elements
        Integration integration;
    };

    // A name: the tag, or for a tag the parser does not know a hash of the name.
    static std::size_t nameOf(GumboTag tag, const std::string& name) {
        if (tag != GUMBO_TAG_UNKNOWN) return std::size_t(tag);
        return std::max<std::size_t>(std::hash<std::string>()(name) / 4, GUMBO_TAG_LAST);
    }
    static std::size_t keyOfName(std::size_t name, GumboNamespaceEnum ns) {
        return name * 3 + std::size_t(ns);
    }
    static std::size_t keyOf(GumboTag tag, GumboNamespaceEnum ns, const std::string& name = std::string()) {
        return keyOfName(nameOf(tag, name), ns);
    }

    // The classes an element of the tag and namespace belongs to.
    static unsigned classesOf(GumboTag tag, GumboNamespaceEnum ns);

    int size() const { return int(elements_.size()); }
    const Element* top() const { return elements_.empty() ? nullptr : &elements_.back(); }
    const Element& at(int position) const { return elements_[std::size_t(position)]; }
    bool isOpen(unsigned id) const { return positionOf(id) >= 0; }
    int positionOf(unsigned id) const { return id < positions_.size() ? positions_[id] : -1; }

    void push(const Element& element) {
        const int position = size();
        positionsOf(element.key).push_back(position);
        for (int c = 0; c < kElementClasses; ++c)
            if (element.classes & (1u << c)) byClass_[std::size_t(c)].push_back(position);
        if (element.id >= positions_.size()) positions_.resize(element.id + 1, -1);
        positions_[element.id] = position;
        elements_.push_back(element);
    }

    void popTo(int newSize) {
        while (size() > std::max(newSize, 0)) {
            const Element& element = elements_.back();
            positionsOf(element.key).pop_back();
            for (int c = 0; c < kElementClasses; ++c)
                if (element.classes & (1u << c)) byClass_[std::size_t(c)].pop_back();
            positions_[element.id] = -1;
            elements_.pop_back();
        }
    }

    // Takes one element out from among the open ones; those above it keep their depth.
    void removeAt(int position) {
        std::vector<Element> above(elements_.begin() + position + 1, elements_.end());
        popTo(position);
        for (const Element& element : above) push(element);
    }

    // Where the topmost element of the key stands; -1 where none is open.
    int topmost(std::size_t key) const {
        const std::vector<int>* at = find(key);
        return at && !at->empty() ? at->back() : -1;
    }
    // Where the topmost element of any of the classes stands; -1 where none is open.
    int topmostOf(unsigned classes) const {
        int found = -1;
        for (int c = 0; c < kElementClasses; ++c)
            if ((classes & (1u << c)) && !byClass_[std::size_t(c)].empty())
                found = std::max(found, byClass_[std::size_t(c)].back());
        return found;
    }
    // Where the first element of the class above `position` stands; -1 where none is.
    int nextOf(ElementClass elementClass, int position) const {
        const std::vector<int>& at = byClass_[std::size_t(__builtin_ctz(elementClass))];
        const auto found = std::upper_bound(at.begin(), at.end(), position);
        return found == at.end() ? -1 : *found;
    }

  private:
    std::vector<int>& positionsOf(std::size_t key) {
        if (key < known_.size()) return known_[key];
        return unknown_[key];
    }
    const std::vector<int>* find(std::size_t key) const {
        if (key < known_.size()) return &known_[key];
        const auto found = unknown_.find(key);
        return found == unknown_.end() ? nullptr : &found->second;
    }

    std::vector<Element> elements_;
    std::vector<std::vector<int>> known_ = std::vector<std::vector<int>>(std::size_t(GUMBO_TAG_LAST) * 3);
    std::unordered_map<std::size_t, std::vector<int>> unknown_;
    std::array<std::vector<int>, kElementClasses> byClass_;
    std::vector<int> positions_;  // by element id; -1 once closed
};

}  // namespace platform::nesting
