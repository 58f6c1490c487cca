#pragma once

#include <QString>

// The placeholder of an output name template, matched in any letter case.
inline const QString namePlaceholder = QStringLiteral("{name}");

// The file name the template gives a source: every placeholder replaced by
// the source's file name without its last suffix, then ".pdf".
QString templatedFileName(const QString& nameTemplate, const QString& source);

// The path with " <n>" after its base name, "report 1.pdf" for "report.pdf":
// the numbered form of a target name that is taken. Native separators.
QString numberedPath(const QString& path, int n);

// True when a file, a folder or a link, even one that leads nowhere, is at
// the path: writing through a dangling link would create a file elsewhere.
bool somethingAt(const QString& path);

// The first numbered form of the path with nothing at it; empty when every
// number up to the largest int is taken.
QString freeNumberedPath(const QString& path);
