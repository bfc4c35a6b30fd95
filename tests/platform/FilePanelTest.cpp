/*
 * Drives the Qt dialog behind a BFilePanel with key presses and checks the message that a choice
 * sends. A typical test makes a panel with ImportPanel(), shows it, enters a path through Choose()
 * and reads the result from the recorder's list of messages. Messages and the dialog's reactions
 * pass through the event loop, so RunUntilIdle() has to run between a key press and the check on
 * it. The dialog's inner widgets are found by the object names that Qt's own dialog gives them.
 */
#include "platform/storage/FilePanel.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTreeView>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/app/AppDefs.h"
#include "platform/app/Application.h"
#include "platform/app/Looper.h"
#include "platform/app/Message.h"
#include "platform/storage/Entry.h"
#include "platform/testing/Testing.h"
#include "tests/fixtures/Fixtures.h"

namespace fs = std::filesystem;

namespace {

// An application that keeps every message sent to it, standing in for a window.
class RecordingApp : public BApplication {
 public:
  RecordingApp() : BApplication("application/x-vnd.tempori-test") {}
  // Stores a copy, so that a test can read the message after this call has returned.
  void MessageReceived(BMessage* message) override { received.push_back(*message); }

  std::vector<BMessage> received;
};

// The target of the panels that ImportPanel() makes, kept apart from the application so that a
// test can tell which of the two got a message.
class Recorder : public BLooper {
 public:
  void MessageReceived(BMessage* message) override { received.push_back(*message); }

  std::vector<BMessage> received;
};

// Panels are locals of the tests, so they are gone before TearDown() drops the application and
// before the recorder they send to is destroyed.
class FilePanelTest : public testing::Test {
 protected:
  void SetUp() override { app_ = std::make_unique<RecordingApp>(); }
  void TearDown() override {
    // The application goes first and the loop is drained after it, so that events still queued run
    // here and not in the next test.
    app_.reset();
    RunUntilIdle();
  }

  // The panel as an import sets it up: one file, its choice sent as 'bopn' to the recorder.
  std::unique_ptr<BFilePanel> ImportPanel(const entry_ref* directory = nullptr) {
    // Target and message are locals passed by address and end with this function, while the choice
    // comes later: the tests pass only with a panel that keeps what it needs of them.
    BMessenger target(&recorder_);
    BMessage message(FourCC("bopn"));
    // The last two arguments are modality and hiding after a choice: this panel blocks no other
    // window and goes once a file is chosen.
    return std::make_unique<BFilePanel>(B_OPEN_PANEL, &target, directory, 0, false, &message, nullptr, false, true);
  }

  static QFileDialog* DialogOf(const BFilePanel& panel) { return qobject_cast<QFileDialog*>(WidgetOf(&panel)); }

  // Pastes a name into the panel's name field and presses Enter, as a user does.
  static void Choose(const BFilePanel& panel, const std::string& typed) {
    QLineEdit* name = DialogOf(panel)->findChild<QLineEdit*>("fileNameEdit");
    // A failed ASSERT leaves just this helper, not the test that called it, and needs a function
    // returning void.
    ASSERT_NE(name, nullptr);
    // Text set this way opens no completion list, so the Enter that follows goes straight to the
    // field.
    name->setText(QString::fromStdString(typed));
    QTest::keyClick(name, Qt::Key_Return);
    RunUntilIdle();
  }

  static entry_ref RefFor(const std::string& path) {
    entry_ref ref;
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(get_ref_for_path(path.c_str(), &ref), B_OK);
    return ref;
  }

