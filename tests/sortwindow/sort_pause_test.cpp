#include "module/modzahlenreigen.h"
#include "sort_protokoll.h"
#include "sortwindow/farben.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <gmock/gmock.h>
#include <optional>
#include <string>
#include <vector>

using namespace modZahlenreigen;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Far beyond the yields of any pass: while paused, the blocking yield runs on to it.
constexpr long kSpaeter = 1'000'000;

// What the window shows where a paused pass stands still.
struct Halt {
    float markeLinks, markeOben;
    bool markeSichtbar;
    std::string marke, info, tausch, knopf;
    std::vector<std::string> zeile;
    ui::Color farbe1, farbe2;
    float links1, links2;
    bool banner;
    std::uint32_t letzterSchlaf;
};

} // namespace

class Pausing : public Sortierfenster {
protected:
    void SetUp() override { starte("6"); }

    void pauseWenn(std::function<bool()> bedingung) {
        platform.when(std::move(bedingung), [this] { form->cmdPause.learnerClick(); });
    }

    // Once the pass stands still, the learner first clicks the speed that is selected
    // already, which changes nothing, and then presses "&Weiter"; this is what the window
    // showed then.
    const std::optional<Halt>& weiterNachHalt() {
        platform.atYield(kSpaeter, [this] { form->optkurz.learnerClick(); });
        platform.atYield(kSpaeter + 1, [this] {
            const frmZahlenreigen& f = *form;
            halt = Halt{
                f.lblVergleich.left(),    f.lblVergleich.top(),
                f.lblVergleich.visible(), f.lblVergleich.caption(),
                f.lblInfo.caption(),      f.lblTausch.caption(),
                f.cmdPause.caption(),     beschriftungen(),
                f.lblEl(1).backColor(),   f.lblEl(2).backColor(),
                f.lblEl(1).left(),        f.lblEl(2).left(),
                f.lblSortiert.visible(),  platform.sleeps().empty() ? 0 : platform.sleeps().back()};
            form->cmdPause.learnerClick();
        });
        return halt;
    }

    // The entries from `davor` before the first blocking yield to `danach` after it.
    static std::vector<std::string> umDenHalt(const Protokoll& protokoll, int davor, int danach) {
        const auto eintraege = protokoll.bewegungenZusammengefasst();
        const auto halt = std::find(eintraege.begin(), eintraege.end(), "wait for event");
        if (halt == eintraege.end() || halt - eintraege.begin() < davor ||
            eintraege.end() - halt <= danach)
            return {};
        return std::vector<std::string>(halt - davor, halt + danach + 1);
    }

    void durchlauf(std::int32_t k) {
        bool getauscht = false;
        form->Durchlauf(k, getauscht);
    }

    std::optional<Halt> halt;
};

using Bedingung = bool (*)(const frmZahlenreigen&);

struct Ausloeser {
    const char* name;
    Bedingung bedingung;
};

class PausingWhileTheMarkerGoesOut : public Pausing,
                                     public ::testing::WithParamInterface<Ausloeser> {};

TEST_P(PausingWhileTheMarkerGoesOut, HaltsOnceItHasArrivedUnderTheRightCell) {
    setzeZeile(*form, {"12345", "54321"});
    pauseWenn([this] { return GetParam().bedingung(*form); });
    const auto& halt = weiterNachHalt();
    Protokoll protokoll(platform);
    durchlauf(1);

    ASSERT_TRUE(halt);
    // It has yielded once after the wait, and goes on with the wait before sliding back.
    EXPECT_THAT(umDenHalt(protokoll, 2, 4),
                ElementsAre("sleep 8", "yield", "wait for event", "wait for event",
                            "cmdPause.Caption=&Warten", "sleep 8",
                            "lblVergleich.Left 1275..30 (28 steps)"));
    EXPECT_FLOAT_EQ(halt->markeLinks, 1275);
    EXPECT_FLOAT_EQ(halt->markeOben, 870);
    EXPECT_TRUE(halt->markeSichtbar);
    EXPECT_EQ(halt->marke, "12345 ?");
    EXPECT_EQ(halt->info, "Vergleiche 12345 mit 54321");
    EXPECT_EQ(halt->knopf, "&Weiter");
    EXPECT_EQ(halt->letzterSchlaf, 8u);

    EXPECT_EQ(form->lblInfo.caption(),
              "Vergleiche 12345 mit 54321\r\n12345 liegt vor 54321\r\nTausch nicht notwendig");
    EXPECT_FALSE(form->Pause);
    EXPECT_EQ(form->cmdPause.caption(), "&Warten");
    EXPECT_EQ(platform.blockingYields(), 2);
}

