#pragma once

#include "toolbox/qt/ui/DataProvider.h"

namespace declarative {

// The value provider `app.createProvider` makes: a data provider that also
// edits gap lists as text in the user's unit.
class FVDataProvider : public toolbox::qt::ui::DataProvider
{
    Q_OBJECT

public:
    using DataProvider::DataProvider;

    void setupTransformer() override;
    // A value the transformer could not read leaves the store as it was.
    void write(const QVariant& value) override;
};

} // namespace declarative
