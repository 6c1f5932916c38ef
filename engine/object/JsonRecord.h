#pragma once
// Plain records as JSON: keys in declaration order, compact output; reading ignores unknown keys,
// keeps defaults for missing ones and accepts integers written as quoted decimal texts.
#include <string>

#include "engine/core/JsonDepth.h"
#include "engine/object/Fields.h"

namespace gh::JsonRecord {

template <HasFields T>
Json ToJsonValue(const T& record) {
    WriteContext ctx;
    return WriteFields(record, ctx);
}

template <HasFields T>
std::string ToJson(const T& record) {
    return ToJsonValue(record).dump();
}

// The same text as ToJson, written into `out` (cleared first) without building a JSON tree, for
// records saved at every change. False when a text in the record is not UTF-8: ToJson refuses it.
template <HasFields T>
bool WriteText(const T& record, std::string& out) {
    out.clear();
    return WriteFieldsText(record, out);
}

// Throws ContentError (naming `what` and the field) when the text is not a readable record.
template <HasFields T>
void FromJsonValue(const Json& j, T& record, const std::string& what = "record") {
    ReadContext ctx;
    ctx.file = what;
    ctx.tolerant = true;
    ReadFields(j, record, ctx);
}

template <HasFields T>
void FromJson(const std::string& text, T& record, const std::string& what = "record") {
    Json j;
    try {
        j = ParseJson(text);
    } catch (const std::exception& e) {
        throw ContentError(what + ": not valid JSON: " + e.what());
    }
    FromJsonValue(j, record, what);
}

}  // namespace gh::JsonRecord
