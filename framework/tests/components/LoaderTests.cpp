// Building component trees from layouts: presets, names, the set and resize
// passes, rebuilding, node editing and writing back.
#include "ComponentFixture.h"
#include "BraskConsoleLog.h"
#include "QORComponentsLoader.h"
#include "QORLayoutBox.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using Brask::Ptr;
using QOR::Component;
using QOR::ComponentsLoader;

namespace {

// Fixture for the loader tests. It puts layout text into a file on the test drive and goes through
// the loader's real path-based Load, so parsing, path handling and building are tested together.
// The `root` that the tests hand to SetRootComponent comes from the base fixture.
class Loader : public ComponentTest::TreeFixture {
protected:
    // Loads a layout text from the writable drive.
    bool LoadText(ComponentsLoader& loader, const char* yaml, const char* file = "layout.yaml") {
        writeHost(std::string("ram/") + file, yaml);
        return loader.Load(Brask::String("ram://") + file);
    }
    // Turns a config into text so that a test can compare the whole tree, key order included, with
    // one string literal.
    static std::string Json(const Brask::Config& config) {
        Brask::String text;
        config.SaveAsJsonString(text, false);
        return text.c_str();
    }
};

// One line per component, depth first: layout class, name, position, size
// and draw layer.
void DumpTree(Component& c, int depth, std::ostringstream& out) {
    // Needed here because the layout class name, the one written as class_name, is looked up from
    // the component through this factory.
    QOR::ComponentUpdaterFactory classes;
    // Two spaces for each level, so a grandchild of the start component is indented by four.
    // Numbers use the stream's default format (37.5 prints as 37.5). The golden file is compared
    // as text, so a change to this format means a new screen.tree as well.
    out << std::string(size_t(depth) * 2, ' ') << classes.GetIDFromComponent(c).c_str() << " '"
        << c.GetName().c_str() << "' at " << c.GetX() << ", " << c.GetY() << " size " << c.GetWidth() << " x "
        << c.GetHeight() << " layer " << c.GetDrawLayer(Component::LAYER_INHERIT) << "\n";
    // The parent's line is written before the recursion, and children follow in child order, so
    // the dump shows both nesting and sibling order.
    for (const auto& child : c.GetChildren())
        DumpTree(*child, depth + 1, out);
}

} // namespace

// Covers both ways a loader finds its root: taken from the first node of the layout, or given
// beforehand with SetRootComponent.
TEST_F(Loader, WithoutARootTheFirstNodeIsItAndWithOneEveryNodeGoesUnderIt) {
    ComponentsLoader loader;
    ASSERT_TRUE(LoadText(loader, "[{class_name: QORArea, name: a}, {class_name: QORComponent, name: b}]"));
    Ptr<Component> first = loader.GetRoot();
    ASSERT_TRUE(first);
    EXPECT_EQ("a", first->GetName());
    // With no root given, "a" becomes the root, and "b", its sibling in the layout, ends up as its
    // child.
    EXPECT_EQ(first.get(), loader.GetComponent("b")->GetParent());
    // The flag decides whether the root is renamed: after false it still has its layout name,
    // after true it is called "root".
    loader.Resize(false);
    EXPECT_EQ("a", first->GetName());
    loader.Resize(true);
    EXPECT_EQ("root", first->GetName());

    ComponentsLoader under;
    // Has to come before the load, since the root decides where the built components are attached.
    under.SetRootComponent(root.get());
    ASSERT_TRUE(LoadText(under, "[{class_name: QORArea, name: a}, {class_name: QORComponent, name: b}]"));
    ASSERT_TRUE(LoadText(under, "[{class_name: QORArea, name: a}, {class_name: QORComponent, name: b}]"));
    // Load does not clear the root: two loads of two nodes leave 2 + 2 = 4 children.
    EXPECT_EQ(4u, root->GetChildren().size()) << "a second load adds a second set beside the first";
    // The loader's own top-level list still counts two after the second load, although the root
    // holds four.
    EXPECT_EQ(2u, under.GetTopLevelComponents().size());
}

