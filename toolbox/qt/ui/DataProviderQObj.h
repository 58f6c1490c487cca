#pragma once

#include "toolbox/qt/ui/DataProviderBase.h"

namespace toolbox::qt::ui {

// A provider for one Qt property of any object; the property must have a
// notify signal.
class DataProviderQObj : public DataProviderBase
{
    Q_OBJECT

public:
    // Throws a non-fatal toolbox::error::exception for a missing property
    // ("Wrong property name") or one without notify signal ("Wrong method name").
    DataProviderQObj(QObject* object, const QString& propertyName);

    QVariant read() const override;
    void write(const QVariant& value) override;
};

} // namespace toolbox::qt::ui
