#pragma once

#include <QByteArray>

namespace folvane::test {

// An A5 PDF of one page showing its number in text and a framed box.
QByteArray onePagePdf(int number);

} // namespace folvane::test
