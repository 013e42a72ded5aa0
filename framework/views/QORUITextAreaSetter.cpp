#include "QORUITextAreaSetter.h"

#include "QORComponentFactory.h"
#include "QORScrollingWidgetClasses.h"
#include "QORStringManager.h"
#include "QORUIInputBox.h"
#include "QORUITextArea.h"

namespace QOR {

UITextArea* UITextAreaSetter::HeldTextArea() const {
    return (component && component->Is(UITextArea::CLASS_NAME)) ? static_cast<UITextArea*>(component.get())
                                                                 : nullptr;
}

const Brask::ConfigParamsDefinitions& UITextAreaSetter::GetSetDefinitions() {
    if (!setDefinitions.GetDefinitions().empty())
        return setDefinitions;
    AreaSetter::GetSetDefinitions();
    setDefinitions.Add(Definition("ltext", {Brask::Config::TYPE_STRING}, "text key of the string table",
                                  [this](Brask::Config* v) {
                                      UITextArea* area = HeldTextArea();
                                      if (!area)
                                          return false;
                                      const Brask::String key = v->AsString();
                                      const Brask::String text = stringManager ? stringManager->Msg(key) : key;
                                      area->SetText(text.c_str());
                                      return true;
                                  }));
    setDefinitions.Add(Definition("padding", {}, "top, right, bottom, left", [this](Brask::Config* v) {
        UITextArea* area = HeldTextArea();
        if (!area)
            return false;
        area->SetPadding(GetPadding(v));
        return true;
    }));
    return setDefinitions;
}

namespace {

const char* const kInputTypeNames[] = {"text", "number", "password", "word", "nonchinese"};

UIInputBox* AsInputBox(Component* component) {
    return (component && component->Is(UIInputBox::CLASS_NAME)) ? static_cast<UIInputBox*>(component) : nullptr;
}

} // namespace

const Brask::ConfigParamsDefinitions& UIInputBoxSetter::GetSetDefinitions() {
    if (!setDefinitions.GetDefinitions().empty())
        return setDefinitions;
    UITextAreaSetter::GetSetDefinitions();
    using Brask::Config;
    setDefinitions.Add(Definition(
        "hint", {Config::TYPE_STRING}, "text shown while the box is empty",
        [this](Config* v) {
            if (UIInputBox* box = AsInputBox(component.get()))
                box->SetHint(v->AsString().c_str());
            return true;
        },
        [this]() -> Brask::Ptr<Config> {
            UIInputBox* box = AsInputBox(component.get());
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
        "max_length", {Config::TYPE_STRING}, "longest text in bytes",
        [this](Config* v) {
            if (UIInputBox* box = AsInputBox(component.get()))
                box->SetMaxLength(v->AsInt());
            return true;
        },
        [this]() -> Brask::Ptr<Config> {
            UIInputBox* box = AsInputBox(component.get());
            if (!box || box->GetMaxLength() < 1)
                return nullptr;
            return Brask::Ptr<Config>(new Brask::ConfigScalar(box->GetMaxLength()));
        }));
    return setDefinitions;
}

namespace {
template <typename T> bool AnswersAs(const Component& c) { return c.GetQORClassName() == T::CLASS_NAME; }
} // namespace

void RegisterWidgetClasses() {
    RegisterFrameworkComponentClass({"QORUITextArea", &CreateComponent<UITextArea>,
                                     &CreateComponentSetter<UITextAreaSetter>, &AnswersAs<UITextArea>});
    RegisterFrameworkComponentClass({"QORUITextButton", &CreateComponent<UITextButton>,
                                     &CreateComponentSetter<UITextButtonSetter>, &AnswersAs<UITextButton>});
    RegisterFrameworkComponentClass({"QORUIInputBox", &CreateComponent<UIInputBox>,
                                     &CreateComponentSetter<UIInputBoxSetter>, &AnswersAs<UIInputBox>});
    RegisterScrollingWidgetClasses();
}

} // namespace QOR
