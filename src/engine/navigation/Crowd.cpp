/*
 * Keeps a Detour walker in step with the object of each member that could be placed on the mesh.
 * Update first enters or follows every object, plans its path and sets its pace, then lets Detour
 * move all walkers in one step, and last writes the results back to the objects. Members outlast
 * the mesh: without one their index is -1, and SetMesh enters them anew. Walker does not check the
 * index, so its callers must.
 */
#include "engine/navigation/Crowd.h"

#include <DetourCrowd.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/PathFinder.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"

namespace fern {
namespace {

constexpr int MostAgents = 96;
constexpr float LargestRadius = 3;
// An object that is moved farther than this at once has jumped, not walked.
constexpr float LongestStride = 3;
// A destination that has moved by less than this share of its distance keeps the old path.
constexpr float ReplanShare = 0.05F;
constexpr float Arrived = 0.02F;

// Few samples: creatures have room to pass each other, and many of them are about.
void SetCheapAvoidance(dtCrowd& crowd) {
  // Walkers use set 0, because Enter leaves their avoidance type at zero.
  dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
  params.velBias = 0.5F;
  params.adaptiveDivs = 5;
  params.adaptiveRings = 2;
  params.adaptiveDepth = 2;
  crowd.setObstacleAvoidanceParams(0, &params);
}

// Exact for the last few corners, which is all that braking needs.
float WayLeft(const dtCrowdAgent& walker) {
  const Vec3 position = glm::make_vec3(walker.npos);
  Vec3 from = position;
  float way = 0;
  // The last corner is skipped. If it is the end, the return line measures to the target anyway;
  // if the path goes on beyond it, the straight line there can only be too short.
  for (int i = 0; i + 1 < walker.ncorners; ++i) {
    const Vec3 corner = glm::make_vec3(&walker.cornerVerts[3 * i]);
    way += Length(Flat(corner - std::exchange(from, corner)));
  }
  return way + Length(Flat(glm::make_vec3(walker.corridor.getTarget()) - from));
}

void Turn(Object& object, Vec3 velocity, float degrees) {
  // So small a velocity has no dependable direction, so the heading stays.
  if (degrees <= 0 || Length(velocity) < 0.1F) return;
  const float yaw = Heading(object.Forward());
  // At 180 degrees a second and 60 frames a second, this turns by at most 3 degrees a frame. The
  // new rotation is yaw alone, so pitch and roll are lost.
  const float turn = std::clamp(DeltaAngle(yaw, Heading(velocity)), -degrees, degrees);
  object.SetRotation(Euler(0, yaw + turn, 0));
}

}  // namespace

Crowd::Crowd() = default;

Crowd::~Crowd() = default;

void Crowd::SetMesh(const NavMesh& mesh) {
  // Members must leave the old crowd first, since their indices mean nothing in the new one.
  ClearMesh();
  finder = std::make_unique<PathFinder>(mesh);
  crowd = std::make_unique<dtCrowd>();
  crowd->init(MostAgents, LargestRadius, mesh.polygons.get());
  SetCheapAvoidance(*crowd);
  for (Member& member : members) Enter(member);
}

void Crowd::ClearMesh() {
  for (Member& member : members) Leave(member);
  // The crowd only points to the polygons, which the finder's mesh keeps alive, so the crowd goes
  // first.
  crowd.reset();
  finder.reset();
}

void Crowd::Add(NavAgent& agent) {
  members.push_back({&agent, agent.object.Get<RigidBody>()});
  if (crowd) Enter(members.back());
}

// The agent must have been added before.
void Crowd::Remove(NavAgent& agent) {
  const auto member = std::ranges::find(members, &agent, &Member::agent);
  Leave(*member);
  members.erase(member);
}

dtCrowdAgent& Crowd::Walker(const Member& member) const {
  return *crowd->getEditableAgent(member.index);
}

// Fails when no mesh is near or the crowd is full. The index then stays -1, and Update tries again
// each frame.
void Crowd::Enter(Member& member) {
  Object& object = member.agent->object;
  const auto spot = finder->Nearest(object.Position());
  if (!spot) return;
  // The other parameters start at zero; SetPace fills them in before Detour's next step.
  const dtCrowdAgentParams params{.height = 4};
  member.index = crowd->addAgent(&spot->point.x, &params);
  if (member.index < 0) return;
  // WayLeft must not read corners that an earlier walker left in this slot.
  Walker(member).ncorners = 0;
  object.SetPosition(finder->OnGround(spot->point));
  // Read back from the object, so that FollowObject does not mistake the crowd's own placing for
  // somebody else's move.
  member.placed = object.Position();
}

void Crowd::Leave(Member& member) {
  if (member.index >= 0) crowd->removeAgent(std::exchange(member.index, -1));
  member.plannedFor.reset();
}

void Crowd::FollowObject(Member& member) {
  const Vec3 position = member.agent->object.Position();
  const float moved = Length(Flat(position - member.placed));
  // A jump of 5 m enters the mesh afresh and drops the plan; a push of 0.5 m slides the walker
  // along the mesh and keeps it.
  if (moved > LongestStride) {
    Leave(member);
    Enter(member);
  } else if (moved > 1e-4F) {
    dtCrowdAgent& walker = Walker(member);
    walker.corridor.movePosition(&position.x, const_cast<dtNavMeshQuery*>(crowd->getNavMeshQuery()),
                                 crowd->getFilter(0));
    // movePosition changes the corridor alone, while Detour steps on from npos, so the two must be
    // made to agree.
    std::copy_n(walker.corridor.getPos(), 3, walker.npos);
  }
}

// The path is found here and at once: Detour's own queue would halt the agent at every new order.
void Crowd::Plan(Member& member) {
  member.agent->pathPending = false;
  const std::optional<Vec3>& goal = member.agent->destination;
  if (!goal) return;
  // A goal 20 m away may shift by 1 m, one 2 m away by only 0.1 m. The shift is measured from the
  // goal last planned for, so small ones add up until they count.
  const float slack = ReplanShare * Distance(*goal, member.placed);
  if (member.plannedFor && Distance(*goal, *member.plannedFor) <= slack) return;
  member.plannedFor = goal;
  dtCrowdAgent& walker = Walker(member);
  const auto route =
      finder->Plan({walker.corridor.getFirstPoly(), glm::make_vec3(walker.npos)}, *goal);
  walker.corridor.setCorridor(&route.end.x, route.polygons.data(),
                              static_cast<int>(route.polygons.size()));
  // Marks the path as ready to walk, as Detour would after a request of its own. A route holds at
  // least one polygon, so back() is valid.
  walker.targetState = DT_CROWDAGENT_TARGET_VALID;
  walker.targetRef = route.polygons.back();
  std::copy_n(&route.end.x, 3, walker.targetPos);
  // The old corners belong to the former path. Until Detour finds new ones, WayLeft measures
  // straight to the target.
  walker.ncorners = 0;
}

void Crowd::SetPace(const Member& member) {
  const NavAgent& agent = *member.agent;
  dtCrowdAgent& walker = Walker(member);
  const float whole = WayLeft(walker);
  const float way = whole - agent.stoppingDistance;
  float pace = agent.stopped || !agent.destination || whole < Arrived || way <= 0 ? 0 : agent.speed;
  // The highest speed from which it can still stop in time. With an acceleration of 12 and 0.5 m
  // to go, that is the root of 12, about 3.46.
  if (agent.autoBraking && pace > 0) pace = std::min(pace, std::sqrt(2 * agent.acceleration * way));
  // Never faster than its pace: with none it halts at once, as the clip that goes with it does.
  const float speed = Length(glm::make_vec3(walker.vel));
  // A speed above the pace is above zero, so the division is sound even when the pace is 0.
  for (float& part : walker.vel) part *= speed > pace ? pace / speed : 1;

  dtCrowdAgentParams& params = walker.params;
  // Detour slows down within two radii of the end, which the pace has to make up for.
  params.maxSpeed = pace / std::clamp(whole / (2 * agent.radius), 1e-3F, 1.0F);
  params.maxAcceleration = agent.acceleration;
  params.radius = agent.radius;
  // With next to no range a walker finds hardly any neighbours, so one that stands is not pushed
  // about by those who pass.
  params.collisionQueryRange = agent.avoidance && pace > 0 ? agent.radius * 4 + 2 : 0.01F;
  params.pathOptimizationRange = 30;
  const bool dodges = agent.avoidance && walker.nneis > 0 && whole > 2 * agent.radius;
  params.updateFlags = DT_CROWD_OPTIMIZE_VIS | (dodges ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
}

void Crowd::MoveObject(Member& member) {
  NavAgent& agent = *member.agent;
  const dtCrowdAgent& walker = Walker(member);
  agent.velocity = Flat(glm::make_vec3(walker.vel));
  agent.object.SetPosition(finder->OnGround(glm::make_vec3(walker.npos)));
  member.placed = agent.object.Position();
  Turn(agent.object, agent.velocity, agent.angularSpeed * time::Delta());
  // The agent carries the body, which would otherwise fall ever faster.
  if (member.body) member.body->velocity = {};
}

void Crowd::Update() {
  // With no time passing nothing moves, and new orders stay pending.
  if (!crowd || time::Delta() <= 0) return;
  for (Member& member : members) {
    member.index < 0 ? Enter(member) : FollowObject(member);
    // Either branch above can leave the member off the mesh.
    if (member.index < 0) continue;
    Plan(member);
    SetPace(member);
  }
  crowd->update(time::Delta(), nullptr);
  for (Member& member : members) {
    if (member.index >= 0) MoveObject(member);
  }
}

std::optional<float> Crowd::PathLength(const NavAgent& agent) const {
  const auto member = std::ranges::find(members, &agent, &Member::agent);
  // Leave clears the plan along with the index, so a member with a plan has a walker.
  if (member == members.end() || !member->plannedFor) return {};
  const dtPathCorridor& corridor = Walker(*member).corridor;
  const std::vector<Vec3> corners = finder->Corners(
      glm::make_vec3(corridor.getPos()), std::span(corridor.getPath(), corridor.getPathCount()),
      glm::make_vec3(corridor.getTarget()));
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

}  // namespace fern
