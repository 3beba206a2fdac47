// The table control: a cell for each column, rows added at the end or written anew in their
// place, every change told.
#include "ui/table.h"
#include "uitest.h"

#include <gmock/gmock.h>

using Row = ui::Table::Row;

class TableControl : public uitest::ShownWindow {
protected:
    TableControl() {
        platform.onWrite([this](const ui::Component& component, ui::Property property) {
            if (&component == &grdTabelle)
                note(property == ui::Property::Rows      ? "rows"
                     : property == ui::Property::Columns ? "columns"
                                                         : "other");
        });
        grdTabelle.setColumns({{"Vorgang", ui::Alignment::Left}, {"Zahl", ui::Alignment::Right}});
    }
    ~TableControl() override { platform.onWrite(nullptr); }

    ui::Table grdTabelle{form, "grdTabelle"};
};

TEST_F(TableControl, GivesEveryRowACellForEachColumn) {
    grdTabelle.addRow({"Durchlauf 1", "5", "zu viel"});
    grdTabelle.addRow({"Summe"});
    EXPECT_EQ(grdTabelle.rows(), (std::vector<Row>{{"Durchlauf 1", "5"}, {"Summe", ""}}));

    // New columns fit the rows that are there.
    grdTabelle.setColumns({{"Vorgang", ui::Alignment::Left}});
    EXPECT_EQ(grdTabelle.rows(), (std::vector<Row>{{"Durchlauf 1"}, {"Summe"}}));
}

TEST_F(TableControl, TellsItsPeerOfEveryNewRowAndOfTheRowsTakenAway) {
    // The window was shown before the table came: it gets its peer once it is realized.
    form.realize(grdTabelle);
    trace.clear();
    grdTabelle.addRow({"a", "1"});
    grdTabelle.addRow({"b", "2"});
    grdTabelle.clearRows();
    EXPECT_TRUE(grdTabelle.rows().empty());
    EXPECT_THAT(trace, ::testing::ElementsAre("rows", "rows", "rows"));
}

TEST_F(TableControl, WritesARowAnewInItsPlaceAndTellsItsPeerOnlyOfAChange) {
    form.realize(grdTabelle);
    grdTabelle.addRow({"a", "1"});
    grdTabelle.addRow({"b", "2"});
    trace.clear();
    grdTabelle.setRow(0, {"c", "3", "zu viel"});
    grdTabelle.setRow(0, {"c", "3"});
    grdTabelle.setRow(2, {"d", "4"});
    EXPECT_EQ(grdTabelle.rows(), (std::vector<Row>{{"c", "3"}, {"b", "2"}}));
    EXPECT_THAT(trace, ::testing::ElementsAre("rows"));
}

TEST_F(TableControl, TakesTheKeyboardAsAStopOfTheTabKey) {
    form.setFocusOrder({&grdTabelle});
    EXPECT_THAT(tabs(1), ::testing::ElementsAre("grdTabelle"));
}
