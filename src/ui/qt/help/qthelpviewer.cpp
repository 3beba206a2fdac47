#include "ui/qt/help/qthelpviewer.h"

#include "ui/platform.h"
#include "ui/qt/access/qtaccessible.h"
#include "ui/qt/access/qttextheadings.h"
#include "ui/qt/help/qtgermanfold.h"
#include "ui/qt/help/qthelpheadings.h"
#include "ui/qt/help/qthelpstatusline.h"
#include "ui/qt/help/qthelptextdocument.h"
#include "ui/qt/qttext.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <variant>

namespace ui {

namespace {

const QString kTopicAnchor = QStringLiteral("thema-");

QString fileMessage(const HelpViewerTexts& texts, HelpDocument::Status status,
                    const QString& path) {
    switch (status) {
    case HelpDocument::Status::Missing:
        return toQString(texts.fileMissing).arg(path);
    case HelpDocument::Status::Unreadable:
        return toQString(texts.fileUnreadable).arg(path);
    case HelpDocument::Status::TooLarge:
        return toQString(texts.fileTooLarge).arg(path);
    case HelpDocument::Status::NoTopics:
        return toQString(texts.fileWithoutTopics).arg(path);
    case HelpDocument::Status::Read:
        break;
    }
    return {};
}

// The contents page links this many topics at most; the list beside it holds them all.
constexpr int kContentsLinks = 500;

// A link inside the manual: "#110" names a topic by its context number, "#thema-3" by its
// place in the list. What it names need not be there.
struct TopicNumber {
    std::int64_t number;
};
struct TopicPlace {
    std::int64_t place;
};
struct TopicName {
    QString name;
};
using InsideLink = std::variant<TopicNumber, TopicPlace, TopicName>;

std::optional<InsideLink> insideLink(const QUrl& url) {
    if (!url.scheme().isEmpty() || !url.host().isEmpty() || !url.path().isEmpty() ||
        !url.hasFragment())
        return std::nullopt;
    const QString fragment = url.fragment();
    bool isNumber = false;
    if (fragment.startsWith(kTopicAnchor)) {
        const qlonglong place = fragment.mid(kTopicAnchor.size()).toLongLong(&isNumber);
        if (isNumber)
            return TopicPlace{place};
    } else if (const qlonglong number = fragment.toLongLong(&isNumber); isNumber) {
        return TopicNumber{number};
    }
    return TopicName{fragment};
}

std::optional<int> topicOf(const HelpDocument& document, const InsideLink& link) {
    if (const auto* place = std::get_if<TopicPlace>(&link)) {
        if (place->place >= 0 && place->place < document.topics().size())
            return static_cast<int>(place->place);
    } else if (const auto* number = std::get_if<TopicNumber>(&link)) {
        if (number->number > 0 && number->number <= INT32_MAX)
            return document.indexOf(static_cast<std::int32_t>(number->number));
    }
    return std::nullopt;
}

QString noSuchTopic(const HelpViewerTexts& texts, const InsideLink& link) {
    if (const auto* place = std::get_if<TopicPlace>(&link))
        return toQString(texts.noSuchTopic).arg(place->place);
    if (const auto* number = std::get_if<TopicNumber>(&link))
        return toQString(texts.noSuchTopic).arg(number->number);
    return toQString(texts.noSuchNamedTopic).arg(std::get<TopicName>(link).name);
}

// A text of the program's inside the viewer's own markup.
QString asHtml(const std::string& text) {
    return toQString(text).toHtmlEscaped();
}

// The titles of all topics in a few bytes: a changed manual is known without keeping the old one
// beside the new.
QByteArray titlesFingerprint(const HelpDocument& document) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const HelpTopic& topic : document.topics()) {
        const qsizetype length = topic.title.size();
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(&length), sizeof length));
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(topic.title.constData()),
                                    length * qsizetype(sizeof(QChar))));
    }
    return hash.result();
}

} // namespace

QVariant HelpBrowser::loadResource(int, const QUrl&) {
    return {};
}

QtHelpViewer::QtHelpViewer(HelpViewerTexts texts) : texts_(std::move(texts)) {}

