#pragma once

#include <QByteArray>

namespace folvane::test {

// An A5 PDF of one page showing its number in text and a framed box.
QByteArray onePagePdf(int number);

// An A5 PDF of that many such pages, numbered from the first number on.
QByteArray pagesPdf(int count, int firstNumber = 1);

// The bundled sample, 16 pages.
QByteArray samplePdf();

// The first part of the bundled sample, as a writer that paused or a cut copy
// leaves it; from 50 % on, the engine repairs it, but the fonts' descriptors
// at its end, which its pages use, are missing: its imposition fails.
QByteArray cutSamplePdf(int percent = 70);

// The PDF with its startxref that many bytes off its cross-reference table,
// as many a writer leaves it: the engine reads it by repairing it, and finds
// every object.
QByteArray withStartxrefOff(QByteArray pdf, int bytes);

} // namespace folvane::test
