// The bars in words: what a screen reader says of the picture box.
#include "graph_window.h"

#include <gmock/gmock.h>

namespace {

// The text is read from the picture box at each call, so a test sees the description as it stands
// after its latest step.
class BarDescription : public GraphWindow {
protected:
    const std::string& description() const { return graph().picAnzeige.accessibleDescription(); }
};

TEST_F(BarDescription, SaysHowManyTheSmallestTheLargestAndHowManyPairsAreTheWrongWayRound) {
    EXPECT_EQ(graph().picAnzeige.accessibleName(), "Balken");
    // The first set, as soon as it is on display.
    EXPECT_THAT(description(), ::testing::StartsWith("100 Balken, kleinster Wert "));

    display(smallestLast());
    EXPECT_EQ(description(), "100 Balken, kleinster Wert 500, gr\u00F6\u00DFter Wert 5900, 99 "
                             "Paare stehen falsch herum");
    // Exchanging two neighbours of an ascending set puts exactly one pair the wrong way round,
    // which calls for the singular "Paar steht".
    BarValues onePair = ascending();
    std::swap(onePair[40], onePair[41]);
    display(onePair);
    EXPECT_EQ(description(), "100 Balken, kleinster Wert 500, gr\u00F6\u00DFter Wert 5945, 1 "
                             "Paar steht falsch herum");
    // Equal values are not the wrong way round, so a hundred times 3000 counts as sorted.
    display(allEqual());
    EXPECT_EQ(description(),
              "100 Balken, kleinster Wert 3000, gr\u00F6\u00DFter Wert 3000, sortiert");
}

TEST_F(BarDescription, IsWrittenOnceAfterASortNotAtEveryExchange) {
    display(descending());
    EXPECT_THAT(description(), ::testing::EndsWith(", " + std::to_string(inversions(descending())) +
                                                   " Paare stehen falsch herum"));
    int writes = 0;
    platform.onWrite([&](const ui::Component& component, ui::Property property) {
        // The callback hears of writes to other components and properties too, so both are
        // compared before counting.
        if (&component == &graph().picAnzeige && property == ui::Property::AccessibleDescription)
            ++writes;
    });
    click(graph().cmdAlt1);
    // The callback holds a reference to the local counter and must not stay behind; removing it
    // here also keeps the click on cmdNeu out of the count.
    platform.onWrite(nullptr);
    EXPECT_EQ(writes, 1);
    EXPECT_THAT(description(), ::testing::EndsWith(", sortiert"));

    click(graph().cmdNeu);
    EXPECT_THAT(description(), ::testing::EndsWith("falsch herum"));
}

} // namespace
