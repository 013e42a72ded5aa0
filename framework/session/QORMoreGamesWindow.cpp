/*
 * Builds a scrolling page from the list: Set walks the sections and passes a running y through
 * AddDivider, AddLabel and AddGames, which return the y below what they added, and the final y
 * becomes the canvas height. AddGames fills one Row at a time, and CloseRow spreads its entries
 * once the next one does not fit. A tap on an Item comes back to the window through
 * ProcessGesture. SetSize has to run before Set, because labels and rows take their width from the
 * scroll area and SetSize resets the canvas height.
 */
#include "QORMoreGamesWindow.h"

#include "BraskConfig.h"
#include "QORMoreGamesData.h"
#include "s3eDebug.h"
#include "s3eOSExec.h"

#include <algorithm>

namespace QOR {

const char* const MoreGamesWindow::CLASS_NAME = "MoreGamesWindow";
const char* const MoreGamesWindow::Item::CLASS_NAME = "MoreGamesWindow::Item";

namespace {

// Gives 0 for a node that is not a mapping as well as for a missing key, so the layout sums need
// no checks of their own.
float Number(const Brask::Config& node, const char* key) {
    return node.IsMap() ? node.AsMapping().GetValueAsFloat(key, 0) : 0;
}

bool IsCustom(const Brask::Config& entry) { return entry.IsMap() && entry.AsMapping().GetValueAsBool("custom", false); }

// The image of an entry, when it is on the device.
bool HasImage(const Brask::Config& entry) {
    return entry.HasScalar("image") &&
           MoreGamesData::IsFileAvailable(MoreGamesData::GetImagePath(entry["image"].AsString()));
}

} // namespace

// ---- Item ----

MoreGamesWindow::Item::Item(const Brask::Config& entry, float width, float titleHeight,
                            const MoreGamesSetting* setting)
    : UITextButton("", FIT_NONE, nullptr), titleHeight(titleHeight) {
    const Brask::ConfigMapping& fields = entry.AsMapping();
    // The plain path: the resources add the low-resolution folder themselves.
    image = new Area(fields.GetValueAsString("image", "").c_str(), BgImage);
    // The size comes from the list entry, not from the picture; an entry without these keys gets
    // an image of size 0.
    image->SetSize(fields.GetValueAsFloat("width", 0), fields.GetValueAsFloat("height", 0));
    Component::Add(Brask::Ptr<Component>(image.get()));
    image->CenterX();
    // Without a "title" key the title pointer stays null, which SetSize has to allow for.
    if (entry.HasKey("title")) {
        title = new UITextArea(fields.GetValueAsString("title", ""), FIT_SHRINK_IF_OVERFLOW,
                               setting->titleFont.getLength() ? setting->titleFont.c_str() : nullptr);
        title->SetSize(width, titleHeight);
        if (setting->titleFontSize > 0)
            title->GetTextLabel()->SetFontSize2Scale(setting->titleFontSize);
        title->SetTextColor(setting->titleColor);
        title->GetTextLabel()->SetVAlign(Brask::TextStyle::V_BOTTOM);
        Component::Add(Brask::Ptr<Component>(title.get()));
        title->CenterX();
    }
    link = fields.GetValueAsString("url", "");
}

// This compares addresses, not text: callers must pass the CLASS_NAME constant itself, as an equal
// string stored elsewhere need not match.
bool MoreGamesWindow::Item::Is(const char* className) const {
    return className == CLASS_NAME || UITextButton::Is(className);
}

void MoreGamesWindow::Item::SetSize(float width, float height) {
    UITextButton::SetSize(width, height);
    if (title) {
        title->SetY(height - titleHeight);
        title->CenterX();
    }
    if (image) {
        // Centres the image in the part above the title. With height 330, titleHeight 40 and an
        // image 250 high, y is 290 / 2 - 125 = 20, and the title starts at 290.
        image->SetY((height - titleHeight) / 2 - image->GetHeight() / 2);
        image->CenterX();
    }
}

// ---- Row ----

bool MoreGamesWindow::Row::IsPossibleToAdd(const Brask::Config& entry) const {
    // The comparison is strict, so an entry that would fill the row exactly is refused: 600 used
    // plus 400 does not fit a row of 1000.
    return usedWidth + Number(entry, "width") < GetWidth();
}

void MoreGamesWindow::Row::Reposition() {
    // The free width is shared by the gaps before, between and after the entries, hence the + 1,
    // which also keeps an empty row from dividing by zero. Two entries of 400 in a row of 1000
    // leave 200 / 3, about 66.7 per gap, so they start at 66.7 and 533.3.
    const float gap = (GetWidth() - usedWidth) / float(children.size() + 1);
    float x = gap;
    for (const Brask::Ptr<Component>& child : children) {
        // The row may have grown after this child was added, so each child gets the final height
        // here; for an Item this also moves its title and image.
        child->SetSize(child->GetWidth(), GetHeight());
        child->SetX(x);
        x += gap + child->GetWidth();
    }
}

bool MoreGamesWindow::Row::AddItem(const Brask::Config& entry, float minWidth, float minHeight,
                                   UIListener* listener) {
    const float titleHeight = Number(entry, "titleHeight");
    const float width = std::max(minWidth, Number(entry, "width"));
    // The title height counts twice when the image decides, which leaves half of it free above and
    // below the centred image. With minHeight 200, a title of 40 and an image of 250 the result is
    // 40 + max(160, 290) = 330; with an image of 100 it is 40 + max(160, 140) = 200, the minimum.
    const float height = titleHeight + std::max(minHeight - titleHeight, titleHeight + Number(entry, "height"));
    Brask::Ptr<Component> item;
    if (IsCustom(entry)) {
        if (setting->customEntryFactory)
            item = setting->customEntryFactory(entry.AsMapping().GetValueAsString("name", ""));
    } else {
        item = new Item(entry, width, titleHeight, setting);
    }
    // Only a custom entry can get here without a component: no factory is set, or the factory
    // returned null. The row is still untouched at this point.
    if (!item)
        return false;
    // The row only ever grows, so its tallest entry decides its height and with it where the next
    // row starts.
    if (height > GetHeight())
        SetHeight(height);
    // With the pivot at the top left corner, the x set here and in Reposition is the entry's left
    // edge.
    item->SetPivot(0, 0);
    item->SetSize(width, height);
    // This x is provisional; Reposition replaces it once the row is complete.
    item->SetX(usedWidth);
    // A factory may return a component of another kind, so the cast and the listener are only for
    // those that report themselves as text buttons.
    if (item->Is(UITextButton::CLASS_NAME)) {
        UITextButton* button = static_cast<UITextButton*>(item.get());
        button->cancelOnMove = true;
        button->RegisterListener(UIButtonEvent::CLASS_NAME, listener);
    }
    Add(item);
    // Adds the width after the minimum was applied, because that is the space the component really
    // takes.
    usedWidth += width;
    return true;
}

// ---- Window ----

MoreGamesWindow::MoreGamesWindow(const MoreGamesSetting& value) : setting(value) {
    scrollArea = new UIScrollArea();
    Add(Brask::Ptr<Component>(scrollArea.get()));
    GetPanel()->SetBg(setting.windowBg);
}

MoreGamesWindow::~MoreGamesWindow() { scrollArea = nullptr; }

bool MoreGamesWindow::Is(const char* className) const { return className == CLASS_NAME || UIWindow::Is(className); }

void MoreGamesWindow::SetSize(float width, float height) {
    scrollArea->SetSize(width - setting.insetLeft - setting.insetRight, height - setting.insetTop - setting.insetBottom);
    scrollArea->SetPosition(setting.insetLeft, setting.insetTop);
    // The canvas is as large as the visible area until Set gives it the height of the content.
    scrollArea->SetCanvasSize(scrollArea->GetWidth(), scrollArea->GetHeight());
    closeButton->SetSize(setting.closeWidth, setting.closeHeight);
    // Measured from the right edge: a window 1000 wide with a button of 100 and an offset of 20
    // puts the button at x 880.
    closeButton->SetPosition(width - setting.closeWidth - setting.closeOffsetX, setting.closeOffsetY);
    UIWindow::SetSize(width, height);
}

void MoreGamesWindow::OpenWindow(bool animated) {
    if (setting.onOpen)
        setting.onOpen(animated);
    UIWindow::OpenWindow(animated);
}

void MoreGamesWindow::CloseWindow(bool animated) {
    if (setting.onClose)
        setting.onClose(animated);
    UIWindow::CloseWindow(animated);
}

bool MoreGamesWindow::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    // The class test makes the cast to Item valid. Custom entries have this window as their
    // listener too, but unless they are Items their events go on to the base class.
    if (sender && event && event->Is(UIButtonEvent::CLASS_NAME) && sender->Is(Item::CLASS_NAME)) {
        // A copy, so the link outlives the item should the tap delegate bring the window down.
        const Brask::String link = static_cast<Item*>(sender)->GetLink();
        if (setting.onTap)
            setting.onTap(link);
        // S3E_FALSE asks for the application to keep running while the link is opened.
        s3eOSExecExecute(link.c_str(), S3E_FALSE);
        return true;
    }
    return UIWindow::ProcessGesture(sender, event);
}

