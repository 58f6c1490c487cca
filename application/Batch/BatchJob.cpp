#include "application/Batch/BatchJob.h"

#include "application/Basics/OpenToRead.h"
#include "application/Basics/Translate.h"
#include "application/Batch/JobRecipe.h"

#include <QFileInfo>

BatchJob::BatchJob(const QString& source, const QString& target, const QString& presetPath)
    : m_source(source)
    , m_target(target)
    , m_presetPath(presetPath)
{
}

QString BatchJob::presetName() const
{
    return QFileInfo(m_presetPath).completeBaseName();
}

void BatchJob::run(const std::atomic_bool* stop)
{
    JobRecipe recipe;
    recipe.openSource = [this] { return aux::openToRead(m_source); };
    recipe.sourcePath = m_source;
    recipe.openPreset = [this](QString& path) {
        path = m_presetPath;
        return aux::openToRead(path);
    };
    recipe.target = m_target;
    recipe.outputTitle = translate("Batch", "Imposition Log");
    runJobRecipe(*this, recipe, stop);
}
