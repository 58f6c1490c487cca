#pragma once

#include <QByteArray>

namespace aux {

// "report 1.pdf" for "report.pdf" and 1: the numbered form of a name that is
// taken; the name itself for 0. The part before the extension is cut, at a
// whole character, where a folder would take no longer name.
QByteArray numberedName(const QByteArray& name, int n);

} // namespace aux
