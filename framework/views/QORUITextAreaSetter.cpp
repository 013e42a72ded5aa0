/*
 * Turns configuration entries into calls on a text area or input box, and reads the widget's state
 * back as configuration. Each parameter pairs a name with two closures: one applies a value, the
 * other returns the current value, or null when there is nothing to report. The closures capture
 * the setter and look up its component when they run, not when the list is built. A list is filled
 * on the first request and then reused, and a subclass extends the list its base class filled. The
 * text key, font name and margins are kept in the setter, and their readers answer from there.
 */
#include "QORUITextAreaSetter.h"

#include "QORComponentFactory.h"
#include "QORScrollingWidgetClasses.h"
#include "QORWebViewSetter.h"
#include "QORStringManager.h"
#include "QORUIInputBox.h"
#include "QORUITextArea.h"
#include "QORUITextButtonSetter.h"

namespace QOR {

using Brask::Config;
using ConfigPtr = Brask::Ptr<Config>;

namespace {

// The position of a name is the numeric value of its fit type, because the converters below cast
// between the two directly. Reordering this array or the enum alone would silently change what
// existing configurations mean.
const char* const kFitNames[] = {"none", "shrink_text", "adjust_width", "shrink_if_overflow", "scroll_if_overflow"};
// For both alignments the enum value is the position plus one, so "top" is 2 and "center" is 2.
// That leaves 0 free to stand for no recognised name.
const char* const kValignNames[] = {"baseline", "top", "middle", "bottom"};
const char* const kHalignNames[] = {"left", "center", "right"};
const char* const kColorHelp = "[r, g, b] / [r, g, b, a] (0 - 255)";

// The 1-based position of the value's text among `count` names, else 0.
int NameIndex(const Config* value, const char* const* names, int count) {
    // An absent value gives the same 0 as an unknown name, so callers need no null check of their
    // own. The caller must pass a count no larger than the array, since nothing here knows its
    // length.
    if (!value)
        return 0;
    const Brask::String text = value->AsString();
    for (int i = 0; i < count; ++i)
        if (text == names[i])
            return i + 1;
    return 0;
}

ConfigPtr NameConfig(const char* name) { return ConfigPtr(new Brask::ConfigScalar(name)); }

} // namespace

UITextArea::TextfitType UITextAreaSetter::GetTextFitType(const Config* value) {
    // The count of 4 leaves out the fifth name, so "scroll_if_overflow" in a configuration is
    // treated as unknown. The index is 1-based: "adjust_width" is found at 3 and becomes type 2,
    // while both "none" (1) and no match (0) become type 0.
    const int index = NameIndex(value, kFitNames, 4);
    return UITextArea::TextfitType(index ? index - 1 : 0);
}

ConfigPtr UITextAreaSetter::GetConfigFromTextfitType(UITextArea::TextfitType fit) {
    // All five names can be written here, one more than GetTextFitType accepts, so a scrolling
    // area is reported by its real name but that name reads back as type 0. The range check keeps
    // a stray enum value from indexing past the array.
    return NameConfig(fit >= 0 && fit <= 4 ? kFitNames[fit] : kFitNames[0]);
}

Brask::TextStyle::VerticalAlign UITextAreaSetter::GetValign(const Config* value) {
    // The 1-based result is used as the enum value without any shift: "middle" is found third and
    // gives 3.
    return Brask::TextStyle::VerticalAlign(NameIndex(value, kValignNames, 4));
}

ConfigPtr UITextAreaSetter::CreateConfigFromValign(Brask::TextStyle::VerticalAlign align) {
    // The inverse of GetValign: 3 picks index 2, "middle". An alignment of 0 has no name, so the
    // result is null rather than a made-up default.
    return align >= 1 && align <= 4 ? NameConfig(kValignNames[align - 1]) : nullptr;
}

Brask::TextStyle::HorizontalAlign UITextAreaSetter::GetHalign(const Config* value) {
    return Brask::TextStyle::HorizontalAlign(NameIndex(value, kHalignNames, 3));
}

ConfigPtr UITextAreaSetter::CreateConfigFromHalign(Brask::TextStyle::HorizontalAlign align) {
    // Same shift as for the vertical names, with three entries: 1 is "left" and 3 is "right", and
    // anything outside that range gives null.
    return align >= 1 && align <= 3 ? NameConfig(kHalignNames[align - 1]) : nullptr;
}

UITextArea* UITextAreaSetter::HeldTextArea() const {
    // The Is() check is what makes the static_cast valid. It also accepts derived widgets whose
    // Is() falls back to the text area's, as UITextButton's does, so buttons can share these
    // parameters.
    return (component && component->Is(UITextArea::CLASS_NAME)) ? static_cast<UITextArea*>(component.get())
                                                                 : nullptr;
}

BMLabel* UITextAreaSetter::HeldLabel() const {
    UITextArea* area = HeldTextArea();
    // Null either when no text area is held or when the area has no label, so one check in a
    // caller covers both cases.
    return area ? area->GetTextLabel() : nullptr;
}

const Brask::ConfigParamsDefinitions& UITextAreaSetter::GetSetDefinitions() {
    // A filled list is the sign that the work is done. Without this test every call would add the
    // same parameters again.
    if (!setDefinitions.GetDefinitions().empty())
        return setDefinitions;
    // The base class goes first, so its parameters precede the ones added here in the shared list.
    AreaSetter::GetSetDefinitions();
    setDefinitions.Add(Definition(
        "text_color", {}, kColorHelp,
        [this](Config* v) {
            UITextArea* area = HeldTextArea();
            if (area)
                area->SetTextColor(GetColorFromConfig(v));
            // The result tells the caller whether there was an area to apply the value to, not
            // whether the value itself made sense.
            return area != nullptr;
        },
        [this]() -> ConfigPtr {
            UITextArea* area = HeldTextArea();
            return area ? CreateColorConfig(area->GetTextColor()) : nullptr;
        }));
    setDefinitions.Add(Definition(
        "enabled", {Config::TYPE_BOOL}, nullptr,
        [this](Config* v) {
            UITextArea* area = HeldTextArea();
            if (area && v->AsBool())
                area->Enable();
            else if (area)
                area->Disable();
            return area != nullptr;
        },
        [this]() -> ConfigPtr {
            UITextArea* area = HeldTextArea();
            return area ? ConfigPtr(new Brask::ConfigScalar(area->IsEnabled())) : nullptr;
        }));
    return setDefinitions;
}

Brask::ConfigParamDefinition UITextAreaSetter::CreateHalignDefinition() {
    // The closures fetch the label on each run, so the definition stays usable if the setter is
    // given another component after the list was built.
    Brask::ConfigParamDefinition d = Definition(
        "text_halign", {Config::TYPE_STRING}, nullptr,
        [this](Config* v) {
            BMLabel* label = HeldLabel();
            if (label)
                label->SetHAlign(GetHalign(v));
            return label != nullptr;
        },
        [this]() -> ConfigPtr {
            BMLabel* label = HeldLabel();
            return label ? CreateConfigFromHalign(label->GetHAlign()) : nullptr;
        });
    // Keep these in step with kHalignNames, which does the actual matching. A name added here
    // alone would be offered as valid but read as 0.
    d.values = {"left", "center", "right"};
    return d;
}

const Brask::ConfigParamsDefinitions& UITextAreaSetter::GetResizeDefinitions() {
    if (!resizeDefinitions.GetDefinitions().empty())
        return resizeDefinitions;
    AreaSetter::GetResizeDefinitions();
    Brask::ConfigParamsDefinitions& list = resizeDefinitions;
    list.Add(Definition(
        "ltext", {Config::TYPE_STRING}, nullptr,
        [this](Config* v) {
            UITextArea* area = HeldTextArea();
            if (!area)
                return false;
            // The key is stored, not just its translation, so applying the parameter again looks
            // the text up afresh. With no string manager the key itself is shown. A non-empty key
            // also makes the "text" setter below refuse its value, which is why this parameter is
            // added to the list before that one.
            localisationKey = v->AsString();
            const Brask::String text = stringManager ? stringManager->Msg(localisationKey) : localisationKey;
            area->SetText(text.c_str());
            return true;
        },
        [this]() -> ConfigPtr {
            return localisationKey.isEmpty() ? nullptr : ConfigPtr(new Brask::ConfigScalar(localisationKey));
        }));
    list.Add(Definition(
        "text", {Config::TYPE_STRING}, nullptr,
        [this](Config* v) {
            UITextArea* area = HeldTextArea();
            if (!area || !localisationKey.isEmpty())
                return false; // a text given by key wins
            area->SetText(v->AsString().c_str());
            return true;
        },
        [this]() -> ConfigPtr {
            UITextArea* area = HeldTextArea();
            // Reports whatever the area shows, including a text that came from a key.
            return area ? ConfigPtr(new Brask::ConfigScalar(area->GetText())) : nullptr;
        }));
    list.Add(Definition(
        "font_lines_offset", {Config::TYPE_INT}, nullptr,
        [this](Config* v) {
            // Remembered even when there is no label yet, and the setter reports success either
            // way. The reader treats values below 0 as not given, matching the initial -1, while 0
            // counts as a real offset.
            linesOffset = v->AsInt();
            if (BMLabel* label = HeldLabel())
                label->SetLinesOffset(linesOffset);
            return true;
        },
        [this]() -> ConfigPtr { return linesOffset >= 0 ? ConfigPtr(new Brask::ConfigScalar(linesOffset)) : nullptr; }));
    list.Add(Definition(
        "padding", {}, "all / [top, right, bottom, left]. Absolute or relative value with %. (100.5  / 11.2%)",
        [this](Config* v) {
            UITextArea* area = HeldTextArea();
            if (!area)
                return false;
            const LayoutPadding sides = GetPadding(v);
            area->SetPaddingTop(sides.top);
            area->SetPaddingRight(sides.right);
            area->SetPaddingBottom(sides.bottom);
            area->SetPaddingLeft(sides.left);
            return true;
        },
        [this]() -> ConfigPtr {
            UITextArea* area = HeldTextArea();
            if (!area)
                return nullptr;
            const LayoutPadding sides = area->GetPadding();
            // Relative sides are resolved against the current size, top and bottom by the height,
            // left and right by the width. In an area 300 wide and 200 high, 10% on each side is
            // reported as 20, 30, 20, 30, so the result holds plain numbers and no percentages.
            const float width = area->GetWidth(), height = area->GetHeight();
            const float values[4] = {sides.top.GetValue(height), sides.right.GetValue(width),
                                     sides.bottom.GetValue(height), sides.left.GetValue(width)};
            return CreateConfigFromPadding(values);
        }));
    list.Add(Definition(
        "multiline", {Config::TYPE_BOOL}, nullptr,
        [this](Config* v) {
            UITextArea* area = HeldTextArea();
            if (area && v->AsBool()) { // false never undoes an earlier true
                // The flag records that the value came through this parameter. The reader looks at
                // the flag and not at the area, so a wrap mode set from code is not reported.
                multiline = true;
                area->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
            }
            return area != nullptr;
        },
        [this]() -> ConfigPtr { return multiline ? ConfigPtr(new Brask::ConfigScalar(true)) : nullptr; }));
    list.Add(Definition(
        "font_size", {Config::TYPE_INT}, nullptr,
        [this](Config* v) {
            BMLabel* label = HeldLabel();
            if (label)
                label->SetFontSize2Scale(v->AsInt());
            return label != nullptr;
        },
        [this]() -> ConfigPtr {
            BMLabel* label = HeldLabel();
            return label ? ConfigPtr(new Brask::ConfigScalar(label->GetFontSize2Scale())) : nullptr;
        }));
    list.Add(Definition(
        "font", {Config::TYPE_STRING}, nullptr,
        [this](Config* v) {
            // The name is copied into the member before its c_str() is handed to the label,
            // because that pointer has to stay valid after this closure returns. A pointer into a
            // local or temporary string would dangle.
            fontName = v->AsString();
            BMLabel* label = HeldLabel();
            if (label)
                label->SetFont(fontName.c_str());
            return label != nullptr;
        },
        [this]() -> ConfigPtr { return fontName.isEmpty() ? nullptr : ConfigPtr(new Brask::ConfigScalar(fontName)); }));
    Brask::ConfigParamDefinition fit = Definition(
        "text_fit", {Config::TYPE_STRING}, nullptr,
        [this](Config* v) {
            UITextArea* area = HeldTextArea();
            if (area)
                area->SetTextfitType(GetTextFitType(v));
            return area != nullptr;
        },
        [this]() -> ConfigPtr {
            UITextArea* area = HeldTextArea();
            return area ? GetConfigFromTextfitType(area->GetTextfitType()) : nullptr;
        });
    // Matches the first four entries of kFitNames, the ones GetTextFitType searches.
    fit.values = {"none", "shrink_text", "adjust_width", "shrink_if_overflow"};
    list.Add(fit);
    Brask::ConfigParamDefinition valign = Definition(
        "text_valign", {Config::TYPE_STRING}, nullptr,
        [this](Config* v) {
            BMLabel* label = HeldLabel();
            if (label)
                label->SetVAlign(GetValign(v));
            return label != nullptr;
        },
        [this]() -> ConfigPtr {
            BMLabel* label = HeldLabel();
            return label ? CreateConfigFromValign(label->GetVAlign()) : nullptr;
        });
    valign.values = {"baseline", "top", "middle", "bottom"};
    list.Add(valign);
    list.Add(CreateHalignDefinition());
    // The sizes from the text come last, so they measure the final text.
    list.Add(Definition(
        "set_height_from_text", {Config::TYPE_FLOAT}, nullptr,
        [this](Config* v) {
            // The new height is the measured text plus this margin, with the width left alone: a
            // text 40 high with a margin of 10 gives a height of 50. Applying it again measures
            // again and does not add to the previous height.
            heightMargin = v->AsFloat();
            UITextArea* area = HeldTextArea();
            if (!area)
                return false;
            area->GetTextLabel()->CheckMinimalRealHeight();
            area->SetSize(area->GetWidth(), area->GetTextLabel()->GetTextHeight() + heightMargin);
            return true;
        },
        [this]() -> ConfigPtr { return heightMargin > 0 ? ConfigPtr(new Brask::ConfigScalar(heightMargin)) : nullptr; }));
    list.Add(CreateHalignDefinition());
    list.Add(Definition(
        "set_width_from_text", {Config::TYPE_FLOAT}, nullptr,
        [this](Config* v) {
            // The counterpart for the width: a text 120 wide with a margin of 8 gives a width of
            // 128, and the height stays as it is.
            widthMargin = v->AsFloat();
            UITextArea* area = HeldTextArea();
            if (!area)
                return false;
            area->GetTextLabel()->CheckMinimalRealHeight();
            area->SetSize(area->GetTextLabel()->GetTextWidth() + widthMargin, area->GetHeight());
            return true;
        },
        [this]() -> ConfigPtr { return widthMargin > 0 ? ConfigPtr(new Brask::ConfigScalar(widthMargin)) : nullptr; }));
    return resizeDefinitions;
}

namespace {

// Positions are cast straight to UIInputBox::InputType, so the order must follow that enum. The
// two places that use the literal 5 must change together with the length of this array.
const char* const kInputTypeNames[] = {"text", "number", "password", "word", "nonchinese"};

UIInputBox* AsInputBox(Component* component) {
    // Takes the component as an argument because it is a free function and cannot reach the
    // setter's protected member. It gives null for any other widget, which the closures below test
    // before use.
    return (component && component->Is(UIInputBox::CLASS_NAME)) ? static_cast<UIInputBox*>(component) : nullptr;
}

} // namespace

const Brask::ConfigParamsDefinitions& UIInputBoxSetter::GetSetDefinitions() {
    // This test has to come before the call to the parent. The parent has the same guard, and it
    // fills the list here because the list is still empty. The input box parameters then follow
    // the text area's.
    if (!setDefinitions.GetDefinitions().empty())
        return setDefinitions;
    UITextAreaSetter::GetSetDefinitions();
    setDefinitions.Add(Definition(
        "hint", {Config::TYPE_STRING}, "text shown while the box is empty",
        [this](Config* v) {
            if (UIInputBox* box = AsInputBox(component.get()))
                box->SetHint(v->AsString().c_str());
            // True even when no input box is held, unlike "text_color" and "enabled", which report
            // whether they found their target.
            return true;
        },
        [this]() -> Brask::Ptr<Config> {
            UIInputBox* box = AsInputBox(component.get());
            // An empty hint yields null, so a box without one adds no entry.
            if (!box || box->GetHint().isEmpty())
                return nullptr;
            return Brask::Ptr<Config>(new Brask::ConfigScalar(box->GetHint()));
        }));
    setDefinitions.Add(Definition(
        "input_type", {Config::TYPE_STRING}, "text, number, password, word or nonchinese",
        [this](Config* v) {
            UIInputBox* box = AsInputBox(component.get());
            if (!box)
                return true;
            // A name that matches nothing leaves this default in place, so an unknown type gives a
            // plain text box. "password" matches at i = 2 and selects type 2.
            UIInputBox::InputType type = UIInputBox::TYPE_TEXT;
            for (int i = 0; i < 5; ++i)
                if (v->AsString() == kInputTypeNames[i])
                    type = UIInputBox::InputType(i);
            box->SetInputType(type);
            return true;
        },
        [this]() -> Brask::Ptr<Config> {
            UIInputBox* box = AsInputBox(component.get());
            if (!box)
                return nullptr;
            const int type = box->GetInputType();
            return Brask::Ptr<Config>(new Brask::ConfigScalar(Brask::String(type < 5 ? kInputTypeNames[type] : "")));
        }));
    setDefinitions.Add(Definition(
        "hint_color", {}, "[r, g, b] or [r, g, b, a]",
        [this](Config* v) {
            CIwColour colour;
            UIInputBox* box = AsInputBox(component.get());
            // The colour is passed on only if ReadColor succeeds, so an unreadable value leaves
            // the current hint colour as it was.
            if (box && box->GetHintLabel() && ReadColor(v, colour))
                box->GetHintLabel()->SetColor(colour);
            return true;
        },
        [this]() -> Brask::Ptr<Config> {
            UIInputBox* box = AsInputBox(component.get());
            if (!box || box->GetHint().isEmpty() || !box->GetHintLabel())
                return nullptr;
            return CreateColorConfig(box->GetHintLabel()->GetTextColor());
        }));
    setDefinitions.Add(Definition(
        "cursor_color", {}, "[r, g, b] or [r, g, b, a]",
        [this](Config* v) {
            CIwColour colour;
            UIInputBox* box = AsInputBox(component.get());
            if (box && ReadColor(v, colour))
                box->SetCursorColor(colour);
            return true;
        },
        [this]() -> Brask::Ptr<Config> {
            UIInputBox* box = AsInputBox(component.get());
            if (!box || box->GetHint().isEmpty())
                return nullptr;
            return CreateColorConfig(box->GetCursorColor());
        }));
    setDefinitions.Add(Definition(
        "max_length", {Config::TYPE_INT}, "longest text in bytes",
        [this](Config* v) {
            if (UIInputBox* box = AsInputBox(component.get()))
                box->SetMaxLength(v->AsInt());
            return true;
        },
        [this]() -> Brask::Ptr<Config> {
            UIInputBox* box = AsInputBox(component.get());
            // A limit below 1 is not reported.
            if (!box || box->GetMaxLength() < 1)
                return nullptr;
            return Brask::Ptr<Config>(new Brask::ConfigScalar(box->GetMaxLength()));
        }));
    return setDefinitions;
}

namespace {
// Compares the exact class, not the ancestry that Is() follows. A UITextButton is also a text area
// for Is(), but it returns its own class name here, so it is not taken for a plain UITextArea. The
// comparison is between pointers, so GetQORClassName must return the CLASS_NAME constant itself.
template <typename T> bool AnswersAs(const Component& c) { return c.GetQORClassName() == T::CLASS_NAME; }
} // namespace

void RegisterWidgetClasses() {
    // The registered name is separate from CLASS_NAME: the button is registered as
    // "QORUITextButton" while its CLASS_NAME is "UITextButton". Each entry ties together the
    // factory, the setter and the exact class test, so all three must name the same widget.
    RegisterFrameworkComponentClass({"QORUITextArea", &CreateComponent<UITextArea>,
                                     &CreateComponentSetter<UITextAreaSetter>, &AnswersAs<UITextArea>});
    RegisterFrameworkComponentClass({"QORUITextButton", &CreateComponent<UITextButton>,
                                     &CreateComponentSetter<UITextButtonSetter>, &AnswersAs<UITextButton>});
    RegisterFrameworkComponentClass({"QORUIInputBox", &CreateComponent<UIInputBox>,
                                     &CreateComponentSetter<UIInputBoxSetter>, &AnswersAs<UIInputBox>});
    // The scrolling and web view widgets have their own registration functions, called here so
    // that one call registers them too.
    RegisterScrollingWidgetClasses();
    RegisterWebViewClasses();
}

} // namespace QOR
