/*
 * Plays the learner on a scripted platform: opens the main window, enters or picks a row, starts
 * the sort, and returns what could be read on the screen. Each run builds its own platform and
 * then its window, so the window is destroyed first and no run sees the state of another. For the
 * sort window, a SortWatch listens to property writes during the sort and builds a record of
 * comparisons and passes; for the bar graph, only the window's caption after the sort is returned.
 */
#include "program_runs.h"

#include "graphwindow/frmgrafisch.h"
#include "module/modzahlenreigen.h"
#include "sortwindow/frmzahlenreigen.h"
#include "ui/accessible.h"
#include "ui/events.h"
#include "ui/scripted/scriptedplatform.h"
#include "ui/text.h"

#include <gtest/gtest.h>
#include <memory>

namespace manual {

namespace {

template <class Control> void click(Control& control) {
    ui::deliverLearnerEvent([&] { control.learnerClick(); });
}

// The cells count from 1, so the caption of lblEl(1) is element 0 of the result.
std::vector<std::string> captionsOf(const frmZahlenreigen& window) {
    std::vector<std::string> row;
    for (std::int32_t i = 1; i <= window.einstellungen.Anzahl; ++i)
        row.push_back(window.lblEl(i).caption());
    return row;
}

// What the learner reads off the info panel and the banner while the sort runs.
class SortWatch {
public:
    explicit SortWatch(const frmZahlenreigen& window, SortSeen& seen)
        : window_(window), seen_(seen) {}

    // Picks out two writes by the address of the component: the info panel's caption, which tells
    // of comparisons, and the banner's left edge, which marks the end of a pass. Other writes are
    // ignored.
    void written(const ui::Component& component, ui::Property property) {
        if (&component == &window_.lblInfo && property == ui::Property::Caption)
            explained(window_.lblInfo.caption());
        else if (&component == &window_.lblSortiert && property == ui::Property::Left)
            bannerMoved();
    }

private:
    void explained(const std::string& text) {
        const std::string begins = "Vergleiche ";
        const std::size_t lineBreak = text.rfind(ui::kLineBreak);
        // A text on one line that begins with "Vergleiche " opens a comparison; a text with a line
        // break, while one is open, carries its verdict after the last break. So "Vergleiche 7 mit
        // 3" would be stored as "7 mit 3", with the verdict empty until the next such text.
        if (text.rfind(begins, 0) == 0 && lineBreak == std::string::npos) {
            // Must come before the push_back, since it writes the row into the last comparison,
            // which is still the previous one here.
            comparisonDone();
            seen_.comparisons.push_back({text.substr(begins.size()), "", {}});
            comparing_ = true;
            ++pass_.comparisons;
        } else if (comparing_ && lineBreak != std::string::npos) {
            seen_.comparisons.back().verdict =
                text.substr(lineBreak + std::string(ui::kLineBreak).size());
            if (seen_.comparisons.back().verdict == "also: Tausch!")
                ++pass_.exchanges;
        }
    }

    // The comparison's exchange is over once the next comparison begins or the pass ends.
    void comparisonDone() {
        // Without an open comparison there is nothing to complete, and the list may even be empty,
        // so back() is only touched under this flag.
        if (comparing_)
            seen_.comparisons.back().rowAfter = captionsOf(window_);
        comparing_ = false;
    }

    // The banner moves under the sorted part at the end of each pass, and under the whole row
    // when the sort ends. A move without a comparison since the last one is no pass of its
    // own: it shows what the pass before left.
    void bannerMoved() {
        comparisonDone();
        pass_.rowAfter = captionsOf(window_);
        pass_.sorted = 0;
        // Runs from the last cell down without stopping, so the leftmost match counts. With 6
        // cells and the banner at the left edge of cell 4, sorted is 6 - 4 + 1 = 3; with no match
        // it stays 0.
        for (std::int32_t i = window_.einstellungen.Anzahl; i >= 1; --i)
            if (window_.lblEl(i).left() == window_.lblSortiert.left())
                pass_.sorted = static_cast<std::size_t>(window_.einstellungen.Anzahl - i + 1);
        if (pass_.comparisons == 0 && !seen_.passes.empty()) {
            seen_.passes.back().rowAfter = pass_.rowAfter;
            seen_.passes.back().sorted = pass_.sorted;
        } else {
            seen_.passes.push_back(pass_);
        }
        pass_ = {};
    }

