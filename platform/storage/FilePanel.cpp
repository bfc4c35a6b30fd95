#include "platform/storage/FilePanel.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QHideEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTreeView>
#include <algorithm>

#include "platform/app/AppDefs.h"
#include "platform/app/Application.h"
#include "platform/storage/Entry.h"

namespace {

// Qt's dialog reads double quotes in the name field as marks around several names, so a file
// whose name holds one could not be chosen. Choosing one file, the name is taken whole.
class FileDialog : public QFileDialog {
 public:
  void accept() override {
    auto* name = findChild<QLineEdit*>("fileNameEdit");
    QFileInfo typed(directory(), name != nullptr ? name->text() : QString());
    if (fileMode() == ExistingFile && typed.exists() && !typed.isDir()) {
      emit filesSelected({typed.absoluteFilePath()});
      QDialog::accept();
      return;
    }
    QFileDialog::accept();
  }

 protected:
  // The name field's list of completions is a window of its own: left open, it would stay on the
  // screen and swallow the user's next click.
  void hideEvent(QHideEvent* event) override {
    auto* name = findChild<QLineEdit*>("fileNameEdit");
    if (name != nullptr && name->completer() != nullptr) name->completer()->popup()->hide();
    QFileDialog::hideEvent(event);
  }
};

// Wide enough for what the columns show of an audio file ("285.4 KiB", "FLAC audio", its date),
// and the dialog wide enough for them beside the names and the places: measured in the
// dialog's font, not by reading every row.
void SizeForColumns(QFileDialog* dialog) {
  auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
  if (list == nullptr) return;
  const QFontMetrics metrics(list->font());
  const int margin = 3 * metrics.averageCharWidth();
  const QString widest[] = {QStringLiteral("8888.88 KiB"), QStringLiteral("Ogg Vorbis audio"),
                            QStringLiteral("88/88/8888 88:88 AM")};
  int columns = 0;
  for (int column = 1; column <= 3; ++column) {
    const int width = metrics.horizontalAdvance(widest[column - 1]) + margin;
    list->header()->resizeSection(column, width);
    columns += width;
  }
  const int names = 40 * metrics.averageCharWidth();
  const int places = 20 * metrics.averageCharWidth();
  QSize size(std::max(dialog->sizeHint().width(), names + columns + places + 4 * margin),
             std::max(dialog->sizeHint().height(), 30 * metrics.height()));
  if (const QScreen* screen = dialog->screen()) size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  dialog->resize(size);
}

}  // namespace

BFilePanel::BFilePanel(file_panel_mode, BMessenger* target, const entry_ref* directory, uint32 nodeFlavors,
                       bool allowMultipleSelection, BMessage* message, BRefFilter*, bool modal, bool hideWhenDone)
    : dialog_(std::make_unique<FileDialog>()),
      target_(target != nullptr ? *target : BMessenger(be_app)),
      message_(message != nullptr ? *message : BMessage(B_REFS_RECEIVED)),
      hide_when_done_(hideWhenDone) {
  // The same dialog on every desktop, and one that tests can drive.
  dialog_->setOption(QFileDialog::DontUseNativeDialog);
  dialog_->setAcceptMode(QFileDialog::AcceptOpen);
  if (nodeFlavors == B_DIRECTORY_NODE) {
    dialog_->setFileMode(QFileDialog::Directory);
    dialog_->setOption(QFileDialog::ShowDirsOnly);
  } else {
    dialog_->setFileMode(allowMultipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  }
  dialog_->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
  dialog_->setDirectory(directory != nullptr ? QFile::decodeName(directory->Path().c_str()) : QDir::homePath());
  SizeForColumns(dialog_.get());
  QObject::connect(dialog_.get(), &QFileDialog::filesSelected, [this](const QStringList& chosen) {
    std::vector<std::string> paths;
    for (const QString& path : chosen) paths.push_back(QFile::encodeName(path).toStdString());
    SendChoice(paths);
    // The next choice starts next to this one.
    if (!chosen.isEmpty()) dialog_->setDirectory(QFileInfo(chosen.first()).absolutePath());
  });
  // Signalled once the dialog has hidden itself.
  QObject::connect(dialog_.get(), &QDialog::accepted, [this] {
    if (!hide_when_done_) Show();
  });
}

BFilePanel::~BFilePanel() = default;

void BFilePanel::SendChoice(const std::vector<std::string>& paths) {
  BMessage message(message_);
  for (const std::string& path : paths) {
    entry_ref ref;
    if (get_ref_for_path(path.c_str(), &ref) == B_OK) message.AddRef("refs", &ref);
  }
  if (message.HasField("refs")) target_.SendMessage(&message);
}

void BFilePanel::Show() {
  if (!dialog_->isVisible()) {
    dialog_->show();
    return;
  }
  // Already open, perhaps behind other windows.
  dialog_->raise();
  dialog_->activateWindow();
}

void BFilePanel::Hide() { dialog_->hide(); }

bool BFilePanel::IsShowing() const { return dialog_->isVisible(); }
