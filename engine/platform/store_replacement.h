#pragma once

#include <filesystem>

#include "engine/platform/preference_file.h"
#include "engine/platform/store_problem.h"

namespace engine {

// Replacing a store file this build cannot use (damaged, or of a newer format) so that a kill or
// a full disk at any moment loses nothing. The fresh store is built beside the old file under a
// name of its own, synced, and renamed to "<file>.replacement" once complete; the old file gets
// its "damaged" name as a second one; only then does the fresh store take the old one's place,
// in one rename. At every moment the store's path names the old file or the complete new one.

// Replaces `file`, which OpenForWriting found unusable, by a fresh store holding every value that
// can still be read from it, and opens that. When that cannot be done now (the disk is full, the
// folder cannot be written), the result is Failed with the problem, and no value is lost: `file`
// stays as it is, or its complete fresh store waits beside it to take its place.
PreferenceFile::Opened ReplaceUnusableStore(const std::filesystem::path& file, bool waitForLock);

// What can be read of the store in `file` without writing anything: of its complete fresh store
// when one waits to take its place.
PreferenceValues ReadStoreAsItIs(const std::filesystem::path& file);

// Finishes a replacement of `file` that a killed or failed run left with its fresh store complete,
// or removes one left incomplete. False, with `problem` set, when one is there and cannot be
// finished now.
bool FinishInterruptedReplacement(const std::filesystem::path& file, StoreProblem& problem);

}  // namespace engine
