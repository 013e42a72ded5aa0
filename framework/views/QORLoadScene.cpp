/*
 * Builds a hidden panel, fills its list with file names from a folder and loads the one picked.
 * loadResources has to run first, as it makes the parts that the other methods work on. Names go
 * from LoadFileList into fileList and from there, in the same order, into the rows of the list, so
 * a tapped row's index finds its name. A tap on the list only stores selectedName; a later tap on
 * the load field hands it to OnLoad.
 */
#include "QORLoadScene.h"

#include "BraskGestureEvent.h"
#include "BraskResourceManager.h"
#include "BraskUtils.h"
#include "QORGame.h"
#include "QORProfile.h"
#include "s3eFile.h"

#include <algorithm>
#include <cstring>

namespace QOR {

const char* const LoadScene::CLASS_NAME = "LoadScene";

namespace {

const Brask::ResourceGroup RG_LOADSCENE("loadscene");

constexpr int kListedNameSize = 50;

} // namespace

LoadScene::LoadScene(const Brask::String& panelImage, const Brask::String& loadImage,
                     const Brask::String& closeImage, const Brask::String& font)
    : LoadScene("", "events", panelImage, loadImage, closeImage, font) {}

LoadScene::LoadScene(const Brask::String& path, const Brask::String& panelImage, const Brask::String& loadImage,
                     const Brask::String& closeImage, const Brask::String& font)
    : LoadScene(path, "", panelImage, loadImage, closeImage, font) {}

LoadScene::LoadScene(const Brask::String& path, const Brask::String& extension, const Brask::String& panelImage,
                     const Brask::String& loadImage, const Brask::String& closeImage, const Brask::String& font)
    : path(path), extension(extension), panelImage(panelImage), loadImage(loadImage), closeImage(closeImage),
      font(font) {}

// The name is compared by address, not by its characters, so callers pass CLASS_NAME itself; an
// equal text stored elsewhere does not match in this comparison.
bool LoadScene::Is(const char* className) const { return className == CLASS_NAME || Scene::Is(className); }

void LoadScene::loadResources() {
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    // The group stays current while the parts are made and is set back to the default on both ways
    // out, so that later loads elsewhere do not land in this scene's group.
    if (resources)
        resources->SetCurrentGroup(RG_LOADSCENE);
    Scene::loadResources();
    // Without a root area there is nothing to attach to. The part pointers then stay as they were,
    // which is why the other methods test them before use.
    if (!rootArea) {
        if (resources)
            resources->SetCurrentGroup(Brask::RG_DEFAULT);
        return;
    }

    panel = new Area(panelImage.c_str(), Area::BgImage);
    // The parts below are placed from this height. With a root 960 high the panel is 850: the list
    // takes 100 to 700, the load field 720 to 830, which leaves 20 free at the bottom.
    panel->SetSize(700, std::min(rootArea->GetHeight() - 110, 1400.0f));
    rootArea->Add(Brask::Ptr<Component>(panel.get()), 0, 100);
    panel->CenterX();

    // Placed after CenterX because the button's position is taken from the panel's final x.
    ButtonUtils::CreateButtonHelper(rootArea.get(), closeButton, CLOSE_BUTTON, closeImage.c_str(),
                                    panel->GetX() + panel->GetWidth() + 20, 100, false, this);
    if (closeButton) {
        closeButton->SetSize(52, 52);
        std::fill(std::begin(closeButton->touchExtension), std::end(closeButton->touchExtension), 70.0f);
    }

    title = new BMLabel(font.c_str(), 200, 20, 600, 80, "Load files", false);
    title->SetColor(CIwColour(0, 190, 220, 255));
    panel->Add(Brask::Ptr<Component>(title.get()));

    listView = new TextScrollArea();
    listView->SetSize(600, panel->GetHeight() - 250);
    listView->SetFont(font.c_str());
    listView->SetFontSize(50);
    listView->lineHeight = 70;
    // The list's item spacing is its step per indentation level.
    listView->indentWidth = 40;
    listView->SetColorOfSelected(120, 80, 0, 255);
    panel->Add(Brask::Ptr<Component>(listView.get()), 50, 100);
    listView->SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);
    listView->SetAcceptingEvent(Brask::DragGestureEvent_ClassName, false);

    loadField = new Area(loadImage.c_str(), Area::BgImage);
    loadField->SetSize(300, 110);
    panel->Add(Brask::Ptr<Component>(loadField.get()), 200, panel->GetHeight() - 130);
    loadField->SetAcceptingEvent(Brask::TapGestureEvent_ClassName, false);

    ButtonUtils::CreateButtonHelper(panel.get(), moreButton, MORE_BUTTON, font, "[...]", 40,
                                    CIwColour(255, 255, 255, 255), loadField->GetX() + loadField->GetWidth() + 20,
                                    loadField->GetY(), false, this);
    if (moreButton)
        moreButton->SetSize(50, 50);

    rootArea->SetVisible(false);
    SetPartsVisible(false);
    if (resources)
        resources->SetCurrentGroup(Brask::RG_DEFAULT);
}

void LoadScene::releaseResources() {
    // Counterpart of the group set in loadResources: the whole group goes at once.
    if (Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance())
        resources->RemoveGroup(RG_LOADSCENE);
}

void LoadScene::SetPartsVisible(bool visible) {
    for (Component* part : std::initializer_list<Component*>{panel.get(), listView.get(), title.get(),
                                                             loadField.get(), closeButton.get()})
        if (part)
            part->SetVisible(visible);
}

