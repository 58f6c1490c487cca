/*
 * Checks how one upgrade step rewrites a nested map by means of its key tables. TableStep fills
 * the tables from triples of layer path, old key and new key, and its run() starts at the layer
 * "Root"; a nested map is handled under its parent's path plus a dot and its key. JoiningStep
 * replaces the conversion to show the order in which old keys reach a shared new key.
 */
#include "toolbox/qt/model/VersionUpgrader.h"

#include <gtest/gtest.h>

namespace {

using toolbox::qt::model::VersionUpgrader;

class TableStep : public VersionUpgrader
{
public:
    TableStep(bool pushUnmapped, std::initializer_list<std::array<const char*, 3>> entries)
        : VersionUpgrader(1, 2)
    {
        setPushUnmappedKeys(pushUnmapped);
        for (const auto& [layer, oldKey, newKey] : entries)
            mapKey(layer, oldKey, newKey);
    }

    QVariantMap run(const QVariantMap& input) const
    {
        QVariantMap output;
        updateMap(input, output, QStringLiteral("Root"));
        return output;
    }
};

// Joins the values of several old keys mapped to one new key.
class JoiningStep : public TableStep
{
public:
    using TableStep::TableStep;

    void convertData(const QString& oldKey, const QVariant& value, const QString&, QVariant& result,
                     const QString& layerPath) const override
    {
        // The result comes in with what earlier old keys have left there, so appending to it keeps
        // their values. For the first key it is still invalid and reads as an empty string.
        result = result.toString() + layerPath + ":" + oldKey + "=" + value.toString() + ";";
    }
};

TEST(VersionUpgrader, Construction)
{
    const VersionUpgrader unset;
    EXPECT_EQ(unset.getSourceVersion(), -1);
    EXPECT_EQ(unset.getTargetVersion(), -1);
    EXPECT_FALSE(unset.getPushUnmappedKeys());
    EXPECT_TRUE(unset.getLayeredMapper().isEmpty());

    const VersionUpgrader step(270, 280);
    EXPECT_EQ(step.getSourceVersion(), 270);
    EXPECT_EQ(step.getTargetVersion(), 280);
    EXPECT_FALSE(step.getPushUnmappedKeys());
}

TEST(VersionUpgrader, WithoutRootTableNothingIsCarriedOver)
{
    // The table for "Root.root" is never reached, because the key "root" itself is not mapped in
    // the "Root" layer and is dropped.
    const TableStep step(false, {{"Root.root", "a", "b"}});
    EXPECT_TRUE(step.run({{"a", 1}, {"root", QVariantMap{{"a", 1}}}}).isEmpty());
}

TEST(VersionUpgrader, PushedKeysAreCopiedWhole)
{
    const TableStep step(true, {});
    const QVariantMap input{{"a", 1}, {"list", QVariantList{1, 2}}, {"root", QVariantMap{{"x", "y"}}}};
    EXPECT_EQ(step.run(input), input);
}

TEST(VersionUpgrader, RenamesMovesAndDropsKeys)
{
    // "old" is renamed and "dropped" vanishes. "root" is entered with its own table, which keeps
    // only the width. "other" is mapped but its layer has no table, so it survives as an empty
    // map.
    const TableStep step(false, {{"Root", "old", "new"},
                                 {"Root", "root", "root"},
                                 {"Root", "other", "other"},
                                 {"Root.root", "width", "sheetWidth"}});
    const QVariantMap input{{"old", 1},
                            {"dropped", 2},
                            {"root", QVariantMap{{"width", "210_mm"}, {"gone", 3}}},
                            {"other", QVariantMap{{"kept", 4}}}};
    const QVariantMap expected{{"new", 1}, {"root", QVariantMap{{"sheetWidth", "210_mm"}}}, {"other", QVariantMap{}}};
    EXPECT_EQ(step.run(input), expected);

    // With unmapped keys pushed, the nested layer without a table keeps its keys.
    const TableStep pushing(true, {{"Root", "other", "other"}});
    EXPECT_EQ(pushing.run({{"other", QVariantMap{{"kept", 4}}}}), (QVariantMap{{"other", QVariantMap{{"kept", 4}}}}));
}

TEST(VersionUpgrader, NestedLayerPathUsesTheNewKey)
{
    // "model" becomes "root", and the nested map is then looked up as "Root.root", so "a" turns
    // into "b". The table for "Root.model" is not used.
    const TableStep step(false, {{"Root", "model", "root"}, {"Root.root", "a", "b"}, {"Root.model", "a", "c"}});
    EXPECT_EQ(step.run({{"model", QVariantMap{{"a", 1}}}}), (QVariantMap{{"root", QVariantMap{{"b", 1}}}}));
}

TEST(VersionUpgrader, SeveralOldKeysForOneNewKey)
{
    // The table lists "b" first, but QVariantMap is ordered by key: the 1 of "a" is written first
    // and then replaced by the 2 of "b".
    const TableStep plain(false, {{"Root", "b", "merged"}, {"Root", "a", "merged"}});
    EXPECT_EQ(plain.run({{"a", 1}, {"b", 2}}), (QVariantMap{{"merged", 2}}));

    // Each conversion sees what the earlier keys, in key order, produced.
    const JoiningStep joining(false, {{"Root", "b", "merged"}, {"Root", "a", "merged"}});
    EXPECT_EQ(joining.run({{"b", 2}, {"a", 1}}), (QVariantMap{{"merged", "Root:a=1;Root:b=2;"}}));
}

} // namespace
