#pragma once

namespace screenshots {

// The views shown without the job's document: each closes it, and its leave
// function opens it again.

// The welcome page with a few recent files.
void showWelcomePage();
// The plug-in installer's first page.
void showPluginInstaller();
void reopenTheJob();

// The batch view after two copies of the job's PDF were imposed, the second
// job selected with its log.
void showFinishedBatch();
// The batch view's form with a preset, an output folder and two copies of the
// job's PDF, not started.
void showBatchForm();
void leaveBatch();

// The hot-folders view with a folder selected; leaving it removes the folders.
void showHotFolders();
void leaveHotFolders();

} // namespace screenshots