bool HelpBrowser::focusNextPrevChild(bool next) {
    const QTextCursor before = textCursor();
    if (!QTextBrowser::focusNextPrevChild(next))
        return false;
    // Tab went to the next link within the text: a screen reader hears which.
    const QTextCursor cursor = textCursor();
    if (hasFocus() && cursor.hasSelection() && cursor != before)
        announce(this, cursor.selectedText() + QLatin1Char(' ') + linkSpoken);
    return true;
}

void HelpBrowser::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers others =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (event->key() == Qt::Key_H && others == Qt::NoModifier) {
        goToHeading(!event->modifiers().testFlag(Qt::ShiftModifier));
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

void HelpBrowser::goToHeading(bool forward) {
    const QTextBlock here = textCursor().block();
    QTextBlock block = forward ? here.next() : here.previous();
    while (block.isValid() && block.blockFormat().headingLevel() == 0)
        block = forward ? block.next() : block.previous();
    if (!block.isValid()) {
        announce(this, noMoreHeadings);
        return;
    }
    setTextCursor(QTextCursor(block));
    ensureCursorVisible();
    announce(this, block.text().trimmed() + QStringLiteral(", ") +
                       headingSpoken.arg(block.blockFormat().headingLevel()));
}

QtHelpViewer::~QtHelpViewer() {
    delete window_;
}

void QtHelpViewer::makeWindow() {
    window_ = new QWidget(nullptr, Qt::Window);
    window_->setWindowTitle(toQString(texts_.title));
    window_->resize(820, 560);

    back_ = new QPushButton(toQString(texts_.back), window_);
    forward_ = new QPushButton(toQString(texts_.forward), window_);
    contents_ = new QPushButton(toQString(texts_.contents), window_);
    for (QPushButton* button : {back_.data(), forward_.data(), contents_.data()})
        button->setAutoDefault(false);
    status_ = new HelpStatusLine(window_);
    status_->setAccessibleName(toQString(texts_.statusName));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(contents_);
    buttons->addWidget(status_, 1);

    auto* side = new QWidget(window_);
    auto* searchLabel = new QLabel(toQString(texts_.searchLabel), side);
    searchField_ = new QLineEdit(side);
    searchField_->setAccessibleName(toQString(texts_.searchName));
    searchField_->setPlaceholderText(toQString(texts_.searchPlaceholder));
    searchField_->setClearButtonEnabled(true);
    searchLabel->setBuddy(searchField_);
    auto* listLabel = new QLabel(toQString(texts_.topicListLabel), side);
    topicList_ = new QListView(side);
    topicList_->setAccessibleName(toQString(texts_.topicListName));
    topicList_->setUniformItemSizes(true);
    topicList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    topics_ = new HelpTopicList(topicList_);
    topicList_->setModel(topics_);
    listLabel->setBuddy(topicList_);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(searchLabel);
    sideLayout->addWidget(searchField_);
    sideLayout->addWidget(listLabel);
    sideLayout->addWidget(topicList_, 1);

    auto* textSide = new QWidget(window_);
    browser_ = new HelpBrowser(textSide);
    browser_->linkSpoken = toQString(texts_.linkSpoken);
    describeHeadingLevels(browser_, toQString(texts_.headingLevel));
    browser_->headingSpoken = toQString(texts_.headingLevel);
    browser_->noMoreHeadings = toQString(texts_.noMoreHeadings);
    browser_->setDocument(new HelpTextDocument(browser_));
    browser_->setAccessibleName(toQString(texts_.helpTextName));
    browser_->setOpenLinks(false);
    // A caret, so that a screen reader reads the text line by line and all through; Tab goes
    // from link to link.
    browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    browser_->setOpenExternalLinks(false);
    // A long topic is shown a part at a time; this row below it leads through the parts.
    partBar_ = new QWidget(textSide);
    partBefore_ = new QPushButton(toQString(texts_.partBefore), partBar_);
    partLine_ = new QLabel(partBar_);
    partLine_->setTextFormat(Qt::PlainText);
    partLine_->setAlignment(Qt::AlignCenter);
    partAfter_ = new QPushButton(toQString(texts_.partAfter), partBar_);
    for (QPushButton* button : {partBefore_.data(), partAfter_.data()})
        button->setAutoDefault(false);
    auto* partRow = new QHBoxLayout(partBar_);
    partRow->setContentsMargins(0, 0, 0, 0);
    partRow->addWidget(partBefore_);
    partRow->addWidget(partLine_, 1);
    partRow->addWidget(partAfter_);
    partBar_->hide();
    auto* textLayout = new QVBoxLayout(textSide);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->addWidget(browser_, 1);
    textLayout->addWidget(partBar_);

    auto* splitter = new QSplitter(window_);
    splitter->addWidget(side);
    splitter->addWidget(textSide);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 600});

    auto* layout = new QVBoxLayout(window_);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    QObject::connect(back_, &QPushButton::clicked, window_, [this] { stepBack(); });
    QObject::connect(forward_, &QPushButton::clicked, window_, [this] { stepForward(); });
    QObject::connect(contents_, &QPushButton::clicked, window_, [this] { go(Page{-1}); });
    QObject::connect(partBefore_, &QPushButton::clicked, window_, [this] { goToPart(-1); });
    QObject::connect(partAfter_, &QPushButton::clicked, window_, [this] { goToPart(1); });
    auto* backKey = new QShortcut(QKeySequence(QKeySequence::Back), window_);
    QObject::connect(backKey, &QShortcut::activated, window_, [this] { stepBack(); });
    auto* forwardKey = new QShortcut(QKeySequence(QKeySequence::Forward), window_);
    QObject::connect(forwardKey, &QShortcut::activated, window_, [this] { stepForward(); });
    QObject::connect(browser_, &QTextBrowser::anchorClicked, window_,
                     [this](const QUrl& url) { followLink(url); });
    QObject::connect(searchField_, &QLineEdit::textChanged, window_,
                     [this](const QString& word) { search(word); });
    QObject::connect(searchField_, &QLineEdit::returnPressed, window_,
                     [this] { openFromList(topics_->index(0)); });
    QObject::connect(topicList_, &QListView::clicked, window_,
                     [this](const QModelIndex& index) { openFromList(index); });
    QObject::connect(topicList_, &QListView::activated, window_,
                     [this](const QModelIndex& index) { openFromList(index); });
    QObject::connect(qApp, &QApplication::focusChanged, window_, [this](QWidget*, QWidget* now) {
        if (now && now == topicList_)
            listTakesTheKeyboard();
    });
    // As of any help window: Esc puts it away, the program goes on.
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), window_);
    QObject::connect(closeKey, &QShortcut::activated, window_, [this] { putAway(); });
    // The program's end closes every window, this one too.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, window_,
                     [this] { window_->hide(); });
}

