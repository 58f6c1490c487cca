/*
 * Checks what preprocessor items have in common: the type name, the issues reported on them, and
 * the label and enabled flag. Issues are announced on each setIssues call without touching the
 * model's change signal, whereas label and enabled are model data that signal a change and add an
 * undo step.
 */
#include "tests/app/model/preprocessors/PreprocessorFixture.h"

#include <QSignalSpy>

namespace {

using namespace app::model;
using preprocessortests::PreprocessorFixture;

class PreprocessorItem : public PreprocessorFixture
{ };

TEST_F(PreprocessorItem, TypeNameIsTheMostDerivedClassName)
{
    EXPECT_EQ(make<DuplicatorParameters>()->typeName(), QStringLiteral("app::model::DuplicatorParameters"));
    EXPECT_EQ(make<PageScaleParameters>()->typeName(), QStringLiteral("app::model::PageScaleParameters"));
    // The base class can be built by name as well and then reports its own name.
    EXPECT_EQ(make<PreprocessorParameters>()->typeName(), QStringLiteral("app::model::PreprocessorParameters"));
}

TEST_F(PreprocessorItem, SetIssuesAnnouncesBothEveryTime)
{
    const auto item = make<ScriptParameters>();
    EXPECT_TRUE(item->issues().isEmpty());
    EXPECT_FALSE(item->hasErrors());

    QSignalSpy issues(item.get(), &PreprocessorParameters::issuesChanged);
    QSignalSpy errors(item.get(), &PreprocessorParameters::hasErrorsChangedChanged);
    // Two spies count their signals separately and cannot show how they interleave, so these
    // connections record the common order.
    std::vector<QString> order;
    QObject::connect(item.get(), &PreprocessorParameters::issuesChanged, [&] { order.push_back("issues"); });
    QObject::connect(item.get(), &PreprocessorParameters::hasErrorsChangedChanged, [&] { order.push_back("errors"); });

    const QStringList texts{QStringLiteral("Script #1: syntax error")};
    item->setIssues(texts, true);
    // Repeating the same texts and flag still emits both signals; there is no comparison with the
    // old state.
    item->setIssues(texts, true);
    item->setIssues({}, false);
    EXPECT_EQ(issues.count(), 3);
    EXPECT_EQ(errors.count(), 3);
    EXPECT_EQ(order, (std::vector<QString>{"issues", "errors", "issues", "errors", "issues", "errors"}));
    EXPECT_TRUE(item->issues().isEmpty());
    EXPECT_FALSE(item->property("hasErrors").toBool());

    item->setIssues(texts, true);
    EXPECT_EQ(item->property("issues").toStringList(), texts);
    EXPECT_TRUE(item->hasErrors());
}

TEST_F(PreprocessorItem, IssuesDoNotMarkTheModelChanged)
{
    const auto item = make<ScriptParameters>();
    QSignalSpy changed(item.get(), &toolbox::qt::model::DataStore::modelChanged);
    item->setIssues({QStringLiteral("failed")}, true);
    EXPECT_EQ(changed.count(), 0);

    item->setLabel(QStringLiteral("Cleanup"));
    item->setEnabled(false);
    // One change signal per setter, and likewise one undo step per setter in the stack count
    // below.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(item->label(), QStringLiteral("Cleanup"));
    EXPECT_FALSE(item->enabled());
    EXPECT_EQ(stack->count(), 2);
}

} // namespace