// One layout with six nodes covers how a preset merges with its node, how nameless nodes are named
// and which nodes are skipped. Four nodes become components, so the indices into the root's
// children count built nodes and not layout entries.
TEST_F(Loader, NamesPresetsAndUnknownClasses) {
    // The preset brings a class, a hidden state, a colour, a name and a child, so that each can be
    // checked against a node that overrides it or leaves it alone.
    writeHost("ram/presets/box.yaml", "{class_name: QORArea, visible: false, bg_color: [1, 2, 3], name: ignored,"
                                      " children: [{class_name: QORComponent, name: inner}]}");
    ComponentsLoader loader;
    loader.SetRootComponent(root.get());
    // In order: a preset with overrides, a preset with another class, a bare class, a class whose
    // children are a mapping, an unknown class, and a node with no class. The first four get child
    // indices 0 to 3 under the root and the last two get none.
    ASSERT_TRUE(LoadText(loader, R"([
        {preset: ram://presets/box.yaml, name: boxed, visible: true,
         children: [{class_name: QORComponent, name: own}]},
        {preset: ram://presets/box.yaml, class_name: QORComponent},
        {class_name: QORComponent},
        {class_name: QORComponent, children: {class_name: QORArea}},
        {class_name: QORNothing, name: lost, children: [{class_name: QORArea, name: orphan}]},
        {name: classless}
    ])"));
    Component* boxed = loader.GetComponent("boxed");
    // Stops the test here if the lookup failed, because the checks below dereference the pointer.
    ASSERT_NE(nullptr, boxed);
    EXPECT_EQ(QOR::Area::CLASS_NAME, boxed->GetQORClassName()) << "the class comes from the preset";
    EXPECT_TRUE(boxed->IsVisible()) << "the node's own value wins";
    // The cast relies on the class that the check above expects. A colour of three numbers gets
    // alpha 255.
    EXPECT_EQ(CIwColour(1, 2, 3, 255), static_cast<QOR::Area*>(boxed)->GetBgColor());
    // Children from the preset and from the node are joined, 1 + 1 = 2. Neither list replaces the
    // other.
    ASSERT_EQ(2u, boxed->GetChildren().size());
    EXPECT_EQ("inner", boxed->GetChildren()[0]->GetName()) << "preset children first";
    EXPECT_EQ("own", boxed->GetChildren()[1]->GetName());

    // Nameless nodes carry their class name; the later one is found.
    Component* plain = loader.GetComponent("QORComponent");
    ASSERT_NE(nullptr, plain);
    // Entries 1, 2 and 3 are all nameless QORComponents and share one registered name. The lookup
    // gives index 3, the last one built.
    EXPECT_EQ(root->GetChildren()[3].get(), plain);
    EXPECT_TRUE(plain->GetChildren().empty()) << "children given as a mapping are none";
    EXPECT_EQ(Component::CLASS_NAME, root->GetChildren()[1]->GetQORClassName()) << "its own class beats the preset's";
    // Overriding the class does not drop the rest of the preset: `visible: false` still arrives.
    EXPECT_FALSE(root->GetChildren()[1]->IsVisible()) << "with the preset's parameters";

    EXPECT_EQ(nullptr, loader.GetComponent("lost"));
    EXPECT_EQ(nullptr, loader.GetComponent("orphan")) << "skipped with its subtree";
    // Six nodes less the unknown class and the classless one.
    EXPECT_EQ(4u, root->GetChildren().size());
}

// The file is changed between two loads by one loader, and the colour tells which version was
// used. A second loader then shows that the remembered preset belongs to the loader and is not
// shared.
TEST_F(Loader, APresetIsReadOncePerLoader) {
    writeHost("ram/presets/p.yaml", "{class_name: QORArea, bg_color: [10, 10, 10]}");
    ComponentsLoader loader;
    loader.SetRootComponent(root.get());
    ASSERT_TRUE(LoadText(loader, "[{preset: ram://presets/p.yaml, name: a}]"));
    // Same path, new content. The loader that has already read this path goes on using 10, 10, 10.
    writeHost("ram/presets/p.yaml", "{class_name: QORArea, bg_color: [99, 99, 99]}");
    ASSERT_TRUE(LoadText(loader, "[{preset: ram://presets/p.yaml, name: a}]"));
    EXPECT_EQ(CIwColour(10, 10, 10, 255), static_cast<QOR::Area*>(loader.GetComponent("a"))->GetBgColor());
    // A new loader has not read the preset yet, so it sees the 99, 99, 99 now in the file.
    ComponentsLoader fresh;
    fresh.SetRootComponent(root.get());
    ASSERT_TRUE(LoadText(fresh, "[{preset: ram://presets/p.yaml, name: a}]"));
    EXPECT_EQ(CIwColour(99, 99, 99, 255), static_cast<QOR::Area*>(fresh.GetComponent("a"))->GetBgColor());
}

// Compares two ways back to a config: GenerateConfigFromNodes writes what the nodes were given,
// while CreateConfig describes the built components. Afterwards the preset itself is saved and
// read again.
TEST_F(Loader, WritingBackKeepsPresetsOutAndPutsTheClassFirst) {
    writeHost("ram/presets/p.yaml", "{class_name: QORArea, size: [5, 5]}");
    ComponentsLoader loader;
    loader.SetRootComponent(root.get());
    ASSERT_TRUE(LoadText(loader, "[{preset: ram://presets/p.yaml, position: [1, 2]},"
                                 " {size: [3, 4], class_name: QORComponent, children: [{class_name: QORArea}]}]"));
    // The first node keeps its reference to the preset, and neither the preset's class nor its
    // size is copied into it. Both nodes gain a name taken from their class, and numbers come back
    // as strings.
    Ptr<Brask::ConfigSequence> back = loader.GenerateConfigFromNodes();
    // Keys in the engine's string order: longer first.
    EXPECT_EQ(R"([{"position":["1","2"],"preset":"ram://presets/p.yaml","name":"QORArea"},)"
              R"({"class_name":"QORComponent","children":[{"class_name":"QORArea","name":"QORArea"}],)"
              R"("name":"QORComponent","size":["3","4"]}])",
              Json(*back));

    // The sizes are read from the live components next, so the resize pass runs first.
    loader.Resize(false);
    Ptr<Brask::ConfigSequence> live = loader.CreateConfig();
    // An assert, since both entries are indexed below.
    ASSERT_EQ(2, live->GetSize());
    EXPECT_EQ("QORArea", (*live)[0]["class_name"].AsString());
    // The node never gave a size. The 5 comes from the preset and appears here because this config
    // is taken from the component.
    EXPECT_FLOAT_EQ(5, (*live)[0]["size"][0].AsFloat());
    EXPECT_FLOAT_EQ(2, (*live)[0]["position"][1].AsFloat());
    EXPECT_EQ(1, (*live)[1]["children"].GetSize());

    // Writes the presets back to their own paths. Loading the file again shows that it is still
    // readable and still has its class.
    EXPECT_TRUE(loader.SavePresetConfigs());
    Ptr<Brask::Config> saved = Brask::Config::LoadFromYaml("ram://presets/p.yaml");
    ASSERT_TRUE(saved);
    EXPECT_EQ("QORArea", (*saved)["class_name"].AsString());
}

// Update matches components to nodes by name and keeps the matching ones, unlike Load, which
// builds a new set. The second half checks that a load which fails leaves path and components as
// they were.
TEST_F(Loader, UpdateReusesByNameAndAFailedLoadChangesNothing) {
    ComponentsLoader loader;
    loader.SetRootComponent(root.get());
    ASSERT_TRUE(LoadText(loader, "[{class_name: QORComponent, name: kept, position: [1, 1]},"
                                 " {class_name: QORComponent, name: dropped}]"));
    // Kept as a plain pointer because the test compares identity: after Update the same object
    // must come back.
    Component* kept = loader.GetComponent("kept");
    // Held by a Ptr, so its parent can still be asked for after the loader has forgotten it.
    Ptr<Component> dropped(loader.GetComponent("dropped"));
    writeHost("ram/second.yaml", "[{class_name: QORArea, name: kept, visible: false}]");
    // The new layout gives "kept" another class and leaves "dropped" out. The old object is reused
    // for the first, and the second loses its registration but not its place under the root.
    ASSERT_TRUE(loader.Update("ram://second.yaml"));
    EXPECT_EQ(kept, loader.GetComponent("kept")) << "reused, whatever the class";
    EXPECT_FALSE(kept->IsVisible());
    EXPECT_EQ(nullptr, loader.GetComponent("dropped"));
    EXPECT_EQ(root.get(), dropped->GetParent()) << "nothing removes the old component";


    // Two kinds of failure: a file that does not exist, and one whose YAML ends before its
    // brackets are closed.
    EXPECT_FALSE(loader.Load("ram://missing.yaml"));
    writeHost("ram/broken.yaml", "[{class_name: QORArea, name: x");
    EXPECT_FALSE(loader.Load("ram://broken.yaml"));
    EXPECT_EQ("ram://second.yaml", loader.GetLayoutPath()) << "a failed load keeps the path";
    EXPECT_EQ(kept, loader.GetComponent("kept"));
    // A node without a name reuses the component its name registered too.
    writeHost("ram/unnamed.yaml", "[{class_name: QORComponent}]");
    // The first pass may have to create the component, which is then registered under its class
    // name, QORComponent.
    ASSERT_TRUE(loader.Update("ram://unnamed.yaml"));
    // Counted after the first pass and not before it, so the comparison looks at the second pass
    // alone.
    const size_t children = root->GetChildren().size();
    ASSERT_TRUE(loader.Update("ram://unnamed.yaml"));
    EXPECT_EQ(children, root->GetChildren().size()) << "the unnamed component reused, not made again";
}

// Bad layout input leaves the loader's plain result (the tree it can build,
// nothing thrown, no half-built node); what was refused is logged.
TEST_F(Loader, BadInputBuildsWhatItCanAndLogsWhatItRefused) {
    // Static, so the sink below can use it without capturing anything.
    static std::vector<std::string> logged;
    // The sink is shared by the whole program, so the previous one is kept and set again at the
    // end of the test.
    Brask::ConsoleLog::Sink previous = Brask::ConsoleLog::GetSink();
    Brask::ConsoleLog::SetSink([](bool, const Brask::String& category, const Brask::String& text) {
        logged.push_back(std::string(category.c_str()) + ": " + text.c_str());
    });
    // One row of the table: `built` lists the names expected under the root, in child order, and
    // `logs` tells whether a message is expected.
    struct Case {
        const char* what;
        const char* yaml;
        std::vector<const char*> built; // by name, under the root
        bool logs;
    };
    // A missing preset is quiet when the node has a class of its own, because the node can still
    // be built. Without that class nothing can be built, so the node is refused with a message and
    // its sibling "b" is built alone. Unknown keys and values of the wrong form are passed over
    // without a message.
    const Case cases[] = {
        {"a missing preset is absent", "[{class_name: QORArea, preset: ram://presets/none.yaml, name: a}]", {"a"}, false},
        {"a preset off its drive", "[{class_name: QORArea, preset: ../outside.yaml, name: a}]", {"a"}, true},
        {"a preset alone that cannot be read", "[{preset: ram://presets/none.yaml, name: a}, {class_name: QORArea, name: b}]",
         {"b"}, true},
        {"unknown keys", "[{class_name: QORArea, name: a, no_such_key: 5}]", {"a"}, false},
        {"values of the wrong form",
         "[{class_name: QORArea, name: a, size: wide, position: {x: [1]}, visible: [1, 2], bg_color: red,"
         " children: 7}]",
         {"a"}, false},
        {"a document of no node", "42", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages of the case before would otherwise count for this one.
        logged.clear();
        // All cases share one root, and the check below compares its child count with this case's
        // list alone.
        root->RemoveAllChildren();
        ComponentsLoader loader;
        loader.SetRootComponent(root.get());
        // Load succeeds for every row, even for the document "42", which holds no node. Failure is
        // kept for files that cannot be read or parsed.
        ASSERT_TRUE(LoadText(loader, c.yaml));
        // The wrongly formed size and position have to pass through the resize pass too, without
        // an exception.
        loader.Resize(false);
        // An assert, because the loop below indexes the children by the expected list.
        ASSERT_EQ(c.built.size(), root->GetChildren().size());
        for (size_t i = 0; i < c.built.size(); ++i)
            EXPECT_EQ(root->GetChildren()[i].get(), loader.GetComponent(c.built[i]));
        // On a mismatch the first logged message, if there is one, is shown with the failure.
        EXPECT_EQ(c.logs, !logged.empty()) << (logged.empty() ? "" : logged[0]);
    }

    // An unreadable file changes nothing and says so.
    ComponentsLoader loader;
    loader.SetRootComponent(root.get());
    ASSERT_TRUE(LoadText(loader, "[{class_name: QORArea, name: kept}]"));
    Component* kept = loader.GetComponent("kept");
    // The first text ends inside an open mapping, the second closes a sequence with a brace.
    // Neither parses, so no node of either may appear.
    for (const char* bad : {"[{class_name: QORArea, name: x", "{class_name: [QORArea, name: x}"}) {
        logged.clear();
        EXPECT_FALSE(LoadText(loader, bad, "broken.yaml"));
        EXPECT_EQ(kept, loader.GetComponent("kept"));
        EXPECT_EQ(nullptr, loader.GetComponent("x"));
        // One message for each failed load, so a failure is neither silent nor reported twice.
        EXPECT_EQ(1u, logged.size());
    }
    Brask::ConsoleLog::SetSink(previous);
}

// A row holding a column shows the order of the passes: a box can share out its space only when
// the sizes of its children are known, and the inner box is itself such a child.
TEST_F(Loader, BoxChildrenAreSizedBeforeTheBoxLaysThemOut) {
    ComponentsLoader loader;
    loader.SetRootComponent(root.get());
    ASSERT_TRUE(LoadText(loader, R"([{class_name: QORLayoutHBox, name: row, size: [300, 100], children: [
        {class_name: QORComponent, name: a, size: [50, 20]},
        {class_name: QORLayoutVBox, name: inner, size: [50, 100], children: [
            {class_name: QORComponent, name: b, size: [10, 40]}]},
        {class_name: QORComponent, name: c, size: [50, 20]}]}])"));
    loader.Resize(false);
    // The children take 3 x 50 = 150 of the 300, and the rest is split into four equal gaps of 150
    // / 4 = 37.5. So "a" starts at 37.5, "inner" at 37.5 + 50 + 37.5 = 125 and "c" at 125 + 50 +
    // 37.5 = 212.5.
    EXPECT_FLOAT_EQ(37.5f, loader.GetComponent("a")->GetX());
    EXPECT_FLOAT_EQ(125, loader.GetComponent("inner")->GetX());
    EXPECT_FLOAT_EQ(212.5f, loader.GetComponent("c")->GetX());
    // The column is 100 high and its child 40, which leaves 60 for two gaps of 30.
    EXPECT_FLOAT_EQ(30, loader.GetComponent("b")->GetY()) << "the inner column laid out its own child";
}

