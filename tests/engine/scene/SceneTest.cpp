/*
 * Tests how the engine runs a scene: the order in which components wake and die, frames and
 * physics steps, routines and events, object poses, and the assets made on worker threads. Most
 * scene and routine tests append short words to one shared string and compare it whole, so both
 * the order and the absence of a call are checked. That string outlives a single test, which is
 * why it is emptied before the part that counts. Stage drives the clock by frames of a sixtieth of
 * a second, so waits and step counts can be worked out exactly.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/AssetCopies.h"
#include "engine/os/Threads.h"
#include "engine/scene/Event.h"
#include "support/Stage.h"

namespace fern {
namespace {

std::string trace;

// Empties the string as it reads it, so that the next call returns only what was noted since.
std::string TakeTrace() { return std::exchange(trace, ""); }

class Tracer : public Component {
 public:
  std::string id;

  // Notes its first tick as soon as it is started, before the first wait, and then goes on until
  // something stops it.
  Routine Count(float wait) {
    for (;;) {
      Note("tick");
      co_await Seconds(wait);
    }
  }
  void Ring() { Note("ring"); }

 private:
  void Note(const char* what) { trace += id + "." + what + " "; }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class Counter : public Component {
 public:
  int steps = 0, frames = 0, heldFrames = 0;
  Ref<Object> required;

 private:
  void OnPhysicsStep() override { ++steps; }
  void OnFrame() override {
    // Counted before the reference is used: with no required object the next line throws, but the
    // frame has already been counted.
    ++frames;
    required->SetActive(true);
  }
  void OnHeldFrame() override { ++heldFrames; }
};

// The id is set after Add returns. While a scene or template is being built, components wake only
// once the building is done, so their create notes already carry it.
Tracer& AddTracer(Object& object, const char* id) {
  Tracer& tracer = object.Add<Tracer>();
  tracer.id = id;
  return tracer;
}

TEST(Scene, ComponentsWakeInTheOrderTheyWereAddedAfterTheOldSceneIsGone) {
  Stage stage({.buildList = {{"Old", [] { AddTracer(NewObject("Old"), "old"); }},
                             {"New", [] {
                                Object& parent = NewObject("Parent");
                                AddTracer(parent.AddChild("Child"), "a");
                                AddTracer(parent, "off").SetEnabled(false);
                                AddTracer(parent, "b");
                                Object& hidden = NewObject("Hidden");
                                AddTracer(hidden, "hidden");
                                hidden.SetActive(false);
                              }}}});
  stage.Frames();
  TakeTrace();
  scene::Load("New");
  stage.Frames();
  // The old scene ends first. Then components are created in the order they were added, with the
  // starts following after all creates. The disabled one is created but neither enabled nor
  // started, and the one on the inactive object does not wake at all.
  EXPECT_EQ(TakeTrace(),
            "old.disable old.destroy a.create a.enable off.create b.create b.enable a.start "
            "b.start ");
  EXPECT_TRUE(Find("Parent/Child"));
  EXPECT_FALSE(Find("Hidden"));
  // Waking happens within the call, without waiting for a frame. Find passes over inactive objects
  // unless told to include them.
  Find("Hidden", Hidden::Include)->SetActive(true);
  EXPECT_EQ(TakeTrace(), "hidden.create hidden.enable ");
}

TEST(Scene, AHeldLoadWaitsAndKeptObjectsAndTheTimeScaleOutliveIt) {
  Stage stage(
      {.buildList = {{"First", [] { KeepAcrossLoads(NewObject("Service")); }}, {"Second", [] {}}}});
  stage.Frames();
  const Ref<Object> passing = NewObject("Passing");
  time::SetScale(0.5F);
  const auto load = scene::LoadAsync("Second", scene::Activation::Held);
  stage.Frames(10);
  // A held load stops at 0.9 however many frames go by, and the old scene lives on meanwhile.
  EXPECT_FLOAT_EQ(load->Progress(), 0.9F);
  EXPECT_TRUE(passing);
  load->allowActivation = true;
  stage.Frames();
  EXPECT_EQ(load->Progress(), 1);
  EXPECT_EQ(scene::ActiveIndex(), 1);
  EXPECT_FALSE(passing);
  EXPECT_TRUE(Find("Service"));
  EXPECT_EQ(time::Scale(), 0.5F);
}

// Spawns an object at the very moment its own scene is being cleared.
class Litterer : public Component {
  void OnDestroy() override { NewObject("Litter"); }
};

TEST(Scene, WhatIsSpawnedAsASceneGoesStaysOutOfTheNext) {
  Stage stage({.buildList = {{"Old", [] { NewObject("Old").Add<Litterer>(); }}, {"New", [] {}}}});
  stage.Frames();
  scene::Load("New");
  stage.Frames();
  EXPECT_EQ(ObjectCount(), 0);
}

class Witness : public Component {
 public:
  static void Note(const char* what) { trace += what + std::string(" "); }

 private:
  Routine Wake() {
    co_await NextFrame();
    Note("routine");
  }
  // Runs at once up to its first wait, so its note falls in the next frame.
  void OnCreate() override { Start(Wake()); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { Note("physics"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDestroy() override { Note("destroy"); }
};

TEST(Scene, AFrameRunsItsStepsInOrder) {
  Stage stage;
  Object& object = NewObject("Witness");
  object.Add<Witness>();
  ClipPlayer& player = object.Add<ClipPlayer>();
  player.Add("Nod", Asset<Clip>(Clip{}.At(0, "Cue")));
  player.On("Cue", [] { Witness::Note("animation"); });
  player.Play("Nod");
  MainThread::Post([] { Witness::Note("posted"); });
  // Destroyed before the frame, yet the object still takes part in the whole of it; the
  // destruction comes last.
  Destroy(object);
  TakeTrace();
  // 0.05 seconds hold two physics steps of 0.02, with 0.01 left over.
  stage.engine.Frame(0.05);
  EXPECT_EQ(TakeTrace(), "posted start physics physics frame routine animation late destroy ");
}

TEST(Scene, GetEachFindsWhatGetFindsForEveryType) {
  Stage stage;
  Object& thing = NewObject("Thing");
  thing.Add<Counter>();
  const Tracer& first = AddTracer(thing, "a");
  AddTracer(thing, "b");
  const auto [tracer, counter, component, missing] =
      thing.GetEach<Tracer, Counter, Component, ClipPlayer>();
  EXPECT_EQ(tracer, &first);
  EXPECT_EQ(counter, thing.Get<Counter>().Get());
  // Asking for the base class finds the component added first, here the counter.
  EXPECT_EQ(component, counter);
  EXPECT_EQ(missing, nullptr);
}

TEST(Scene, RefsGoEmptyAtTheEndOfTheFrameAndStayEmptyWhenTheirSlotIsReused) {
  Stage stage;
  TakeTrace();
  const Ref<Object> copy =
      Spawn({"Thing", [](Object& it) { AddTracer(it.AddChild("Part"), "t"); }});
  EXPECT_EQ(TakeTrace(), "t.create t.enable ");
  EXPECT_EQ(copy->name, "Thing(Clone)");
  const Ref<Tracer> part = copy->GetInChildren<Tracer>();
  Destroy(copy);
  // Still there: Destroy takes effect only at the end of the frame.
  EXPECT_TRUE(part);
  stage.Frames();
  // More newcomers than the two objects that went, so the freed slots get used again. The old
  // references must not point to the new objects.
  for (int i = 0; i < 4; ++i) NewObject("Newcomer");
  EXPECT_FALSE(copy);
  EXPECT_THROW(part->Ring(), std::logic_error);
}

TEST(Scene, AFailureIsCountedAndTheOtherComponentsGoOn) {
  Stage stage;
  // Its required object is left empty, so it throws in each frame. It is added before the sound
  // counter, which must be reached all the same.
  NewObject("Miswired").Add<Counter>();
  Counter& sound = NewObject("Sound").Add<Counter>();
  sound.required = sound.object;
  stage.Frames(3);
  EXPECT_EQ(sound.frames, 3);
  stage.expectedFailures = 3;
}

TEST(Scene, PhysicsStepsFollowGameTimeAndAHoldStopsEverything) {
  Stage stage;
  Counter& counter = NewObject("Counter").Add<Counter>();
  counter.required = counter.object;
  // 61 frames last 1.017 seconds, which is 50 steps of 0.02 and a remainder.
  stage.Frames(61);
  EXPECT_EQ(counter.steps, 50);
  stage.engine.Frame(30);
  // Only 5 more steps for a frame of 30 seconds: a long frame counts for a limited time, so the
  // game does not try to catch up on all of it.
  EXPECT_EQ(counter.steps, 55);
  time::SetScale(0);
  stage.Frames(10);
  EXPECT_EQ(counter.steps, 55);
  // 61 + 1 + 10 frames: a time scale of 0 stops the physics steps but not the frames.
  EXPECT_EQ(counter.frames, 72);

  const double before = time::RealNow();
  // Holds for as long as it is in scope. Unlike a time scale of 0, it stops the ordinary frames
  // and even the real clock, and only the held frames run.
  const GameHold hold;
  stage.Frames(5);
  EXPECT_EQ(counter.frames, 72);
  EXPECT_EQ(counter.heldFrames, 5);
  EXPECT_EQ(time::RealNow(), before);
}

TEST(Routines, OutlastTheComponentsSwitchButNotTheObjectsWhileDelayedCallsOutlastBoth) {
  Stage stage;
  Tracer& tracer = AddTracer(NewObject("Tracer"), "t");
  tracer.SetEnabled(false);
  TakeTrace();
  const Task task = tracer.Start(tracer.Count(1));
  tracer.After(2.5F, &Tracer::Ring);
  EXPECT_EQ(TakeTrace(), "t.tick ");
  // The wait of one second ends on the 60th frame, so 59 must bring nothing.
  stage.Frames(59);
  EXPECT_EQ(TakeTrace(), "");
  stage.Frames();
  EXPECT_EQ(TakeTrace(), "t.tick ");
  tracer.object.SetActive(false);
  EXPECT_FALSE(task.IsRunning());
  stage.Pass(3);
  // The routine ended with its object, but the call due after 2.5 seconds still comes. No disable
  // is noted, because the component was already off.
  EXPECT_EQ(TakeTrace(), "t.ring ");
}

TEST(Routines, ARepeatingCallKeepsItsBeatInGameTime) {
  Stage stage;
  int calls = 0;
  AddTracer(NewObject("Tracer"), "t").Every(0.5F, 0.11F, [&] { ++calls; });
  time::SetScale(0.5F);
  // 5.5 seconds at half speed are 2.75 of game time: the first call at 0.5, then 20 more by 2.7.
  // Counting each wait from the frame of the last call would round 0.11 up to 14 frames of 1/120
  // and lose a call.
  stage.Pass(5.5);
  EXPECT_EQ(calls, 21);
}

TEST(Routines, AWaitOfZeroLastsAFrameAndABorrowedRoutineEndsWithItsComponent) {
  Stage stage;
  Tracer& lender = AddTracer(NewObject("Lender"), "l");
  Tracer& owner = AddTracer(NewObject("Owner"), "o");
  stage.Frames();
  TakeTrace();
  // The routine's body belongs to the lender but the owner runs it. It ticks at the start and once
  // in the frame in which the lender goes, then ends although the owner lives on.
  owner.Start(lender.Count(0));
  Destroy(lender.object);
  stage.Frames(5);
  EXPECT_EQ(TakeTrace(), "l.tick l.tick l.disable l.destroy ");
}

class Restarter : public Component {
 public:
  Task task;
  int rounds = 0;

  Routine Round() {
    co_await RealSeconds(0.5F);
    // Stopping its own task does not cut the routine off here: it runs on to the next wait and is
    // never resumed from there, so rounds is never set to -1.
    task.Stop();
    if (++rounds < 3) task = Start(Round());
    co_await NextFrame();
    rounds = -1;
  }
};

TEST(Routines, MayStopThemselvesAndStartAgain) {
  Stage stage;
  // The rounds wait in real time, so they go on while game time stands still.
  time::SetScale(0);
  Restarter& restarter = NewObject("Restarter").Add<Restarter>();
  restarter.task = restarter.Start(restarter.Round());
  stage.Pass(3);
  EXPECT_EQ(restarter.rounds, 3);
}

TEST(Events, AFailingBindingDoesNotKeepTheNextFromRunning) {
  Stage stage;
  const Ref tracer = AddTracer(NewObject("Tracer"), "t");
  Event<> click;
  // An empty reference, so this binding fails when the event is raised. The failure is counted and
  // the next binding still runs.
  click.Add(Bind(Ref<Tracer>(), &Tracer::Ring));
  // Binding a routine starts it when the event is raised, hence the tick at once.
  click.Add(Bind(tracer, &Tracer::Count, 1.0F));
  TakeTrace();
  click();
  EXPECT_EQ(TakeTrace(), "t.tick ");
  stage.expectedFailures = 1;
}

TEST(Space, IsLeftHandedAndAnglesReadBackPositive) {
  EXPECT_TRUE(Near(Euler(0, 90, 0) * axis::Forward, axis::Right));
  EXPECT_TRUE(Near(Euler(90, 0, 0) * axis::Forward, -axis::Up));
  // Tells the order of turning: roll takes right to up, then pitch takes up to forward. The other
  // way round the result would be up.
  EXPECT_TRUE(Near(Euler(90, 0, 90) * axis::Right, axis::Forward));
  EXPECT_TRUE(Near(EulerAngles(Euler(-20, -30, 40)), {340, 330, 40}));
  EXPECT_TRUE(Near(EulerAngles(LookRotation({-1, 0, 0})), {0, 270, 0}));
}

TEST(Space, ReparentingKeepsTheWorldPoseAndChildrenFollow) {
  Stage stage;
  Object& parent = NewObject("Parent", {1, 0, 0}, Euler(0, 90, 0));
  parent.SetLocalScale(2);
  Object& child = NewObject("Child", {5, 0, 0});
  child.SetParent(parent);
  // The child is 4 m from the parent along its forward direction. Divided by the parent's scale of
  // 2, that is 2 in local terms.
  EXPECT_TRUE(Near(child.LocalPosition(), {0, 0, 2}));
  EXPECT_TRUE(Near(child.Scale(), Vec3(1)));
  parent.SetRotation({});
  // 1 + 0 across and 2 * 2 ahead, now that the parent's forward is the world's again.
  EXPECT_TRUE(Near(child.Position(), {1, 0, 4}));
}

struct Painting {
  static constexpr bool PresentationOnly = true;
  int strokes;
};

TEST(Assets, AreSharedByKeyAndPicturesStayUnmadeWithoutAWindow) {
  Stage stage;
  const Asset<Painting> first("view", [] { return Painting{1}; });
  const Asset<Painting> second("view", [] { return Painting{2}; });
  const Asset<std::vector<int>> squares("squares", [] {
    std::vector<int> values(100);
    assets::ParallelFor(100, [&](int i) { values[i] = i * i; });
    return values;
  });
  // Finishes what can be made ahead. A type marked PresentationOnly is left out without a window
  // and is made only when first used.
  assets::FinishAll();
  EXPECT_FALSE(first.IsReady());
  EXPECT_TRUE(squares.IsReady());
  EXPECT_EQ(squares->back(), 99 * 99);
  // The second asset has the same key, so its own maker is ignored and the first one's 1 comes
  // back.
  EXPECT_EQ(second->strokes, 1);
}

TEST(Assets, PartsOfALongMakingWaitInTheQueueRatherThanHoldTheWorkers) {
  Stage stage;
  std::atomic<bool> released = false;
  // Keeps a worker busy until released is set, so that the parts below have something unfinished
  // to wait for.
  const Asset<std::vector<int>> whole("whole", [&] {
    while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return std::vector<int>{1, 2, 3};
  });
  // More than there are workers, so that parts waiting on workers would leave none free.
  std::vector<Asset<int>> parts;
  for (int i = 0; i < 64; ++i) {
    parts.emplace_back(fmt::format("part {}", i), whole,
                       [i](const std::vector<int>& all) { return all[i % 3]; });
  }
  const Asset<int> other("other", [] { return 7; });
  // Waits for about 5 seconds at most, so a blocked queue fails the test and does not hang it.
  for (int waited = 0; !other.IsReady() && waited < 5000; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(other.IsReady());
  EXPECT_FALSE(parts.back().IsReady());
  // Must come before FinishAll, which would otherwise wait for good on the maker that is waiting
  // for this.
  released = true;
  assets::FinishAll();
  EXPECT_TRUE(parts.back().IsReady());
  // Part 4 takes entry 4 % 3 = 1 of the whole, which is 2.
  EXPECT_EQ(*parts[4], 2);
}

struct Sculpt {
  static constexpr bool Bulky = true;
  int size;
};

TEST(Assets, BulkyOnesAreMadeAtMostTwoAtOnce) {
  Stage stage;
  std::mutex guard;
  int making = 0;
  int most = 0;
  std::vector<Asset<Sculpt>> sculpts;
  for (int i = 0; i < 6; ++i) {
    sculpts.emplace_back(fmt::format("sculpt {}", i), [&, i] {
      {
        // Locked only while counting. Held through the sleep as well, the lock itself would keep
        // the makers apart and the count could not pass 1.
        const std::scoped_lock lock(guard);
        most = std::max(most, ++making);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      const std::scoped_lock lock(guard);
      --making;
      return Sculpt{i};
    });
  }
  assets::FinishAll();
  EXPECT_LE(most, 2);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(sculpts[i].IsReady()) << i;
}

TEST(Assets, PicturesEndWithTheScenesThatUseThem) {
  Stage stage;
  const auto paint = [](std::string_view key, int strokes) {
    return Asset<Painting>(key, [strokes] { return Painting{strokes}; });
  };
  // Its maker keeps a handle on the sketch, so the sketch lives as long as this asset does.
  const Asset<Painting> held("held", [sketch = paint("sketch", 1)] { return *sketch; });
  paint("shared", 1);
  paint("left behind", 1);
  assets::BeginScene();
  // Asked for again in the new scene, so it stays; what only the earlier scene asked for is let
  // go.
  paint("shared", 2);
  assets::ReleaseEarlierScenes();
  // Each is asked for with 2 strokes, so a 1 proves that the earlier asset was still there and a 2
  // that it had to be made anew.
  for (const auto* key : {"held", "sketch", "shared"}) EXPECT_EQ(paint(key, 2)->strokes, 1) << key;
  EXPECT_EQ(paint("left behind", 2)->strokes, 2);

  // Drops the value but not the way to make it: the next use makes it again from the sketch it
  // still holds.
  held.Discard();
  EXPECT_FALSE(held.IsReady());
  EXPECT_EQ(held->strokes, 1);
}

TEST(Assets, ADevicesCopyEndsWithItsAssetOrOnceNothingAsksForIt) {
  AssetCopies<std::shared_ptr<int>> copies;
  int made = 0;
  const auto copyOf = [&](const Asset<Painting>& painting) {
    return copies.Of(painting, [&] { return std::make_shared<int>(++made); });
  };
  const Asset<Painting> inUse(Painting{1});
  const Asset<Painting> turnedFrom(Painting{2});
  std::weak_ptr<int> ofTheGone;
  {
    const Asset<Painting> gone(Painting{3});
    copyOf(inUse);
    copyOf(turnedFrom);
    // Only a weak pointer is kept, so the copy ends as soon as the store lets go of it.
    ofTheGone = copyOf(gone);
  }
  copies.Sweep(2);
  EXPECT_TRUE(ofTheGone.expired());
  // The first asset is asked for before each sweep and the second is not, so after two sweeps the
  // second one's copy has gone unused for too long.
  for (int sweep = 0; sweep < 2; ++sweep) {
    copyOf(inUse);
    copies.Sweep(2);
  }
  EXPECT_EQ(*copyOf(inUse), 1);
  // Copies 1 to 3 were made above, so a 4 shows that this one was dropped and made again.
  EXPECT_EQ(*copyOf(turnedFrom), 4);
}

}  // namespace
}  // namespace fern
