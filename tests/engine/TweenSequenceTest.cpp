/*
 * Checks when a sequence starts, repeats and ends its items, and which tweens it accepts. Tests
 * build a sequence with chained calls, then Run steps the fixture's tween system frame by frame.
 * Callbacks made by Logger write to the shared log, whose order is compared with the expected one,
 * while transforms show how far the moves have come. NewSequence is not handed a system, yet it is
 * the fixture's Update that plays it.
 */
#include "tests/engine/TweenFixture.h"

using namespace eng;
using namespace eng::tween;

namespace {
using Log = std::vector<std::string>;
}

// Callbacks, tween completions and joins run in time order, whatever the frame length.
TEST_F(TweenTest, SequenceRunsItemsInTimeOrder) {
    // Short frames spread the items out, 0.3 puts neighbouring items into one frame, and 10 passes
    // the whole sequence in a single frame. The log must come out the same, so it is cleared for
    // each length.
    for (float dt : {0.05f, 0.3f, 10.0f}) {
        log.clear();
        Transform& tf = NewTransform();
        NewSequence()
            .AppendCallback(Logger("start"))
            .Append(MoveLocalX(tf, 1, 1).OnComplete(Logger("move")))   // 0 .. 1
            .Join(Scale(tf, 2, 0.5f).OnComplete(Logger("scale")))      // 0 .. 0.5
            .AppendInterval(0.5f)                                      // 1 .. 1.5
            .AppendCallback(Logger("after interval"))                  // 1.5
            .Append(MoveLocalY(tf, 1, 0.5f).OnComplete(Logger("up")))  // 1.5 .. 2
            .InsertCallback(0.75f, Logger("inserted"))                 // 0.75
            .OnComplete(Logger("done"));
        // The timeline is 2 seconds long. Playing 2.1 gives 42 frames of 0.05 or 7 of 0.3, and the
        // spare tenth absorbs rounding in the summed frame times.
        Run(dt < 1 ? 2.1f : dt, dt);
        EXPECT_EQ(log, (Log{"start", "scale", "inserted", "move", "after interval", "up", "done"}))
            << "frame " << dt;
        EXPECT_EQ(tf.localPosition(), Vec3(1, 1, 0));
        EXPECT_EQ(tf.localScale(), Vec3(2, 2, 2));
    }
}

TEST_F(TweenTest, SequenceHoldsItsItemsUntilTheirTime) {
    Transform& tf = NewTransform();
    NewSequence()
        .AppendInterval(1)
        .Append(MoveLocalX(tf, 4, 1).SetEase(Ease::Linear))
        .AppendCallback(Logger("end"));
    // Still inside the leading interval, so the move must not have touched x.
    Run(0.9f);
    EXPECT_EQ(tf.localPosition().x, 0);
    // Now at 1.5 seconds, half a second into the one-second move: 4 * 0.5 = 2.
    Run(0.6f);
    EXPECT_NEAR(tf.localPosition().x, 2, 1e-4f);
    EXPECT_TRUE(log.empty());
    Run(0.5f);
    EXPECT_EQ(log, Log{"end"});
}

// The shot timer: a tick every second after a leading interval, until killed or paused.
TEST_F(TweenTest, LoopingSequenceTicksUntilKilled) {
    int ticks = 0;
    // A loop is one second of waiting with the callback at its end, so ticks fall at 1, 2, 3 and
    // so on; -1 repeats without end.
    Sequence timer = NewSequence().AppendInterval(1).AppendCallback([&] { ++ticks; }).SetLoops(-1);
    Run(0.9f);
    EXPECT_EQ(ticks, 0);
    Run(0.2f);
    EXPECT_EQ(ticks, 1);
    // From 1.1 to 3.1 seconds, which passes the ticks at 2 and 3.
    Run(2);
    EXPECT_EQ(ticks, 3);
    timer.Pause();
    EXPECT_FALSE(timer.IsPlaying());
    // Time spent paused is not made up later. The timer stands at 3.1, so one more second after
    // Play reaches 4.1 and gives a single tick.
    Run(3);
    EXPECT_EQ(ticks, 3);
    timer.Play();
    Run(1);
    EXPECT_EQ(ticks, 4);
    timer.Kill();
    EXPECT_FALSE(timer.IsActive());
    Run(3);
    EXPECT_EQ(ticks, 4);
}

TEST_F(TweenTest, RestartingSequenceReplaysItsTweens) {
    Transform& tf = NewTransform();
    int loops = 0;
    NewSequence()
        .Append(MoveLocalX(tf, 2, 1).SetEase(Ease::Linear))
        .SetLoops(3)
        .OnStepComplete([&] { ++loops; })
        .OnComplete(Logger("done"));
    Run(1.5f);
    EXPECT_NEAR(tf.localPosition().x, 1, 1e-4f);  // back from the start in the second loop
    EXPECT_EQ(loops, 1);
    // The step callback also runs for the last loop, which makes three, while the completion
    // callback runs once for the whole sequence.
    Run(1.5f);
    EXPECT_EQ(loops, 3);
    EXPECT_EQ(log, Log{"done"});
    EXPECT_EQ(tf.localPosition().x, 2);
}

TEST_F(TweenTest, KillingASequenceWithCompleteRunsWhatIsLeft) {
    Transform& tf = NewTransform();
    Sequence s = NewSequence()
                     .AppendCallback(Logger("a"))
                     .Append(MoveLocalX(tf, 3, 1))
                     .AppendCallback(Logger("b"))
                     .OnComplete(Logger("done"));
    Run(0.2f);
    // "a" ran in the first frame and must not run again. Completing jumps the move to its end,
    // then runs "b" and the sequence's own completion.
    s.Kill(true);
    EXPECT_EQ(log, (Log{"a", "b", "done"}));
    EXPECT_EQ(tf.localPosition().x, 3);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceRefusesTweensItCannotOwn) {
    Transform& tf = NewTransform();
    Tween running = MoveLocalX(tf, 1, 1);
    Run(0.1f);
    Sequence s = NewSequence().Append(running).Append(Tween());  // started and dead: refused
    Tween inner = MoveLocalY(tf, 1, 1);
    // No frame has run since s was created, so it is still open for new items.
    s.Append(inner);
    Sequence other = NewSequence().Append(inner);  // already owned: refused
    // The refused tween goes on by itself and ends at 1.0, while inner starts with s at 0.1 and
    // ends at 1.1. Had s taken the running tween, inner would have been queued behind it and y
    // would not be at 1 yet.
    Run(1.0f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(other.IsActive());  // empty: over in its first frame
    EXPECT_EQ(tf.localPosition(), Vec3(1, 1, 0));
    Run(0.1f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, NestedLoopingSequencePlaysEachLoopBeforeWhatFollows) {
    for (float dt : {0.1f, 5.0f}) {
        log.clear();
        // One pass lasts half a second, so two passes give a at 0, b and a at 0.5, b at 1, and
        // only then c.
        Sequence inner = NewSequence()
                             .AppendCallback(Logger("a"))
                             .AppendInterval(0.5f)
                             .AppendCallback(Logger("b"))
                             .SetLoops(2);
        NewSequence().Append(inner).AppendCallback(Logger("c"));
        // These 0.4 seconds stay inside the first pass. The rest is played in small frames or in
        // one of 5 seconds, which must still run the second pass in full before c.
        Run(0.4f, 0.1f);
        EXPECT_EQ(log, Log{"a"});
        Run(dt < 1 ? 0.7f : dt, dt);
        EXPECT_EQ(log, (Log{"a", "b", "a", "b", "c"})) << "frame " << dt;
    }
}
