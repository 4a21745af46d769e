#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/Store.h"

struct sqlite3;

namespace fern {

// The saved values on disk: an SQLite database in a folder that one game at a time may use.
class SaveFile {
 public:
  // Throws if another game has the folder. Any other trouble is told in `warning`.
  explicit SaveFile(const std::filesystem::path& folder);
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // All or nothing. Throws on a failure, which leaves the last good save as it was.
  void Write(const StoredValues& changes);

  // As found when the file was opened.
  StoredValues values;
  // For the player; empty when all is well.
  std::string warning;

 private:
  void Lock(const std::filesystem::path& folder);
  void Load();
  void Open(const std::string& parameters);
  void OpenForWriting();
  void OpenForReading();
  void MoveAside();
  void Close();

  std::filesystem::path file;
  int folderLock = -1;
  sqlite3* database = nullptr;
  // A save that is there but was not read must never be written over.
  bool mayWrite = true;
};

}  // namespace fern
