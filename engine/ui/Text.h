/*
 * Holds the string, size, alignment and rich-text flag of a canvas text as plain public data on
 * top of Graphic, with no layout or drawing code of its own.
 */
#pragma once
// A text on a canvas.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                           LowerCenter, LowerRight };
    WL_NESTED_ENUM(Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                   LowerCenter, LowerRight)

    std::string text;
    /// Canvas units.
    int fontSize = 14;
    Alignment alignment = Alignment::UpperLeft;
    bool richText = true;

    // `color` is inherited, so it is set in the body; 0.196 is 50/255, an opaque dark grey.
    Text() { color = Color(0.19607843f, 0.19607843f, 0.19607843f, 1.0f); }

    WL_FIELDS(Text)
};

}  // namespace engine
