// The skeleton components: reading skeleton files by name, slots drawn in
// order with their blend modes, replaced slots, bounds, and the animated
// component's tracks, time scale and callbacks; a component without data
// does nothing.
#include "ComponentFixture.h"

#include "BraskResSpineSkeletonData.h"
#include "BraskResourceManager.h"
#include "QORSpine.h"
#include "QORSpineLoaders.h"
#include "QORUIComponent.h"

#include <string>
#include <vector>

using Brask::Ptr;
using QOR::Spine;
using QOR::SpineSkeleton;

namespace {

// The numbers the tests expect come from here. The body covers -10 to 10 by -5 to 5 around the
// root, and the glow, on a bone at x 50, covers 45 to 55. The slot `hand` starts empty and `hit`
// holds only a bounding box. `wave` turns the arm by 90 degrees in one second with an event
// halfway, and `idle` has a length but no keys.
const char* const kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 50}],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "glow", "bone": "arm", "attachment": "glow", "blend": "additive"},
    {"name": "hand", "bone": "arm"},
    {"name": "hit", "bone": "root", "attachment": "hitbox"}
  ],
  "skins": [{"name": "default", "attachments": {
    "body": {"body": {"width": 20, "height": 10}},
    "glow": {"glow": {"width": 10, "height": 10}},
    "hit": {"hitbox": {"type": "boundingbox", "vertices": [-5, -4, 7, -4, 7, 6, -5, 6]}}
  }}],
  "events": {"step": {"int": 3}},
  "animations": {
    "wave": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
             "events": [{"time": 0.5, "name": "step"}]},
    "idle": {"duration": 0.5}
  }
})";

// Region attachments drawn with one given texture.
class TextureLoader : public QOR::SpineAttachmentLoader {
public:
    // Keeps a bare pointer without owning it, so the caller must hold the texture for as long as
    // the regions made here are drawn.
    explicit TextureLoader(Brask::Texture* texture) : texture(texture) {}
    spine::RegionAttachment* newRegionAttachment(spine::Skin&, const spine::String& name,
                                                 const spine::String&) override {
        auto* region = new spine::RegionAttachment(name);
        // The texture goes straight into the region as its renderer object, so these tests need no
        // atlas file.
        region->setRendererObject(texture);
        return region;
    }
    Brask::Texture* texture;
};

class SkeletonComponent : public ComponentTest::Fixture {
protected:
    void SetUp() override {
        ComponentTest::Fixture::SetUp();
        resources = std::make_unique<Brask::ResourceManager>();
        writeHost("ram/skel/hero.json", kSkeleton);
    }
    void TearDown() override {
        // Set-up in reverse: the resource manager goes while what the base fixture provides is
        // still there.
        resources.reset();
        ComponentTest::Fixture::TearDown();
    }
    // Skeleton data read with a loader that gives every region `texture`.
    spine::SkeletonData* Read(Brask::Texture* texture) {
        TextureLoader loader(texture);
        // The `false` says that the reader does not own the loader, which is a local here and must
        // not be deleted by it.
        spine::SkeletonJson json(&loader, false);
        spine::SkeletonData* data = json.readSkeletonDataFile("ram://skel/hero.json");
        // EXPECT and not ASSERT, because ASSERT can only leave a function that returns void. After
        // a failed read the caller gets null.
        EXPECT_NE(nullptr, data) << json.getError();
        return data;
    }
    // The blend mode of each submission of the last frame.
    static std::vector<int> BlendModes() {
        std::vector<int> modes;
        // Only the blend bits of a draw's state are compared with those of modes 2 to 9. The first
        // match counts, so modes with equal bits are told as the lowest number, and a draw that
        // matches none adds nothing to the list.
        for (const auto& draw : bgfx::noop::lastFrameDraws())
            for (int m = 2; m <= 9; ++m)
                if ((draw.state & BGFX_STATE_BLEND_MASK) ==
                    (Brask::Renderer::GetBgfxBlendMode(uint32_t(m)) & BGFX_STATE_BLEND_MASK)) {
                    modes.push_back(m);
                    break;
                }
        return modes;
    }
    std::unique_ptr<Brask::ResourceManager> resources;
};

} // namespace

