// The help viewer as a screen reader meets it: German names for the topic list, the search
// field and the text, and its messages sent as they appear.
#include "access/heard.h"
#include "programtexts.h"
#include "qt/qttestsupport.h"
#include "ui/platform.h"
#include "ui/qt/help/qthelpviewer.h"

#include <QAccessible>
#include <QFile>
#include <QTemporaryDir>

namespace {

class HelpViewerAccess : public zrtest::QtTest {
protected:
    void SetUp() override {
        const QString path = folder.filePath("Zahlenreigen.hlp");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("# Erstes {#100}\nBubblesort tauscht Nachbarn.\n# Zweites {#110}\nWarten.\n");
        file.close();
        viewer.show(path.toStdString(), ui::kHelpFinder, 0);
    }

    static QAccessibleInterface* of(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }

    QTemporaryDir folder;
    ui::QtHelpViewer viewer{programTexts::helpViewer()};
};

TEST_F(HelpViewerAccess, TheTopicListTheSearchFieldAndTheTextHaveGermanNames) {
    EXPECT_EQ(of(viewer.window())->role(), QAccessible::Window);
    EXPECT_EQ(of(viewer.topicList())->role(), QAccessible::List);
    EXPECT_EQ(of(viewer.topicList())->text(QAccessible::Name), "Themen");
    EXPECT_EQ(of(viewer.searchField())->role(), QAccessible::EditableText);
    EXPECT_EQ(of(viewer.searchField())->text(QAccessible::Name), "Suchen");
    EXPECT_EQ(of(viewer.browser())->text(QAccessible::Name), "Hilfetext");
    EXPECT_EQ(of(viewer.statusLine())->text(QAccessible::Name), "Meldung");
    EXPECT_EQ(of(viewer.backButton())->text(QAccessible::Name), "Zur\u00FCck");
}

TEST_F(HelpViewerAccess, ASearchMessageIsSentAsItAppears) {
    zrtest::Ear ear;
    viewer.searchField()->setText("Nachbarn");
    viewer.searchField()->setText("Zank");
    EXPECT_EQ(ear.of(viewer.statusLine(), QAccessible::TextInserted),
              std::vector<QString>{"1 Thema enth\u00E4lt \u201ENachbarn\u201C."});
    EXPECT_EQ(ear.of(viewer.statusLine(), QAccessible::TextUpdated),
              std::vector<QString>{"Kein Thema enth\u00E4lt \u201EZank\u201C."});
    EXPECT_EQ(of(viewer.statusLine())->text(QAccessible::Description),
              "Kein Thema enth\u00E4lt \u201EZank\u201C.");
}

TEST_F(HelpViewerAccess, AMessageInTheTextIsSentToo) {
    zrtest::Ear ear;
    viewer.show(folder.filePath("fehlt.hlp").toStdString(), ui::kHelpContext, 100);
    const std::vector<QString> texts = ear.of(viewer.browser(), QAccessible::TextUpdated);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].startsWith("Die Hilfedatei wurde nicht gefunden"))
        << texts[0].toStdString();
}

} // namespace
