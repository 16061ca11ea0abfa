/// What the player is told when the saves are in trouble.
#pragma once

namespace content {

/// A notice over every scene while the game cannot save. Its words wait for the languages that the
/// start-up reads, so the first scene after it adds the notice for the rest of the run.
void AddSavingNotice();

/// A dialog on the main menu, the first time it opens in a run that found its save damaged: a new
/// game begins, and it says where the old file is kept.
void TellOfADamagedSave();

}  // namespace content
