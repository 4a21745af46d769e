/*
 * Keeps the saved values in one SQLite table. The constructor locks the folder and loads the
 * values through a read-only connection, which it closes again. A damaged file is moved aside so
 * that a new one can begin; a file that can't be read for another reason stays in place and blocks
 * writing. The first Write opens the database for writing and leaves it open, and a failed Write
 * closes it.
 */
#include "engine/store/SaveFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

#include "engine/core/Log.h"

namespace fern {
namespace {

struct DatabaseError : std::runtime_error {
  DatabaseError(int code, const std::string& message) : runtime_error(message), code(code) {}

  // As against a sound file on a disk that is full or refuses.
  bool MeansDamage() const {
    // SQLITE_ERROR counts too: it is what SQLite gives when the file is a valid database but has
    // no `store` table.
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  }

  int code;
};

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database(database) {
    // If this throws, the destructor does not run, but a failed prepare leaves the handle null, so
    // nothing leaks.
    Check(sqlite3_prepare_v2(database, sql, -1, &handle, nullptr));
  }
  ~Statement() { sqlite3_finalize(handle); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Whether there is a row.
  bool Step() {
    const int code = Check(sqlite3_step(handle));
    // SQLite refuses new bindings on a statement that has been stepped and not reset, and Write
    // binds the same one for each value.
    if (code == SQLITE_DONE) sqlite3_reset(handle);
    return code == SQLITE_ROW;
  }

  void Bind(int index, int value) { sqlite3_bind_int(handle, index, value); }
  void Bind(int index, float value) { sqlite3_bind_double(handle, index, value); }
  void Bind(int index, const std::string& value) {
    // SQLITE_STATIC means no copy is made, so the string must live until the step is over. In
    // Write it belongs to the map being saved.
    sqlite3_bind_text64(handle, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
    return text ? std::string(text, sqlite3_column_bytes(handle, column)) : "";
  }

  // The `value` column has no declared type, so SQLite keeps the type that was bound: a float of 2
  // comes back as a float, not as an int.
  StoredValue Value(int column) const {
    const int type = sqlite3_column_type(handle, column);
    if (type == SQLITE_INTEGER) return sqlite3_column_int(handle, column);
    if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(handle, column));
    return Text(column);
  }

 private:
  int Check(int code) const {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
    throw DatabaseError(code, sqlite3_errmsg(database));
  }

  sqlite3* database;
  sqlite3_stmt* handle = nullptr;
};

void Execute(sqlite3* database, const char* sql) {
  for (Statement statement(database, sql); statement.Step();) continue;
}

StoredValues ReadAll(sqlite3* database) {
  Statement check(database, "PRAGMA integrity_check(1)");
  if (!check.Step() || check.Text(0) != "ok") throw DatabaseError(SQLITE_CORRUPT, check.Text(0));
  StoredValues values;
  // An empty file is a valid database without tables. It reads as no values, where the query below
  // would fail and count as damage.
  if (!Statement(database, "SELECT 1 FROM sqlite_schema").Step()) return values;
  for (Statement row(database, "SELECT key, value FROM store"); row.Step();) {
    values[row.Text(0)] = row.Value(1);
  }
  return values;
}

std::string ToUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  // Escapes each byte, so that characters such as `?` or `#` in a path are not taken for URI
  // syntax: "/a?" becomes "%2F%61%3F".
  for (const unsigned char c : file.string()) uri += fmt::format("%{:02X}", c);
  return uri;
}

}  // namespace

SaveFile::SaveFile(const std::filesystem::path& folder) : file(folder / "save.db") {
  // Outside the try, so that a folder in use stops the construction, while trouble with loading
  // only sets `warning`.
  Lock(folder);
  try {
    Load();
  } catch (const std::exception& error) {
    Close();
    log::Warning("Cannot use {}: {}", file.string(), error.what());
    std::error_code unknown;
    // Writing stays allowed only if the file is known to be absent, for instance when it was moved
    // aside before the failure. If even that can't be told, it is blocked.
    mayWrite = !std::filesystem::exists(file, unknown) && !unknown;
    if (!mayWrite)
      warning = "Your saved game can't be read. It is left as it is, and nothing is saved.";
  }
}

