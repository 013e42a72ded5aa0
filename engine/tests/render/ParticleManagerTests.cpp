// The running particle effects of a component: advanced in order, a
// complete one dropped at once with the next one still advanced in the same
// update, drawn in order, and active while any effect runs.
#include "BraskParticleManager.h"

#include <gtest/gtest.h>

#include <string>

using namespace Brask;

namespace {

// Lives for `life` seconds and writes its name into a shared log.
class Scripted : public ParticleEffect {
public:
    Scripted(std::string* log, char name, float life) : log(log), name(name), life(life) {}
    void update(float seconds) override {
        age += seconds;
        *log += name;
    }
    void draw(Renderer*) override { *log += char(name - 'a' + 'A'); }
    bool isComplete() const override { return age >= life; }
    std::string* log;
    char name;
    float life, age = 0;
};

} // namespace

TEST(ParticleManager, DropsCompleteEffectsAndKeepsTheOrder) {
    std::string log;
    Ptr<ParticleManager> manager(new ParticleManager());
    EXPECT_FALSE(manager->IsActive()) << "empty";
    EXPECT_EQ(0, manager->drawOrder);
    manager->AddEffect(new Scripted(&log, 'a', 10));
    manager->AddEffect(new Scripted(&log, 'b', 1));
    manager->AddEffect(new Scripted(&log, 'c', 10));
    manager->AddEffect(nullptr);
    EXPECT_EQ(3u, manager->GetEffects().size());
    EXPECT_TRUE(manager->IsActive());
    manager->Update(1.0f);
    EXPECT_EQ("abc", log) << "c is advanced in the update that drops b";
    ASSERT_EQ(2u, manager->GetEffects().size());
    log.clear();
    manager->Draw(nullptr);
    EXPECT_EQ("AC", log);

    ParticleEffect empty;
    EXPECT_TRUE(empty.isComplete()) << "an effect without emitters is complete";
    manager->AddEffect(new ParticleEffect());
    manager->Update(0);
    EXPECT_EQ(2u, manager->GetEffects().size());
}
