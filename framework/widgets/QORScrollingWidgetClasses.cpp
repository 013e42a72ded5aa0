#include "QORScrollingWidgetClasses.h"

#include "QORComponentFactory.h"
#include "QORUIScrollArea.h"
#include "QORUIScrollAreaSetter.h"

namespace QOR {

namespace {
template <typename T> bool AnswersAs(const Component& c) { return c.GetQORClassName() == T::CLASS_NAME; }
} // namespace

void RegisterScrollingWidgetClasses() {
    RegisterFrameworkComponentClass({"QORUIScrollArea", &CreateComponent<UIScrollArea>,
                                     &CreateComponentSetter<UIScrollAreaSetter>, &AnswersAs<UIScrollArea>});
}

} // namespace QOR
