/*
 * Condenses the issues held by the source manager into one status and one text: update() keeps the
 * largest severity, joins the messages line by line and falls back on okText() when they give no
 * text.
 */
#include "PDF/Preview/Preflight/IndicatorPreprocessor.h"

#include "PDF/Objects/Services.h"
#include "PDF/Objects/SourceManager.h"
#include "PDF/Preview/Preflight/PreflightEnums.h"
#include "basics/Translate.h"

#include <QStringList>

#include <algorithm>

namespace pdf::preflight {

IndicatorPreprocessor::IndicatorPreprocessor()
    : Indicator(translate("Preflight", "Preprocessor"),
                translate("Preflight", "Indicates whether Preprocessor had any issues processing input PDF."),
                QString(), {QStringLiteral("pdf::SourceManager::PreprocessorIssuesChanged")})
{
}

QString IndicatorPreprocessor::okText() const
{
    return translate("Preflight", "Preprocessing done without issues.");
}

bool IndicatorPreprocessor::update()
{
    int status = OK;
    QStringList texts;
    for (const SourceManager::Issue& issue : Services::sourceManager()->preprocessorIssues()) {
        // Works because the severities are ordered: a Warning (2) followed by a Checking (1) stays
        // 2, and without issues OK remains.
        status = std::max<int>(status, issue.status);
        texts.append(issue.message);
    }
    const QString details = texts.join(QLatin1Char('\n'));
    setStatus(status, details.isEmpty() ? okText() : details);
    return true;
}

} // namespace pdf::preflight
