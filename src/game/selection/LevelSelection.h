#pragma once

#include <array>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shared/CreatureRoster.h"
#include "game/shared/Scenes.h"

namespace fern {

// Runs the ten level screens: opens the earned levels, records the choice and starts the load.
//
// A screen's first child's first child's first child holds its level buttons, in order.
class LevelSelection : public Component {
 public:
  using Objects = std::vector<Ref<Object>>;
  using Counts = std::array<int, scenes::LevelCount>;

  // The children of a level button. On the survival screen the fourth marks the highest open level
  // and the fifth does its job.
  enum Face { OpenFace, LockFace, ChosenMark, OpenTrim, SurvivalOpenTrim };

  // What belongs to one screen. The creatures' come first, in roster order.
  struct Family {
    Ref<Object> LevelSelection::*screen;
    Objects LevelSelection::*buttons;
    // From level 2 on.
    Objects LevelSelection::*locks;
    Ref<Text> LevelSelection::*objective;
    Counts LevelSelection::*counts;
    std::string_view quarry;
  };
  static constexpr int ArcheryFamily = CreatureCount;
  static constexpr int SurvivalFamily = CreatureCount + 1;
  static const std::array<Family, CreatureCount + 2> Families;

  struct Offsets {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  static inline Ref<LevelSelection> instance;
  // The chosen level, which the hunting scene plays.
  static inline int Levelno = 1;

  Ref<Object> ZebraLevels, BoarLevels, BearLevels, StagLevels, Loinlevels, Rhionolevls,
      Tiranosaurus, Velociraptor, ArcheryLevel, SurvivalLevel;
  Objects ZebraLevel, BoarLevel, BearLevel, StagLevel, LionLevel, RhinoLevel, ElephantLevel,
      WolfLevel, ArcheryLevels, SurvivalLevels;
  Objects ZebraLock, BoarLock, BearLock, StagLock, LionLock, RhinoLock, ElephantLock, WolfLock,
      ArcheryLock, SurvivalLock;
  Ref<Text> zebraObj, boarObj, bearObj, stagObj, lionObj, rhinoObj, elephantObj, wolfObj, archObj,
      survivalObj;
  Counts FreeDinoSpawnCount{}, archerylEnemiesCount{}, survivalEnemiesCount{};
  std::array<Ref<Image>, CreatureCount> filledbars;
  Objects allLevels;
  // One for each block of four survival levels.
  std::array<Offsets, 5> SurvivalSliderPos;
  // The index of the highest open survival level's button.
  int unLockedLevels = 0;

  // Makes a family's screen the current one and hides the other nine.
  void ShowFamily(int family);
  void ZebraLevelSelection() { ShowFamily(0); }
  void BoarLevelSelection() { ShowFamily(1); }
  void BearLevelSelection() { ShowFamily(2); }
  void StagLevelSelection() { ShowFamily(3); }
  void LionLevelSelection() { ShowFamily(4); }
  void RhinorLevelSelection() { ShowFamily(5); }
  void ElephantLevelSelection() { ShowFamily(6); }
  void WolfLevelSelection() { ShowFamily(7); }
  void ArcheryLevelSelection() { ShowFamily(ArcheryFamily); }
  void SurvivalLevelSelection() { ShowFamily(SurvivalFamily); }

  // Opens the earned levels of each mode whose return flag is set, chooses the highest and clears
  // the flag.
  void LevelLocking();
  // Locks, then gives the buttons on show their faces and marks the chosen one.
  void IfUnLockedCommon();
  void IfUnLockedCommon(bool btnClicked, int lev);

  void SelectLevel(int LevelSelected);
  void SurvivalLevelSelect(int LevelNo);
  void ArcheryLevelSelect(int LevelNo);
  void SelectedBtn();
  void ComoonOnButtonClicked() { SelectedBtn(); }

  void LoadScene();
  void LoadSceneSurvival();
  void LoadSceneArchery();

  void MoveContent(Vec3 pos);
  void MoveSurvivalContent();
  void FillClearedBars();
  void ChangeDesc();
  void ChangeDescSur();

  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  void Lock(int family);
  void ShowFaces(Object& button, int index);
  void ShowObjective(const Family& family);
  void RecordChoice(std::string_view key, int level);
  void Load(std::string_view sceneName);
  bool OnSurvivalScreen() const;

  Ref<Object> enabledObject;
  // How far each creature's progress bar has got.
  int zbra = 1, boar = 1, bear = 1, stag = 1, lion = 1, rhino = 1, elephant = 1, wolf = 1;
};

}  // namespace fern
