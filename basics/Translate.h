#pragma once

#include <QString>

// The user-visible text in the installed interface language.
QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr, int n = -1);