INSTANTIATE_TEST_SUITE_P(Slides, PausingWhileTheMarkerGoesOut,
                         ::testing::Values(Ausloeser{"Down",
                                                     [](const frmZahlenreigen& f) {
                                                         return f.lblVergleich.visible() &&
                                                                f.lblVergleich.top() > 600 &&
                                                                f.lblVergleich.top() < 700;
                                                     }},
                                           Ausloeser{"Right",
                                                     [](const frmZahlenreigen& f) {
                                                         return f.lblVergleich.top() == 870 &&
                                                                f.lblVergleich.left() > 500 &&
                                                                f.lblVergleich.left() < 1000;
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pausing, WhileTheMarkerSlidesBackHaltsAfterTheExplanation) {
    setzeZeile(*form, {"12345", "54321"});
    pauseWenn([this, angekommen = false]() mutable {
        angekommen = angekommen || form->lblVergleich.left() == 1275;
        return angekommen && form->lblVergleich.left() < 1000;
    });
    const auto& halt = weiterNachHalt();
    Protokoll protokoll(platform);
    durchlauf(1);

    ASSERT_TRUE(halt);
    // After the halt it yields once more before the wait.
    EXPECT_THAT(umDenHalt(protokoll, 2, 4),
                ElementsAre("yield", "sleep 120", "wait for event", "wait for event",
                            "cmdPause.Caption=&Warten", "yield", "sleep 40"));
    EXPECT_FLOAT_EQ(halt->markeLinks, 30);
    EXPECT_EQ(halt->marke, "12345 !");
    EXPECT_TRUE(halt->markeSichtbar);
    EXPECT_EQ(halt->farbe1, kWeiss);
    EXPECT_EQ(halt->farbe2, kHellblau);
    EXPECT_EQ(halt->info,
              "Vergleiche 12345 mit 54321\r\n12345 liegt vor 54321\r\nTausch nicht notwendig");
    EXPECT_EQ(halt->letzterSchlaf, 120u);
    EXPECT_FALSE(halt->banner);

    EXPECT_FALSE(form->lblVergleich.visible());
    EXPECT_TRUE(form->lblSortiert.visible());
    EXPECT_EQ(platform.blockingYields(), 2);
}

TEST_F(Pausing, DuringARotationHaltsOnceTheExchangeIsComplete) {
    setzeZeile(*form, {"54321", "12345"});
    pauseWenn([this] { return form->lblEl(1).top() < 400; });
    const auto& halt = weiterNachHalt();
    Protokoll protokoll(platform);
    durchlauf(1);

    ASSERT_TRUE(halt);
    // The exchange is counted in the caption before the pass stands still.
    EXPECT_THAT(umDenHalt(protokoll, 4, 3),
                ElementsAre("lblTausch.Caption=\r\ngetauscht", "lblEl(2).BackColor=FFC0C0",
                            "lblEl(1).BackColor=FFFFFF",
                            "frmZahlenreigen.Caption=Bubblesort (Demo) \u2013 1 Vergleich, 1 "
                            "Vertauschung",
                            "wait for event", "wait for event", "cmdPause.Caption=&Warten",
                            "lblEl(2).BackColor=FFC0C0"));
    EXPECT_EQ(halt->zeile[0], "12345");
    EXPECT_EQ(halt->zeile[1], "54321");
    EXPECT_FLOAT_EQ(halt->links1, 30);
    EXPECT_FLOAT_EQ(halt->links2, 1274);
    EXPECT_EQ(halt->farbe1, kWeiss);
    EXPECT_EQ(halt->farbe2, kHellblau);
    EXPECT_EQ(halt->tausch, "\r\ngetauscht");
    EXPECT_FALSE(halt->markeSichtbar);
    EXPECT_FALSE(halt->banner);

    EXPECT_TRUE(form->lblSortiert.visible());
    EXPECT_EQ(platform.blockingYields(), 2);
}

TEST_F(Pausing, ASortStartedWhilePausedHaltsAtItsFirstPausePoint) {
    klicke(form->cmdPause);
    ASSERT_TRUE(form->Pause);
    const auto start = beschriftungen();
    platform.clearSleeps();
    const auto& halt = weiterNachHalt();
    Protokoll protokoll(platform);
    klicke(form->cmdSort);

    ASSERT_TRUE(halt);
    EXPECT_THAT(umDenHalt(protokoll, 3, 2),
                ElementsAre("lblVergleich.Left 30..1275 (28 steps)", "sleep 8", "yield",
                            "wait for event", "wait for event", "cmdPause.Caption=&Warten"));
    EXPECT_EQ(halt->info, "Vergleiche " + start[0] + " mit " + start[1]);
    EXPECT_FLOAT_EQ(halt->markeLinks, 1275);
    EXPECT_FLOAT_EQ(halt->markeOben, 870);
    EXPECT_EQ(halt->knopf, "&Weiter");
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
    EXPECT_EQ(platform.blockingYields(), 2);
}

TEST_F(Pausing, TheCaptionNamesWhatTheNextPressDoes) {
    std::vector<std::string> beschriftet;
    std::vector<bool> pausiert;
    for (int druck = 0; druck < 3; ++druck) {
        klicke(form->cmdPause);
        beschriftet.push_back(form->cmdPause.caption());
        pausiert.push_back(form->Pause);
    }
    EXPECT_THAT(beschriftet, ElementsAre("&Weiter", "&Warten", "&Weiter"));
    EXPECT_THAT(pausiert, ElementsAre(true, false, true));
}

TEST_F(Pausing, SlowChosenDuringARotationAppliesFromTheNextOne) {
    setzeZeile(*form, {"54321", "12345", "11111"});
    platform.when([this] { return form->lblEl(1).top() < 400; },
                  [this] { form->optlangsam.learnerClick(); });
    Protokoll protokoll(platform);
    durchlauf(2);

    std::vector<std::string> drehungen, warten;
    // The click on "langsam" comes in the middle of the first turn.
    for (const std::string& eintrag :
         Protokoll::zusammengefasst(protokoll.nur({"lblEl(", "sleep", "yield"}))) {
        if (eintrag.rfind("turn ", 0) == 0)
            drehungen.push_back(eintrag);
        if (eintrag.rfind("sleep ", 0) == 0 && eintrag != "sleep 1")
            warten.push_back(eintrag);
    }
    EXPECT_THAT(drehungen, ElementsAre("turn lblEl(1)+lblEl(2) (61 steps)",
                                       "turn lblEl(2)+lblEl(3) (181 steps)"));
    // The first step has waited all its waits before its turn; the second waits 20 times as
    // long.
    EXPECT_THAT(warten, ElementsAreArray<std::string>({"sleep 8", "sleep 8", "sleep 8", "sleep 40",
                                                       "sleep 8", "sleep 160", "sleep 160",
                                                       "sleep 160", "sleep 800", "sleep 160"}));
    EXPECT_EQ(beschriftungen()[0], "12345");
    EXPECT_EQ(beschriftungen()[1], "11111");
    EXPECT_EQ(beschriftungen()[2], "54321");
}
