/*
 * Builds the beta label from one translatable phrase, so a translation can move the version within
 * it.
 */
#include "basics/BetaVersion.h"

#include "basics/Translate.h"

QString betaVersionText(const QString& version)
{
    return translate("About", "%1 (beta)").arg(version);
}
