/*
 * Shows a manual in a window of its own, with a searchable topic list, a browser and a history of
 * visited pages. show builds the window once, reads the file anew on each call and then chooses
 * the page by the command. Links, list entries and the contents button go through go, which
 * records the visit, while stepBack and stepForward only move position_ and draw again. A list
 * row, an index into the document's topics and a Page's topic are the same number, a negative Page
 * being the contents, so list and document must change together.
 */
#include "qthelpviewer.h"

#include "qtaccessible.h"
#include "qttext.h"
#include "ui/platform.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QShortcut>
#include <QSplitter>
#include <QTextCursor>
#include <QVBoxLayout>

namespace ui {

namespace {

const QString kTitle = QStringLiteral("Zahlenreigen \u2013 Hilfe");
// showContents writes this prefix into its links and topicOfLink takes it off again.
const QString kTopicAnchor = QStringLiteral("thema-");

QString fileMessage(HelpDocument::Status status, const QString& path) {
    switch (status) {
    case HelpDocument::Status::Missing:
        return QStringLiteral("Die Hilfedatei wurde nicht gefunden:\n%1\n\n"
                              "Sie geh\u00F6rt in den Ordner des Programms.")
            .arg(path);
    case HelpDocument::Status::Unreadable:
        return QStringLiteral("Die Hilfedatei l\u00E4sst sich nicht lesen:\n%1").arg(path);
    case HelpDocument::Status::TooLarge:
        return QStringLiteral("Die Datei ist zu gro\u00DF f\u00FCr eine Hilfedatei:\n%1").arg(path);
    case HelpDocument::Status::NoTopics:
        return QStringLiteral("Die Hilfedatei enth\u00E4lt kein einziges Thema:\n%1").arg(path);
    case HelpDocument::Status::Read:
        break;
    }
    return {};
}

// "#110" names a topic by its context number, "#thema-3" by its place in the list.
std::optional<int> topicOfLink(const HelpDocument& document, const QUrl& url) {
    // Only a bare fragment can name a topic: "#110" passes, while "kapitel.md#110" has a path and
    // is refused.
    if (!url.scheme().isEmpty() || !url.host().isEmpty() || !url.path().isEmpty() ||
        !url.hasFragment())
        return std::nullopt;
    const QString fragment = url.fragment();
    bool isNumber = false;
    if (fragment.startsWith(kTopicAnchor)) {
        // The text of the manual may hold such a link with any number, so the index is checked
        // against the topics before use.
        const int index = fragment.mid(kTopicAnchor.size()).toInt(&isNumber);
        if (isNumber && index >= 0 && index < document.topics().size())
            return index;
        return std::nullopt;
    }
    const int context = fragment.toInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return document.indexOf(context);
}

} // namespace

// Each resource the browser asks for here, such as an image, is answered with an invalid QVariant
// in place of the base class's own loading.
QVariant HelpBrowser::loadResource(int, const QUrl&) {
    return {};
}

// The window has no parent that would delete it. Its child widgets go with it, and so do the
// connections below, whose lambdas hold this object.
QtHelpViewer::~QtHelpViewer() {
    delete window_;
}

void QtHelpViewer::makeWindow() {
    window_ = new QWidget(nullptr, Qt::Window);
    window_->setWindowTitle(kTitle);
    window_->resize(820, 560);

    back_ = new QPushButton(QStringLiteral("&Zur\u00FCck"), window_);
    forward_ = new QPushButton(QStringLiteral("&Vor"), window_);
    contents_ = new QPushButton(QStringLiteral("&Inhalt"), window_);
    for (QPushButton* button : {back_.data(), forward_.data(), contents_.data()})
        button->setAutoDefault(false);
    status_ = new QLabel(window_);
    // Messages repeat the word searched for; as plain text, a typed "<b>" is shown and not taken
    // as markup.
    status_->setTextFormat(Qt::PlainText);
    status_->setAccessibleName(QStringLiteral("Meldung"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(contents_);
    buttons->addWidget(status_, 1);

    auto* side = new QWidget(window_);
    auto* searchLabel = new QLabel(QStringLiteral("&Suchen:"), side);
    searchField_ = new QLineEdit(side);
    searchField_->setAccessibleName(QStringLiteral("Suchen"));
    searchField_->setPlaceholderText(QStringLiteral("ein Wort aus dem Text"));
    searchField_->setClearButtonEnabled(true);
    searchLabel->setBuddy(searchField_);
    auto* listLabel = new QLabel(QStringLiteral("&Themen:"), side);
    topicList_ = new QListWidget(side);
    topicList_->setAccessibleName(QStringLiteral("Themen"));
    listLabel->setBuddy(topicList_);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(searchLabel);
    sideLayout->addWidget(searchField_);
    sideLayout->addWidget(listLabel);
    sideLayout->addWidget(topicList_, 1);

    browser_ = new HelpBrowser(window_);
    browser_->setAccessibleName(QStringLiteral("Hilfetext"));
    // With its own link handling off, the browser only emits anchorClicked, and followLink
    // decides. Otherwise it would change pages by itself, past history_ and the topic list.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);

    auto* splitter = new QSplitter(window_);
    splitter->addWidget(side);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 600});

    auto* layout = new QVBoxLayout(window_);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    QObject::connect(back_, &QPushButton::clicked, window_, [this] { stepBack(); });
    QObject::connect(forward_, &QPushButton::clicked, window_, [this] { stepForward(); });
    QObject::connect(contents_, &QPushButton::clicked, window_, [this] { go(Page{-1}); });
    auto* backKey = new QShortcut(QKeySequence(QKeySequence::Back), window_);
    QObject::connect(backKey, &QShortcut::activated, window_, [this] { stepBack(); });
    auto* forwardKey = new QShortcut(QKeySequence(QKeySequence::Forward), window_);
    QObject::connect(forwardKey, &QShortcut::activated, window_, [this] { stepForward(); });
    QObject::connect(browser_, &QTextBrowser::anchorClicked, window_,
                     [this](const QUrl& url) { followLink(url); });
    QObject::connect(searchField_, &QLineEdit::textChanged, window_,
                     [this](const QString& word) { search(word); });
    // Return opens the first topic the search has left visible, and does nothing when all are
    // hidden.
    QObject::connect(searchField_, &QLineEdit::returnPressed, window_, [this] {
        for (int row = 0; row < topicList_->count(); ++row)
            if (!topicList_->item(row)->isHidden()) {
                openFromList(topicList_->item(row));
                return;
            }
    });
    // A click and an activation may both arrive for one action of the user; the second then finds
    // its page already current in go and adds nothing to the history.
    QObject::connect(topicList_, &QListWidget::itemClicked, window_,
                     [this](QListWidgetItem* item) { openFromList(item); });
    QObject::connect(topicList_, &QListWidget::itemActivated, window_,
                     [this](QListWidgetItem* item) { openFromList(item); });
    // The program's end closes every window, this one too.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, window_,
                     [this] { window_->hide(); });
}

