#pragma once

#include "application/HotFolders/HotFolder.h"

#include <QAbstractListModel>

#include <vector>

// The jobs of a monitoring run as the job list shows them, in order of
// arrival. A job that arrives adds its row: the view makes that row's item
// alone, instead of building its whole list again for every file. Lives on
// the interface thread; the one role holds the job as an object.
class HotFolderJobList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    int count() const { return static_cast<int>(m_jobs.size()); }
    // The job of that row; null when there is none.
    Q_INVOKABLE QObject* at(int row) const;
    HotFolderJob* job(int row) const;

    void append(HotFolderJobPtr job);
    // Drops every row; the jobs go after the view has let go of them.
    void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::vector<HotFolderJobPtr> m_jobs;
};
