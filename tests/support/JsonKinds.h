#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The kind of every value of a document in document order, so that documents compare
// unequal when one holds 1 as an integer and the other as an unsigned integer or 1.0.
inline std::string jsonKinds(const nlohmann::json& value) {
    std::string out = std::to_string(static_cast<int>(value.type()));
    if (value.is_structured()) {
        for (const nlohmann::json& child : value) {
            out += "(" + jsonKinds(child) + ")";
        }
    }
    return out;
}
