#pragma once
#include <string>
#include <vector>

#include "engine/object/JsonRecord.h"

namespace Orvo::DataUtil {

// Reads JSON row texts into records of one type, in row order. A row that is not valid JSON or
// not readable as the record throws a ContentError naming its CSV line (the header is line 1).
class JsonRows {
  public:
    template <gh::HasFields T>
    static std::vector<T> Read(const std::vector<std::string>& rows) {
        std::vector<T> records;
        records.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            T record{};
            gh::JsonRecord::FromJson(rows[i], record, "CSV line " + std::to_string(i + 2));
            records.push_back(std::move(record));
        }
        return records;
    }
};

}  // namespace Orvo::DataUtil