    const frmZahlenreigen& window_;
    SortSeen& seen_;
    PassSeen pass_;
    bool comparing_ = false;
};

// The program started with a row of `cells` cells, in the mode.
std::unique_ptr<frmZahlenreigen> started(ui::ScriptedPlatform& platform, std::size_t cells,
                                         Mode mode) {
    const std::string count = std::to_string(cells);
    // The answer is set before the window is built and shown, so that it is ready when the program
    // asks for the number of cells.
    platform.answerInputBox(count);
    auto window = std::make_unique<frmZahlenreigen>();
    ui::deliverLearnerEvent([&] { window->show(); });
    if (mode == Mode::Rekursiv)
        click(window->chkRekursiv);
    if (mode == Mode::Optimiert)
        click(window->optOptimiert);
    return window;
}

// Confirms the row with "&Ok" and sorts it, watching.
SortSeen confirmedAndSorted(ui::ScriptedPlatform& platform, frmZahlenreigen& window) {
    SortSeen seen;
    click(window.cmdOk);
    // Read after "&Ok" and before the sort, so it holds the row as the program took it over. The
    // watch starts only afterwards, which keeps the writes made by "&Ok" out of the record.
    seen.typed = captionsOf(window);

    SortWatch watch(window, seen);
    platform.onWrite([&watch](const ui::Component& component, ui::Property property) {
        watch.written(component, property);
    });
    click(window.cmdSort);
    // The callback refers to the local `watch`, while the platform lives on in the caller, so it
    // has to be removed before this function returns.
    platform.onWrite(nullptr);
    seen.caption = window.caption();
    seen.sorted = captionsOf(window);
    return seen;
}

// The entry of this caption under `menu`, as the learner reads it.
ui::MenuEntry* entryCaptioned(const ui::MenuEntry& menu, const std::string& caption) {
    for (ui::MenuEntry* entry : menu.entries())
        if (ui::spokenCaption(entry->caption()) == caption)
            return entry;
    return nullptr;
}

} // namespace

SortSeen sortTypedRow(const std::vector<std::string>& row, Mode mode) {
    ui::ScriptedPlatform platform;
    auto window = started(platform, row.size(), mode);
    // "cmdNeu" gets the same count as the start, because the loop below reads row[i - 1] for each
    // of the window's cells and needs as many values as there are cells.
    platform.answerInputBox(std::to_string(row.size()));
    click(window->cmdNeu);
    click(window->optEingabe);
    for (std::int32_t i = 1; i <= window->einstellungen.Anzahl; ++i) {
        const std::string value = row[static_cast<std::size_t>(i - 1)];
        ui::deliverLearnerEvent([&] {
            window->txtEl(i).learnerEdit(value, static_cast<int>(ui::characterCount(value)));
        });
    }
    return confirmedAndSorted(platform, *window);
}

// Gives nullopt if the menu has no entry with this caption, which keeps a wrong name in the manual
// apart from a sort that went wrong.
std::optional<SortSeen> sortPreparedRow(const std::string& entry, std::size_t cells, Mode mode) {
    ui::ScriptedPlatform platform;
    auto window = started(platform, cells, mode);
    ui::MenuEntry* prepared = entryCaptioned(window->menDatenBeispiele, entry);
    if (!prepared)
        return std::nullopt;
    click(*prepared);
    return confirmedAndSorted(platform, *window);
}

namespace {

void pressTheVariant(frmGrafisch& graph, Variant variant) {
    switch (variant) {
    case Variant::Original:
        click(graph.cmdSort);
        break;
    case Variant::Alternative1:
        click(graph.cmdAlt1);
        break;
    case Variant::Alternative2:
        click(graph.cmdAlt2);
        break;
    }
}

} // namespace

std::string sortBars(const std::vector<std::int32_t>& values, Variant variant) {
    ui::ScriptedPlatform platform;
    platform.answerInputBox("6");
    auto window = std::make_unique<frmZahlenreigen>();
    ui::deliverLearnerEvent([&] { window->show(); });
    click(window->cmdGrafisch);
    // The graph window is reached through the main window and exists for this code only after the
    // click on cmdGrafisch; `window` must stay alive as long as `graph` is used.
    frmGrafisch& graph = *window->Grafikfenster;
    EXPECT_EQ(values.size(), static_cast<std::size_t>(frmGrafisch::kBalken));
    // A wrong number of values is reported above but does not end the run, so the loop is bounded
    // by both sizes. AltWert is filled from index 1: values[0] goes to AltWert[1].
    for (std::size_t i = 0; i < values.size() && i < frmGrafisch::kBalken; ++i)
        graph.AltWert[i + 1] = values[i];
    graph.cmdAlteWerte.setValue(true);
    pressTheVariant(graph, variant);
    return graph.caption();
}

std::optional<std::string> sortPreparedBars(const std::string& entry, Variant variant) {
    ui::ScriptedPlatform platform;
    platform.answerInputBox("6");
    auto window = std::make_unique<frmZahlenreigen>();
    ui::deliverLearnerEvent([&] { window->show(); });
    click(window->cmdGrafisch);
    frmGrafisch& graph = *window->Grafikfenster;
    ui::MenuEntry* prepared = entryCaptioned(graph.menBalken, entry);
    // menBalkenNochEinmal stands in the same menu but is not accepted as a prepared row, so its
    // caption gives nullopt like an unknown one.
    if (!prepared || prepared == &graph.menBalkenNochEinmal)
        return std::nullopt;
    click(*prepared);
    pressTheVariant(graph, variant);
    return graph.caption();
}

} // namespace manual
