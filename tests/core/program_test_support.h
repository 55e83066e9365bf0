// What the tests of the program without a face share: the windows' designed
// controls as the page gets them, and where two reports differ.
#pragma once

#include "core/ground/json.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The forms' JSON (tools/web-forms) the build made for the tests.
inline Json DesignedForms() {
    std::ifstream file(HELVARIN_FORMS_JSON, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return Json::Parse(text).value_or(Json());
}

// Where two reports differ (the list's padded texts aside), one line each;
// numbers differ by more than `tolerance`.
inline void ReportDifferences(const Json& a, const Json& b, const std::string& path, std::vector<std::string>& out,
                              double tolerance = 1e-12) {
    if (a.IsObject() && b.IsObject()) {
        for (const auto& [key, value] : a.AsObject()) {
            if (!b.AsObject().count(key)) {
                out.push_back(path + "/" + key + ": only in the first");
                continue;
            }
            // The lists' rows are padded to the face's font.
            if (key == "text" && path.find("/ComboBox") != std::string::npos &&
                path.find("ComboBoxTochost") == std::string::npos)
                continue;
            ReportDifferences(value, b[key], path + "/" + key, out, tolerance);
        }
        for (const auto& [key, value] : b.AsObject()) {
            if (!a.AsObject().count(key))
                out.push_back(path + "/" + key + ": only in the second");
        }
    } else if (a.IsArray() && b.IsArray()) {
        if (a.AsArray().size() != b.AsArray().size()) {
            out.push_back(path + ": lengths differ");
            return;
        }
        for (std::size_t i = 0; i < a.AsArray().size(); ++i)
            ReportDifferences(a.AsArray()[i], b.AsArray()[i], path + "/" + std::to_string(i), out, tolerance);
    } else if (a.IsNumber() && b.IsNumber()) {
        if (std::fabs(a.AsNumber() - b.AsNumber()) > tolerance)
            out.push_back(path + ": " + JsonNumber(a.AsNumber()) + " against " + JsonNumber(b.AsNumber()));
    } else if (a.Dump(false) != b.Dump(false)) {
        out.push_back(path + ": " + a.Dump(false) + " against " + b.Dump(false));
    }
}
