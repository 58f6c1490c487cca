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
// leaves it; with 70 % the engine imposes it after repairing it.
QByteArray cutSamplePdf(int percent = 70);

} // namespace folvane::test