// The reference points into the map and stays valid when later lookups add entries, since std::map
// does not move its elements.
const Brask::String& MoreGamesWindow::GetText(MoreGamesSection section) { return setting.sectionLabels[section]; }

float MoreGamesWindow::AddDivider(const Brask::Config& divider, float y) {
    const Brask::String path = divider.AsMapping().GetValueAsString("path", "");
    Brask::Ptr<Area> line(new Area(path.c_str(), BgImage));
    line->SetSize(Number(divider, "width"), Number(divider, "height"));
    // yModifier shifts the line itself, while "offset" is the space after it. From y 500, with
    // yModifier -20, height 40 and offset 10, the line sits at 480 and the next element starts at
    // 530.
    y += Number(divider, "yModifier");
    scrollArea->Add(Brask::Ptr<Component>(line.get()));
    line->SetY(y);
    line->CenterX();
    return y + line->GetHeight() + Number(divider, "offset");
}

float MoreGamesWindow::AddLabel(MoreGamesSection section, float y) {
    const float width = scrollArea->GetWidth();
    Brask::Ptr<UITextArea> label(new UITextArea(GetText(section), UITextArea::FIT_SHRINK_IF_OVERFLOW,
                                                setting.labelFont.getLength() ? setting.labelFont.c_str() : nullptr));
    if (setting.labelFontSize > 0)
        label->GetTextLabel()->SetFontSize2Scale(setting.labelFontSize);
    label->SetTextColor(setting.labelColor);
    label->GetTextLabel()->SetVAlign(Brask::TextStyle::V_MIDDLE);
    label->SetBg(setting.labelBg);
    label->SetSize(width * 2 / 3, LABEL_HEIGHT);
    scrollArea->Add(Brask::Ptr<Component>(label.get()));
    label->SetY(y);
    label->CenterX();
    return y + LABEL_HEIGHT;
}

