#pragma once

#include <string>

// The files of the settings store on disk, apart from what SQLite does with them.
namespace engine::settings_files {

// Renames the database and its side files out of the way, to the first free
// "settings.db.broken-N", so that nothing the player had is deleted. keptAs names the new place.
bool moveAside(const std::string& path, std::string& keptAs);

// Why the files of a sound store cannot be used as they are, or empty when nothing is in the way:
// a side file (write-ahead log, shared memory) that is no file or cannot be opened, or a database
// file we may not read and write. None of this is damage to the store, so nothing is moved.
std::string accessProblem(const std::string& path);

// Takes the kernel's lock on the data folder, held until releaseFolder: only one copy of the game
// keeps progress in a folder. Returns the lock's handle, or -1 with heldElsewhere set when
// another process holds it (and clear when the folder cannot be locked at all).
int lockFolder(const std::string& folder, bool& heldElsewhere);
void releaseFolder(int handle);

}  // namespace engine::settings_files