// Edits the node tree step by step and checks nodes and components side by side, since both must
// change together. Each step starts from the tree the step before left, so the order matters.
TEST_F(Loader, NodeEditing) {
    ComponentsLoader loader;
    loader.SetRootComponent(root.get());
    ASSERT_TRUE(LoadText(loader, R"([{class_name: QORArea, name: top, children: [
        {class_name: QORComponent, name: a, children: [{class_name: QORComponent, name: deep}]},
        {class_name: QORComponent, name: b}]}])"));
    // Plain pointers to nodes, taken before any edit. The checks below use them after moves, so
    // moving a node must keep the same node object.
    ComponentsLoader::SettingsNode* top = loader.GetNodes()[0].get();
    ComponentsLoader::SettingsNode* a = top->children[0].get();
    ComponentsLoader::SettingsNode* deep = a->children[0].get();
    ComponentsLoader::SettingsNode* b = top->children[1].get();

    // The new parent comes first, the node to move second. Putting "a" under its own child would
    // cut both off from the tree.
    EXPECT_FALSE(loader.ChangeNodeParent(deep, a)) << "not under its own descendant";
    EXPECT_FALSE(loader.ChangeNodeParent(b, top)) << "not a top-level node";
    // A legal move: "deep" leaves "a" and goes under "b", and its component changes parent with
    // it.
    EXPECT_TRUE(loader.ChangeNodeParent(b, deep));
    EXPECT_EQ(b, loader.GetNodeParent(loader.GetNodes(), deep));
    // A move under the parent it has already leaves it where it is.
    EXPECT_TRUE(loader.ChangeNodeParent(b, deep));
    ASSERT_EQ(1u, b->children.size()) << "still in the tree, once";
    EXPECT_EQ(deep, b->children[0].get());
    // The old parent has let go of the node, so it is not listed in two places.
    EXPECT_TRUE(a->children.empty());
    EXPECT_EQ(loader.GetComponent("b"), loader.GetComponent("deep")->GetParent());

    loader.MoveNodeUpInHierarchy(a); // the first stays first
    EXPECT_EQ(a, top->children[0].get());
    // The new node is appended, so "top" now has a, b and the new one, and the node is reached
    // with back().
    Component* added = loader.AddEmptyNode(top, "QORArea");
    ASSERT_NE(nullptr, added);
    // The new node has a class and nothing else: no name is written back.
    ASSERT_EQ(3u, top->children.size());
    const ComponentsLoader::SettingsNode& fresh = *top->children.back();
    EXPECT_EQ("QORArea", fresh.className);
    EXPECT_TRUE(fresh.name.isEmpty());
    // The component may be found by its class name, but the node itself stays nameless and the
    // generated config must not invent a name key.
    EXPECT_FALSE(loader.GenerateConfig(fresh)->HasKey(ComponentsLoader::ID_NAME));
    // An unknown class gives null and adds no node, which the count after the deletion below
    // confirms.
    EXPECT_EQ(nullptr, loader.AddEmptyNode(top, "QORNothing"));
    // One step down swaps "a" with "b", so the order is b, a, new node.
    loader.MoveNodeDownInHierarchy(a);
    EXPECT_EQ(a, top->children[1].get());

    // Keeps the component alive past the deletion, so that its missing parent can be checked.
    Ptr<Component> gone(loader.GetComponent("a"));
    loader.DeleteSettingNode(a);
    EXPECT_EQ(nullptr, gone->GetParent());
    // Three nodes less the deleted one.
    EXPECT_EQ(2u, top->children.size());
    EXPECT_EQ(nullptr, loader.GetSetter(a));
    // Deleting a node takes its subtree along. "deep" was moved out earlier, so its setter
    // remains.
    EXPECT_NE(nullptr, loader.GetSetter(deep)) << "it lives under b now";
}

