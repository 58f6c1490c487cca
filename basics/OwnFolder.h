#pragma once

#include "basics/FileDescriptor.h"

#include <QByteArray>
#include <QList>

#include <functional>

#include <sys/types.h>

namespace aux {

// A hidden folder of the program's own in a parent folder: made there and
// held, opened and locked for as long as it is held, so that whoever sweeps
// the parent tells one a killed program left from one in use; its entries
// listed, and the folder removed, only through the descriptor held, never
// through a name someone may have given something else meanwhile.
class OwnFolder
{
public:
    // How one kind of these folders is named and made.
    struct Kind
    {
        // The name it is made under, which stays the same from run to run.
        QByteArray plain;
        // Where that is taken, or the folder made was taken from the
        // program, a random name between these, which nobody can have taken
        // in advance.
        QByteArray prefix;
        QByteArray suffix;
        mode_t mode;
    };

    OwnFolder() = default;

    // Made in the parent, which is borrowed and must outlive it. Whoever may
    // write the parent may put a folder of theirs at the name before it is
    // opened, so what is opened is judged as isOwnFolder judges; one refused
    // is removed. A sweep of another program may take the folder before it
    // is locked: it is made again under the next name. A few names are tried
    // at most; invalid, with errno set, when none could be made.
    static OwnFolder make(int parent, const Kind& kind);

    // Hands each folder in the parent whose name passes that a killed program
    // may have left to `take`, held: a folder that is no mount, judged first
    // without following the entry and without asking its file system anything
    // it does not know already (a file system mounted there that never
    // answers would hold whoever looks), then from the descriptor as a folder
    // the program made with the mode. A folder in use, or on a file system
    // without locks, is never taken.
    static void takeAbandoned(int parent, mode_t mode, const std::function<bool(const QByteArray&)>& isName,
                              const std::function<void(OwnFolder&)>& take);

    explicit operator bool() const { return bool(m_folder); }
    int get() const { return m_folder.get(); }
    int parent() const { return m_parent; }
    const QByteArray& name() const { return m_name; }

    // True while its name in the parent is the folder held, the name not followed.
    bool isHeld() const;
    // The names in it, listed afresh.
    QList<QByteArray> entries() const;
    // Removes it, empty by now, while its name is still the folder held: a
    // folder put in its place stays. What cannot be removed is logged once,
    // with its reason. True when it is gone.
    bool remove();
    // The same, once the files and links in it are removed; one that holds
    // a folder stays whole.
    bool removeWithFiles();

private:
    OwnFolder(int parent, QByteArray name, FileDescriptor folder);
    // Removes it while it is empty and its name is the folder held; false,
    // errno 0 when the name holds something else.
    bool removeEmpty();

    int m_parent = -1;
    QByteArray m_name;
    FileDescriptor m_folder;
};

// True when the folder open at the descriptor, an entry of the parent, is
// one the program made with the mode: on the parent's file system, of the
// running user with that mode (the set-group-ID bit a shared parent gives
// its new folders aside). A file system may give what the program makes
// another owner (a share that maps users) or keep no modes (every folder
// reads 0777 on a volume of another system): the folder then is the
// program's when it has the owner that a file the program makes in it now
// gets, and its mode counts only where that file keeps the mode it is given.
bool isOwnFolder(int parent, int folder, mode_t mode);

} // namespace aux
