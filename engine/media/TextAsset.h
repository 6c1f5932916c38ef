#pragma once
#include <memory>
#include <string>

#include "engine/object/Fields.h"

namespace gh {

// A text file from the content folder: "macros/opening" is macros/opening.txt; a table keeps
// its extension ("strings.csv").
class TextAsset {
  public:
    std::string name;
    std::string path;
    std::string text;

    static std::shared_ptr<TextAsset> Load(const std::string& ref);
};

template <>
struct FieldTraits<std::shared_ptr<TextAsset>> {
    static void Read(const Json& j, std::shared_ptr<TextAsset>& v, ReadContext& ctx);
    static Json Write(const std::shared_ptr<TextAsset>& v, WriteContext&);
    static FieldInfo Describe() {
        FieldInfo info;
        info.type = "text file (a content path, as \"macros/talk\")";
        info.schema = {{"type", Json::array({"string", "null"})}};
        return info;
    }
};

}  // namespace gh
