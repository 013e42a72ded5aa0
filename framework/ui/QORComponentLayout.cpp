/*
 * Turns layout texts into lengths, alignments and size policies and back, and gives a component
 * its layout record on first use. Text that matches no named choice falls back to one fixed choice
 * per kind instead of failing. The writing side uses the same words the reading side compares
 * with, so a valid choice survives the round trip.
 */
#include "QORComponentLayout.h"

#include "QORComponent.h"

namespace QOR {

LayoutSize::LayoutSize(const Brask::String& text) {
    const int length = text.getLength();
    if (length == 0)
        return;
    if (text[length - 1] == '%') {
        // "50%" becomes 0.5 and relative; only the text before the sign is parsed as a number.
        value = text.getSubString(0, length - 1).getAsFloat() * 0.01f;
        relative = true;
    } else {
        value = text.getAsFloat();
    }
}

float LayoutSize::GetValue(float reference) const { return (relative && reference > 0) ? value * reference : value; }

Brask::String LayoutSize::GetAsStr() const {
    // Undoes the parser's factor of 0.01: a relative 0.5 is written as 50.000000 before the sign
    // is added.
    Brask::String text = Brask::String::Format("%f", relative ? value * 100.0f : value);
    if (relative)
        text.Append("%");
    return text;
}

namespace {

Brask::String Text(const Brask::Config* value) { return value ? value->AsString() : Brask::String(); }

Brask::Ptr<Brask::Config> Scalar(const char* text) { return Brask::Ptr<Brask::Config>(new Brask::ConfigScalar(text)); }

} // namespace

ComponentLayout::HAlign ComponentLayout::GetHAlign(const Brask::Config* value) {
    const Brask::String text = Text(value);
    return text == "left" ? Left : text == "center" ? Center : Right;
}

ComponentLayout::VAlign ComponentLayout::GetVAlign(const Brask::Config* value) {
    const Brask::String text = Text(value);
    return text == "top" ? Top : text == "middle" ? Middle : Bottom;
}

ComponentLayout::SizePolicy ComponentLayout::GetSizePolicy(const Brask::Config* value) {
    // Tested before the text is read, so a null value ends as Fixed without being dereferenced.
    if (!value || !value->IsScalar())
        return Fixed;
    return value->AsString() == "expanding" ? Expanding : Fixed;
}

Brask::Ptr<Brask::Config> ComponentLayout::CreateHAlignConfig(HAlign value) {
    return Scalar(value == Left ? "left" : value == Center ? "center" : value == Right ? "right" : "");
}

Brask::Ptr<Brask::Config> ComponentLayout::CreateVAlignConfig(VAlign value) {
    return Scalar(value == Top ? "top" : value == Middle ? "middle" : value == Bottom ? "bottom" : "");
}

Brask::Ptr<Brask::Config> ComponentLayout::CreateSizePolicyConfig(SizePolicy value) {
    return Scalar(value == Fixed ? "fixed" : value == Expanding ? "expanding" : "");
}

ComponentLayout* Component::GetLayout() {
    // Made on the first call and then kept, so later calls return the same record.
    if (!layout)
        layout = new ComponentLayout();
    return layout.get();
}

} // namespace QOR
