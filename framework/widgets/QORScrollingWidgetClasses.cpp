/*
 * Registers three widget classes under their layout names, giving for each a function that makes
 * the component, one that makes its setter and a test for components of that class.
 */
#include "QORScrollingWidgetClasses.h"

#include "QORComponentFactory.h"
#include "QORUICheckBox.h"
#include "QORUICheckBoxSetter.h"
#include "QORUIDropdown.h"
#include "QORUIScrollArea.h"
#include "QORUIScrollAreaSetter.h"

namespace QOR {

namespace {
// An exact match: a subclass that reports its own class name does not answer here, although its Is
// would accept the base name.
template <typename T> bool AnswersAs(const Component& c) { return c.GetQORClassName() == T::CLASS_NAME; }
// Layout files make dropdowns that keep their items at the top.
Brask::Ptr<Component> CreateDropdown() { return Brask::Ptr<Component>(new UIDropdown(UIDropdown::ALIGN_TOP)); }
} // namespace

void RegisterScrollingWidgetClasses() {
    RegisterFrameworkComponentClass({"QORUIScrollArea", &CreateComponent<UIScrollArea>,
                                     &CreateComponentSetter<UIScrollAreaSetter>, &AnswersAs<UIScrollArea>});
    RegisterFrameworkComponentClass({"QORUICheckBox", &CreateComponent<UICheckBox>,
                                     &CreateComponentSetter<UICheckBoxSetter>, &AnswersAs<UICheckBox>});
    // The dropdown has its own creating function because its constructor needs the alignment
    // argument.
    RegisterFrameworkComponentClass({"QORUIDropdown", &CreateDropdown, &CreateComponentSetter<UIDropdownSetter>,
                                     &AnswersAs<UIDropdown>});
}

} // namespace QOR