TEST_F(SkeletonComponent, FilesAreReadAsJsonOnlyByTheirLowerCaseEnding) {
    // The ending is compared with its case, and it needs a name in front of it: `.json` alone is
    // not read as JSON.
    const struct {
        const char* name;
        bool json;
    } cases[] = {{"a.json", true}, {"hero.json", true}, {"A.JSON", false}, {".json", false}, {"a.skel", false}};
    for (const auto& c : cases)
        EXPECT_EQ(c.json, Brask::ResSpineSkeletonData::IsJsonName(c.name)) << c.name;

    QOR::SpineAttachmentLoader* loader = QOR::SpineAttachmentLoader::Shared("ram://skel/");
    Brask::ResSpineSkeletonData* res = resources->GetSpineSkeletonData("ram://skel/hero.json", loader, 1);
    ASSERT_NE(nullptr, res);
    ASSERT_NE(nullptr, res->GetSkeletonData());
    EXPECT_EQ(2u, res->GetSkeletonData()->animations.size());
    // Unloading drops the data but not the resource, so `res` stays usable. The data pointer has
    // to be asked for again after a load.
    res->_Unload();
    EXPECT_EQ(nullptr, res->GetSkeletonData());
    res->_Load();
    EXPECT_NE(nullptr, res->GetSkeletonData()) << "the file is read again";

    // The same document in the binary configuration form under another name.
    Ptr<Brask::Config> tree = Brask::Config::LoadFromJsonString(kSkeleton, int(strlen(kSkeleton)));
    ASSERT_TRUE(tree->SaveAsBinaryFile("ram://skel/hero.skel", Brask::Config::COMPRESSION_NONE));
    Brask::ResSpineSkeletonData* binary = resources->GetSpineSkeletonData("ram://skel/hero.skel", loader, 2);
    ASSERT_NE(nullptr, binary);
    ASSERT_NE(nullptr, binary->GetSkeletonData());
    // The bone lies at x 50 in the document, and the last argument of the request scales it: 50 *
    // 2 = 100.
    EXPECT_FLOAT_EQ(100, binary->GetSkeletonData()->findBone("arm")->x) << "read at scale 2";

    // The bone names a parent that is not defined, so the document parses but gives no skeleton.
    // As with the absent file below, the caller gets a resource whose data is null, so both
    // pointers have to be checked.
    writeHost("ram/skel/broken.json", "{\"bones\": [{\"name\": \"a\", \"parent\": \"nobody\"}]}");
    Brask::ResSpineSkeletonData* broken = resources->GetSpineSkeletonData("ram://skel/broken.json", loader, 1);
    ASSERT_NE(nullptr, broken);
    EXPECT_EQ(nullptr, broken->GetSkeletonData());
    Brask::ResSpineSkeletonData* absent = resources->GetSpineSkeletonData("ram://skel/absent.json", loader, 1);
    ASSERT_NE(nullptr, absent) << "a missing file still gives a resource";
    EXPECT_EQ(nullptr, absent->GetSkeletonData());
}

TEST_F(SkeletonComponent, SlotsDrawWithTheirTexturesBlendModes) {
    // The modes are listed in slot order, the plain body before the additive glow. The texture's
    // flag chooses the pair: 2 and 3 for premultiplied colours, 6 and 7 for straight ones.
    const struct {
        bool premultiplied;
        std::vector<int> modes;
    } cases[] = {{true, {2, 3}}, {false, {6, 7}}};
    for (const auto& c : cases) {
        // A new texture for each case, since the flag is set on the texture's data and would stay
        // there for the next one.
        Ptr<Brask::Texture> texture = SolidTexture(4, 4, CIwColour(255, 255, 255, 255));
        if (c.premultiplied)
            texture->ref.resolve()->flags |= Brask::TextureData::PREMULTIPLIED;
        auto root = Root();
        Ptr<SpineSkeleton> skeleton = SpineSkeleton::CreateWithData(Read(texture.get()), true);
        skeleton->SetSize(1, 1);
        skeleton->SetPosition(100, 100);
        skeleton->UpdateWorldTransform();
        root->Add(skeleton);
        BeginFrame(CIwColour(0, 0, 0, 0));
        const auto quads = Draw(root);
        // Four slots give two quads: `hand` has no attachment and `hit` has nothing to draw. The
        // body's left edge is then 100 - 10 = 90.
        ASSERT_EQ(2u, quads.size()) << "body and glow; the bounding box draws nothing";
        EXPECT_NEAR(90, quads[0].Left(), 1e-3) << "the body is centred on the root bone";
        EXPECT_EQ(c.modes, BlendModes()) << (c.premultiplied ? "premultiplied" : "straight");
    }
}

