#pragma once

#include <QString>

// "<version> (beta)" in the interface's language, as the about box and the
// update check show a version that is still in test.
QString betaVersionText(const QString& version);
