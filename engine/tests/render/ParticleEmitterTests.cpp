// The engine's particle emitter: its curves and gradient, the text block
// (round trip, positional reading, bad and cut input), and the simulation
// (millisecond ageing, the 250 ms cap, completion, spawn shapes, life
// offsets, cycle reset) and its quads.
#include "BraskParticleEmitter.h"
#include "RenderFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Brask;
using Emitter = ParticleEmitter;

namespace {

// Makes a value exact: equal ends leave nothing to the random choice. Low is the value where the
// curve is 0 and high where it is 1, so a range of 0 to 90 at curve 0.5 gives 45. The value must
// be active to take part, and an inactive one would be saved without its numbers.
void setRange(Emitter::ScaledNumericValue& value, float low, float high) {
    value.active = true;
    value.lowMin = value.lowMax = low;
    value.highMin = value.highMax = high;
}

// An emitter whose particles live `lifeMs`, emitting `perSecond` over a
// cycle of `durationMs`, no spread anywhere, so runs are exact.
Ptr<Emitter> makeEmitter(float lifeMs, float perSecond, float durationMs, int capacity = 8) {
    Ptr<Emitter> e(new Emitter());
    setRange(e->getLife(), lifeMs, lifeMs);
    setRange(e->getEmission(), perSecond, perSecond);
    // Duration has no active switch to set: it is one of the values that are always active, and
    // only its low pair is used.
    e->getDuration().lowMin = e->getDuration().lowMax = durationMs;
    setRange(e->getScale(), 1, 1);
    setRange(e->getTransparency(), 1, 1);
    e->setMaxParticleCount(capacity);
    return e;
}

// The first live particle.
const Emitter::Particle& firstLive(const Emitter& e) {
    // Particles sit in fixed slots and a dead one leaves its slot behind, so the list's size is
    // not the live count and each slot has to be asked.
    for (size_t i = 0; i < e.getParticles().size(); ++i)
        if (e.isParticleActive(int(i)))
            return *e.getParticles()[i];
    // The function returns a reference, so the fallback must outlive the call. The failure
    // recorded here does not stop the test, and the caller goes on to read this particle.
    static Emitter::Particle none;
    ADD_FAILURE() << "no live particle";
    return none;
}

// Passes emitter blocks through the engine's file calls on the ram drive, while the test reads and
// writes the same files from the host side.
class EmitterFileTest : public EngineDriveTest {
protected:
    std::string saveText(const Emitter& e) {
        s3eFile* f = s3eFileOpen("ram://e.txt", "wb");
        e.save(f);
        // The file is closed before the host reads it, so that all of the written text is there.
        s3eFileClose(f);
        return readHost("ram/e.txt");
    }
    // Loads `text` into `e`; the load's result.
    bool loadText(Emitter& e, const std::string& text) {
        writeHost("ram/in.txt", text);
        s3eFile* f = s3eFileOpen("ram://in.txt", "rb");
        // The result is kept in a variable so that the file is closed on failure as well as on
        // success.
        const bool ok = e.load(f);
        s3eFileClose(f);
        return ok;
    }
};

} // namespace

