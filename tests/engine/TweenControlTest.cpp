/*
 * Drives tweens through simulated time and checks how they are paused, killed, looped and
 * completed, and what happens when callbacks or destroyed objects interfere. Each test makes
 * tweens, advances them with Run or a single Update, then reads the target's transform, the handle
 * or the shared log that the Logger callbacks write to. Starting a tween moves nothing by itself;
 * values change as time is advanced. Run steps by 0.1 s unless told otherwise, so durations and
 * expected values are chosen to fit that step.
 */
#include "tests/engine/TweenFixture.h"

using namespace eng;
using namespace eng::tween;

namespace {
using Log = std::vector<std::string>;
}

TEST_F(TweenTest, TimeScaleZeroStopsAllButTweensThatIgnoreIt) {
    Transform& tf = NewTransform();
    MoveLocalX(tf, 1, 0.5f);
    DelayedCall(0.5f, Logger("scaled"));
    DelayedCall(0.5f, Logger("unscaled"), true);
    MoveLocalY(tf, 1, 0.5f).SetIgnoreTimeScale();
    // One second passes with the scale at zero: the two tweens that ignore it finish, the other
    // two gain no time at all.
    Run(1, 0.1f, /*timeScale=*/0);
    EXPECT_EQ(log, Log{"unscaled"});
    EXPECT_EQ(tf.localPosition(), Vec3(0, 1, 0));
    // Exactly half a second at normal scale finishes the held tweens, which shows that none of the
    // stopped second was counted or owed.
    Run(0.5f);
    EXPECT_EQ(log, (Log{"unscaled", "scaled"}));
    EXPECT_EQ(tf.localPosition().x, 1);
}

TEST_F(TweenTest, DelayedCallRunsOnceAtItsTimeAndStopsByHandle) {
    Tween a = DelayedCall(0.3f, Logger("a"));
    Tween b = DelayedCall(0.3f, Logger("b"));
    Run(0.2f);
    EXPECT_TRUE(log.empty());
    // Killed at 0.2 s, before its time at 0.3 s, so b never logs.
    b.Kill();
    Run(0.2f);
    EXPECT_EQ(log, Log{"a"});
    EXPECT_FALSE(a.IsActive());
    Run(1);
    EXPECT_EQ(log, Log{"a"});
}