void QtHelpViewer::show(const std::string& file, int command, std::int32_t context,
                        const std::string& key) {
    if (!window_)
        makeWindow();
    const QString path = toQString(file);
    const QByteArray topicsBefore = titlesFingerprint(document_);
    readFile(path);
    // The way back leads through the same manual only: a changed file starts a new one.
    if (document_.status() != HelpDocument::Status::Read ||
        titlesFingerprint(document_) != topicsBefore) {
        history_.clear();
        position_ = 0;
    }
    showStatus({});

    if (document_.status() != HelpDocument::Status::Read) {
        showMessage(fileMessage(texts_, document_.status(), path));
    } else if (command == kHelpContext) {
        if (const auto topic = document_.indexOf(context))
            go(Page{*topic});
        else
            showContents(toQString(texts_.noTopicForContext).arg(context));
    } else if (command == kHelpKey) {
        const QString words = toQString(key).trimmed();
        if (const auto page = pageWithHeading(words))
            go(*page);
        else
            showContents(toQString(texts_.noTopicForKey).arg(words));
    } else if (command == kHelpFinder) {
        go(Page{-1});
    } else {
        showContents(toQString(texts_.unknownCommand).arg(command));
    }
    showHistoryButtons();
    if (QWidget* active = QApplication::activeWindow(); active && active != window_)
        openedFrom_ = active;
    window_->show();
    window_->raise();
    window_->activateWindow();
    // The list of topics opens for a search; a topic for reading, from the caret on.
    if (command == kHelpFinder)
        searchField_->setFocus();
    else
        browser_->setFocus();
}

// Without a window manager nobody hands the keyboard back: the window the manual was opened
// from takes it again, so a learner who works by keyboard alone goes on where he was.
void QtHelpViewer::putAway() {
    window_->hide();
    if (openedFrom_ && openedFrom_->isVisible())
        openedFrom_->activateWindow();
}

