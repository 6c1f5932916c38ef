#include "engine/scene/ContentJson.h"

#include <vector>

#include "engine/core/JsonDepth.h"
namespace gh {

namespace {
// One open object or list of the parse, as far as the parser got.
struct Open {
    bool list = false;
    std::string key;           // objects: the key being read
    size_t index = 0;          // lists: the item being read
    std::string name;          // objects: their "name", when already read
    bool sceneObject = false;  // an OBJECT of a scene or template: named in the object path
};

// Where the parse stopped: the object path (by names) of the innermost scene object and the
// field below it, e.g. "Canvas/Door: components[0].fontSize".
std::string Place(const std::vector<Open>& stack) {
    std::string objectPath, field;
    auto add = [&field](const std::string& part) {
        if (part.empty()) return;
        field += (field.empty() || part.front() == '[') ? part : "." + part;
    };
    for (size_t i = 0; i < stack.size(); ++i) {
        const Open& o = stack[i];
        bool last = i + 1 == stack.size();
        if (o.sceneObject) {
            std::string label = o.name;
            if (label.empty())
                label =
                    i > 0 && stack[i - 1].list ? "[" + std::to_string(stack[i - 1].index) + "]" : "<root>";
            objectPath = objectPath.empty() ? label : objectPath + "/" + label;
            field.clear();
        }
        if (o.list) {
            if (last || !stack[i + 1].sceneObject) add("[" + std::to_string(o.index) + "]");
        } else if (last || (o.key != "objects" && o.key != "children")) {
            add(o.key);
        }
    }
    std::string out;
    if (!objectPath.empty()) out += ": " + objectPath;
    if (!field.empty()) out += ": " + field;
    return out;
}

std::string Locate(const std::string& text, bool rootIsObject) {
    std::vector<Open> stack;
    auto itemEnded = [&stack] {
        if (!stack.empty() && stack.back().list) ++stack.back().index;
    };
    Json::parser_callback_t track = [&](int, Json::parse_event_t event, Json& parsed) {
        using E = Json::parse_event_t;
        switch (event) {
            case E::object_start:
            case E::array_start: {
                Open o;
                o.list = event == E::array_start;
                if (!o.list) {
                    // The root, and every item of an "objects" or "children" list, is a scene object.
                    bool inObjectList = stack.size() >= 2 && stack.back().list &&
                                        (stack[stack.size() - 2].key == "objects" ||
                                         stack[stack.size() - 2].key == "children");
                    o.sceneObject = (stack.empty() && rootIsObject) || inObjectList;
                }
                stack.push_back(o);
                break;
            }
            case E::key:
                if (!stack.empty()) stack.back().key = parsed.get<std::string>();
                break;
            case E::value:
                if (!stack.empty() && !stack.back().list && stack.back().key == "name" && parsed.is_string())
                    stack.back().name = parsed.get<std::string>();
                itemEnded();
                break;
            case E::object_end:
            case E::array_end:
                if (!stack.empty()) stack.pop_back();
                itemEnded();
                break;
        }
        return true;
    };
    try {
        Json partial = ParseJson(text, track, true, /*ignoreComments=*/true);
        (void)partial;
    } catch (const Json::exception&) {
    }
    return Place(stack);
}
}  // namespace

Json ParseContentJson(const std::string& text, const std::string& file) {
    try {
        return ParseJson(text, nullptr, true, /*ignoreComments=*/true);
    } catch (const Json::exception& e) {
        // Templates and resources are one object each; scenes, assets and settings are not.
        bool rootIsObject = file.starts_with("templates/") || file.starts_with("resources/");
        throw ContentError(file + Locate(text, rootIsObject) + ": not valid JSON: " + e.what());
    }
}

}  // namespace gh