Brask::Ptr<MoreGamesWindow::Row> MoreGamesWindow::NewRow(float y) {
    // The row receives the address of the window's own setting, so it must not be used after the
    // window is gone.
    Brask::Ptr<Row> row(new Row(&setting));
    row->SetSize(scrollArea->GetWidth(), ROW_HEIGHT);
    scrollArea->Add(Brask::Ptr<Component>(row.get()));
    row->SetY(y);
    row->CenterX();
    return row;
}

void MoreGamesWindow::CloseRow(Row& row, float& y) {
    // Uses the height the row has grown to, so this must come after its last AddItem. A row still
    // at ROW_HEIGHT moves y on by 300 + 50 = 350.
    y += row.GetHeight() + ROW_GAP;
    row.Reposition();
}

float MoreGamesWindow::AddGames(const Brask::Config& games, float y) {
    Brask::Ptr<Row> row = NewRow(y);
    for (const Brask::Ptr<Brask::Config>& entry : games.AsSeq()) {
        // Custom entries pass without an image test because their component comes from the
        // factory.
        if (!entry || !entry->IsMap() || (!IsCustom(*entry) && !HasImage(*entry)))
            continue;
        // An entry too wide for what is left starts the next row, even when
        // this one is still empty.
        if (!row->IsPossibleToAdd(*entry)) {
            CloseRow(*row, y);
            row = NewRow(y);
        }
        // The result can be ignored: an entry without a component leaves the row as it was.
        row->AddItem(*entry, MIN_ENTRY_WIDTH, MIN_ENTRY_HEIGHT, this);
    }
    // The last row is closed here because the loop closes a row only when another one follows.
    CloseRow(*row, y);
    return y;
}

void MoreGamesWindow::Set(Brask::Config* sections) {
    closeButton->SetText("");
    closeButton->SetBg(setting.closeButtonBg);
    closeButton->SetTouchExtension(50, 50, 50, 50);
    closeButton->Enable();
    if (Component* parent = closeButton->GetParent())
        parent->MoveChildToIndex(closeButton.get(), int(parent->GetChildren().size()) - 1);

    // Null is what GetConfig returns when there is no usable list. The close button is set up
    // before this test, so it works in an empty window too.
    if (!sections || !sections->IsSeq())
        return;
    // Positions start at 0 and nothing added earlier is removed, so the scroll area is expected to
    // be empty.
    float y = 0;
    for (const Brask::Ptr<Brask::Config>& section : sections->AsSeq()) {
        if (!section || !section->IsMap())
            continue;
        if (section->HasMap("divider") && (*section)["divider"].HasScalar("path"))
            y = AddDivider((*section)["divider"], y);
        if (section->HasScalar("section_id")) {
            const int id = section->AsMapping().GetValueAsInt("section_id", -1);
            // An unknown id is recorded as hidden, while an id already in the map keeps its value.
            // A section without "section_id" skips this test and shows its games without a label.
            auto shown = setting.shownSections.try_emplace(id, false).first;
            if (!shown->second)
                continue;
            if (id != -1)
                y = AddLabel(id, y);
        }
        if (section->HasSeq("games"))
            y = AddGames((*section)["games"], y);
    }
    scrollArea->SetCanvasSize(scrollArea->GetWidth(), y);
}

} // namespace QOR
