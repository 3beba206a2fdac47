// What a screen reader hears at once, whatever has the keyboard: each line a window announces
// is the name of an invisible notification in an invisible status bar of the window, and the
// notification is shown anew for it; a hidden window says nothing. The pause button says its
// new caption. Only the window the learner works in speaks. Each line first breaks off what the
// reader still says of the one before; the end of a sort the learner was not there for is
// said once the learner is back.
#include "access/heard.h"
#include "qt/qttestsupport.h"
#include "sortwindow/frmzahlenreigen.h"
#include "ui/events.h"
#include "ui/qt/access/qtspeakable.h"
#include "ui/qt/peers/qtlookup.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServer>
#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QMenu>
#include <functional>
#include <vector>

namespace {

// A reader's end of the accessibility bus, without a desktop: a private peer that takes the
// place of the connection Qt's bridge would hold, and hears each break-off of speech.
class BreakOffs : public QObject {
    Q_OBJECT
public:
    BreakOffs() : server_(QStringLiteral("unix:tmpdir=") + QDir::tempPath()) {
        QObject::connect(
            &server_, &QDBusServer::newConnection, this, [this](const QDBusConnection& reader) {
                reader_ = reader;
                listening_ = reader_.connect(
                    QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                    QStringLiteral("ActiveDescendantChanged"), this, SLOT(hear(QDBusMessage)));
            });
        QDBusConnection::connectToPeer(server_.address(), QStringLiteral("a11y"));
        waitFor([this] { return listening_; });
    }
    ~BreakOffs() override { QDBusConnection::disconnectFromPeer(QStringLiteral("a11y")); }
    BreakOffs(const BreakOffs&) = delete;
    BreakOffs& operator=(const BreakOffs&) = delete;

    bool listening() const { return listening_; }
    // Waits until `count` break-offs have come, or two seconds have passed.
    void waitForCount(int count) {
        waitFor([this, count] { return static_cast<int>(heard.size()) >= count; });
    }

    // Where each came from, and the descendant it named.
    struct BreakOff {
        QString from;
        QString descendant;
    };
    std::vector<BreakOff> heard;

private slots:
    void hear(const QDBusMessage& message) {
        QString descendant;
        const QList<QVariant> arguments = message.arguments();
        if (arguments.size() >= 4) {
            const QDBusArgument reference =
                arguments[3].value<QDBusVariant>().variant().value<QDBusArgument>();
            QString service;
            QDBusObjectPath path;
            reference.beginStructure();
            reference >> service >> path;
            reference.endStructure();
            descendant = path.path();
        }
        heard.push_back({message.path(), descendant});
    }

private:
    template <typename Done> static void waitFor(Done done) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    QDBusServer server_;
    QDBusConnection reader_{QString()};
    bool listening_ = false;
};

class Announcements : public zrtest::QtTest {
protected:
    void SetUp() override {
        zrtest::whenPromptIsUp([](QInputDialog& prompt) {
            prompt.setTextValue("6");
            prompt.accept();
        });
        ui::deliverLearnerEvent([this] { form.show(); });
        QApplication::processEvents();
        ui::qtWidgetOf(form)->activateWindow();
        QApplication::processEvents();
        ear.heard.clear();
        said_.clear();
    }

    // The lines heard: the name of each notification at the moment it was shown.
    std::vector<QString> said() const { return said_; }

    QAccessibleInterface* window() const {
        return QAccessible::queryAccessibleInterface(ui::qtWidgetOf(form));
    }

    // The learner goes to `other`, or back to the sorting window.
    static void activate(QWidget* other) {
        other->activateWindow();
        QApplication::processEvents();
        QApplication::processEvents();
    }
    void comeBack() { activate(ui::qtWidgetOf(form)); }

    frmZahlenreigen form;
    zrtest::Ear ear{[this](QAccessibleEvent* event) {
        if (event->type() == QAccessible::ObjectShow && event->accessibleInterface() &&
            event->accessibleInterface()->role() == QAccessible::Notification)
            said_.push_back(event->accessibleInterface()->text(QAccessible::Name));
    }};

