#pragma once
// The lobby's session list: a scroll list whose items animate when the
// lists change. A session new to the list grows from a flat line and fades
// in; one that moved slides to its new place; both in 0.3 seconds.
#include "QORUIScrollList.h"

namespace QOR {

class LobbyList : public UIScrollList {
public:
    using UIScrollList::UIScrollList;
    static constexpr float kAnimationSeconds = 0.3f;

    void PositionView(int index, Component* view, bool isNew = false, bool animate = false) override;
};

} // namespace QOR
