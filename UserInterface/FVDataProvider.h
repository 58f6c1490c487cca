#pragma once

#include "toolbox/qt/ui/DataProvider.h"

namespace declarative {

// The value provider `app.createProvider` makes: a data provider that also
// edits gap lists as text in the user's unit.
class FVDataProvider : public toolbox::qt::ui::DataProvider
{
    Q_OBJECT
    // The last value written was one the transformer could not read, and no
    // value has been taken or shown since: the field that wrote it marks it.
    Q_PROPERTY(bool refused READ refused NOTIFY refusedChanged)

public:
    FVDataProvider(toolbox::qt::model::DataStore* store, const QString& key, const QVariantMap& options);

    void setupTransformer() override;
    // A value the transformer could not read leaves the store as it was.
    void write(const QVariant& value) override;

    bool refused() const { return m_refused; }

signals:
    void refusedChanged();

private:
    void setRefused(bool refused);

    bool m_refused = false;
};

} // namespace declarative
