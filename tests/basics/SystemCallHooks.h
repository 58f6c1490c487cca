#pragma once

// Where a test steps into the program's own calls of the system, as another
// program or a share's client would act at that moment. Each hook is empty
// but while a test sets it; the calls otherwise go to the system unchanged.

#include <dirent.h>

#include <functional>

namespace folvane::test {

// After a folder was made.
extern std::function<void(int parent, const char* name)> afterMakingAFolder;
enum class Call { Rename, Remove };
// Before a plain rename or a remove of `name` in `folder`: an errno to refuse
// the call with, or 0 to let it go to the system.
extern std::function<int(Call call, int folder, const char* name)> beforeRenameOrRemove;
// Instead of rewinding a folder handle: true where the test's client reads
// nothing more through a handle read once, rewound or not.
extern bool handlesReadOnce;

// True while this process has the entry open: what a share's client asks
// before it renames or removes a file.
bool isOpenHere(int folder, const char* name);

} // namespace folvane::test
