// Effect files (emitter blocks with their image paths), the images looked
// up in a folder by the last part of their path, the process-wide effect
// cache, and an effect's completion.
#include "BraskParticleEffect.h"
#include "BraskParticleEffectManager.h"
#include "BraskParticleManager.h"
#include "BraskResourceManager.h"
#include "../images/ImageFixtures.h"
#include "RenderFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Brask;

namespace {

// The resource manager lives on top of the started engine, so it is made after startNoop and
// released before the base class tears down. Tests load effects through it and then look the
// images up in it.
class ParticleEffects : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        startNoop();
        resources = std::make_unique<ResourceManager>();
        std::filesystem::create_directories(root / "ram/img");
        // A 4 by 4 RGBA picture needs 4 * 4 * 4 = 64 bytes, which is the size of the vector.
        for (const char* name : {"ram/img/puff.png", "ram/img/glow.png"})
            ASSERT_TRUE(ImageFixtures::WriteRgbaPng(host(name), 4, 4, std::vector<uint8_t>(64, 255)));
    }
    void TearDown() override {
        resources.reset();
        RenderTest::TearDown();
    }
    // An effect file of emitters named `names`, each with `imagePath`.
    std::string effectText(std::initializer_list<const char*> names, const char* imagePath) {
        // The text comes from the engine's own save, so the tests follow the real format. Each
        // call overwrites ram/out.p, so callers keep the returned string and write it to a file of
        // their own.
        ParticleEffect effect;
        for (const char* name : names) {
            Ptr<ParticleEmitter> emitter(new ParticleEmitter());
            emitter->setName(name);
            emitter->setTexturePath(imagePath);
            effect.addEmitter(emitter);
        }
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(effect.save("ram://out.p"));
        return readHost("ram/out.p");
    }
    bool textureAsked(const char* name) { return resources->Get(ResourceManager::Hash(name), name) != nullptr; }
    std::unique_ptr<ResourceManager> resources;
};

} // namespace

TEST_F(ParticleEffects, FilesHoldEmitterBlocksWithTheirImages) {
    const std::string two = effectText({"smoke", "sparks"}, "art/particles/puff.png");
    // The image path is the last line of a block. Two empty lines part it from the next block,
    // which opens with the bare emitter name.
    EXPECT_NE(std::string::npos, two.find("- Image Path -\nart/particles/puff.png\n\n\nsparks\n"));
    // The path has 22 characters and its newline makes 23, so the file ends right there, without
    // the empty lines that stand between blocks.
    EXPECT_EQ("art/particles/puff.png\n", two.substr(two.size() - 23)) << "nothing after the last path";
    writeHost("ram/two.p", two);
    ParticleEffect effect;
    ASSERT_TRUE(effect.load("ram://two.p", "ram://img"));
    ASSERT_EQ(2u, effect.getEmitters().size());
    EXPECT_STREQ("smoke", effect.getEmitters()[0]->getName());
    EXPECT_STREQ("sparks", effect.getEmitters()[1]->getName());
    EXPECT_EQ(effect.getEmitters()[1], effect.findEmitter("sparks"));
    // Emitter names are matched with their case, unlike the file paths in the cache.
    EXPECT_EQ(nullptr, effect.findEmitter("Sparks").get());
    EXPECT_TRUE(textureAsked("ram://img/puff.png")) << "the images folder and the path's last part";
    EXPECT_NE(nullptr, effect.getEmitters()[0]->getSprite());

    writeHost("ram/plain.p", effectText({"glow"}, "glow.png"));
    ParticleEffect plain;
    ASSERT_TRUE(plain.load("ram://plain.p", "ram://img"));
    EXPECT_TRUE(textureAsked("ram://img/glow.png")) << "a path without a slash is used whole";

    // A file cut inside the second block keeps the first emitter.
    writeHost("ram/cut.p", two.substr(0, two.find("- Scale -", two.find("sparks"))));
    ParticleEffect cut;
    // The cut falls in the second block because the search for the heading starts at "sparks"; the
    // first block has the same heading. The load fails, yet the finished emitter stays in the
    // effect.
    EXPECT_FALSE(cut.load("ram://cut.p", "ram://img"));
    ASSERT_EQ(1u, cut.getEmitters().size());
    EXPECT_STREQ("smoke", cut.getEmitters()[0]->getName());

    // The last part of this path is "..", which would name the parent of the images folder. The
    // emitter itself is still added, only without a sprite.
    writeHost("ram/escape.p", effectText({"x"}, "art/.."));
    ParticleEffect escape;
    escape.load("ram://escape.p", "ram://img");
    EXPECT_EQ(nullptr, escape.getEmitters()[0]->getSprite()) << "an image path that leaves the folder is refused";
    EXPECT_FALSE(ParticleEffect().load("ram://none.p", "ram://img"));
}