    std::vector<QString> said_;
};

TEST_F(Announcements, EachLineIsANotificationInAStatusBarOfTheWindowShownAnew) {
    form.lblInfo.announce("84068 hinter 24101, Tausch");
    form.lblInfo.announce("84068 hinter 24101, Tausch");
    form.lblInfo.announce("Sortieren beendet");
    EXPECT_EQ(said(), (std::vector<QString>{"84068 hinter 24101, Tausch",
                                            "84068 hinter 24101, Tausch", "Sortieren beendet"}));

    // Where the reader finds them: the window's last child, a status bar holding the notices;
    // none of it is drawn. Each line has a notice of its own until the turn comes round, so a
    // reader that asks late still hears the line it was told of.
    QAccessibleInterface* bar = window()->child(window()->childCount() - 1);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    EXPECT_TRUE(bar->state().invisible);
    EXPECT_EQ(bar->parent()->object(), window()->object());
    EXPECT_EQ(window()->indexOfChild(bar), window()->childCount() - 1);
    ASSERT_GE(bar->childCount(), 3);
    std::vector<QString> names;
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* notice = bar->child(i);
        EXPECT_EQ(notice->role(), QAccessible::Notification);
        EXPECT_TRUE(notice->state().invisible);
        EXPECT_EQ(notice->parent()->object(), bar->object());
        EXPECT_EQ(bar->indexOfChild(notice), i);
        names.push_back(notice->text(QAccessible::Name));
        // A reader's cache forgets the old name before the notice shows.
        std::vector<QAccessible::Event> events;
        for (const auto& heard : ear.heard)
            if (heard.object == notice->object())
                events.push_back(heard.type);
        EXPECT_EQ(events, (std::vector<QAccessible::Event>{QAccessible::NameChanged,
                                                           QAccessible::ObjectShow}));
    }
    EXPECT_EQ(names, said());
}

TEST_F(Announcements, AHiddenWindowSaysNothing) {
    ui::deliverLearnerEvent([this] { form.hide(); });
    form.lblInfo.announce("Sortieren beendet");
    EXPECT_TRUE(said().empty());
}

TEST_F(Announcements, AWindowBehindAnotherSaysNothing) {
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    ASSERT_FALSE(ui::qtWidgetOf(form)->isActiveWindow());
    form.lblInfo.announce("Sortieren beendet");
    EXPECT_TRUE(said().empty());
}

TEST_F(Announcements, EachLineFirstBreaksOffWhatTheReaderStillSays) {
    // The reader takes a new active descendant of the status bar as a change of focus and
    // breaks off its speech; the descendant then finds no place among the children, so the
    // reader leaves the focus where it was. Orca 43 asks for just this.
    form.lblInfo.announce("84068 hinter 24101, Tausch");
    QAccessibleInterface* bar = window()->child(window()->childCount() - 1);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->role(), QAccessible::StatusBar);
    QAccessibleInterface* hush = nullptr;
    for (QObject* child : bar->object()->children()) {
        QAccessibleInterface* candidate = QAccessible::queryAccessibleInterface(child);
        if (candidate && bar->indexOfChild(candidate) < 0)
            hush = candidate;
    }
    ASSERT_NE(hush, nullptr) << "no object outside the bar's children";
    EXPECT_TRUE(hush->state().focused);
    EXPECT_TRUE(hush->state().invisible);
    EXPECT_EQ(hush->parent()->object(), bar->object());
    EXPECT_TRUE(hush->text(QAccessible::Name).isEmpty());
    EXPECT_NE(hush->role(), QAccessible::StaticText) << "a label of no place is not a zombie";
    for (int i = 0; i < bar->childCount(); ++i)
        EXPECT_NE(bar->child(i)->object(), hush->object());
}

// Heard on the bus: before each line the status bar names the object outside its children as
// its active descendant. The end said on the learner's return follows what the reader says of
// the window it comes back to, so it breaks off nothing.
TEST_F(Announcements, ABreakOffReachesTheBusBeforeEachLineButNotBeforeTheEndOnReturn) {
    BreakOffs reader;
    ASSERT_TRUE(reader.listening());
    form.lblInfo.announce("Vergleiche 5 mit 3");
    form.lblInfo.announce("5 hinter 3, Tausch");
    form.lblInfo.announce("Durchlauf 1 fertig, sortiert ab Zelle 6");
    reader.waitForCount(3);
    ASSERT_EQ(reader.heard.size(), 3U);

    QAccessibleInterface* bar = window()->child(window()->childCount() - 1);
    ASSERT_NE(bar, nullptr);
    QAccessibleInterface* hush = nullptr;
    for (QObject* child : bar->object()->children()) {
        QAccessibleInterface* candidate = QAccessible::queryAccessibleInterface(child);
        if (candidate && bar->indexOfChild(candidate) < 0)
            hush = candidate;
    }
    ASSERT_NE(hush, nullptr);
    // Where Qt's bridge puts an object on the bus.
    const auto onTheBus = [](QAccessibleInterface* object) {
        return QStringLiteral("/org/a11y/atspi/accessible/") +
               QString::number(QAccessible::uniqueId(object));
    };
    for (const BreakOffs::BreakOff& breakOff : reader.heard) {
        EXPECT_EQ(breakOff.from, onTheBus(bar));
        EXPECT_EQ(breakOff.descendant, onTheBus(hush));
    }

    QWidget other;
    other.show();
    activate(&other);
    form.lblInfo.setCaption("Sortieren beendet");
    form.lblInfo.announceUntilHeard("Sortieren beendet");
    comeBack();
    ASSERT_EQ(said().back(), "Sortieren beendet");
    // A line said after it: its break-off comes after any the return would have sent.
    form.lblInfo.announce("Weiter");
    reader.waitForCount(4);
    EXPECT_EQ(reader.heard.size(), 4U);
}