void QtHelpViewer::show(const std::string& file, int command, std::int32_t context) {
    if (!window_)
        makeWindow();
    const QString path = toQString(file);
    // Taken before readFile replaces the document. Equal titles mean the same number of topics in
    // the same order, so the indexes kept in history_ still fit, even if the text below the
    // headings has changed.
    const QStringList topicsBefore = topicTitles();
    readFile(path);
    // The way back leads through the same manual only: a changed file starts a new one.
    if (document_.status() != HelpDocument::Status::Read || topicTitles() != topicsBefore) {
        history_.clear();
        position_ = 0;
    }
    showStatus({});

    if (document_.status() != HelpDocument::Status::Read) {
        showMessage(fileMessage(document_.status(), path));
    } else if (command == kHelpContext) {
        // A number without a topic leads to the contents directly, not through go, so this page is
        // not recorded in the history.
        if (const auto topic = document_.indexOf(context))
            go(Page{*topic});
        else
            showContents(QStringLiteral("Zur Nummer %1 gibt es in der Hilfedatei kein Thema. "
                                        "Hier sind alle Themen:")
                             .arg(context));
    } else if (command == kHelpFinder) {
        go(Page{-1});
    } else {
        showContents(QStringLiteral("Diesen Hilfebefehl (%1) kennt die Hilfe nicht. "
                                    "Hier sind alle Themen:")
                         .arg(command));
    }
    // Needed here as well, because go returns early for the current page and the message pages do
    // not pass through it.
    showHistoryButtons();
    window_->show();
    window_->raise();
    window_->activateWindow();
    if (command == kHelpFinder)
        searchField_->setFocus();
}

QStringList QtHelpViewer::topicTitles() const {
    QStringList titles;
    for (const HelpTopic& topic : document_.topics())
        titles << topic.title;
    return titles;
}

void QtHelpViewer::readFile(const QString& path) {
    document_ = HelpDocument::read(path);
    // Without the block, clearing the field would run search with the new document against the
    // rows of the old one. The refilled list starts with all rows visible, which fits the empty
    // field.
    searchField_->blockSignals(true);
    searchField_->clear();
    searchField_->blockSignals(false);
    topicList_->clear();
    for (const HelpTopic& topic : document_.topics())
        topicList_->addItem(topic.title);
}

// A new visit cuts off the pages ahead: with the history 0, 2, 5 and position_ at 1, going to 7
// leaves 0, 2, 7 and position_ at 2.
void QtHelpViewer::go(Page page) {
    if (!history_.empty()) {
        // The current page is drawn again but not recorded twice, which keeps the pages ahead and
        // shows the text as just read from the file.
        if (history_[position_] == page) {
            showPage(page);
            return;
        }
        history_.resize(position_ + 1);
    }
    history_.push_back(page);
    position_ = history_.size() - 1;
    showPage(page);
    showHistoryButtons();
}

