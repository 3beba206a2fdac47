// Qt's own texts that a learner meets speak German as the program does, under any locale: the
// context menu of every entry field and of the manual's page, with its shortcuts.
#include "programtexts.h"
#include "qttestsupport.h"
#include "ui/form.h"
#include "ui/qt/help/qthelpviewer.h"
#include "ui/textbox.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <functional>

namespace {

// What a learner reads in the menu that a right click on the widget opens: each entry without
// its underlined letter's mark, and apart the shortcuts that follow. The menu closes again.
struct Menu {
    std::vector<std::string> entries, shortcuts;
};

Menu contextMenuOf(QWidget& widget) {
    const QPoint inside(widget.width() / 2, widget.height() / 2);
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, widget.mapToGlobal(inside));
    QApplication::sendEvent(&widget, &click);
    Menu read;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return {{"(no menu)"}, {}};
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QStringList parts = QString(action->text()).remove(QLatin1Char('&')).split('\t');
        read.entries.push_back(parts.front().toStdString());
        if (parts.size() > 1)
            read.shortcuts.push_back(parts.back().toStdString());
    }
    menu->close();
    return read;
}

const std::vector<std::string> kEditMenu{
    "R\u00FCckg\u00E4ngig", "Wiederherstellen", "Ausschneiden",        "Kopieren",
    "Einf\u00FCgen",        "L\u00F6schen",     "Alles ausw\u00E4hlen"};
const std::vector<std::string> kPageMenu{"Kopieren", "Link-Adresse kopieren",
                                         "Alles ausw\u00E4hlen"};

struct Place {
    const char* name;
    // Opens the menu where the learner meets it and gives its entries.
    std::function<Menu(ui::QtPlatform&)> menu;
    const std::vector<std::string>* german;
};

void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}

Menu menuOfAnEntryBox(ui::QtPlatform&) {
    ui::Form form{"frmLerner"};
    form.setClientSize(3000, 1500);
    ui::TextBox txtEl{form, "txtEl"};
    txtEl.place(150, 150, 1215, 360);
    txtEl.setText("Wumpi");
    form.show();
    return contextMenuOf(*ui::qtWidgetOf(txtEl));
}

Menu menuOfTheCountPromptsField(ui::QtPlatform& platform) {
    Menu entries{{"(no prompt)"}, {}};
    zrtest::whenPromptIsUp([&entries](QInputDialog& dialog) {
        if (auto* field = dialog.findChild<QLineEdit*>())
            entries = contextMenuOf(*field);
        dialog.reject();
    });
    platform.inputBox("Wieviele Elemente?", "Festlegung", "12");
    return entries;
}

// The manual's window, on a small manual of its own.
template <typename Part> Menu menuInTheManual(Part part) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zahlenreigen.hlp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {{"(no manual)"}, {}};
    file.write("# Bubblesort {#100}\nBubblesort tauscht Nachbarn.\n");
    file.close();
    ui::QtHelpViewer viewer(programTexts::helpViewer());
    viewer.show(path.toStdString(), 1, 100);
    return contextMenuOf(*part(viewer));
}

class QtsOwnMenu : public zrtest::QtTest, public ::testing::WithParamInterface<Place> {};

TEST_P(QtsOwnMenu, SpeaksGermanWithGermanShortcuts) {
    const Menu menu = GetParam().menu(platform);
    EXPECT_EQ(menu.entries, *GetParam().german);
    EXPECT_FALSE(menu.shortcuts.empty());
    for (const std::string& shortcut : menu.shortcuts) {
        EXPECT_EQ(shortcut.find("Ctrl"), std::string::npos) << shortcut;
        EXPECT_EQ(shortcut.find("Shift"), std::string::npos) << shortcut;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, QtsOwnMenu,
    ::testing::Values(Place{"EntryBox", menuOfAnEntryBox, &kEditMenu},
                      Place{"CountPromptsField", menuOfTheCountPromptsField, &kEditMenu},
                      Place{"ManualsSearchField",
                            [](ui::QtPlatform&) {
                                return menuInTheManual(
                                    [](ui::QtHelpViewer& v) { return v.searchField(); });
                            },
                            &kEditMenu},
                      Place{"ManualsPage",
                            [](ui::QtPlatform&) {
                                return menuInTheManual(
                                    [](ui::QtHelpViewer& v) { return v.browser()->viewport(); });
                            },
                            &kPageMenu}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
