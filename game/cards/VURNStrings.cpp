#include "VURNStrings.h"

namespace VURN {

void InsertColor(Brask::String& text, const char* colour) {
    Brask::String opening = Brask::String::Format("<div color='%s'>", colour ? colour : "");
    if (text.find('@') >= 0)
        text.replace("@", opening.c_str(), true);
    else
        text = opening + text;
    if (text.find('@') >= 0)
        text.replace("@", "</div>", true);
    else
        text.Append("</div>");
}

} // namespace VURN
