#pragma once

#include "tests/application/Folvane/ChildProgram.h"

#include <QString>
#include <QStringList>

#include <ostream>
#include <vector>

#include <sys/types.h>

namespace program_test {

// A user of the machine as setpriv makes a program one, by numbers only: no
// account is added, so the program names the user by the number.
struct LocalUser
{
    uid_t uid = 0;
    gid_t gid = 0;
    std::vector<gid_t> groups;

    bool isRoot() const { return uid == 0; }
    // "root", else the number.
    QString name() const;
};

void PrintTo(const LocalUser& user, std::ostream* out);

// The group a print shop's prepress users and scripts share their folders in.
constexpr gid_t sharedGroup = 3000;
inline const LocalUser root{};
// The user the program runs as in a shop that shares folders with a group.
inline const LocalUser prepress{2001, 2001, {sharedGroup}};
// Another member of that group, who plants links.
inline const LocalUser colleague{2002, 2002, {sharedGroup}};
// The user nobody, who may write a folder that anyone may write.
inline const LocalUser nobody{65534, 65534, {}};

// The arguments that run a program as the user (setpriv), before the
// program's own; none for root. Makes the test's home, its folders and its
// temporary folder the user's, so that the program finds what it writes at
// its start where the test looks for it, and lets the user through the
// test's own folder.
QStringList launcherFor(const LocalUser& user);

// The built program run as the user to its end, as runChild runs it.
ProgramRun runAs(const LocalUser& user, const QStringList& arguments,
                 const QProcessEnvironment& environment = environmentWithoutDisplay());

// The permission bits of what is at the path, links not followed.
mode_t modeOf(const QString& path);

// Makes the folder with its missing parents and gives it the owner, the
// group and the mode.
void makeFolder(const QString& path, uid_t owner, gid_t group, mode_t mode);
// Writes the file, of the owner with the mode.
void makeFile(const QString& path, const QByteArray& content, const LocalUser& owner, mode_t mode);
// A symbolic link at `link` to `target` as the user makes it.
void plantLink(const QString& target, const QString& link, const LocalUser& owner);

} // namespace program_test
