#pragma once
// A scene file read in one pass over its text without making its tree: the pass checks every
// value as the content parser does and keeps, of each scene object, only where its keys' values
// are written. Values are made into trees one at a time when the builder reads them (a
// component's fields when they are read), so a large room never holds its whole tree at once.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/Fields.h"

namespace gh {

class SceneText {
  public:
    static constexpr uint32_t kNone = UINT32_MAX;

    // Where a value is written in the text.
    struct Span {
        uint32_t begin = 0, end = 0;
        bool present() const { return end != 0; }
    };

    // The keys of an object or a template instance whose values are read as trees.
    enum Key : uint8_t {
        kName,
        kId,
        kActive,
        kTag,
        kPosition,
        kScale,
        kRect,
        kTemplate,
        kOverrides,
        kKeyCount
    };
    static const char* KeyName(Key key);

    // An item of an "objects" or "children" list. Of a key given twice the last value counts, as
    // in the parser's tree.
    struct Object {
        bool isObject = false;
        bool hasComponents = false, componentsIsList = false;
        bool hasChildren = false, childrenIsList = false;
        Span keys[kKeyCount];
        // The first key (quoted, as written) that an object, or a template instance, does not take.
        Span unknownForObject, unknownForInstance;
        uint32_t firstComponent = 0, componentCount = 0;
        uint32_t firstChild = kNone, nextSibling = kNone;
    };
    // An item of a "components" list.
    struct Component {
        Span value;
        bool isObject = false;
        bool typeIsText = false;  // its last "type" is a text
        bool readWhole = false;   // its fields are read from their tree, not member by member
        Span type;
    };

    // False when the reader leaves the text to the parser: every malformed text (the parser names
    // the fault), a text nested deeper than the JSON limit, and the few well-formed ones whose
    // values it would not make exactly as the parser does (an integer beyond 64 bits, a number
    // that is rounded to zero). `text` must outlive this reader.
    bool Read(std::string_view text);

    // {"objects": [...]} (other keys of the root are passed over).
    bool isScene() const { return isScene_; }
    uint32_t firstRoot() const { return firstRoot_; }
    const Object& object(uint32_t index) const { return objects_[index]; }
    const Component& component(uint32_t index) const { return components_[index]; }

    // A value's tree as the parser makes it; an object's members named `leaveOut` are left out.
    Json Value(Span span, std::string_view leaveOut = {}) const;
    // Each member of the object at `span` but those named `leaveOut`, its value made as a tree
    // and dropped after `each(key, value)`.
    template <class Each>
    void ForEachMember(Span span, std::string_view leaveOut, Each&& each) const {
        using F = std::remove_reference_t<Each>;
        ForEachMember(
            span, leaveOut,
            [](void* f, const std::string& key, const Json& value) { (*static_cast<F*>(f))(key, value); },
            const_cast<void*>(static_cast<const void*>(&each)));
    }
    // A text value's text; false when the value is not a text.
    bool Text(Span span, std::string& out) const;

    using MemberFn = void (*)(void* each, const std::string& key, const Json& value);

  private:
    friend class SceneTextReader;
    void ForEachMember(Span span, std::string_view leaveOut, MemberFn fn, void* each) const;
    std::string_view text_;
    bool isScene_ = false;
    uint32_t firstRoot_ = kNone;
    std::vector<Object> objects_;
    std::vector<Component> components_;
};

}  // namespace gh
