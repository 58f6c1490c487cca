/*
 * Keeps a run's jobs in a vector and shows them as the rows of a flat Qt model. Rows are appended
 * at the end or cleared all at once, between the begin and end calls that keep a view in step.
 * Looking up a row outside the list gives null.
 */
#include "application/HotFolders/HotFolderJobList.h"

#include "application/HotFolders/HotFolderJob.h"

namespace {

constexpr int jobRole = Qt::UserRole;

} // namespace

QObject* HotFolderJobList::at(int row) const
{
    return job(row);
}

HotFolderJob* HotFolderJobList::job(int row) const
{
    return row >= 0 && row < count() ? m_jobs[size_t(row)].get() : nullptr;
}

void HotFolderJobList::append(HotFolderJobPtr job)
{
    // First and last new row are the same: with 3 jobs held, the new one is row 3.
    beginInsertRows(QModelIndex(), count(), count());
    m_jobs.push_back(std::move(job));
    endInsertRows();
    emit countChanged();
}

void HotFolderJobList::clear()
{
    // Takes the jobs out during the reset and frees them as the function returns, after the views
    // were told.
    std::vector<HotFolderJobPtr> released;
    beginResetModel();
    released.swap(m_jobs);
    endResetModel();
    emit countChanged();
}

int HotFolderJobList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant HotFolderJobList::data(const QModelIndex& index, int role) const
{
    if (role != jobRole || index.parent().isValid())
        return QVariant();
    return QVariant::fromValue(at(index.row()));
}

QHash<int, QByteArray> HotFolderJobList::roleNames() const
{
    return {{jobRole, "job"}};
}
