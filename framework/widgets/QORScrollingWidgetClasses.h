#pragma once
// The registration of the scrolling widgets' layout classes.
namespace QOR {

// Files "QORUIScrollArea", "QORUICheckBox" and "QORUIDropdown" with the
// component registries.
void RegisterScrollingWidgetClasses();

} // namespace QOR
