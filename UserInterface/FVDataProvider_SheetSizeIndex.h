#pragma once

#include "app/model/DocumentModel.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>

namespace declarative {

// The sheet-size chooser's value: 0 ("Custom") when no sheet-size preset
// matches the document's sheet, n for preset n - 1. Choosing a preset sets
// width and height as one undo step. Main thread.
class FVDataProvider_SheetSizeIndex : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit FVDataProvider_SheetSizeIndex(app::model::DocumentModel* source);

    // Null once the model is gone.
    QVariant value() const;
    // 0, the current index and an index beyond the presets change nothing.
    void setValue(const QVariant& value);
    // "Custom", then the presets' names.
    Q_INVOKABLE QStringList sheetSizes() const;

signals:
    void valueChanged();

private slots:
    void onDataValueChanged(toolbox::qt::model::DataStore* object, const QString& propertyName);

private:
    QPointer<app::model::DocumentModel> m_source;
};

} // namespace declarative
