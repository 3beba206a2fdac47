#pragma once

#include "ui/qt/help/qthelpdocument.h"
#include "ui/qt/help/qthelptopiclist.h"
#include "ui/qt/help/qthelptopicparts.h"
#include "ui/qt/help/qthelpviewertexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// Shows the manual and nothing else: no link out of it is followed, no image or other
// resource is loaded, nothing runs. Its documents load nothing either (HelpTextDocument).
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl& name) override;

    // What a screen reader hears after a link's text when Tab selects the link, after a
    // heading's words when H finds it ("%1" its level), and when H finds no heading.
    QString linkSpoken;
    QString headingSpoken;
    QString noMoreHeadings;

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // H and Shift+H, as a screen reader goes from heading to heading in a document: the caret
    // to the next heading of the text shown, or the one before, and its words and level said.
    void goToHeading(bool forward);
};

// One window for the manual, made on the first call and reused: a topic, or the list of all
// topics with a search, back and forward, and links between topics. It does not block: the
// window it was opened from goes on while it is open. It speaks the words it is given.
class QtHelpViewer {
public:
    explicit QtHelpViewer(HelpViewerTexts texts);
    QtHelpViewer(const QtHelpViewer&) = delete;
    QtHelpViewer& operator=(const QtHelpViewer&) = delete;
    ~QtHelpViewer();

    // The command is that of the classic help viewer: a topic by its context number, the
    // topic that holds the heading `key` (at that heading), or the list of topics. The file is
    // read afresh each time.
    void show(const std::string& file, int command, std::int32_t context,
              const std::string& key = {});

    QWidget* window() const { return window_; }
    HelpBrowser* browser() const { return browser_; }
    QListView* topicList() const { return topicList_; }
    // The topics the list shows, by their index in the manual.
    const HelpTopicList* listedTopics() const { return topics_; }
    QLineEdit* searchField() const { return searchField_; }
    QPushButton* backButton() const { return back_; }
    QPushButton* forwardButton() const { return forward_; }
    QLabel* statusLine() const { return status_; }
    // Below a long topic: the part shown, and the parts before and after it.
    QWidget* partBar() const { return partBar_; }
    QLabel* partLine() const { return partLine_; }
    QPushButton* partBeforeButton() const { return partBefore_; }
    QPushButton* partAfterButton() const { return partAfter_; }

private:
    // What the browser shows: a topic, or the list of topics.
    struct Page {
        int topic;            // -1: the list of topics
        int part = 0;         // of a long topic
        QString heading = {}; // the caret stands there; empty: at the beginning
        bool operator==(const Page&) const = default;
    };

    void makeWindow();
    void readFile(const QString& path);
    // The first topic with a heading of these words, at the part that holds it.
    std::optional<Page> pageWithHeading(const QString& words);
    void go(Page page);
    void showPage(Page page);
    const HelpTopicParts& partsOf(int topic);
    void goToPart(int step);
    void showPartBar(int part, int parts);
    void showContents(const QString& message);
    void showMessage(const QString& message);
    // The status line below the buttons.
    void showStatus(const QString& message);
    void followLink(const QUrl& url);
    void search(const QString& word);
    void putAway();
    void openFromList(const QModelIndex& index);
    void markInList(const QModelIndex& index);
    void listTakesTheKeyboard();
    void markFirst(const QString& word);
    void stepBack();
    void stepForward();
    void showHistoryButtons();

    const HelpViewerTexts texts_;
    QPointer<QWidget> window_;
    // The window that was active when the manual was last opened.
    QPointer<QWidget> openedFrom_;
    QPointer<HelpBrowser> browser_;
    QPointer<QListView> topicList_;
    QPointer<HelpTopicList> topics_;
    QPointer<QLineEdit> searchField_;
    QPointer<QPushButton> back_;
    QPointer<QPushButton> forward_;
    QPointer<QPushButton> contents_;
    QPointer<QLabel> status_;
    QPointer<QWidget> partBar_;
    QPointer<QLabel> partLine_;
    QPointer<QPushButton> partBefore_;
    QPointer<QPushButton> partAfter_;

    HelpDocument document_;
    // The parts of the topic shown last, cut once for all the ways through it.
    int partsTopic_ = -1;
    HelpTopicParts parts_;
    std::vector<Page> history_;
    std::size_t position_ = 0; // of the page shown, in history_
};

} // namespace ui
