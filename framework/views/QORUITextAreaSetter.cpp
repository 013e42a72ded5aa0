#include "QORUITextAreaSetter.h"

#include "QORComponentFactory.h"
#include "QORStringManager.h"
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
template <typename T> bool AnswersAs(const Component& c) { return c.GetQORClassName() == T::CLASS_NAME; }
} // namespace

void RegisterWidgetClasses() {
    RegisterFrameworkComponentClass({"QORUITextArea", &CreateComponent<UITextArea>,
                                     &CreateComponentSetter<UITextAreaSetter>, &AnswersAs<UITextArea>});
    RegisterFrameworkComponentClass({"QORUITextButton", &CreateComponent<UITextButton>,
                                     &CreateComponentSetter<UITextButtonSetter>, &AnswersAs<UITextButton>});
}

} // namespace QOR
