#pragma once

#include "toolbox/qt/model/DataProperty.h"
#include "toolbox/qt/model/DataStore.h"

#include <QString>

namespace app::model {

// Settings every printer's mark has; each mark kind derives from it. The
// imposition jobs read the settings through the public property handles.
class MarkParameters : public toolbox::qt::model::DataStore
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ get_enabled WRITE set_enabled NOTIFY enabledChanged)
    Q_PROPERTY(QString label READ get_label WRITE set_label NOTIFY labelChanged)
    Q_PROPERTY(
        app::model::MarkParameters::ePrintMarkOn printOn READ get_printOn WRITE set_printOn NOTIFY printOnChanged)

public:
    // The sides of a duplex job that carry the mark.
    enum ePrintMarkOn : int { BothSides = 0, FrontsOnly = 1, BacksOnly = 2 };
    Q_ENUM(ePrintMarkOn)

    Q_INVOKABLE explicit MarkParameters(toolbox::qt::model::Document* doc);

    // The class name of the most derived class; the interface picks the
    // mark's editor by it.
    Q_INVOKABLE QString typeName() const;

    bool get_enabled() const { return enabled.get(); }
    void set_enabled(bool value) { enabled.set(value); }
    QString get_label() const { return label.get(); }
    void set_label(const QString& value) { label.set(value); }
    ePrintMarkOn get_printOn() const { return printOn.get(); }
    void set_printOn(ePrintMarkOn value) { printOn.set(value); }

    toolbox::qt::model::DataProperty<bool> enabled{this, "enabled"};
    toolbox::qt::model::DataProperty<QString> label{this, "label"};
    toolbox::qt::model::DataProperty<ePrintMarkOn> printOn{this, "printOn"};

signals:
    void enabledChanged();
    void labelChanged();
    void printOnChanged();
};

} // namespace app::model
