/*
 * Shows a flat table with a Qt tree widget whose rows are all top-level items. The tree holds the
 * rows, their texts and the selection; this class keeps only the removal message and turns row
 * indexes into items at each call. A changed selection invokes the control's own message, the
 * delete keys the removal message. Neither key removes a row here: that is left to whoever
 * receives the message.
 */
#include "platform/interface/ListView.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>
#include <algorithm>
#include <functional>

#include "platform/interface/FixedLook.h"

namespace {

class RowTree : public QTreeWidget {
 public:
  explicit RowTree(std::function<void()> remove) : remove_(std::move(remove)) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Backspace counts as Delete. Both stop here and do not reach the tree's own key handling.
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
      remove_();
      return;
    }
    QTreeWidget::keyPressEvent(event);
  }

 private:
  std::function<void()> remove_;
};

}  // namespace

// The key callback is made before removal_ is initialized, so it captures this and asks for the
// message only when a key is pressed.
BListView::BListView(BRect frame, const char* name, const std::vector<BListColumn>& columns, BMessage* selectionMessage,
                     BMessage* removalMessage, uint32 resizingMode, uint32 flags)
    : BControl(frame, name, nullptr, selectionMessage, resizingMode, flags,
               new RowTree([this] { Invoke(RemovalMessage()); })),
      removal_(removalMessage) {
  auto* tree = static_cast<QTreeWidget*>(Widget());
  tree->setRootIsDecorated(false);
  tree->setUniformRowHeights(true);
  tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
  tree->setColumnCount(int(columns.size()));
  QStringList labels;
  for (const BListColumn& column : columns) labels << QString::fromStdString(column.title);
  tree->setHeaderLabels(labels);
  // Widths fixed at the start, not fitted to the rows: fitting looks at every row at each change.
  const QFontMetrics metrics(platform::FixedFont());
  const int padding = 2 * metrics.averageCharWidth();
  tree->header()->setStretchLastSection(true);
  for (int column = 0; column < int(columns.size()); ++column) {
    // With an average character of 7 pixels and a title of 40, the title needs 40 + 14 = 54; 10
    // characters ask for 70 and win, while 0 characters leave 54.
    const int title = metrics.horizontalAdvance(labels[column]) + padding;
    tree->header()->resizeSection(
        column, std::max(title, int(columns[size_t(column)].characters) * metrics.averageCharWidth()));
  }
  // The signal does not tell a user's choice from a program's: Select also sends the message when
  // it changes the selection.
  QObject::connect(tree, &QTreeWidget::itemSelectionChanged, [this] { Invoke(); });
}

int32 BListView::CountRows() const { return static_cast<QTreeWidget*>(Widget())->topLevelItemCount(); }

int32 BListView::AddRow() {
  auto* tree = static_cast<QTreeWidget*>(Widget());
  tree->addTopLevelItem(new QTreeWidgetItem);
  return tree->topLevelItemCount() - 1;
}

void BListView::SetText(int32 row, int32 column, const std::string& text) {
  QTreeWidgetItem* item = static_cast<QTreeWidget*>(Widget())->topLevelItem(row);
  // An index outside the rows gives a null item, and the call does nothing.
  if (item != nullptr) item->setText(column, QString::fromStdString(text));
}

std::string BListView::Text(int32 row, int32 column) const {
  QTreeWidgetItem* item = static_cast<QTreeWidget*>(Widget())->topLevelItem(row);
  return item != nullptr ? item->text(column).toStdString() : std::string();
}

// Taking an item out passes its ownership here, so it is deleted; for a bad index that is a
// harmless delete of null. Later rows move up by one: to remove rows 1 and 3, remove 3 first.
void BListView::RemoveRow(int32 row) { delete static_cast<QTreeWidget*>(Widget())->takeTopLevelItem(row); }

void BListView::MakeEmpty() { static_cast<QTreeWidget*>(Widget())->clear(); }

std::vector<int32> BListView::Selection() const {
  auto* tree = static_cast<QTreeWidget*>(Widget());
  std::vector<int32> rows;
  for (QTreeWidgetItem* item : tree->selectedItems()) rows.push_back(tree->indexOfTopLevelItem(item));
  // Qt does not promise the selected items in row order.
  std::sort(rows.begin(), rows.end());
  return rows;
}

void BListView::Select(int32 row) {
  auto* tree = static_cast<QTreeWidget*>(Widget());
  QTreeWidgetItem* item = tree->topLevelItem(row);
  if (item != nullptr) tree->setCurrentItem(item);
}
