/*
 * Owns the engine's systems and steps them in a fixed order. A frame advances the clock, lets
 * scenes change, runs posted work and input, then runs the game or, while it is held, only the
 * HeldFrame phase. Destruction, audio and saving follow, so that they see the frame's final state.
 */
#include "engine/Engine.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Asset.h"
#include "engine/input/Input.h"
#include "engine/navigation/Crowd.h"
#include "engine/os/Os.h"
#include "engine/os/Threads.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"
#include "engine/ui/Interface.h"

namespace fern {

// The world comes last, so that its components find every system alive when they are destroyed.
struct Engine::Systems {
  explicit Systems(EngineOptions initial) : options(std::move(initial)) {}

  // Stays the first member: the systems below are initialised from it in the order of declaration.
  EngineOptions options;
  Clock clock{options.startDate};
  GameRandom random{options.seed};
  Screen screen{options.screenSize};
  Graphics graphics;
  Os os;
  Store store{options.saveFolder};
  Input input;
  Interface interface;
  MainThread mainThread{options.repeatable};
  SceneLoader scenes{options.buildList, options.repeatable};
  AudioSystem audio{options.sounds};
  PhysicsWorld physics;
  Crowd crowd;
  Scheduler scheduler;
  World world;
};

Engine::Engine(EngineOptions options) : systems(std::make_unique<Systems>(std::move(options))) {
  failures::Reset();
  assets::SetPresenting(systems->options.draws || systems->options.sounds);
  systems->scenes.onOldSceneGone = [&graphics = systems->graphics] { graphics.Sweep(); };
  if (!systems->scenes.buildList.empty()) scene::Load(0);
}

// No maker may still be running when the program's statics go.
Engine::~Engine() { assets::FinishAll(); }

void Engine::Frame(double seconds) {
  Systems& s = *systems;
  // Read once, so a hold that begins or ends during the frame changes its course only from the
  // next one.
  const bool held = GameHold::Any();
  s.clock.BeginFrame(seconds, held);
  if (!held) s.scenes.Update();
  s.mainThread.RunPosted();
  s.input.BeginFrame();
  s.interface.DispatchEvents();
  if (held) {
    s.world.Run(Phase::HeldFrame);
  } else {
    RunGame();
  }
  s.world.DestroyDue();
  s.scheduler.Sweep();
  Interface::Settle();
  s.audio.Update();
  s.store.Commit();
}

// A frame may hold several physics steps or none. Bodies are placed after the steps in either
// case, before the Frame phase looks at them, and LateFrame runs after the animation so that it
// finds the new poses.
void Engine::RunGame() {
  Systems& s = *systems;
  while (s.clock.NextPhysicsStep()) {
    s.world.Run(Phase::PhysicsStep);
    s.physics.Step();
  }
  s.physics.PlaceBodies();
  s.world.Run(Phase::Frame);
  s.scheduler.RunDue();
  s.crowd.Update();
  animation::Update();
  s.world.Run(Phase::LateFrame);
}

void Engine::Draw() { systems->graphics.Draw(Interface::Paint); }

void Engine::Quit() { systems->world.Quit(); }

}  // namespace fern