  std::unique_ptr<RecordingApp> app_;
  Recorder recorder_;
  TempDir dir_;
};

TEST_F(FilePanelTest, SendsTheChosenFileAndHides) {
  // The name has to survive the name field, which also reads quoted names as a list of files, and
  // come back in the ref unchanged.
  std::string path = dir_.Path("it's a \"take\" – Übung.wav");
  fs::copy_file(FixturePath("wav-s16.wav"), path);
  std::unique_ptr<BFilePanel> panel = ImportPanel();
  EXPECT_FALSE(panel->IsShowing());
  panel->Show();
  ASSERT_TRUE(panel->IsShowing());
  EXPECT_EQ(DialogOf(*panel)->windowModality(), Qt::NonModal);
  EXPECT_EQ(DialogOf(*panel)->fileMode(), QFileDialog::ExistingFile);

  Choose(*panel, path);
  ASSERT_EQ(recorder_.received.size(), 1u);
  const BMessage& message = recorder_.received[0];
  EXPECT_EQ(message.what, FourCC("bopn"));
  entry_ref ref;
  ASSERT_EQ(message.FindRef("refs", &ref), B_OK);
  EXPECT_EQ(ref, RefFor(path));
  EXPECT_STREQ(ref.name, "it's a \"take\" – Übung.wav");
  // Index 1 would be a second file.
  EXPECT_EQ(message.FindRef("refs", &ref, 1), B_NAME_NOT_FOUND);
  EXPECT_FALSE(panel->IsShowing());
  EXPECT_TRUE(app_->received.empty());

  // Shown again, it offers the same folder.
  panel->Show();
  // ImportPanel() without a folder starts at home, so it was the choice that moved the dialog
  // here.
  EXPECT_EQ(DialogOf(*panel)->directory().absolutePath().toStdString(), fs::canonical(dir_.Path()).string());
}

// Typed key by key, the name field offers completions; their list goes with the panel and does
// not stay on the screen to swallow the next click.
TEST_F(FilePanelTest, ATypedNameLeavesNoCompletionListBehind) {
  for (const char* name : {"take one.wav", "take two.wav"}) fs::copy_file(FixturePath("wav-s16.wav"), dir_.Path(name));
  entry_ref folder = RefFor(dir_.Path());
  std::unique_ptr<BFilePanel> panel = ImportPanel(&folder);
  panel->Show();
  QLineEdit* name = DialogOf(*panel)->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(name, nullptr);
  // The folder's listing arrives while a user looks at it.
  auto* files = DialogOf(*panel)->findChild<QFileSystemModel*>();
  ASSERT_NE(files, nullptr);
  QModelIndex folder_index = files->index(QString::fromStdString(fs::canonical(dir_.Path()).string()));
  // Qt's model lists a folder on another thread, so the rows appear only once the event loop has
  // delivered them. Typing before that would leave the completion nothing to offer.
  ASSERT_TRUE(QTest::qWaitFor([&] { return files->rowCount(folder_index) == 2; }, 5000));
  QTest::keyClicks(name, "take o");
  // "take o" fits "take one.wav" but not "take two.wav", which is enough to open the list.
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  QTest::keyClicks(QApplication::activePopupWidget(), "ne.wav");
  // Keys go to the open list first, as the window system sends them.
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
  RunUntilIdle();
  ASSERT_EQ(recorder_.received.size(), 1u);
  EXPECT_FALSE(panel->IsShowing());
  // The completion list is a top-level window of its own, so a hidden dialog alone would not show
  // that the list is gone.
  for (QWidget* widget : QApplication::topLevelWidgets())
    EXPECT_FALSE(widget->isVisible()) << widget->metaObject()->className();
}

TEST_F(FilePanelTest, ANamedPipeIsSentLikeAnyFileAndAFolderIsOpenedInstead) {
  // Nobody writes to this pipe, so opening it for reading would block: the test ends only if
  // choosing it needs no such open.
  ASSERT_EQ(mkfifo(dir_.Path("pipe.wav").c_str(), 0600), 0);
  fs::create_directory(dir_.Path("takes"));
  std::unique_ptr<BFilePanel> panel = ImportPanel();
  panel->Show();

  Choose(*panel, dir_.Path("takes"));
  EXPECT_TRUE(recorder_.received.empty());
  EXPECT_TRUE(panel->IsShowing());
  EXPECT_EQ(DialogOf(*panel)->directory().absolutePath().toStdString(), dir_.Path("takes"));

  Choose(*panel, dir_.Path("pipe.wav"));
  // The folder sent nothing, so a count of one is the pipe's message alone.
  ASSERT_EQ(recorder_.received.size(), 1u);
  entry_ref ref;
  ASSERT_EQ(recorder_.received[0].FindRef("refs", &ref), B_OK);
  EXPECT_EQ(ref, RefFor(dir_.Path("pipe.wav")));
}

TEST_F(FilePanelTest, CancellingSendsNothing) {
  std::unique_ptr<BFilePanel> panel = ImportPanel();
  panel->Show();
  QTest::keyClick(DialogOf(*panel), Qt::Key_Escape);
  RunUntilIdle();
  EXPECT_FALSE(panel->IsShowing());
  EXPECT_TRUE(recorder_.received.empty());

  panel->Show();
  panel->Hide();
  EXPECT_FALSE(panel->IsShowing());
}

TEST_F(FilePanelTest, OpensInTheGivenFolderOrAtHome) {
  fs::create_directory(dir_.Path("loops"));
  entry_ref loops = RefFor(dir_.Path("loops"));
  // The temporary panel lives until the end of the full expression, so its dialog still exists
  // while the folder is read.
  EXPECT_EQ(DialogOf(*ImportPanel(&loops))->directory().absolutePath().toStdString(), loops.Path());
  EXPECT_EQ(DialogOf(*ImportPanel())->directory().absolutePath(), QDir::homePath());
}

// Each column shows what it has for an audio file whole, and all of them fit beside the names.
TEST_F(FilePanelTest, OpensWideEnoughForItsColumns) {
  fs::copy_file(FixturePath("wav-s16.wav"), dir_.Path("a loop of four bars.wav"));
  entry_ref folder = RefFor(dir_.Path());
  std::unique_ptr<BFilePanel> panel = ImportPanel(&folder);
  panel->Show();
  RunUntilIdle();
  QFileDialog* dialog = DialogOf(*panel);
  auto* list = dialog->findChild<QTreeView*>("treeView");
  ASSERT_NE(list, nullptr);
  const QFontMetrics metrics(list->font());
  // Sample texts for columns 1 to 3, hence the index column - 1; column 0 holds the names.
  const QString shown[] = {"8888.88 KiB", "Ogg Vorbis audio", "12/31/2026 12:59 PM"};
  int columns = list->header()->sectionSize(0);
  for (int column = 1; column <= 3; ++column) {
    EXPECT_GT(list->header()->sectionSize(column), metrics.horizontalAdvance(shown[column - 1])) << column;
    columns += list->header()->sectionSize(column);
  }
  dialog->setViewMode(QFileDialog::Detail);
  RunUntilIdle();
  // The header's length includes the names, so this says that columns 1 to 3 fit in the view
  // together.
  EXPECT_LE(list->header()->length(), list->viewport()->width() + list->header()->sectionSize(0));
  // Taking the names off again leaves columns 1 to 3, and the view must have 20 average characters
  // to spare. With widths of 300, 90, 110 and 140, columns is 640 and the view needs 340 plus
  // those 20 characters.
  EXPECT_GE(list->viewport()->width(), columns - list->header()->sectionSize(0) + 20 * metrics.averageCharWidth());
  EXPECT_TRUE(dialog->screen()->availableGeometry().contains(QRect(QPoint(0, 0), dialog->size())));
  panel->Hide();
}

TEST_F(FilePanelTest, TheOtherOptionsAndTheDefaults) {
  for (const char* name : {"one.wav", "two.wav"}) fs::copy_file(FixturePath("wav-s16.wav"), dir_.Path(name));
  entry_ref folder = RefFor(dir_.Path());
  // Several files, modal, staying up; sent to the application as B_REFS_RECEIVED.
  BFilePanel panel(B_OPEN_PANEL, nullptr, &folder, 0, true, nullptr, nullptr, true, false);
  panel.Show();
  EXPECT_EQ(DialogOf(panel)->windowModality(), Qt::ApplicationModal);
  // Several names are entered in quotes with a space between them, and are looked up in the folder
  // the panel shows.
  Choose(panel, "\"one.wav\" \"two.wav\"");
  ASSERT_EQ(app_->received.size(), 1u);
  const BMessage& message = app_->received[0];
  EXPECT_EQ(message.what, uint32(B_REFS_RECEIVED));
  entry_ref first;
  entry_ref second;
  ASSERT_EQ(message.FindRef("refs", &first, 0), B_OK);
  ASSERT_EQ(message.FindRef("refs", &second, 1), B_OK);
  EXPECT_EQ(std::vector<std::string>({first.name, second.name}), std::vector<std::string>({"one.wav", "two.wav"}));
  EXPECT_TRUE(panel.IsShowing());
}

}  // namespace