TEST(ParticleValues, CurvesInterpolateBetweenTimelinePoints) {
    Emitter::ScaledNumericValue v;
    v.setTimeLine({0, 1});
    v.setScaling({1, 0});
    // Between two points the curve is linear: at 0.25 it is 1 + (0 - 1) * 0.25 = 0.75. Past the
    // last point, as at 2, it holds the last value.
    const struct {
        float p, expected;
    } cases[] = {{0, 1}, {0.25f, 0.75f}, {0.5f, 0.5f}, {1, 0}, {2, 0}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(c.expected, v.getScale(c.p)) << "p " << c.p;

    v.setTimeLine({0});
    v.setScaling({3, 7});
    EXPECT_FLOAT_EQ(3, v.getScale(0.9f)) << "one timeline point: the last point of the shorter list";
    // Two scalings for three times leave the points 0 at 0 and 10 at 0.5. The time 0.9 lies past
    // the last of these, so the result is 10.
    v.setTimeLine({0, 0.5f, 1});
    v.setScaling({0, 10});
    EXPECT_FLOAT_EQ(10, v.getScale(0.9f)) << "unequal lists use the shorter";
    // An empty list must not leave the curve without points: it falls back to a single scaling of
    // 1.
    v.setScaling({});
    v.setTimeLine({});
    EXPECT_EQ(1u, v.scaling.size());
    EXPECT_FLOAT_EQ(1, v.getScale(0.5f)) << "empty lists give the defaults";
}

TEST(ParticleValues, GradientMixesColoursWithOpaqueAlpha) {
    Emitter::GradientColorValue g;
    g.setColors({CIwColour(255, 255, 255, 255), CIwColour(0, 0, 0, 255)});
    g.setTimeline({0, 1});
    // Halfway from 255 to 0 is 127.5, which is cut off to 127. The alpha is not mixed but set to
    // 255.
    EXPECT_EQ(CIwColour(127, 127, 127, 255), g.getColor(0.5f));
    g.setColors({CIwColour(10, 20, 30, 40)});
    g.setTimeline({0});
    // With one point there is nothing to mix, so even the alpha of 40 comes through.
    EXPECT_EQ(CIwColour(10, 20, 30, 40), g.getColor(0.7f)) << "one point: the first colour unchanged";
}

TEST_F(EmitterFileTest, SavedBlockReadsBackTheSameConfiguration) {
    Ptr<Emitter> e = makeEmitter(800, 40, 1500);
    e->setName("smoke");
    e->getDelay().active = true;
    // Different ends show that lowMin and lowMax are not swapped on the way to the file or back.
    e->getDelay().lowMin = 100;
    e->getDelay().lowMax = 200;
    e->getScale().relative = true;
    e->getScale().setTimeLine({0, 0.5f, 1});
    e->getScale().setScaling({0.2f, 1, 0.5f});
    e->getTint().setColors({CIwColour(255, 0, 51, 255)});
    e->getSpawnShape().shape = Emitter::SHAPE_ELLIPSE;
    e->getSpawnShape().edges = true;
    e->getSpawnShape().side = Emitter::SIDE_TOP;
    e->setContinuous(true);
    e->setAdditive(false);
    e->setMinParticleCount(2);

    const std::string text = saveText(*e);
    // Position 0 means that the block opens with the name alone, with no key before it.
    EXPECT_EQ(0u, text.find("smoke\n- Delay -\nactive: true\nlowMin: 100.000000\nlowMax: 200.000000\n"));
    EXPECT_NE(std::string::npos, text.find("- Duration -\nlowMin: 1500.000000\n")) << "always active: no active line";
    // The count is of components, not colours: one colour gives three numbers from 0 to 1, so 255
    // is written as 1.000000. Alpha is not written.
    EXPECT_NE(std::string::npos, text.find("- Tint -\ncolorsCount: 3\ncolors0: 1.000000\ncolors1: 0.000000\n"));
    EXPECT_NE(std::string::npos, text.find("lowMax: 1.000000\nhighMin: 1.000000\nhighMax: 1.000000\nrelative: true\n"));
    EXPECT_NE(std::string::npos, text.find("- Life offset -\nactive: false\n- X Offset -"))
        << "an inactive value is its heading and active line only";
    EXPECT_NE(std::string::npos, text.find("shape: ellipse\nedges: true\nside: top\n"));

    Emitter back;
    ASSERT_TRUE(loadText(back, text));
    EXPECT_STREQ("smoke", back.getName());
    // Comparing the two texts covers every field that is saved. The checks around it look at the
    // emitter itself, since a field that is wrong in the same way on both sides could still give
    // equal texts.
    EXPECT_EQ(text, saveText(back)) << "the read block writes the same text";
    EXPECT_EQ(8, back.getMaxParticleCount());
    EXPECT_EQ(2, back.getMinParticleCount());
    // The alpha of 255 is supplied by the reader, as the file holds only red, green and blue.
    EXPECT_EQ(CIwColour(255, 0, 51, 255), back.getTint().colors[0]);
    EXPECT_TRUE(back.getDuration().active) << "always-active values become active";
    EXPECT_FALSE(back.getLifeOffset().active);
}

TEST_F(EmitterFileTest, ValuesAreReadPositionallyAndStrictly) {
    Ptr<Emitter> e = makeEmitter(800, 40, 1500);
    e->setName("a:b:flare");
    std::string text = saveText(*e);
    // "true" plus a tab is not "true": tabs are not trimmed.
    const size_t attached = text.find("attached: false");
    // Both replacement lines have 15 characters, just like "attached: false", so the position
    // found once stays valid for the second replacement.
    text.replace(attached, 15, "anything: true\t");
    Emitter back;
    ASSERT_TRUE(loadText(back, text));
    EXPECT_STREQ("flare", back.getName()) << "a name keeps the text after its last colon";
    EXPECT_FALSE(back.isAttached());

    // Starting from false makes sure that the true below comes from the file.
    back.setAttached(false);
    text.replace(attached, 15, "wrong key: true");
    ASSERT_TRUE(loadText(back, text));
    EXPECT_TRUE(back.isAttached()) << "the key before the colon is ignored";
}

TEST_F(EmitterFileTest, CutOrOversizedInputStopsReading) {
    Ptr<Emitter> e = makeEmitter(800, 40, 1500);
    e->setName("spark");
    const std::string text = saveText(*e);
    Emitter back;
    // The cut is at a heading, so Scale and all that follows are gone. Duration stands before it
    // and has already been read.
    EXPECT_FALSE(loadText(back, text.substr(0, text.find("- Scale -"))));
    EXPECT_STREQ("spark", back.getName()) << "what was read before the cut stays";
    // A failed load does not roll back: the emitter is left with a mix of new values and its
    // earlier ones.
    EXPECT_FLOAT_EQ(1500, back.getDuration().lowMin);

    // Each case spoils one place in a good block. The first makes a line of 305 characters; the
    // second announces 100000 curve points, a count that has to be refused before the reader acts
    // on it.
    const struct {
        const char* what;
        std::string from, to;
    } bad[] = {
        {"an over-long line", "spark\n", "spark" + std::string(300, 'x') + "\n"},
        {"too many curve points", "- Life -\nlowMin: 800.000000\nlowMax: 800.000000\nhighMin: 800.000000\n"
                                  "highMax: 800.000000\nrelative: false\nscalingCount: 1\n",
         "- Life -\nlowMin: 800.000000\nlowMax: 800.000000\nhighMin: 800.000000\nhighMax: 800.000000\n"
         "relative: false\nscalingCount: 100000\n"},
    };
    for (const auto& c : bad) {
        std::string broken = text;
        const size_t at = broken.find(c.from);
        // Without this check a change in the saved format would leave the text unspoiled, and the
        // case would no longer test what it names.
        ASSERT_NE(std::string::npos, at) << c.what;
        broken.replace(at, c.from.size(), c.to);
        Emitter other;
        EXPECT_FALSE(loadText(other, broken)) << c.what;
    }

    std::string huge = text;
    // The particle limit is treated differently from a count of curve points: no list follows it
    // in the file, so the number is lowered and the load succeeds.
    huge.replace(huge.find("max: 8\n"), 7, "max: 50000000\n");
    ASSERT_TRUE(loadText(back, huge));
    EXPECT_EQ(Emitter::kMaxParticles, back.getMaxParticleCount()) << "capacity is capped";
}

TEST_F(EmitterFileTest, NumbersOutOfRangeAreClampedAndTheEmitterStillRuns) {
    Ptr<Emitter> e = makeEmitter(800, 40, 1500, 16);
    // An inactive value is saved without numbers, so the life offset is switched on to give it
    // lines that can be spoiled too.
    e->getLifeOffset().active = true;
    e->getSpawnShape().shape = Emitter::SHAPE_ELLIPSE;
    // Two colours are set because the check below reads the second one.
    e->getTint().setColors({CIwColour(255, 0, 51, 255), CIwColour(0, 0, 0, 255)});
    e->getTint().setTimeline({0, 1});
    const std::string text = saveText(*e);
    const float big = Emitter::kMaxTextValue;
    // Not a number becomes 0, and anything too large stops at the limit with its sign kept. Colour
    // components are held to 0 to 1 first, so every large value gives 255 and every negative one
    // 0.
    const struct {
        const char* word;
        float number; // what a float line reads as
        uint8_t component;  // what a colour component reads as
    } words[] = {{"nan", 0, 0}, {"-nan", 0, 0}, {"inf", big, 255}, {"-inf", -big, 0},
                 {"1e30", big, 255}, {"-1e30", -big, 0}, {"1e300", big, 255}};
    for (const auto& w : words) {
        // Every fraction of the block becomes the word (counts have none).
        std::string bad;
        size_t from = 0;
        for (size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1) {
            std::string line = text.substr(from, end - from);
            // A decimal point marks the lines with fractions. The part up to the colon and the
            // space after it is kept, so "lowMin: 800.000000" becomes "lowMin: nan", while counts
            // and true or false lines stay as they are.
            if (line.find('.') != std::string::npos)
                line = line.substr(0, line.find(':') + 2) + w.word;
            bad += line + "\n";
        }
        Emitter back;
        ASSERT_TRUE(loadText(back, bad)) << w.word;
        EXPECT_FLOAT_EQ(w.number, back.getEmission().lowMin) << w.word;
        EXPECT_FLOAT_EQ(w.number, back.getLife().highMax) << w.word;
        EXPECT_FLOAT_EQ(w.number, back.getTransparency().getScale(0.5f)) << w.word;
        EXPECT_EQ(CIwColour(w.component, w.component, w.component, 255), back.getTint().colors[1]) << w.word;
        // Loading is not enough: 20 steps of 0.1 s run the emitter with its extreme life, emission
        // and offsets, and the live count must stay within the capacity.
        back.start();
        for (int frame = 0; frame < 20; ++frame)
            back.update(0.1f);
        EXPECT_LE(back.getActiveCount(), back.getMaxParticleCount()) << w.word;
    }

    std::string counts = text;
    counts.replace(counts.find("min: 0\n"), 7, "min: 99999999999\n");
    Emitter back;
    ASSERT_TRUE(loadText(back, counts));
    // The number 99999999999 is past the 32-bit maximum of 2147483647. Without the stop it could
    // wrap to an unrelated, even negative, count.
    EXPECT_EQ(INT32_MAX, back.getMinParticleCount()) << "a count beyond 32 bits saturates";
}

TEST_F(EmitterFileTest, EverySavedColourAndLongNameReadsBackUnchanged) {
    Ptr<Emitter> e = makeEmitter(800, 40, 1500);
    std::vector<CIwColour> colours;
    // Red and green each pass through all 256 values. Blue does too, in another order, because 7
    // is odd: byte 37 gives 259, which is stored as 3.
    for (int byte = 0; byte < 256; ++byte)
        colours.emplace_back(uint8_t(byte), uint8_t(255 - byte), uint8_t(byte * 7), 255);
    e->getTint().setColors(colours);
    // At 200 characters the name is still accepted on reading, unlike the line of 305 characters
    // in the test of bad input.
    const std::string name(200, 'n'); // longer than one formatted line
    e->setName(name.c_str());
    const std::string text = saveText(*e);
    Emitter back;
    ASSERT_TRUE(loadText(back, text));
    EXPECT_EQ(name, back.getName());
    // The sizes must match before the loop, which indexes both lists.
    ASSERT_EQ(colours.size(), back.getTint().colors.size());
    for (size_t i = 0; i < colours.size(); ++i)
        ASSERT_EQ(colours[i], back.getTint().colors[i]) << "colour " << i;
    EXPECT_EQ(text, saveText(back));

    // A component read from hand-written text is truncated once, then stays.
    std::string half = text;
    // The first red is 0, so the replaced line is "colors0: 0.000000", 17 characters like the new
    // one. The new number also has no digit before its point.
    half.replace(half.find("colors0: "), 17, "colors0: .5000000");
    ASSERT_TRUE(loadText(back, half));
    // 0.5 * 255 = 127.5, and the half is cut off.
    EXPECT_EQ(127, back.getTint().colors[0].r);
    Emitter again;
    ASSERT_TRUE(loadText(again, saveText(back)));
    // 127 / 255 to six decimals is 0.498039, and times 255 that is 126.99995. Plain cutting off
    // would give 126 here and lose one more with each save, so writing and reading have to agree
    // on the byte.
    EXPECT_EQ(127, again.getTint().colors[0].r);
}

TEST(ParticleSimulation, AgesInWholeMillisecondsAndCapsTheStep) {
    Ptr<Emitter> e = makeEmitter(1000, 0, 5000);
    setRange(e->getVelocity(), 100, 100); // units per second along angle 0
    e->start();
    e->update(0.001f);
    ASSERT_EQ(1, e->getActiveCount()) << "the first update adds a particle";
    // The particle still has its full life after a step of 1 ms, so a new particle is not aged by
    // the update that adds it.
    EXPECT_EQ(1000, firstLive(*e).currentLife);
    for (int i = 0; i < 2; ++i) {
        e->update(0.0004f);
        EXPECT_EQ(1000, firstLive(*e).currentLife) << "below a millisecond only the accumulator grows";
    }
    // The accumulator goes 0.4, 0.8, 1.2 ms, and only now holds a whole millisecond to take from
    // the life.
    e->update(0.0004f);
    EXPECT_EQ(999, firstLive(*e).currentLife) << "three 0.4 ms steps age by 1 ms";

    const float x0 = firstLive(*e).x;
    e->update(2.0f);
    // 999 - 250 = 749. The step of 2 s is not capped for movement, which gives 100 * 2 = 200
    // units. Code that relies on age and distance matching must keep its steps within 250 ms.
    EXPECT_EQ(749, firstLive(*e).currentLife) << "one step ages at most 250 ms";
    EXPECT_NEAR(x0 + 200, firstLive(*e).x, 1e-3) << "but moves by the whole step";
}

TEST(ParticleSimulation, ContinuousEmitterCompletesOnceAllowed) {
    Ptr<Emitter> e = makeEmitter(100, 100, 200);
    e->setContinuous(true);
    e->start();
    // 50 steps of 16 ms are 800 ms, four times the cycle of 200 ms, so an emitter that ran only
    // once would have finished.
    for (int i = 0; i < 50; ++i)
        e->update(0.016f);
    EXPECT_GT(e->getActiveCount(), 0);
    EXPECT_FALSE(e->isComplete()) << "a continuous emitter restarts its cycle";
    e->setAllowCompletion();
    // Particles may die in the same step, so the count may fall but must not rise.
    const int before = e->getActiveCount();
    e->update(0.016f);
    EXPECT_LE(e->getActiveCount(), before) << "no particle is emitted any more";
    // Together with the step above this is 11 * 16 = 176 ms, longer than the 100 ms that the last
    // particles can live.
    for (int i = 0; i < 10; ++i)
        e->update(0.016f);
    EXPECT_EQ(0, e->getActiveCount());
    EXPECT_TRUE(e->isComplete());
}

TEST(ParticleSimulation, SpawnPlacementAndLifeOffset) {
    // A fixed seed makes the random placement the same in each run.
    srand(7);
    // An ellipse of width 0 leaves particles at the emitter's position.
    Ptr<Emitter> e = makeEmitter(1000, 0, 1000);
    e->getSpawnShape().shape = Emitter::SHAPE_ELLIPSE;
    setRange(e->getSpawnWidth(), 0, 0);
    // The height of 50 must have no effect: with one side at 0 the ellipse has no area, and y
    // stays at 20 as well.
    setRange(e->getSpawnHeight(), 50, 50);
    e->setPosition(10, 20);
    e->start();
    e->update(0.001f);
    EXPECT_FLOAT_EQ(10, firstLive(*e).x);
    EXPECT_FLOAT_EQ(20, firstLive(*e).y);

    // A square spreads around the position within its size.
    Ptr<Emitter> sq = makeEmitter(1000, 1000, 1000, 64);
    sq->getSpawnShape().shape = Emitter::SHAPE_SQUARE;
    setRange(sq->getSpawnWidth(), 40, 40);
    setRange(sq->getSpawnHeight(), 20, 20);
    sq->start();
    // 1000 per second over 50 ms asks for about 50 particles, which fit in the 64 slots, so many
    // placements are checked at once.
    sq->update(0.05f);
    for (size_t i = 0; i < sq->getParticles().size(); ++i) {
        if (!sq->isParticleActive(int(i)))
            continue;
        // The size is the full width, so a width of 40 reaches 20 to each side of the position and
        // a height of 20 reaches 10.
        EXPECT_LE(std::fabs(sq->getParticles()[i]->x), 20.0f);
        EXPECT_LE(std::fabs(sq->getParticles()[i]->y), 10.0f);
    }

    // A life offset at least as long as the life leaves 1 ms to live.
    Ptr<Emitter> old = makeEmitter(1000, 0, 1000);
    // 1000 - 5000 would be a negative life. The offset is held to 999, so the particle still
    // starts alive.
    setRange(old->getLifeOffset(), 5000, 5000);
    old->start();
    old->update(0.001f);
    EXPECT_EQ(1, firstLive(*old).currentLife);
}

TEST(ParticleSimulation, CycleTimingResetsAndSurvivesAZeroDuration) {
    Ptr<Emitter> e = makeEmitter(100, 10, 1000);
    e->start();
    // 5 * 250 = 1250 ms is past the cycle of 1000 ms, yet the share done stops at 1 and does not
    // become 1.25.
    for (int i = 0; i < 5; ++i)
        e->update(0.25f);
    EXPECT_FLOAT_EQ(1, e->getPercentComplete());
    e->reset();
    EXPECT_FLOAT_EQ(-1000, e->durationTimer) << "the new cycle starts at minus the old duration";

    Ptr<Emitter> zero = makeEmitter(100, 1000, 0);
    zero->start();
    // 320 ms pass, so the particles with their 100 ms of life have died and completion depends
    // only on the cycle.
    for (int i = 0; i < 20; ++i)
        zero->update(0.016f);
    EXPECT_FLOAT_EQ(1, zero->getPercentComplete()) << "a zero-length cycle is done, not a division by zero";
    EXPECT_TRUE(zero->isComplete());
}

TEST(ParticleSimulation, AlignedRotationFollowsTheCurrentTravelAngle) {
    Ptr<Emitter> e = makeEmitter(1000, 0, 1000);
    setRange(e->getVelocity(), 10, 10);
    // Angle and rotation both grow with the particle's age, so a rotation taken from the angle at
    // birth would differ from the expected one at every step.
    setRange(e->getAngle(), 0, 90);
    e->getAngle().setTimeLine({0, 1});
    e->getAngle().setScaling({0, 1});
    setRange(e->getRotation(), 0, 30);
    e->getRotation().setTimeLine({0, 1});
    e->getRotation().setScaling({0, 1});
    e->setAligned(true);
    e->start();
    // This step only adds the particle, at its full life, so the steps below start from progress
    // 0.
    e->update(0.001f);
    for (int step = 0; step < 3; ++step) {
        e->update(0.1f);
        const auto& p = firstLive(*e);
        const float progress = 1.0f - float(p.currentLife) / float(p.life);
        // The sprite's own rotation is added to the travel angle and turned into radians. After
        // the first 0.1 s the progress is 0.1, which gives 3 + 9 = 12 degrees, or about 0.209.
        const float expected = (30 * progress + 90 * progress) * 3.14159265f / 180;
        EXPECT_NEAR(expected, p.spriteRotation, 1e-4) << "step " << step;
    }
}

TEST(ParticleSimulation, CopiesConfigurationButNotState) {
    Ptr<Emitter> e = makeEmitter(100, 10, 1000);
    e->setName("glitter");
    e->setTexturePath("glitter.png");
    e->start();
    // The original must have live particles, or the copy's count of 0 would prove nothing.
    e->update(0.1f);
    Emitter copy(*e);
    EXPECT_STREQ("glitter", copy.getName());
    // The image path stays behind with the original, so whoever copies an emitter can't rely on
    // the copy to name its image.
    EXPECT_EQ(nullptr, copy.getTexturePath());
    EXPECT_EQ(0, copy.getActiveCount());
    EXPECT_EQ(8, copy.getMaxParticleCount());
    EXPECT_FLOAT_EQ(100, copy.getLife().lowMin);
}

class EmitterDrawTest : public RenderTest {};

TEST_F(EmitterDrawTest, EachLiveParticleIsOneQuadAndTheStateIsRestored) {
    startNoop();
    // 1000 per second over 10 ms asks for 10 particles, but the capacity of 3 holds the number
    // down and makes the vertex count exact.
    Ptr<Emitter> e = makeEmitter(1000, 1000, 1000, 3);
    // Additive drawing needs a blend mode of its own, which gives the draw something to restore.
    e->setAdditive(true);
    e->start();
    e->update(0.01f);
    ASSERT_EQ(3, e->getActiveCount());
    renderer->Begin(nullptr);
    const RenderState before = renderer->currentState;
    e->draw(renderer.get());
    EXPECT_EQ(before.blendMode, renderer->currentState.blendMode);
    EXPECT_EQ(before.color, renderer->currentState.color);
    const auto& draws = present();
    size_t vertices = 0;
    for (const auto& d : draws)
        vertices += verticesOf(d).size();
    // Three quads of four vertices each. The sum runs over all draws, so it doesn't matter how the
    // quads are batched.
    EXPECT_EQ(12u, vertices);
}

TEST(ParticleTransform, RotatesAndScalesAboutTheOrigin) {
    Emitter::Particle p;
    p.x = 100;
    p.y = 50;
    p.originX = 5;
    p.originY = 10;
    p.scaleX = p.scaleY = 2;
    p.spriteRotation = 3.14159265f / 2;
    // The fields are plain data, so the matrix follows them only when it is rebuilt, and that
    // clears the dirty mark.
    p.rebuildTransform();
    EXPECT_FALSE(p.dirty);
    const struct {
        float qx, qy, x, y;
    } cases[] = {{5, 10, 100, 50}, {15, 10, 100, 30}, {5, 20, 120, 50}};
    for (const auto& c : cases) {
        const glm::vec3 out = p.transform * glm::vec4(c.qx, c.qy, 0, 1);
        EXPECT_NEAR(c.x, out.x, 1e-3) << c.qx << "," << c.qy;
        EXPECT_NEAR(c.y, out.y, 1e-3) << c.qx << "," << c.qy;
    }
}
