#pragma once

#include "ui/qt/help/qthelpdocument.h"

#include <QAbstractListModel>
#include <QVector>
#include <optional>

namespace ui {

// The titles of the topics the search leaves, in the manual's order. The view asks for the
// rows it shows only, so a manual of any length is listed at once.
class HelpTopicList : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // The topics of the document by their indexes, ascending.
    void setTopics(const HelpDocument* document, QVector<int> topics);
    int topicAt(int row) const;
    // The row of the topic, when it is listed.
    std::optional<int> rowOf(int topic) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const HelpDocument* document_ = nullptr;
    QVector<int> topics_;
};

} // namespace ui
