#pragma once

#include "app/model/preprocessors/PreprocessorParameters.h"

namespace app::model {

// Pairs one chosen page with every other page.
class Nplus1Parameters : public PreprocessorParameters
{
    Q_OBJECT
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(bool back READ back WRITE setBack NOTIFY backChanged)

public:
    Q_INVOKABLE explicit Nplus1Parameters(toolbox::qt::model::Document* doc);

    // Counted from 1; negative numbers count from the last page.
    int page() const { return m_page.get(); }
    void setPage(int page) { m_page.set(page); }
    // The chosen page goes after each other page when true, before it otherwise.
    bool back() const { return m_back.get(); }
    void setBack(bool back) { m_back.set(back); }

signals:
    void pageChanged();
    void backChanged();

private:
    toolbox::qt::model::DataProperty<int> m_page{this, "page"};
    toolbox::qt::model::DataProperty<bool> m_back{this, "back"};
};

} // namespace app::model
