#pragma once
// Markers that only decorate fields and classes in a designer tool (titles of array elements, labels, tooltips).
// They have no effect at run time; they exist so that designer-facing declarations keep their annotations.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Common {

/// Titles of array elements built from the named fields of each element.
struct ArrayElementTitleAttribute {
    std::string BaseHeader;
    std::vector<std::string> VariableNames;
    bool SwitchMode = false;
    bool LockEnumNull = false;
    std::string Joiner = " | ";

    ArrayElementTitleAttribute() = default;
    /// With exactly one variable name, both flags are cleared.
    ArrayElementTitleAttribute(std::vector<std::string> variableNames, bool switchMode = false,
                               bool lockEnumNull = false, std::string baseHeader = {})
        : BaseHeader(std::move(baseHeader)),
          VariableNames(std::move(variableNames)),
          SwitchMode(VariableNames.size() == 1 ? false : switchMode),
          LockEnumNull(VariableNames.size() == 1 ? false : lockEnumNull) {}
};

/// The title of one element.
struct ElementTitleAttribute {
    bool draw_name = true;
};

/// Labels of array elements taken from an enumeration's member names.
struct NamedFromEnumAttribute {
    std::vector<std::string> names;
};

/// A class description, one entry per line.
struct ClassTooltip {
    std::vector<std::string> lines;
    ClassTooltip() = default;
    explicit ClassTooltip(const std::string& description) {
        std::string line;
        for (char c : description) {
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else if (c != '\r') {
                line += c;
            }
        }
        lines.push_back(line);
    }
};

/// Empty bases that mark a component as carrying a class tooltip.
class TooltipBaseClass : public engine::Behaviour {};
template <typename T>
class TooltipExtendedClass : public TooltipBaseClass {};

}  // namespace Common