SaveFile::~SaveFile() {
  // The database is closed before the lock goes, so the next game can't open it while it is still
  // in use here.
  Close();
  if (folderLock >= 0) close(folderLock);
}

// The lock is on the folder itself: that needs no write, and ends with the process however it ends.
void SaveFile::Lock(const std::filesystem::path& folder) {
  std::error_code toldOnFirstWrite;
  std::filesystem::create_directories(folder, toldOnFirstWrite);
  folderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Only a lock held elsewhere is an error. If the folder can't be opened or locked for another
  // reason, the game goes on without the lock.
  if (folderLock < 0 || flock(folderLock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  close(folderLock);
  throw std::runtime_error("another copy of the game is using the save in " + folder.string());
}

void SaveFile::Load() {
  if (!std::filesystem::exists(file)) return;
  try {
    OpenForReading();
    values = ReadAll(database);
    Close();
  } catch (const DatabaseError& error) {
    if (!error.MeansDamage()) throw;
    log::Warning("{} is damaged: {}", file.string(), error.what());
    MoveAside();
  }
}

void SaveFile::Open(const std::string& parameters) {
  Close();
  const int code =
      sqlite3_open_v2((ToUri(file) + parameters).c_str(), &database,
                      SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite may hand out a connection even when opening fails. It stays in `database`, for the
  // callers' error paths to Close.
  if (code != SQLITE_OK) throw DatabaseError(code, sqlite3_errstr(code));
  // The log's index then lives in memory, not in a third file.
  Execute(database, "PRAGMA locking_mode = EXCLUSIVE");
}

// Touches nothing on disk, so that it works on a full or read-only one and leaves damage as found.
void SaveFile::OpenForReading() {
  const bool hasLog = std::filesystem::exists(file.string() + "-wal");
  // A log left beside the file can hold commits that the main file lacks, so it must be read too.
  // Without one, the file is opened as immutable, which takes no locks.
  Open(hasLog ? "?mode=ro&vfs=unix-none" : "?mode=ro&immutable=1");
  // Closing the last connection would otherwise move the log into the main file and delete it.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void SaveFile::OpenForWriting() {
  Open("");
  // The switch to a write-ahead log would otherwise leave a journal that only a writer can undo.
  if (std::filesystem::file_size(file) == 0) Execute(database, "PRAGMA journal_mode = MEMORY");
  Execute(database, "PRAGMA journal_mode = WAL");
  // FULL syncs the log at each commit, so a finished save outlasts a power cut.
  Execute(database, "PRAGMA synchronous = FULL");
  Execute(database, "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

void SaveFile::MoveAside() {
  Close();
  std::string aside;
  // Takes the first free number: with save-damaged-1.db present, the name becomes
  // save-damaged-2.db.
  for (int n = 1; aside.empty() || std::filesystem::exists(aside); ++n) {
    aside = file.parent_path() / fmt::format("save-damaged-{}.db", n);
  }
  std::filesystem::rename(file, aside);
  std::error_code mayBeAbsent;
  // The log follows under the matching name, so it stays with its database and is not left beside
  // the new one.
  std::filesystem::rename(file.string() + "-wal", aside + "-wal", mayBeAbsent);
  warning = "Your saved game was damaged, so a new one has begun. The old file is kept as " + aside;
}

void SaveFile::Close() { sqlite3_close(std::exchange(database, nullptr)); }

// The try wraps the whole body, so `put` is finalized before the handler runs. SQLite refuses to
// close a connection that still has open statements.
void SaveFile::Write(const StoredValues& changes) try {
  if (!mayWrite) throw std::runtime_error("the save was not read");
  if (!database) OpenForWriting();
  Execute(database, "BEGIN");
  for (Statement put(database, "REPLACE INTO store VALUES (?, ?)");
       const auto& [key, value] : changes) {
    put.Bind(1, key);
    // The type held by the variant picks the Bind overload, and so the type that is stored.
    std::visit([&](const auto& typed) { put.Bind(2, typed); }, value);
    put.Step();
  }
  Execute(database, "COMMIT");
} catch (...) {
  // Closing rolls back, and the next attempt starts afresh.
  Close();
  throw;
}

}  // namespace fern
