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

namespace {

Brask::String amountWithPicture(int n, const char* picture) {
    return Brask::String::Format("%d<img src='GameScene/%s.png' height='f' />", n, picture);
}

} // namespace

Brask::String GetSimpleScienceCostString(int n) { return amountWithPicture(n, "science"); }
Brask::String GetSimpleFoodCostString(int n) { return amountWithPicture(n, "food"); }
Brask::String GetSimpleResourceCostString(int n) { return amountWithPicture(n, "resources"); }

} // namespace VURN

#include "BraskStringManager.h"
#include "VURNActionMenu.h"

namespace VURN {

Brask::String GetBonusUncolored(int n) { return Brask::String::Format(n >= 0 ? "+%d" : "%d", n); }

Brask::String GetAgeString(int age) {
    Brask::String key = Brask::String::Format("age%d", age);
    Brask::StringManager* texts = GS();
    return texts ? texts->Msg(key) : key;
}

} // namespace VURN