TEST_F(Announcements, ThePauseButtonSaysItsNewCaption) {
    ui::deliverLearnerEvent([this] { form.cmdPause.learnerClick(); });
    ui::deliverLearnerEvent([this] { form.cmdPause.learnerClick(); });
    EXPECT_EQ(said(), (std::vector<QString>{"Weiter", "Warten"}));
}

TEST_F(Announcements, ALineIsSaidWithoutTheSignsAReaderWouldSpellOut) {
    form.lblInfo.announce("5 Themen enthalten \u201ETausch\u201C.");
    EXPECT_EQ(said(), std::vector<QString>{"5 Themen enthalten Tausch."});
}

// What the menu's sorting mode says, as a reader hears it from the window's status bar.
TEST_F(Announcements, TheSortingModeChosenInTheMenuIsSaid) {
    ui::deliverLearnerEvent([this] { form.menDatenSortmodusOptimiert.learnerClick(); });
    ui::deliverLearnerEvent([this] { form.menDatenSortmodusOptimiert.learnerClick(); });
    ui::deliverLearnerEvent([this] { form.menDatenSortmodusRekursiv.learnerClick(); });
    EXPECT_EQ(said(), (std::vector<QString>{"optimiert", "normal", "rekursiv"}));
}

// The protocol window speaks in its own status bar when it is the window the learner works in.
TEST_F(Announcements, TheProtocolWindowSaysThatItWasCopied) {
    form.Protokollfenster.Eintragen({"Summe", "1 2", 1, 0});
    ui::deliverLearnerEvent([this] { form.menDatenProtokoll.learnerClick(); });
    QApplication::processEvents();
    QWidget* protokoll = ui::qtWidgetOf(form.Protokollfenster);
    protokoll->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(protokoll->isActiveWindow());
    said_.clear();
    ui::deliverLearnerEvent([this] { form.Protokollfenster.cmdKopieren.learnerClick(); });
    EXPECT_EQ(said(), std::vector<QString>{"Protokoll kopiert"});
    // The sorting window, behind it now, says nothing of its own.
    form.lblInfo.announce("Sortieren beendet");
    EXPECT_EQ(said(), std::vector<QString>{"Protokoll kopiert"});
}

// The end of a sort while the learner is in another window: said when the learner is back,
// once; not at all where the window has gone on meanwhile.
struct Meanwhile {
    const char* name;
    std::function<void(frmZahlenreigen&)> happens;
    std::vector<QString> saidOnReturn;
};

void PrintTo(const Meanwhile& meanwhile, std::ostream* out) {
    *out << meanwhile.name;
}

class EndWhileAway : public Announcements, public ::testing::WithParamInterface<Meanwhile> {};