void QtHelpViewer::readFile(const QString& path) {
    // The manual read before goes first: two of the largest at once would weigh twice.
    topics_->setTopics(nullptr, {});
    document_ = HelpDocument();
    parts_ = HelpTopicParts();
    partsTopic_ = -1;
    document_ = HelpDocument::read(path);
    searchField_->blockSignals(true);
    searchField_->clear();
    searchField_->blockSignals(false);
    topics_->setTopics(&document_, document_.find({}));
}

std::optional<QtHelpViewer::Page> QtHelpViewer::pageWithHeading(const QString& words) {
    if (words.isEmpty())
        return std::nullopt;
    // Each topic's lines are looked at once, and only the parts of the topic found.
    for (int topic = 0; topic < document_.topics().size(); ++topic) {
        if (!holdsHeading(document_.markdown(topic), words))
            continue;
        const HelpTopicParts& parts = partsOf(topic);
        for (int part = 0; part < parts.count(); ++part)
            if (holdsHeading(parts.markdown(part), words))
                return Page{topic, part, words};
        return Page{topic, 0, words};
    }
    return std::nullopt;
}

void QtHelpViewer::go(Page page) {
    if (!history_.empty()) {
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
    const HelpTopicParts& parts = partsOf(page.topic);
    // A way back through a changed manual of the same topics may name a part it lacks.
    const int part = std::clamp(page.part, 0, parts.count() - 1);
    // Made apart and copied in without its images, so the browser never lays an image out.
    HelpTextDocument shown;
    shown.setHelpMarkdown(parts.markdown(part));
    browser_->clear();
    QTextCursor(browser_->document()).insertFragment(QTextDocumentFragment(&shown));
    window_->setWindowTitle(toQString(texts_.title) + QStringLiteral(": ") +
                            shortTitle(topic.title));
    if (const auto row = topics_->rowOf(page.topic))
        markInList(topics_->index(*row));
    showPartBar(part, parts.count());
    browser_->moveCursor(QTextCursor::Start);
    if (const auto at = page.heading.isEmpty()
                            ? std::nullopt
                            : headingPosition(*browser_->document(), page.heading)) {
        // The heading at the top of the view, the caret on it: reading goes on from there.
        browser_->moveCursor(QTextCursor::End);
        QTextCursor cursor(browser_->document());
        cursor.setPosition(*at);
        browser_->setTextCursor(cursor);
        browser_->ensureCursorVisible();
    }
    markFirst(searchField_->text().trimmed());
}

// The list's current item is where a screen reader's focus is: Qt tells a reader of a new
// current item as of a focus, wherever the keyboard is. Away from the list the topic shown is
// only selected there, and becomes the current item when the keyboard comes to the list; a
// link followed in the text leaves the reader in the text.
void QtHelpViewer::markInList(const QModelIndex& index) {
    if (topicList_->hasFocus())
        topicList_->setCurrentIndex(index);
    else
        topicList_->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
}

void QtHelpViewer::listTakesTheKeyboard() {
    const QModelIndexList selected = topicList_->selectionModel()->selectedIndexes();
    if (!selected.isEmpty() && topicList_->currentIndex() != selected.front())
        topicList_->setCurrentIndex(selected.front());
}

const HelpTopicParts& QtHelpViewer::partsOf(int topic) {
    if (partsTopic_ != topic) {
        parts_ = HelpTopicParts(document_.markdown(topic));
        partsTopic_ = topic;
    }
    return parts_;
}

void QtHelpViewer::goToPart(int step) {
    if (history_.empty() || history_[position_].topic < 0)
        return;
    const Page shown = history_[position_];
    const int part = shown.part + step;
    if (part >= 0 && part < partsOf(shown.topic).count())
        go(Page{shown.topic, part});
}

void QtHelpViewer::showPartBar(int part, int parts) {
    partBar_->setVisible(parts > 1);
    partLine_->setText(toQString(texts_.partOfParts).arg(part + 1).arg(parts));
    partBefore_->setEnabled(part > 0);
    partAfter_->setEnabled(part + 1 < parts);
}

// The word searched for is marked where it first comes in the topic, found as the search
// finds it.
void QtHelpViewer::markFirst(const QString& word) {
    if (word.isEmpty())
        return;
    const QString wanted = foldGerman(word);
    std::vector<qsizetype> origins;
    const QString text = foldGerman(browser_->document()->toRawText(), &origins);
    const qsizetype at = text.indexOf(wanted);
    if (at < 0)
        return;
    const qsizetype end =
        std::max(origins[at + wanted.size()], origins[at + wanted.size() - 1] + 1);
    QTextCursor cursor(browser_->document());
    cursor.setPosition(static_cast<int>(origins[at]));
    cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
    browser_->setTextCursor(cursor);
    browser_->ensureCursorVisible();
}

void QtHelpViewer::showContents(const QString& message) {
    QString html;
    if (!message.isEmpty())
        html += QStringLiteral("<p><b>%1</b></p>").arg(message.toHtmlEscaped());
    html += QStringLiteral("<h1>%1</h1>").arg(asHtml(texts_.contentsHeading));
    const int topics = static_cast<int>(document_.topics().size());
    const int linked = std::min(topics, kContentsLinks);
    if (linked < topics)
        html += QStringLiteral("<p>%1</p>")
                    .arg(asHtml(texts_.contentsFirstOnly).arg(topics).arg(linked));
    html += QStringLiteral("<ul>");
    for (int i = 0; i < linked; ++i)
        html += QStringLiteral("<li><a href=\"#%1%2\">%3</a></li>")
                    .arg(kTopicAnchor)
                    .arg(i)
                    .arg(shortTitle(document_.topics()[i].title).toHtmlEscaped());
    html += QStringLiteral("</ul>");
    const QString before = browser_->toPlainText();
    showPartBar(0, 1);
    browser_->setHtml(html);
    if (!message.isEmpty())
        reportTextChange(browser_, before, browser_->toPlainText());
    window_->setWindowTitle(toQString(texts_.title) + QStringLiteral(": ") +
                            toQString(texts_.contentsHeading));
}

void QtHelpViewer::showStatus(const QString& message) {
    const QString before = status_->text();
    status_->setText(message);
    status_->setAccessibleDescription(message);
    // A screen reader hears the viewer's messages as they come, as it hears the explanations.
    reportTextChange(status_, before, message);
    announce(status_, message);
}

void QtHelpViewer::showMessage(const QString& message) {
    const QString before = browser_->toPlainText();
    showPartBar(0, 1);
    browser_->setPlainText(message);
    reportTextChange(browser_, before, message);
    announce(browser_, message);
    window_->setWindowTitle(toQString(texts_.title));
}

void QtHelpViewer::followLink(const QUrl& url) {
    if (document_.status() != HelpDocument::Status::Read)
        return;
    const auto link = insideLink(url);
    if (!link) {
        showStatus(toQString(texts_.linkLeadsOut));
    } else if (const auto topic = topicOf(document_, *link)) {
        showStatus({});
        go(Page{*topic});
    } else {
        showStatus(noSuchTopic(texts_, *link));
    }
}

void QtHelpViewer::search(const QString& word) {
    QVector<int> found = document_.find(word);
    const qsizetype count = found.size();
    topics_->setTopics(&document_, std::move(found));
    if (word.trimmed().isEmpty())
        showStatus({});
    else if (count == 0)
        showStatus(toQString(texts_.foundNone).arg(word));
    else if (count == 1)
        showStatus(toQString(texts_.foundOne).arg(word));
    else
        showStatus(toQString(texts_.foundMany).arg(count).arg(word));
}

void QtHelpViewer::openFromList(const QModelIndex& index) {
    const int topic = topics_->topicAt(index.row());
    // Opened from the search, a long topic opens at the part where the word first comes.
    if (index.isValid() && topic >= 0 && topic < document_.topics().size())
        go(Page{topic, partsOf(topic).partHolding(searchField_->text())});
}

void QtHelpViewer::stepBack() {
    if (history_.empty() || position_ == 0)
        return;
    --position_;
    showPage(history_[position_]);
    showHistoryButtons();
}

void QtHelpViewer::stepForward() {
    if (position_ + 1 >= history_.size())
        return;
    ++position_;
    showPage(history_[position_]);
    showHistoryButtons();
}

void QtHelpViewer::showHistoryButtons() {
    back_->setEnabled(!history_.empty() && position_ > 0);
    forward_->setEnabled(position_ + 1 < history_.size());
    contents_->setEnabled(document_.status() == HelpDocument::Status::Read);
}

} // namespace ui
