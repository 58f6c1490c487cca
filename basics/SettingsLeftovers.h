#pragma once

#include <QString>

namespace aux {

// QSettings writes its file under the lock file "<file>.lock" through a
// temporary "<file>.XXXXXX" (six letters) that it renames over the file, and
// a process killed in between leaves both; the lock it clears itself, the
// temporary never. Such a name may as well be the user's own ("<file>.backup"),
// so a temporary is removed only when it proves to be a leftover: a lock file
// of a process gone from this machine is there, and the temporary is no older.
void removeSettingsLeftovers(const QString& file);

} // namespace aux
