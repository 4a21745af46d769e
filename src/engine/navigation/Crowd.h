#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Current.h"
#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

class dtCrowd;
struct dtCrowdAgent;

namespace fern {

class NavAgent;
class PathFinder;
class RigidBody;
struct NavMesh;

// Moves the enabled agents over the scene's mesh. The game uses NavAgent.h and Navigation.h.
class Crowd : public Current<Crowd> {
 public:
  Crowd();
  ~Crowd();

  void SetMesh(const NavMesh& mesh);
  void ClearMesh();
  // Null without a mesh.
  const PathFinder* Finder() const { return finder.get(); }

  void Add(NavAgent& agent);
  void Remove(NavAgent& agent);
  // Empty while the agent has no path.
  std::optional<float> PathLength(const NavAgent& agent) const;

  void Update();

 private:
  struct Member {
    NavAgent* agent;
    Ref<RigidBody> body;
    // Its place in Detour's crowd; -1 while it is not on a mesh.
    int index = -1;
    // Where its object was put last, to notice when somebody else moves it.
    Vec3 placed;
    std::optional<Vec3> plannedFor;
  };

  void Enter(Member& member);
  void Leave(Member& member);
  void FollowObject(Member& member);
  void Plan(Member& member);
  void SetPace(const Member& member);
  void MoveObject(Member& member);
  dtCrowdAgent& Walker(const Member& member) const;

  std::unique_ptr<PathFinder> finder;
  std::unique_ptr<dtCrowd> crowd;
  std::vector<Member> members;
};

}  // namespace fern