TEST_F(TweenTest, DelayHoldsTheStartValueUntilItEnds) {
    Transform& tf = NewTransform();
    MoveLocalX(tf, 2, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Run(0.4f);
    tf.SetLocalPosition({1, 0, 0});  // read when the tween begins, not when it was made
    // One second in all, less the delay of 0.5, puts the tween half way from 1 to 2, at 1.5. Had
    // it kept the start value from when it was made, x would be 1.
    Run(0.6f);
    EXPECT_NEAR(tf.localPosition().x, 1.5f, 1e-4f);
    Run(0.5f);
    EXPECT_EQ(tf.localPosition().x, 2);
}

TEST_F(TweenTest, KillAndPauseByTarget) {
    Transform& a = NewTransform("A");
    Transform& b = NewTransform("B");
    MoveLocalX(a, 1, 1).SetEase(Ease::Linear).OnComplete(Logger("a done"));
    MoveLocalX(b, 1, 1).SetEase(Ease::Linear);
    // Pause, Play and Kill by target return how many tweens they acted on.
    EXPECT_EQ(Pause(a), 1);
    Run(0.5f);
    EXPECT_EQ(a.localPosition().x, 0);
    EXPECT_NEAR(b.localPosition().x, 0.5f, 1e-4f);
    EXPECT_TRUE(IsTweening(a));  // paused is still alive
    EXPECT_EQ(Play(a), 1);
    Run(0.5f);
    EXPECT_NEAR(a.localPosition().x, 0.5f, 1e-4f);

    // Killing with complete jumps to the end value and runs OnComplete, although only half the
    // time has passed. A second Kill finds nothing and returns 0.
    EXPECT_EQ(Kill(a, /*complete=*/true), 1);
    EXPECT_EQ(a.localPosition().x, 1);
    EXPECT_EQ(log, Log{"a done"});
    EXPECT_FALSE(IsTweening(a));
    EXPECT_EQ(Kill(a), 0);
}

TEST_F(TweenTest, AnObjectAddressesTweensOfItsTransformAndComponents) {
    GameObject* o = scene.CreateObject("O");
    struct Gauge : Component {
        float fill = 0;
    };
    Gauge* g = o->AddComponent<Gauge>();
    Tween move = MoveLocalX(o->transform(), 1, 1);
    // To takes the target, a getter, a setter, the end value and the duration; the target is what
    // lets Kill(g) find it.
    Tween fill = To(
        g, [g] { return g->fill; }, [g](float f) { g->fill = f; }, 1.0f, 1);
    // Has no target, so killing or pausing by object passes it by and it lasts until KillAll.
    Tween free = Value(0, 1, 1, [](float) {});
    EXPECT_EQ(Kill(g), 1);  // a component matches itself only
    EXPECT_FALSE(fill.IsActive());
    EXPECT_TRUE(move.IsActive());
    // The count is one because the gauge's tween is already dead; what is left is the move on the
    // object's transform.
    EXPECT_EQ(Pause(o), 1);
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_EQ(Kill(o), 1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(free.IsActive());
    KillAll();
    EXPECT_FALSE(free.IsActive());
}

TEST_F(TweenTest, TweensKeepRunningOnInactiveObjects) {
    GameObject* o = scene.CreateObject("O");
    o->SetActive(false);
    MoveLocalX(o->transform(), 1, 1);
    Run(1);
    EXPECT_EQ(o->transform().localPosition().x, 1);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    // Each play moves x by 2 in one second. At 1.5 s the second play is half done: Restart gives
    // 1, Yoyo is on its way back at 1, and Incremental adds to the first play for 2 + 1 = 3. An
    // even number of Yoyo plays ends at the start, an odd one at 2; three Incremental plays end at
    // 6.
    struct Case {
        int loops;
        LoopType type;
        float at15, end;  // x at 1.5 s, and after all loops
        int steps;
    } cases[] = {
        {2, LoopType::Restart, 1, 2, 2},
        {2, LoopType::Yoyo, 1, 0, 2},  // there and back
        {3, LoopType::Yoyo, 1, 2, 3},
        {3, LoopType::Incremental, 3, 6, 3},
    };
    for (const Case& c : cases) {
        Transform& tf = NewTransform();
        int steps = 0;
        // The callback holds a reference to this pass's counter. The 3.5 s run below outlast three
        // plays, so no tween is left to call it once the counter is gone.
        MoveLocalX(tf, 2, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] {
            ++steps;
        });
        Run(1.5f);
        EXPECT_NEAR(tf.localPosition().x, c.at15, 1e-4f) << c.loops << " loops";
        Run(2);
        EXPECT_EQ(tf.localPosition().x, c.end) << c.loops << " loops";
        EXPECT_EQ(steps, c.steps);
    }
}

TEST_F(TweenTest, ForeverLoopsUntilKilledAndCompletesAtTheLoopsEnd) {
    Transform& tf = NewTransform();
    Tween breathe = Scale(tf, 1.1f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // Ten and a half seconds make 21 plays of 0.5 s and leave the scale at 1.1. The next quarter
    // second needs the finer step, as it is no multiple of 0.1.
    Run(10.5f);
    Run(0.25f, 0.05f);  // half way back in the 22nd play
    EXPECT_TRUE(breathe.IsActive());
    EXPECT_NEAR(tf.localScale().x, 1.05f, 1e-4f);
    breathe.Kill(true);  // completing a forever loop ends the loop it is in: on the way back
    EXPECT_FALSE(breathe.IsActive());
    EXPECT_EQ(tf.localScale().x, 1);
}

TEST_F(TweenTest, ValueTweenHandsEveryStepToItsCallback) {
    std::vector<float> seen;
    // Ten steps are run but five values arrive: the first is 12, after one step, not the starting
    // 10, and nothing more comes after the exact 20.
    Value(10, 20, 0.5f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Run(1);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_NEAR(seen[0], 12, 1e-4f);
    EXPECT_EQ(seen.back(), 20);
}

TEST_F(TweenTest, HandlesReadDeadAfterTheEndEvenWhenTheSlotIsReused) {
    Transform& tf = NewTransform();
    Tween first = MoveLocalX(tf, 1, 0.1f);
    EXPECT_TRUE(first.IsActive());
    Run(0.1f);
    EXPECT_FALSE(first.IsActive());
    Tween second = MoveLocalX(tf, 2, 0.1f);
    // Both handles share an index, so the index alone can't tell them apart. Kill and Pause
    // through the old handle must do nothing, or they would hit the new tween.
    EXPECT_EQ(second.index(), first.index());  // the slot came back
    first.Kill();
    first.Pause();
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, DestroyedTargetsTweensDieWithoutCallingBack) {
    GameObject* o = scene.CreateObject("O");
    MoveLocalX(o->transform(), 1, 1).OnUpdate(Logger("update")).OnComplete(Logger("done"));
    // The sequence's only tween on the object ends at 0.1 s, before the object is destroyed, yet
    // the whole sequence has to die with it.
    Sequence s = NewSequence()
                     .Append(MoveLocalY(o->transform(), 1, 0.1f))  // over before the end
                     .AppendInterval(1)
                     .AppendCallback(Logger("sequence"))
                     .OnComplete(Logger("sequence done"));
    DelayedCall(0.5f, Logger("delayed")).SetTarget(o);
    Run(0.2f);
    // Clears the updates logged while the object was alive, so whatever is logged from here on
    // came after its death.
    log.clear();
    scene.Destroy(o);
    // Destroy is carried out here. The two seconds that follow are longer than what remained of
    // the tweens, the sequence and the delayed call.
    scene.FlushDestroyed();
    Run(2);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, TargetDestroyedByAnotherTweensCallbackMidFrame) {
    GameObject* o = scene.CreateObject("O");
    // Made before the move and due in the first step, so it destroys the object before the move
    // gets its first update in that same pass. A single late step would leave "update" in the log.
    DelayedCall(0.1f, [&] { scene.DestroyImmediate(o); });
    MoveLocalX(o->transform(), 1, 1).OnUpdate(Logger("update"));
    Run(0.5f);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensDuringUpdate) {
    Transform& tf = NewTransform();
    // Kills itself from its own step: no completion, no further steps.
    Tween self;
    int steps = 0;
    // The callback captures the handle by reference because it is assigned only after the callback
    // has been made; it is filled in by the time an update runs.
    self = MoveLocalX(tf, 1, 1).OnUpdate([&] {
        if (++steps == 2) self.Kill();
    });
    self.OnComplete(Logger("self done"));
    // Completes itself from its own step: completion runs once.
    Tween finisher;
    finisher = MoveLocalY(tf, 1, 1).OnUpdate([&] { finisher.Kill(true); });
    finisher.OnComplete(Logger("finisher done"));
    // Kills a tween further on in the pool, and starts a new one that first plays next frame.
    Tween victim;
    Tween fresh;
    // Made before the victim and due in the same frame, so it gets to kill the victim before that
    // one fires.
    DelayedCall(0, [&] {
        victim.Kill();
        fresh = Scale(tf, 3, 0.1f).SetEase(Ease::Linear).OnComplete(Logger("fresh done"));
    });
    victim = DelayedCall(0, Logger("victim"));

    // One frame by hand, so the state can be read right after the callbacks. A fresh tween played
    // in this frame would already be at scale 3, as it lasts just 0.1 s.
    tweens.Update(0.1f, 0.1f);
    EXPECT_EQ(log, Log{"finisher done"});
    EXPECT_EQ(tf.localPosition().y, 1);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_EQ(tf.localScale().x, 1);  // not played in the frame it was made
    Run(0.5f);
    EXPECT_EQ(log, (Log{"finisher done", "fresh done"}));
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(tf.localScale().x, 3);
}

TEST_F(TweenTest, CompletionMayStartTheNextTweenInTheSameHandle) {
    Transform& tf = NewTransform();
    int swings = 0;
    Tween sweep;
    // A named std::function, since the callback has to hand itself on to the next tween. It
    // replaces the sweep handle while the completion of the old tween is still running.
    std::function<void()> swing = [&] {
        ++swings;
        sweep =
            RotateLocal(tf, swings % 2 ? -40.0f : 0.0f, 1).SetEase(Ease::Linear).OnComplete(swing);
    };
    swing();
    // Three swings end within 3.5 s and each starts the next, which makes four. The fourth is half
    // way from -40 back to 0, at -20.
    Run(3.5f);
    EXPECT_EQ(swings, 4);
    EXPECT_NEAR(tf.localRotation(), -20, 1e-3f);
    EXPECT_TRUE(sweep.IsActive());
    Kill(tf);
    EXPECT_FALSE(sweep.IsActive());
}

TEST_F(TweenTest, KillingAChainThatRestartsOnCompletionEnds) {
    Transform& tf = NewTransform();
    int completions = 0;
    std::function<void()> again = [&] {
        ++completions;
        Scale(tf, 2, 1).OnComplete(again);
    };
    Scale(tf, 2, 1).OnComplete(again);
    // The completion starts another tween on the same target while Kill is at work. Kill must
    // leave that one alone: completing it as well would start yet another, without end.
    EXPECT_EQ(Kill(tf, /*complete=*/true), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tf.localScale().x, 2);
    EXPECT_TRUE(IsTweening(tf));  // the tween its completion started
}