// Builds the whole demo layout and compares a text dump of it with a stored one, which catches
// changes in naming, nesting, position, size and layer at once.
TEST_F(Loader, TheDemoLayoutBuildsTheGoldenTree) {
    // The whole directory is copied, so files the layout refers to are found beside it on the test
    // drive.
    std::filesystem::copy(std::filesystem::path(VURN_LAYOUT_DATA) / "demo", host("ram/demo"), std::filesystem::copy_options::recursive);
    ComponentsLoader loader;
    loader.SetRootComponent(root.get());
    // A path without a drive prefix, unlike the other tests: it must lead to the copy under ram.
    ASSERT_TRUE(loader.Load("demo/screen.yaml"));
    // Run before the dump, because the dump contains positions and sizes. The true flag also names
    // the root.
    loader.Resize(true);
    std::ostringstream tree;
    DumpTree(*root, 0, tree);
    std::ifstream golden(std::filesystem::path(VURN_LAYOUT_DATA) / "demo" / "screen.tree");
    std::stringstream expected;
    // If the golden file cannot be opened, the expected text stays empty and the comparison fails,
    // since the dump has at least the root's line.
    expected << golden.rdbuf();
    EXPECT_EQ(expected.str(), tree.str());
}

// Works on configs alone, without a loader, components or files, so it needs no fixture.
TEST(LayoutConfigs, NodesByNameAndRenamedReferences) {
    Ptr<Brask::Config> layout = Brask::Config::LoadFromYamlString(Brask::String(R"([
        {class_name: QORArea, name: panel, size: {w: panel.w, h: 10}, children: [
            {class_name: QORArea, name: title, position: [panel.x, panelish], size: [panel.w, panel]}]},
        {class_name: QORArea, name: title}])"));
    // Both input and output: names that were found are taken out of the list, and what remains was
    // not in the layout.
    std::vector<Brask::String> names{"title", "nowhere"};
    ComponentsLoader::ConfigsByName found;
    ComponentsLoader::GetConfigMapByName(found, layout.get(), nullptr, names);
    ASSERT_EQ(1u, found.size());
    // There are two nodes called "title". The entry's parent is the panel, so the nested one was
    // found before the later top-level one.
    EXPECT_EQ(&(*layout)[0], found["title"]->parentConfig.get()) << "the first in depth-first order";
    EXPECT_EQ((std::vector<Brask::String>{"nowhere"}), names);

    // The new name comes first, the old one second. The call goes down into children and rewrites
    // references in position and size, not the names of nodes.
    ComponentsLoader::ReplaceNameInPosAndSize(layout.get(), "box", "panel");
    EXPECT_EQ("box.w", (*layout)[0]["size"]["w"].AsString());
    const Brask::Config& title = (*layout)[0]["children"][0];
    EXPECT_EQ("box.x", title["position"][0].AsString());
    // Position sequences are searched for the bare text, so "panelish" becomes "boxish" although
    // it is a different word.
    EXPECT_EQ("boxish", title["position"][1].AsString()) << "every occurrence in a position sequence";
    EXPECT_EQ("box.w", title["size"][0].AsString());
    // In a size the name counts only with a dot behind it: "panel.w" becomes "box.w", while a lone
    // "panel" stays.
    EXPECT_EQ("panel", title["size"][1].AsString()) << "only before a dot elsewhere";
}