TEST_F(SkeletonComponent, AReplacedSlotDrawsItsComponentOnceInSlotOrder) {
    Ptr<Brask::Texture> texture = SolidTexture(4, 4, CIwColour(255, 255, 255, 255));
    auto root = Root();
    Ptr<SpineSkeleton> skeleton = SpineSkeleton::CreateWithData(Read(texture.get()), true);
    skeleton->SetSize(1, 1);
    skeleton->UpdateWorldTransform();
    root->Add(skeleton);
    Ptr<QOR::Area> first(new QOR::Area(QOR::Area::BgColor)), second(new QOR::Area(QOR::Area::BgColor));
    for (auto* area : {first.get(), second.get()}) {
        // A width of 7 sets a replacement apart from the body's 20 and the glow's 10 when the
        // quads are checked below.
        area->SetSize(7, 7);
        area->SetBgColor(CIwColour(255, 0, 0, 255));
    }
    // One area becomes a child before it replaces the slot and the other one after, so both orders
    // are covered.
    skeleton->Add(first);
    skeleton->ReplaceSlotWithComponent("hand", first);
    skeleton->ReplaceSlotWithComponent("hand", second); // the first stays
    skeleton->Add(second);
    // The usual drawing of children must pass over both areas. The first is drawn by its slot
    // instead, and the second, which lost the slot, is not drawn at all. If children in the
    // replacement set were drawn as well, there would be more than three quads.
    EXPECT_FALSE(skeleton->CanDrawChild(first));
    EXPECT_FALSE(skeleton->CanDrawChild(second)) << "both are in the replacement set";
    const auto quads = Draw(root);
    ASSERT_EQ(3u, quads.size()) << "body, glow and the first replacement once";
    EXPECT_NEAR(7, quads[2].Right() - quads[2].Left(), 1e-3) << "drawn after the glow slot";
}

TEST_F(SkeletonComponent, BoundsAndQueries) {
    Ptr<Brask::Texture> texture = SolidTexture(4, 4, CIwColour(255, 255, 255, 255));
    Ptr<SpineSkeleton> skeleton = SpineSkeleton::CreateWithData(Read(texture.get()), true);
    // Moves the box along with the component: its left edge is 10 - 10 = 0, its right edge 10 + 55
    // = 65 and its top 20 - 5 = 15. The move comes before the world transform is computed.
    skeleton->SetPosition(10, 20);
    skeleton->UpdateWorldTransform();
    const Brask::RectT<float> box = skeleton->GetBoundingBox();
    EXPECT_FLOAT_EQ(0, box.x) << "the body reaches 10 left of the root";
    EXPECT_FLOAT_EQ(15, box.y);
    EXPECT_FLOAT_EQ(65, box.width) << "to the glow's right edge at 55";
    EXPECT_FLOAT_EQ(10, box.height);
    // Unlike the box above, this one stays in the skeleton's own coordinates: x is still -5
    // although the component is at 10. The width is 7 - (-5) = 12.
    const Brask::RectT<float> hit = skeleton->GetPredefinedAABB("hit", "hitbox");
    EXPECT_FLOAT_EQ(-5, hit.x);
    EXPECT_FLOAT_EQ(12, hit.width);
    // An attachment that is not found gives a rectangle of zeros, so a caller cannot tell it from
    // an empty box.
    const Brask::RectT<float> none = skeleton->GetPredefinedAABB("hit", "nothing");
    EXPECT_FLOAT_EQ(0, none.width + none.height + none.x + none.y);
    EXPECT_EQ(nullptr, skeleton->FindBoundingBox("body", "body")) << "a region is not a bounding box";
    EXPECT_EQ(2u, skeleton->FindBonesWithRegExp("r.*|arm").size());
    // Expects no match at all: 0 + 1 = 1. `ar` is only the beginning of `arm`.
    EXPECT_EQ(1u, skeleton->FindBonesWithRegExp("ar").size() + 1) << "a pattern matches whole names";
    // The call reports success and leaves the slot without an attachment.
    EXPECT_TRUE(skeleton->SetAttachment("body", ""));
    EXPECT_EQ(nullptr, skeleton->FindSlot("body")->getAttachment());
}

