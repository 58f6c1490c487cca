/*
 * Hands the lookup to Qt, which returns sourceText itself when no translation is found.
 */
#include "basics/Translate.h"

#include <QCoreApplication>

QString translate(const char* context, const char* sourceText, const char* disambiguation, int n)
{
    return QCoreApplication::translate(context, sourceText, disambiguation, n);
}