TEST_F(ParticleEffects, TheCacheGivesOneEffectPerFileUntilCleared) {
    writeHost("ram/fx.p", effectText({"a"}, "a.png"));
    ParticleEffectManager cache;
    // The static call and the local manager serve the same cache, as the equal pointers below
    // show.
    Ptr<ParticleEffect> first = ParticleManager::Get("ram://fx.p", "ram://img");
    // The images folder is not part of the key: on a hit the other folder makes no difference.
    EXPECT_EQ(first, cache.Get("RAM://FX.P", "ram://other")) << "one object per path, case aside";
    EXPECT_EQ(1u, cache.GetCount());
    // The new file has two emitters where the old one had one, so the count tells a cached effect
    // from one read again.
    writeHost("ram/fx.p", effectText({"b", "c"}, "a.png"));
    EXPECT_EQ(1u, cache.Get("ram://fx.p", "ram://img")->getEmitters().size()) << "not read again";
    cache.Clear();
    Ptr<ParticleEffect> again = cache.Get("ram://fx.p", "ram://img");
    // The test still holds the first effect, so its memory can't be reused and different pointers
    // do mean different objects.
    EXPECT_NE(first, again);
    EXPECT_EQ(2u, again->getEmitters().size()) << "read again after clearing";
}

TEST_F(ParticleEffects, AnEffectCompletesWhenEveryEmitterHas) {
    ParticleEffect effect;
    EXPECT_TRUE(effect.isComplete()) << "no emitters";
    Ptr<ParticleEmitter> shortOne(new ParticleEmitter()), longOne(new ParticleEmitter());
    for (auto* e : {shortOne.get(), longOne.get()}) {
        // Equal ends fix the random ranges: each emitter runs for 100 ms and its particles live
        // 100 ms.
        e->getLife().lowMin = e->getLife().lowMax = 100;
        e->getDuration().lowMin = e->getDuration().lowMax = 100;
        e->setMaxParticleCount(4);
        effect.addEmitter(Ptr<ParticleEmitter>(e));
    }
    effect.start();
    effect.setDelay(500);
    EXPECT_FLOAT_EQ(500, longOne->delay);
    effect.update(0.25f);
    EXPECT_FALSE(effect.isComplete()) << "still in its delay";
    // With the first step this makes 7 * 250 = 1750 ms, well past 500 ms of delay, 100 ms of
    // emission and 100 ms of life. An emitter ages at most 250 ms per step, so longer steps would
    // not count in full.
    for (int i = 0; i < 6; ++i)
        effect.update(0.25f);
    EXPECT_TRUE(effect.isComplete());

    longOne->setContinuous(true);
    effect.allowCompletion();
    EXPECT_FALSE(effect.isComplete()) << "a continuous emitter keeps the effect running";
    // A fixed duration also ends continuous mode, so the emitter can complete again.
    effect.setDuration(50);
    EXPECT_FALSE(longOne->isContinuous());
    EXPECT_FLOAT_EQ(50, longOne->duration);

    ParticleEffect copy(effect);
    ASSERT_EQ(2u, copy.getEmitters().size());
    EXPECT_NE(effect.getEmitters()[0], copy.getEmitters()[0]) << "a copy has emitters of its own";
}