// Skeleton data cached by the resources points into its atlas, so an atlas
// read for one component is kept for the process: a later component of
// another skeleton file finds its regions there, though the file is gone.
TEST_F(SkeletonComponent, AnAtlasOutlivesTheComponentThatReadIt) {
    writeHost("ram/skel/hero.atlas", "page hero.png\nbody 0 0 20 10\nglow 0 0 10 10\n");
    // The same skeleton under another name, so the second component cannot be served with the data
    // cached for `hero.json` and has to look up its regions in the atlas.
    writeHost("ram/skel/twin.json", kSkeleton);
    // Answers null when the skeleton or the slot is missing, so a failed load shows as a failed
    // check and not as a crash.
    auto bodyOf = [](SpineSkeleton& component) -> spine::Attachment* {
        spine::Skeleton* skeleton = component.GetSkeleton();
        spine::Slot* slot = skeleton ? skeleton->findSlot("body") : nullptr;
        return slot ? slot->getAttachment() : nullptr;
    };
    {
        Ptr<SpineSkeleton> first = SpineSkeleton::CreateWithFile("ram://skel/hero.json", "ram://skel/hero.atlas", 1);
        ASSERT_NE(nullptr, bodyOf(*first));
    }
    // The first component is gone by now, as its block has ended. With the file removed too, the
    // regions can only come from the atlas kept in memory.
    std::filesystem::remove(host("ram/skel/hero.atlas"));
    Ptr<SpineSkeleton> second = SpineSkeleton::CreateWithFile("ram://skel/twin.json", "ram://skel/hero.atlas", 1);
    EXPECT_NE(nullptr, bodyOf(*second));
}

TEST_F(SkeletonComponent, SkeletonsAreWidgets) {
    // Neither component has skeleton data, one by a null pointer and the other by a missing file.
    // Their class names must not depend on it.
    Ptr<QOR::SpineSkeleton> skeleton = QOR::SpineSkeleton::CreateWithData(nullptr, false);
    Ptr<Spine> spine = Spine::CreateWithFile("ram://skel/missing.json", 1);
    QOR::Component* const components[] = {skeleton.get(), spine.get()};
    for (QOR::Component* component : components)
        for (const char* name : {QOR::SpineSkeleton::CLASS_NAME, QOR::UIComponent::CLASS_NAME, QOR::Area::CLASS_NAME,
                                 QOR::Component::CLASS_NAME})
            EXPECT_TRUE(component->Is(name)) << component->GetQORClassName() << " is " << name;
    EXPECT_STREQ(skeleton->GetQORClassName(), "SpineSkeleton");
    EXPECT_TRUE(spine->Is(Spine::CLASS_NAME));
    // The relation goes one way: a Spine is a SpineSkeleton, but not the reverse.
    EXPECT_FALSE(skeleton->Is(Spine::CLASS_NAME));
}

TEST_F(SkeletonComponent, WithoutSkeletonDataEverythingAnswersNothing) {
    // A missing file still gives a component, so callers ask IsSpineValid and not the pointer.
    Ptr<Spine> spine = Spine::CreateWithFile("ram://skel/missing.json", 1);
    EXPECT_FALSE(spine->IsSpineValid());
    EXPECT_EQ(0u, spine->GetAnimationStateCount());
    EXPECT_FALSE(spine->SetAnimation("wave", true));
    EXPECT_FALSE(spine->AddAnimation("wave", true, 0));
    EXPECT_EQ(nullptr, spine->GetAnimation("wave"));
    EXPECT_FLOAT_EQ(0, spine->GetDuration("wave", false));
    EXPECT_EQ(nullptr, spine->FindBone("root"));
    EXPECT_EQ(nullptr, spine->FindBoundingBox("hit", "hitbox"));
    // Update answers true even with nothing to animate. The calls after it return no result, so
    // the test is that they can be made at all.
    EXPECT_TRUE(spine->Update(16));
    spine->SetSkin("default");
    spine->ClearAnimation();
    auto root = Root();
    // Given a real size, so that an empty drawing is due to the missing data and not to an empty
    // area.
    spine->SetSize(10, 10);
    root->Add(spine);
    EXPECT_TRUE(Draw(root).empty());
}

