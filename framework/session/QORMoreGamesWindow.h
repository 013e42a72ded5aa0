#pragma once
// The "more games" window: the maker's other games in sections, each entry
// an image with an optional title that opens its web link when tapped. It
// is built from the cross-promotion list (MoreGamesData::GetConfig) each
// time it is opened: sections with a separator picture and a label, rows
// of entries spread evenly, in a scrolling area. Entries whose image is not
// on the device yet are left out; dragging the list from an entry opens
// nothing.
#include "QORUIScrollArea.h"
#include "QORUIWindow.h"

#include <map>

namespace Brask {
class Config;
}

namespace QOR {

// A section's identifier from the list; -1 shows its games without a label.
using MoreGamesSection = int32_t;

// How the window looks and whom it tells; copied into the window.
struct MoreGamesSetting {
    Area::BgSetting windowBg;
    Area::BgSetting closeButtonBg;
    float closeOffsetX = 0, closeOffsetY = 0;
    float closeWidth = 100, closeHeight = 100;
    Area::BgSetting labelBg;
    Brask::String labelFont;
    int labelFontSize = 0; // 0: the font's own
    CIwColour labelColor{255, 255, 255, 255};
    Brask::String titleFont;
    int titleFontSize = 0;
    CIwColour titleColor{255, 255, 255, 255};
    float insetLeft = 0, insetTop = 0, insetRight = 0, insetBottom = 0;
    std::map<MoreGamesSection, Brask::String> sectionLabels;
    // Sections not named here are not shown.
    std::map<int, bool> shownSections;
    // Makes the component of a "custom" entry from its name; without it, or
    // when it makes nothing, the entry is left out.
    fastdelegate::FastDelegate1<const Brask::String&, Brask::Ptr<Component>> customEntryFactory;
    fastdelegate::FastDelegate1<bool, void> onOpen;
    fastdelegate::FastDelegate1<bool, void> onClose;
    // Told the link of a tapped entry before it is opened.
    fastdelegate::FastDelegate1<const Brask::String&, void> onTap;
};

class MoreGamesWindow : public UIWindow {
public:
    static const char* const CLASS_NAME; // "MoreGamesWindow"
    static constexpr float ROW_HEIGHT = 300;
    static constexpr float ROW_GAP = 50;
    static constexpr float LABEL_HEIGHT = 120;
    static constexpr float MIN_ENTRY_WIDTH = 400;
    static constexpr float MIN_ENTRY_HEIGHT = 200;

    // One horizontal line of entries.
    class Row : public Component {
    public:
        explicit Row(const MoreGamesSetting* setting) : setting(setting) {}
        // Whether the used width plus the entry's "width" stays below the row's.
        bool IsPossibleToAdd(const Brask::Config& entry) const;
        // Spreads the entries evenly, each as high as the row.
        void Reposition();
        // Adds the entry's component; false when there is none to show.
        bool AddItem(const Brask::Config& entry, float minWidth, float minHeight, UIListener* listener);
        float GetUsedWidth() const { return usedWidth; }

    private:
        float usedWidth = 0;
        const MoreGamesSetting* setting; // the window's copy
    };

    // One entry: its image, the title below it, and its link.
    class Item : public UITextButton {
    public:
        static const char* const CLASS_NAME; // "MoreGamesWindow::Item"

        Item(const Brask::Config& entry, float width, float titleHeight, const MoreGamesSetting* setting);
        bool Is(const char* className) const override;
        const char* GetQORClassName() const override { return CLASS_NAME; }
        // The title keeps to the bottom, the image centres above it.
        void SetSize(float width, float height) override;
        const Brask::String& GetLink() const { return link; }
        Area* GetImage() const { return image.get(); }
        UITextArea* GetTitle() const { return title.get(); }

    private:
        Brask::Ptr<UITextArea> title;
        Brask::Ptr<Area> image;
        Brask::String link;
        float titleHeight = 0;
    };

    explicit MoreGamesWindow(const MoreGamesSetting& setting);
    ~MoreGamesWindow() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void SetSize(float width, float height) override;
    using UIWindow::ProcessGesture;
    // A push of an entry tells the setting's tap delegate, then opens the link.
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    void OpenWindow(bool animated) override;
    void CloseWindow(bool animated) override;

    // Fills the window from a "sections" sequence.
    void Set(Brask::Config* sections);
    // The label of a section (empty, and recorded so, when it has none).
    const Brask::String& GetText(MoreGamesSection section);
    UIScrollArea* GetScrollArea() const { return scrollArea.get(); }

private:
    float AddDivider(const Brask::Config& divider, float y);
    float AddLabel(MoreGamesSection section, float y);
    float AddGames(const Brask::Config& games, float y);
    Brask::Ptr<Row> NewRow(float y);
    static void CloseRow(Row& row, float& y);

    Brask::Ptr<UIScrollArea> scrollArea;
    MoreGamesSetting setting;
};

} // namespace QOR
