#pragma once

// An SQLite file system for tests that breaks on cue: once armed, the Nth operation that changes
// a file (a write, a sync or a truncation, on any file of any connection) either kills the
// process before it happens or fails as a broken disk would. Installed as the default, so the
// code under test needs no change to run on it.
namespace faulty_disk {

enum class Fault { Kill, Fail };

// Registers the file system as SQLite's default (once; later calls do nothing).
void install();
// Counting from now, the operation-th change of a file gets the fault (1 is the next one).
void arm(int operation, Fault fault);
void disarm();
// Whether the armed fault has happened.
bool fired();

}  // namespace faulty_disk
