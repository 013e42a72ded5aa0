#pragma once
// A developer scene that lists the saved event files of a folder and loads
// the one the player picks: a panel titled "Load files", a scrolling list of
// the names (without their suffix), a load field and a close button. Built
// hidden by loadResources; Show lists the folder again and reveals it.
#include "QORArea.h"
#include "QORBMLabel.h"
#include "QORButton.h"
#include "QORScene.h"
#include "QORTextScrollArea.h"

#include <vector>

namespace QOR {

class LoadScene : public Scene {
public:
    static const char* const CLASS_NAME; // "LoadScene"
    enum ButtonId { CLOSE_BUTTON = 0, MORE_BUTTON = 1 };

    // The active profile's save folder, files ending in ".events".
    LoadScene(const Brask::String& panelImage, const Brask::String& loadImage, const Brask::String& closeImage,
              const Brask::String& font);
    // The folder given; only names whose suffix is empty ("name.").
    LoadScene(const Brask::String& path, const Brask::String& panelImage, const Brask::String& loadImage,
              const Brask::String& closeImage, const Brask::String& font);
    LoadScene(const Brask::String& path, const Brask::String& extension, const Brask::String& panelImage,
              const Brask::String& loadImage, const Brask::String& closeImage, const Brask::String& font);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void loadResources() override;
    void releaseResources() override;
    // Taps on the load field and the list, drags of the list.
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    // Close hides the scene and plays the game's current scene again.
    void OnButtonTapped(int id) override;
    // Hands the name to the running game's LoadGameFromFile.
    virtual void OnLoad(const Brask::String& name);

    void Show();
    void Hide();
    // Names in the folder whose text after the first "." is the extension,
    // cut at that ".", in directory order. Without an active profile the
    // default folder is not known and the list is kept.
    void LoadFileList();
    void LoadFileListIntoScroller();

    const Brask::String& GetPath() const { return path; }
    const std::vector<Brask::String>& GetFileList() const { return fileList; }
    const Brask::String& GetSelectedName() const { return selectedName; }
    Area* GetPanel() const { return panel.get(); }
    TextScrollArea* GetListView() const { return listView.get(); }
    Area* GetLoadField() const { return loadField.get(); }
    Button* GetCloseButton() const { return closeButton.get(); }

private:
    void SetPartsVisible(bool visible);
    bool ProcessListGesture(const Brask::GestureEvent* event);

    Brask::String path;
    Brask::String extension;
    Brask::String panelImage;
    Brask::String loadImage;
    Brask::String closeImage;
    Brask::String font;
    std::vector<Brask::String> fileList;
    Brask::String selectedName;
    Brask::Ptr<Area> panel;
    Brask::Ptr<BMLabel> title;
    Brask::Ptr<TextScrollArea> listView;
    Brask::Ptr<Area> loadField;
    Brask::Ptr<Button> moreButton;
    Brask::Ptr<Button> closeButton;
};

} // namespace QOR
