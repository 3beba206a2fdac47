/*
 * Feeds a list view from indexes into the document's topics; a title is looked up and shortened
 * only when the view asks for its row.
 */
#include "ui/qt/help/qthelptopiclist.h"

#include <algorithm>
#include <utility>

namespace ui {

void HelpTopicList::setTopics(const HelpDocument* document, QVector<int> topics) {
    beginResetModel();
    // Kept by pointer, so the document must outlive its use here.
    document_ = document;
    topics_ = std::move(topics);
    endResetModel();
}

int HelpTopicList::topicAt(int row) const {
    return row >= 0 && row < topics_.size() ? topics_[row] : -1;
}

std::optional<int> HelpTopicList::rowOf(int topic) const {
    // A binary search, hence the ascending order: in {2, 5, 9} topic 5 gives row 1, while 6 stops
    // at 9 and gives nothing.
    const auto it = std::lower_bound(topics_.begin(), topics_.end(), topic);
    if (it == topics_.end() || *it != topic)
        return std::nullopt;
    return static_cast<int>(it - topics_.begin());
}

int HelpTopicList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(topics_.size());
}

QVariant HelpTopicList::data(const QModelIndex& index, int role) const {
    if (!document_ || role != Qt::DisplayRole || index.parent().isValid())
        return {};
    const int topic = topicAt(index.row());
    if (topic < 0 || topic >= document_->topics().size())
        return {};
    return shortTitle(document_->topics()[topic].title);
}

} // namespace ui
