#pragma once
// The drag bookkeeping of widgets that react to a press and its release
// (check box, dropdown): the running game's current scene records the
// pressed widget as dragged until the release. Without a running game or
// a framework scene nothing is recorded.
namespace QOR {

class Component;

void StartPressDrag(Component* widget, float x, float y);
void EndPressDrag();

} // namespace QOR
