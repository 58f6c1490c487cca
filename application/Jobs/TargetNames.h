#pragma once

#include <QString>

// The placeholder of an output name template, matched in any letter case.
inline const QString namePlaceholder = QStringLiteral("{name}");
// The template of a batch or a hot folder that gives none.
inline const QString defaultNameTemplate = QStringLiteral("{name}_Imposed");

// The file name the template gives a source: every placeholder replaced by
// the source's file name without its last suffix, then ".pdf".
QString templatedFileName(const QString& nameTemplate, const QString& source);

// The path with " <n>" after its base name, "report 1.pdf" for "report.pdf":
// the numbered form of a target name that is taken, as aux::numberedName
// numbers names. Native separators.
QString numberedPath(const QString& path, int n);