void QtHelpViewer::showPage(Page page) {
    if (page.topic < 0) {
        showContents({});
        return;
    }
    const HelpTopic& topic = document_.topics()[page.topic];
    browser_->document()->setMarkdown(topic.markdown, kHelpMarkdown);
    window_->setWindowTitle(kTitle + QStringLiteral(": ") + topic.title);
    // Selecting the row by code sends neither itemClicked nor itemActivated, so it does not lead
    // back into go.
    topicList_->setCurrentRow(page.topic);
    const QString word = searchField_->text().trimmed();
    // The word searched for is marked where it first comes in the topic.
    browser_->moveCursor(QTextCursor::Start);
    // The search starts at the cursor and ignores case, as the topic search does. A page reached
    // by a link may lack the word and then stays at its top.
    if (!word.isEmpty())
        browser_->find(word);
}

void QtHelpViewer::showContents(const QString& message) {
    QString html;
    if (!message.isEmpty())
        html += QStringLiteral("<p><b>%1</b></p>").arg(message.toHtmlEscaped());
    html += QStringLiteral("<h1>Inhaltsverzeichnis</h1><ul>");
    // The first topic gets the link "#thema-0". Titles are escaped because they land in HTML, and
    // the title is filled in last, so that a "%1" in it is not taken for a placeholder.
    for (int i = 0; i < document_.topics().size(); ++i)
        html += QStringLiteral("<li><a href=\"#%1%2\">%3</a></li>")
                    .arg(kTopicAnchor)
                    .arg(i)
                    .arg(document_.topics()[i].title.toHtmlEscaped());
    html += QStringLiteral("</ul>");
    // The old text must be fetched before setHtml replaces it. The change is reported only when
    // there is a message, not for a plain visit to the contents.
    const QString before = browser_->toPlainText();
    browser_->setHtml(html);
    if (!message.isEmpty())
        reportTextChange(browser_, before, browser_->toPlainText());
    window_->setWindowTitle(kTitle + QStringLiteral(": Inhaltsverzeichnis"));
}

void QtHelpViewer::showStatus(const QString& message) {
    const QString before = status_->text();
    status_->setText(message);
    status_->setAccessibleDescription(message);
    // A screen reader hears the viewer's messages as they come, as it hears the explanations.
    reportTextChange(status_, before, message);
}

void QtHelpViewer::showMessage(const QString& message) {
    const QString before = browser_->toPlainText();
    // Set as plain text, so that a path with "<" or "&" appears as it is.
    browser_->setPlainText(message);
    reportTextChange(browser_, before, message);
    window_->setWindowTitle(kTitle);
}

void QtHelpViewer::followLink(const QUrl& url) {
    if (document_.status() != HelpDocument::Status::Read)
        return;
    // A link that works clears an earlier refusal from the status line; one that does not leaves
    // page and history as they are.
    if (const auto topic = topicOfLink(document_, url)) {
        showStatus({});
        go(Page{*topic});
    } else {
        showStatus(
            QStringLiteral("Dieser Verweis f\u00FChrt aus dem Handbuch hinaus und wird nicht "
                           "ge\u00F6ffnet."));
    }
}

void QtHelpViewer::search(const QString& word) {
    const QVector<int> found = document_.find(word);
    // Rows are hidden, not removed, so that each row number stays the index of its topic. An empty
    // word finds all topics and brings the whole list back.
    for (int row = 0; row < topicList_->count(); ++row)
        topicList_->item(row)->setHidden(!found.contains(row));
    // The number of topics is filled in before the word, so a "%1" typed by the user stays as
    // typed.
    if (word.trimmed().isEmpty())
        showStatus({});
    else if (found.isEmpty())
        showStatus(QStringLiteral("Kein Thema enth\u00E4lt \u201E%1\u201C.").arg(word));
    else if (found.size() == 1)
        showStatus(QStringLiteral("1 Thema enth\u00E4lt \u201E%1\u201C.").arg(word));
    else
        showStatus(
            QStringLiteral("%1 Themen enthalten \u201E%2\u201C.").arg(found.size()).arg(word));
}

void QtHelpViewer::openFromList(QListWidgetItem* item) {
    // row gives -1 for an item that is not in the list.
    const int row = topicList_->row(item);
    if (row >= 0 && row < document_.topics().size())
        go(Page{row});
}

// The pages ahead stay in history_ for stepForward until go cuts them off.
void QtHelpViewer::stepBack() {
    if (history_.empty() || position_ == 0)
        return;
    --position_;
    showPage(history_[position_]);
    showHistoryButtons();
}

void QtHelpViewer::stepForward() {
    // Adding to position_ instead of subtracting from the size keeps the test right for an empty
    // history: 1 >= 0 returns at once.
    if (position_ + 1 >= history_.size())
        return;
    ++position_;
    showPage(history_[position_]);
    showHistoryButtons();
}

// With three pages and position_ at 1 both ways are open; with an empty history neither is. The
// contents button needs a manual that was read, since without one there are no topics to list.
void QtHelpViewer::showHistoryButtons() {
    back_->setEnabled(!history_.empty() && position_ > 0);
    forward_->setEnabled(position_ + 1 < history_.size());
    contents_->setEnabled(document_.status() == HelpDocument::Status::Read);
}

} // namespace ui
