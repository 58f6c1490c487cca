// The message list of the translation editor and the filter over it, on
// translations made here.
#include "tests/support/QStringPrinting.h"

#include "UserInterface/Translation/TranslationFilteringModel.h"
#include "UserInterface/Translation/TranslationModel.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace utils::translate;

// Rows in context order and, inside a context, by source and comment.
const tsdata messages{
    {"Marks Panel", {{{"Registration", "Marks Menu"}, {"Registro", true}}, {{"Crop Marks", ""}, {"", false}}}},
    {"Batch", {{{"Start", ""}, {"Iniciar", false}}}},
};

// Reads one role of all rows as text, so that a whole column is compared at once. A bool comes out
// as "false" or "true". Taking the base class lets it serve both the model and the filter over it.
QStringList column(const QAbstractItemModel& model, int role)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, 0).data(role).toString());
    return texts;
}

TEST(TranslationModel, OneRowPerMessageInContextAndKeyOrderWithSixNamedRoles)
{
    const TranslationModel model(messages);
    // The numbers are written out instead of the enum names, so that renumbering a role fails
    // here. The first, 257, is Qt::UserRole + 1.
    EXPECT_EQ(model.roleNames(), (QHash<int, QByteArray>{{257, "context"},
                                                         {258, "source"},
                                                         {259, "translation"},
                                                         {260, "comment"},
                                                         {261, "ok"},
                                                         {262, "modified"}}));
    // The data above is written with "Marks Panel" first, but the map sorts its keys: "Batch"
    // comes before it, and inside "Marks Panel" the source "Crop Marks" comes before
    // "Registration".
    EXPECT_EQ(column(model, 257), QStringList({"Batch", "Marks Panel", "Marks Panel"}));
    EXPECT_EQ(column(model, 258), QStringList({"Start", "Crop Marks", "Registration"}));
    EXPECT_EQ(column(model, 259), QStringList({"Iniciar", "", "Registro"}));
    EXPECT_EQ(column(model, 260), QStringList({"", "", "Marks Menu"}));
    EXPECT_EQ(column(model, 261), QStringList({"false", "false", "true"}));
    EXPECT_EQ(column(model, 262), QStringList({"false", "false", "false"}));
    // Roles outside 257 to 262 give an invalid value, tried with DisplayRole, which is 0, and with
    // 263, the first one past the end.
    EXPECT_FALSE(model.index(0, 0).data(Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.index(0, 0).data(263).isValid());
    EXPECT_EQ(model.translationData(), messages);
}

TEST(TranslationModel, EditsMarkTheRowModifiedUntilSaved)
{
    TranslationModel model(messages);
    // A message is found by context, source and comment together. "Registration" exists only with
    // the comment "Marks Menu", so the empty comment finds no row and the answer is false.
    EXPECT_FALSE(model.updateItem("Marks Panel", "Registration", "", "Registro", true)) << "the comment differs";
    EXPECT_TRUE(model.updateItem("Marks Panel", "Registration", "Marks Menu", "Reg.", false));
    // "Registration" is the third row, after "Start" and "Crop Marks", so only the third flag
    // turns true.
    EXPECT_EQ(column(model, TranslationModel::ModifiedRole), QStringList({"false", "false", "true"}));
    EXPECT_EQ(model.translationData().value("Marks Panel").value({"Registration", "Marks Menu"}),
              (TranslationEntry{"Reg.", false}));
    model.clearModified();
    EXPECT_EQ(column(model, TranslationModel::ModifiedRole), QStringList({"false", "false", "false"}));
}

TEST(TranslationModel, MergeTakesTheFileTextUnlessItWouldUndoAFinishedOne)
{
    // Each case puts item into the model, merges file over it and expects result. The file's entry
    // wins, except that an unfinished one does not replace a finished one: "Listo" finished stays
    // against "Otro" unfinished but gives way to "Otro" finished. An empty unfinished text does
    // replace the unfinished "Medio". In the last case the text is the same and only the flag goes
    // from false to true, which counts as a modification too.
    const struct
    {
        TranslationEntry item;
        TranslationEntry file;
        TranslationEntry result;
        bool modified;
    } cases[] = {
        {{"Listo", true}, {"Otro", false}, {"Listo", true}, false},
        {{"Listo", true}, {"Otro", true}, {"Otro", true}, true},
        {{"Listo", true}, {"Listo", false}, {"Listo", true}, false},
        {{"Medio", false}, {"Medio", false}, {"Medio", false}, false},
        {{"Medio", false}, {"Otro", false}, {"Otro", false}, true},
        {{"Medio", false}, {"", false}, {"", false}, true},
        {{"Medio", false}, {"Medio", true}, {"Medio", true}, true},
    };
    for (const auto& c : cases) {
        TranslationModel model({{"Batch", {{{"Start", ""}, c.item}, {{"Stop", ""}, {"Parar", false}}}}});
        int changedRows = 0;
        QObject::connect(&model, &TranslationModel::dataChanged, [&changedRows] { ++changedRows; });
        // The file's other message is one the model lacks; the model's "Stop" is one the file lacks.
        model.mergeFrom({{"Batch", {{{"Start", ""}, c.file}, {{"Pause", ""}, {"Pausa", true}}}}});
        const std::string label = (c.item.translation + " -> " + c.file.translation).toStdString();
        // Merging leaves the set of messages as it was: "Pause" is not added and "Stop" is neither
        // removed nor changed.
        EXPECT_EQ(model.translationData(),
                  (tsdata{{"Batch", {{{"Start", ""}, c.result}, {{"Stop", ""}, {"Parar", false}}}}}))
            << label;
        // Row 0 is "Start" and row 1 is "Stop", by key order.
        EXPECT_EQ(model.item(0).modified, c.modified) << label;
        EXPECT_FALSE(model.item(1).modified) << label;
        // One signal for the one changed row, and none when the merge left the entry as it was.
        EXPECT_EQ(changedRows, c.modified ? 1 : 0) << label;
    }
}

TEST(TranslationFilteringModel, FindsTheTrimmedFilterInAnyOfTheFourTextsIgnoringCase)
{
    // Each case puts "xABCx" into a different one of the four texts and nowhere else, so a match
    // can come only from the field it names.
    const struct
    {
        const char* field;
        tsdata data;
        const char* matchingSource;
    } cases[] = {
        {"context", {{"xABCx", {{{"Start", ""}, {"Iniciar", true}}}}}, "Start"},
        {"source", {{"Batch", {{{"xABCx", ""}, {"Iniciar", true}}}}}, "xABCx"},
        {"translation", {{"Batch", {{{"Start", ""}, {"xABCx", true}}}}}, "Start"},
        {"comment", {{"Batch", {{{"Start", "xABCx"}, {"Iniciar", true}}}}}, "Start"},
    };
    for (const auto& c : cases) {
        tsdata data = c.data;
        // In the "context" case there is no "Batch" yet and operator[] creates it. So each case
        // has two rows, the one to find and "Stop", which holds the text nowhere.
        data["Batch"].insert({"Stop", ""}, {"Parar", true});
        TranslationFilteringModel filtered(std::make_shared<TranslationModel>(data));
        ASSERT_EQ(filtered.rowCount(), 2) << c.field;
        // Trimmed to "Abc" and compared without regard to case, the filter lies inside "xABCx"; if
        // its blanks counted, it would match neither row. The second argument hides finished rows
        // and stays false, as all the rows here are finished.
        filtered.setFilter(" Abc ", false);
        ASSERT_EQ(filtered.rowCount(), 1) << c.field;
        EXPECT_EQ(filtered.get(0).value("source").toString(), c.matchingSource) << c.field;
        filtered.setFilter("", false);
        EXPECT_EQ(filtered.rowCount(), 2) << c.field;
    }
}

TEST(TranslationFilteringModel, HidingTranslatedKeepsTheUnfinishedInOrderAndDropsOneMarkedValid)
{
    auto model = std::make_shared<TranslationModel>(messages);
    TranslationFilteringModel filtered(model);
    // Of the three messages only "Registration" is finished, so it alone is hidden.
    filtered.setFilter("", true);
    EXPECT_EQ(column(filtered, TranslationModel::SourceRole), QStringList({"Start", "Crop Marks"}));
    // The edit goes to the model below and not to the filter, so the row has to disappear without
    // another call of setFilter.
    model->updateItem("Batch", "Start", "", "Iniciar", true);
    EXPECT_EQ(column(filtered, TranslationModel::SourceRole), QStringList({"Crop Marks"}));
    filtered.setFilter("registro", true);
    EXPECT_EQ(filtered.rowCount(), 0) << "finished rows stay hidden whatever they hold";
    // "marks" is part of the context "Marks Panel", so both messages of that context are shown and
    // "Start" is not. With the flag off again, the finished "Registration" is back.
    filtered.setFilter("marks", false);
    EXPECT_EQ(column(filtered, TranslationModel::SourceRole), QStringList({"Crop Marks", "Registration"}));
}

TEST(TranslationFilteringModel, GetGivesTheShownRowByRoleNameAndNothingOutsideTheRows)
{
    TranslationFilteringModel filtered(std::make_shared<TranslationModel>(messages));
    // This leaves one shown row, which is row 2 of the model below. A get() that passed the index
    // on unmapped would return "Start" instead.
    filtered.setFilter("registration", false);
    EXPECT_EQ(filtered.get(0), (QVariantMap{{"context", "Marks Panel"},
                                            {"source", "Registration"},
                                            {"translation", "Registro"},
                                            {"comment", "Marks Menu"},
                                            {"ok", true},
                                            {"modified", false}}));
    // The nearest indexes outside the rows, one on each side, give an empty map and no error.
    EXPECT_TRUE(filtered.get(-1).isEmpty());
    EXPECT_TRUE(filtered.get(filtered.rowCount()).isEmpty());
}

} // namespace