void LoadScene::Show() {
    // The folder is read and the rows are built before anything becomes visible, so the panel
    // never appears with the rows of an earlier listing when the folder can be read anew.
    LoadFileList();
    LoadFileListIntoScroller();
    if (rootArea)
        rootArea->SetVisible(true);
    SetPartsVisible(true);
}

void LoadScene::Hide() {
    if (rootArea)
        rootArea->SetVisible(false);
    SetPartsVisible(false);
}

void LoadScene::LoadFileList() {
    // The profile is asked only while path is empty. Once filled in here, path is kept and later
    // calls list the same folder.
    if (path.isEmpty()) {
        Game* game = GetQORGame();
        Brask::Ptr<Profile> profile = game ? game->GetActiveProfile() : nullptr;
        // Also covers a missing game, since profile is then null; game can be used below without
        // another test.
        if (!profile)
            return;
        path = profile->GetProfileDirectory();
        if (Brask::Config* config = game->GetConfig(); config && config->IsMap())
            path.Append(config->AsMapping().GetValueAsString("savePath", ""));
    }
    // Cleared before the folder is opened, so a folder that cannot be listed gives an empty list
    // rather than old names.
    fileList.clear();
    s3eFileList* list = s3eFileListDirectory(path.c_str());
    if (!list)
        return;
    char entry[kListedNameSize];
    while (s3eFileListNext(list, entry, sizeof entry) == S3E_RESULT_SUCCESS) {
        const char* dot = std::strchr(entry, '.');
        if (!dot)
            continue; // no suffix, so never the extension
        // The length passed is the index of the first dot. With the extension "events",
        // "slot1.events" has its dot at 5 and is stored as "slot1".
        if (Brask::Utils::GetFileSuffix(entry) == extension.c_str())
            fileList.emplace_back(entry, int(dot - entry));
    }
    s3eFileListClose(list);
}

void LoadScene::LoadFileListIntoScroller() {
    if (!listView)
        return;
    // Old rows go first, then one row is added per name. Skipping or sorting rows here would break
    // the match between row index and fileList that ProcessListGesture relies on.
    listView->ClearScrollItems();
    // File names are shown as they stand, not read as markup.
    for (const Brask::String& name : fileList)
        listView->AddAreaEntry(Brask::String::escapeHTML(name.c_str()));
    listView->UpdateAllScrollItems();
    listView->ArrangeComponentsToFirst();
}

void LoadScene::OnButtonTapped(int id) {
    if (id != CLOSE_BUTTON)
        return;
    Hide();
    if (Brask::BaseGame* game = Brask::GetGame())
        if (Brask::Ptr<Brask::BaseScene> current = game->GetMainScene())
            current->Play();
}

// Receives the name as stored in fileList, so without its suffix. Does nothing when no game is
// running.
void LoadScene::OnLoad(const Brask::String& name) {
    if (Game* game = GetQORGame())
        game->LoadGameFromFile(name);
}

// Expects a non-null event and an existing listView; ProcessGesture tests both before calling.
// Returns true when the event is used up.
bool LoadScene::ProcessListGesture(const Brask::GestureEvent* event) {
    if (event->Is(Brask::TapGestureEvent_ClassName)) {
        const auto* tap = static_cast<const Brask::TapGestureEvent*>(event);
        // A tap that hits no row keeps the earlier selection, but still counts as handled. The
        // index is checked against fileList because the rows are kept by another object.
        if (listView->SelectScrollItemByWorldPosition(CIwFVec2(tap->x, tap->y))) {
            const int index = listView->GetSelectedScrollItemIndex();
            if (index >= 0 && index < (int)fileList.size())
                selectedName = fileList[index];
        }
        return true;
    }
    // Start, move and end are told apart only after this test for the common drag class, which
    // also makes the cast below valid for all three.
    if (!event->Is(Brask::DragGestureEvent_ClassName))
        return false;
    const auto* drag = static_cast<const Brask::DragGestureEvent*>(event);
    if (event->Is(Brask::DragStartGestureEvent_ClassName)) {
        listView->StartDragging(drag->x, drag->y);
        // A drag that starts off any row yields no item, so StartDrag is not called; the
        // IsDragging tests below then keep move and end from using a component that is not there.
        if (ScrollItem* item = listView->GetDraggedItem())
            StartDrag(Brask::Ptr<Component>(item), drag->x, drag->y);
    } else if (event->Is(Brask::DragMoveGestureEvent_ClassName)) {
        if (IsDragging())
            listView->Dragging(static_cast<ScrollItem*>(GetDraggedComponent()), drag->x, drag->y);
    } else if (event->Is(Brask::DragEndGestureEvent_ClassName)) {
        if (IsDragging()) {
            // The list gets the dragged item before EndDrag closes the scene's drag, since the
            // item is fetched through GetDraggedComponent.
            listView->EndDragging(static_cast<ScrollItem*>(GetDraggedComponent()), drag->x, drag->y);
            EndDrag(nullptr);
        }
    }
    return true;
}

bool LoadScene::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    Component* target = accepter ? static_cast<Component*>(accepter) : nullptr;
    // Testing loadField itself keeps a null accepter from matching a load field that was never
    // made. The tap is used up even when no name is selected.
    if (event && loadField && target == loadField.get() && event->Is(Brask::TapGestureEvent_ClassName)) {
        if (!selectedName.isEmpty())
            OnLoad(selectedName);
        return true;
    }
    if (event && listView && target == listView.get() && ProcessListGesture(event))
        return true;
    return Scene::ProcessGesture(accepter, event);
}

} // namespace QOR
