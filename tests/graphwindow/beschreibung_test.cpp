// The bars in words: what a screen reader says of the picture box.
#include "grafikfenster.h"

#include <gmock/gmock.h>

namespace {

class BarDescription : public Grafikfenster {
protected:
    const std::string& beschreibung() const { return grafik().picAnzeige.accessibleDescription(); }
};

TEST_F(BarDescription, SaysHowManyTheSmallestTheLargestAndHowManyPairsAreTheWrongWayRound) {
    EXPECT_EQ(grafik().picAnzeige.accessibleName(), "Balken");
    // The first set, as soon as it is on display.
    EXPECT_THAT(beschreibung(), ::testing::StartsWith("100 Balken, kleinster Wert "));

    // The 500 stands behind 99 larger values and makes a wrong pair with each of them; the rest
    // ascend up to 5900, so there are no more.
    zeige(kleinsterAmEnde());
    EXPECT_EQ(beschreibung(), "100 Balken, kleinster Wert 500, gr\u00F6\u00DFter Wert 5900, 99 "
                              "Paare stehen falsch herum");
    Werte einPaar = aufsteigend();
    std::swap(einPaar[40], einPaar[41]);
    // One wrong pair switches the wording from "Paare stehen" to "Paar steht".
    zeige(einPaar);
    EXPECT_EQ(beschreibung(), "100 Balken, kleinster Wert 500, gr\u00F6\u00DFter Wert 5945, 1 "
                              "Paar steht falsch herum");
    zeige(gleich());
    EXPECT_EQ(beschreibung(),
              "100 Balken, kleinster Wert 3000, gr\u00F6\u00DFter Wert 3000, sortiert");
}

TEST_F(BarDescription, IsWrittenOnceAfterASortNotAtEveryExchange) {
    zeige(absteigend());
    // A hundred different values in descending order make 100 * 99 / 2 = 4950 wrong pairs.
    EXPECT_THAT(beschreibung(),
                ::testing::EndsWith(", " + std::to_string(inversionen(absteigend())) +
                                    " Paare stehen falsch herum"));
    int geschrieben = 0;
    platform.onWrite([&](const ui::Component& component, ui::Property property) {
        // Comparing addresses picks out this one picture box, and the property keeps its other
        // writes out of the count.
        if (&component == &grafik().picAnzeige && property == ui::Property::AccessibleDescription)
            ++geschrieben;
    });
    klicke(grafik().cmdAlt1);
    // Without this the callback would go on counting during the next click and would keep a
    // reference to a local variable.
    platform.onWrite(nullptr);
    EXPECT_EQ(geschrieben, 1);
    EXPECT_THAT(beschreibung(), ::testing::EndsWith(", sortiert"));

    klicke(grafik().cmdNeu);
    // The shorter ending fits both one pair and many, as the number for a random set is not known
    // beforehand.
    EXPECT_THAT(beschreibung(), ::testing::EndsWith("falsch herum"));
}

} // namespace