TEST_P(EndWhileAway, IsSaidOnReturnUnlessTheWindowWentOn) {
    QWidget other;
    other.show();
    activate(&other);
    ASSERT_FALSE(ui::qtWidgetOf(form)->isActiveWindow());
    form.lblInfo.setCaption("Sortieren beendet");
    form.lblInfo.announceUntilHeard("Sortieren beendet");
    GetParam().happens(form);
    EXPECT_TRUE(said().empty());

    comeBack();
    EXPECT_EQ(said(), GetParam().saidOnReturn);
    activate(&other);
    comeBack();
    EXPECT_EQ(said(), GetParam().saidOnReturn) << "said once";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndWhileAway,
    ::testing::Values(
        Meanwhile{"Nothing", [](frmZahlenreigen&) {}, {"Sortieren beendet"}},
        Meanwhile{"TheSameCaptionAgain",
                  [](frmZahlenreigen& f) { f.lblInfo.setCaption("Sortieren beendet"); },
                  {"Sortieren beendet"}},
        // A menu of the other window closes: the learner is not back yet.
        Meanwhile{"AMenuClosedElsewhere",
                  [](frmZahlenreigen&) {
                      QMenu menu;
                      menu.addAction("Eintrag");
                      menu.popup(QPoint(0, 0));
                      QApplication::processEvents();
                      menu.hide();
                      QApplication::processEvents();
                      QApplication::processEvents();
                  },
                  {"Sortieren beendet"}},
        Meanwhile{"ANewExplanation",
                  [](frmZahlenreigen& f) { f.lblInfo.setCaption("Vergleiche 5 mit 3"); },
                  {}},
        Meanwhile{"ALaterLine",
                  [](frmZahlenreigen& f) { f.lblInfo.announce("5 hinter 3, Tausch"); },
                  {}}),
    [](const ::testing::TestParamInfo<Meanwhile>& info) { return info.param.name; });

// The learner reads a menu: a comparison does not break in, the end waits for its closing.
TEST_F(Announcements, TheEndWhileAMenuIsOpenIsSaidWhenItCloses) {
    QMenu menu;
    menu.addAction("Eintrag");
    menu.popup(QPoint(0, 0));
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);
    form.lblInfo.announce("5 hinter 3, Tausch");
    form.lblInfo.setCaption("Sortieren beendet");
    form.lblInfo.announceUntilHeard("Sortieren beendet");
    EXPECT_TRUE(said().empty());
    menu.hide();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(said(), std::vector<QString>{"Sortieren beendet"});
}

TEST_F(Announcements, TheEndIsForgottenWhenNewDataAreChosenBeforeTheReturn) {
    QWidget other;
    other.show();
    activate(&other);
    form.lblInfo.setCaption("Sortieren beendet");
    form.lblInfo.announceUntilHeard("Sortieren beendet");
    // "&Neue Daten" from the keyboard's way back: the prompt takes the window's place.
    zrtest::whenPromptIsUp([](QInputDialog& prompt) {
        prompt.setTextValue("7");
        prompt.accept();
    });
    ui::deliverLearnerEvent([this] { form.cmdNeu.learnerClick(); });
    QApplication::processEvents();
    comeBack();
    EXPECT_TRUE(said().empty());
}

TEST_F(Announcements, TheEndInTheLearnersWindowIsSaidAtOnce) {
    form.lblInfo.announceUntilHeard("Sortieren beendet");
    EXPECT_EQ(said(), std::vector<QString>{"Sortieren beendet"});
    comeBack();
    EXPECT_EQ(said(), std::vector<QString>{"Sortieren beendet"}) << "and not again";
}

struct Spoken {
    const char* shown;
    const char* said;
};

class SpokenTexts : public ::testing::TestWithParam<Spoken> {};

TEST_P(SpokenTexts, KeepTheirWordsAndLoseTheirSigns) {
    EXPECT_EQ(ui::speakable(QString::fromUtf8(GetParam().shown)),
              QString::fromUtf8(GetParam().said));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SpokenTexts,
    ::testing::Values(Spoken{"Bubblesort (Demo)", "Bubblesort Demo"},
                      Spoken{"Bubblesort (Demo) \u2013 3 Vergleiche, 1 Vertauschung",
                             "Bubblesort Demo, 3 Vergleiche, 1 Vertauschung"},
                      Spoken{"Bubblesort grafisch \u2013 Alternative 1: 5 Vergleiche",
                             "Bubblesort grafisch, Alternative 1, 5 Vergleiche"},
                      Spoken{"Sortier-Modus", "Sortier Modus"},
                      Spoken{"also: Tausch!", "also, Tausch!"}, Spoken{"Suchen:", "Suchen"},
                      Spoken{"-5 und 7", "-5 und 7"},
                      Spoken{"Zahlenreigen \u00A9 2005", "Zahlenreigen \u00A9 2005"},
                      Spoken{"Kein Thema enth\u00E4lt \u201EZank\u201C.",
                             "Kein Thema enth\u00E4lt Zank."}),
    [](const ::testing::TestParamInfo<Spoken>& info) { return std::to_string(info.index); });

} // namespace

#include "announcer_test.moc"