namespace {

// Records every callback it receives.
struct Recorder {
    std::vector<std::string> log;
    void Plain(const Brask::String& name) { log.push_back("plain " + std::string(name.c_str())); }
    void WithSpine(const Brask::String& name, Spine*) { log.push_back("spine " + std::string(name.c_str())); }
    void End(const Brask::String& name) { log.push_back("end " + std::string(name.c_str())); }
    void Complete(const Brask::String& name) { log.push_back("complete " + std::string(name.c_str())); }
    // Logs the animation, the event and its number. The key in `wave` gives no number of its own,
    // so the 3 comes from the event's definition: "event wave step 3".
    void Event(const Brask::String& name, spine::Event* e) {
        log.push_back("event " + std::string(name.c_str()) + " " + e->getData().name + " " +
                      std::to_string(e->intValue));
    }
};

} // namespace

TEST_F(SkeletonComponent, TracksTimeScaleAndCallbacks) {
    Ptr<Brask::Texture> texture = SolidTexture(4, 4, CIwColour(255, 255, 255, 255));
    spine::SkeletonData* data = Read(texture.get());
    Ptr<Spine> spine = Spine::CreateWithData(data);
    ASSERT_EQ(1u, spine->GetAnimationStateCount());
    EXPECT_FALSE(spine->SetAnimation("no such animation", true));
    // The last argument picks the animation state. There is one state, at index 0, so index 1 is
    // refused although the animation exists.
    EXPECT_FALSE(spine->AddAnimation("wave", true, 0, 1)) << "no state at index 1";

    Recorder r;
    spine->SetSpineStartCallback(fastdelegate::MakeDelegate(&r, &Recorder::WithSpine));
    spine->SetSpineStartCallback(fastdelegate::MakeDelegate(&r, &Recorder::Plain)); // ignored: set after
    spine->SetSpineEndCallback(fastdelegate::MakeDelegate(&r, &Recorder::End));
    spine->SetSpineCompleteCallback(fastdelegate::MakeDelegate(&r, &Recorder::Complete));
    spine->SetSpineEventCallback(fastdelegate::MakeDelegate(&r, &Recorder::Event));
    int callableStarts = 0;
    auto count = [&callableStarts](const Brask::String&) { ++callableStarts; };
    // A callable does not displace the delegate set above. One start of `wave` logs "spine wave"
    // and also raises the counter by two, once for each of these lines.
    spine->SetSpineStartCallback(Spine::NameCallback(count));
    spine->AddSpineStartCallback(Spine::NameCallback(count));

    // Scales the time that passes: 16 ms become 0.032 s, which turns the arm by 90 * 0.032 = 2.88
    // degrees. GetDuration with `true` takes it into account, so the one second of `wave` lasts
    // 0.5 s.
    spine->timeScale = 2;
    ASSERT_TRUE(spine->SetAnimation("wave", false));
    spine->Update(16);
    EXPECT_FLOAT_EQ(0.032f, spine->GetSkeleton()->getTime()) << "2 x 16 ms";
    EXPECT_FLOAT_EQ(0.032f, spine->GetAnimationState(0)->getCurrent(0)->getTrackTime());
    EXPECT_NEAR(90 * 0.032f, spine->FindBone("arm")->rotation, 1e-3);
    EXPECT_EQ(2, callableStarts) << "the set and the add form both call";
    EXPECT_EQ(std::vector<std::string>{"spine wave"}, r.log);
    EXPECT_FLOAT_EQ(0.5f, spine->GetDuration("wave", true));

    r.log.clear();
    // With the update above this makes 41 steps of 0.032 s, or 1.312 s of track time. The event
    // falls in step 16 (0.512 s) and the completion in step 32 (1.024 s). Each comes once, because
    // `wave` was set without looping.
    for (int i = 0; i < 40; ++i)
        spine->Update(16); // past 0.5 s: the event; past 1 s: complete
    EXPECT_EQ((std::vector<std::string>{"event wave step 3", "complete wave"}), r.log);

    // Replacing the animation interrupts and disposes of the old entry:
    // only its end reaches the callbacks.
    r.log.clear();
    ASSERT_TRUE(spine->SetAnimation("idle", true));
    // The end is told within SetAnimation itself, before any further Update. At this point the log
    // has no start for `idle`.
    EXPECT_EQ(std::vector<std::string>{"end wave"}, r.log);
    // Index 0 is taken already, so the state there is replaced and the count stays at 1.
    spine->SetAnimationStateData(spine->GetAnimationState(0)->getData(), 0);
    EXPECT_EQ(1u, spine->GetAnimationStateCount());
}
