/*
 * Drives the main window's file tempo list through real messages, menu items and Qt dialogs, and
 * checks what its rows, the panel beside them and the files on disk hold afterwards. The fixture
 * opens the module and builds a small library on disk; a test then drops or chooses paths, waits,
 * and compares cell texts. Handling a message and finishing the work it starts are two separate
 * things: rows appear once the messages are handled, while readings and writes go on in the
 * background and are polled against a deadline. Command line tools serve as the independent
 * witness for tempos, tags and attributes.
 */
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/AppDefs.h"
#include "platform/app/Message.h"
#include "platform/app/MessagePump.h"
#include "platform/interface/ListView.h"
#include "platform/interface/StringView.h"
#include "platform/storage/Entry.h"
#include "tests/cli/ToolRun.h"
#include "tests/fixtures/BeatAudio.h"
#include "tests/fixtures/CommaLocale.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/window/WindowFixture.h"
#include "window/file_tempo/FileTempoColumns.h"

namespace fs = std::filesystem;

namespace {

// Short names for the window's own column indexes, so a change of column order there carries over
// to the cells read here.
constexpr int32 kName = kNameColumn;
constexpr int32 kDetected = kDetectedColumn;
constexpr int32 kKind = kKindColumn;
constexpr int32 kBpm = kBpmColumn;
constexpr int32 kStored = kStoredColumn;
constexpr int32 kState = kStateColumn;

// A library as users keep one: nested folders, hidden files and folders, a link to a folder
// inside it, a text file and a file that is no audio though its name says so.
void MakeLibrary(const std::string& lib) {
  // The ASSERT checks below return from the enclosing function when they fail, which is why this
  // helper returns void.
  fs::create_directories(lib + "/sub/deep");
  fs::create_directories(lib + "/.hidden folder");
  // Exactly four bars at 128, so the list is expected to call it "Loop, 4 bars" at 128.00.
  ASSERT_TRUE(MakeBeatAudio(lib + "/a loop.wav", Beat::kDrums, 128, BarsLength(128, 4)));
  // The length is in seconds: 9.3 s at 100 BPM is 15.5 beats, no whole number of bars, so this
  // file is expected to read as a song and not as a loop.
  ASSERT_TRUE(MakeBeatAudio(lib + "/sub/song.flac", Beat::kDrums, 100, 9.3));
  ASSERT_TRUE(MakeBeatAudio(lib + "/sub/deep/two bars.wav", Beat::kClicks, 90, BarsLength(90, 2)));
  ASSERT_TRUE(MakeBeatAudio(lib + "/sub/deep/silence.wav", Beat::kSilence, 120, 4));
  ASSERT_TRUE(MakeBeatAudio(lib + "/.hidden.wav", Beat::kDrums, 120, 4));
  ASSERT_TRUE(MakeBeatAudio(lib + "/.hidden folder/inside.wav", Beat::kDrums, 120, 4));
  std::ofstream(lib + "/notes.txt") << "not audio\n";
  // The name gets this file into the list and the content makes its reading fail, so its row stays
  // and gives a reason.
  std::ofstream(lib + "/broken.wav") << "RIFF but nothing a decoder reads";
  // Following this link would list the three audio files under sub a second time by other paths.
  fs::create_directory_symlink(lib + "/sub", lib + "/link to sub");
}

// GoogleTest builds a new fixture object for each test, so each starts with an empty list and a
// library made anew, and tags written by one test do not show in the next. SetUp leaves the module
// open; nothing is listed until the test asks for it.
class FileTempoListTest : public WindowFixture {
 protected:
  void SetUp() override {
    // The base class goes first, since the menu item below is looked up in the window it makes.
    WindowFixture::SetUp();
    MenuItem("File Tempo Calc")->Invoke();
    RunUntilIdle();
    MakeLibrary(Library());
  }
  std::string Library() const { return dir_.Path("library"); }
  // The files of the library the list should hold, in its order.
  std::vector<std::string> Listed() const {
    // The tests rely on these positions: 0 is the drum loop, 1 the broken file, 2 silence, 3 the
    // two bars, 4 the song. The order goes by path, so sub/deep comes before sub/song.flac.
    const std::string lib = Library();
    return {lib + "/a loop.wav", lib + "/broken.wav", lib + "/sub/deep/silence.wav", lib + "/sub/deep/two bars.wav",
            lib + "/sub/song.flac"};
  }

  BListView* List() const {
    // The cast gives null both when no view has this name and when the view is of another type.
    // EXPECT reports it, as ASSERT cannot be used in a function that returns a value.
    auto* list = dynamic_cast<BListView*>(window_->FindView("FileTempoList"));
    EXPECT_NE(list, nullptr);
    return list;
  }
  // Takes the texts as they stand now, top row first; an empty list gives an empty vector. Callers
  // that poll must call it again for fresh states.
  std::vector<std::string> Column(int32 column) const {
    std::vector<std::string> texts;
    for (int32 row = 0; row < List()->CountRows(); ++row) texts.push_back(List()->Text(row, column));
    return texts;
  }
  std::string Line(const char* name) const { return dynamic_cast<BStringView*>(window_->FindView(name))->Text(); }

  // Puts all paths into one message, as a drop of several files does, with one "refs" value per
  // path in the order given. On return the rows are listed, but their readings may still be
  // running: a test that checks results calls WaitForList next.
  void Drop(const std::vector<std::string>& paths) const {
    BMessage message(B_SIMPLE_DATA);
    for (const std::string& path : paths) {
      entry_ref ref;
      EXPECT_EQ(get_ref_for_path(path.c_str(), &ref), B_OK) << path;
      message.AddRef("refs", &ref);
    }
    window_->PostMessage(&message);
    RunUntilIdle();
  }
  // Every row and the panel done with their readings.
  void WaitForList() const {
    // The panel reads its file apart from the list, so both have to be asked: the panel by its
    // status line, the list by the state of each row.
    auto busy = [this] {
      const std::string status = Line("FileTempoStatusString");
      if (status == "Reading the file..." || status == "Detecting the tempo...") return true;
      for (const std::string& state : Column(kState))
        if (IsBeingRead(state)) return true;
      return false;
    };
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (busy() && std::chrono::steady_clock::now() < deadline) {
      // The pause gives the background readings time to get on; RunUntilIdle then handles the
      // reports they have sent, without which no state text would change.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      RunUntilIdle();
    }
    // Asked once more after the loop, so that running out of the 60 seconds counts as a failure
    // instead of passing for a finished list.
    EXPECT_FALSE(busy());
  }
  // Searches all widgets of the application, as the dialog is not reached through the window. Only
  // a visible one counts, so null also tells a test that the dialog has closed.
  static QFileDialog* ShownDialog() {
    for (QWidget* widget : QApplication::allWidgets())
      if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog != nullptr && dialog->isVisible()) return dialog;
    return nullptr;
  }
  // Gives the window a command by its code alone, with no button or menu item looked up. The
  // message has been handled on return, though work it started in the background may not have
  // ended.
  void Post(uint32 code) const {
    window_->PostMessage(code);
    RunUntilIdle();
  }

  TempDir dir_;
};

// Splits a line at its tabs and keeps empty fields. getline alone gives no field after a final
// tab: "a\t" would yield one field, so the check on the last character adds the empty second. The
// tool's last column is empty for a file with no stored tempo, and the caller counts on six
// fields. An empty line yields none.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

TEST_F(FileTempoListTest, AFolderListsItsAudioFilesThroughSubfoldersWithoutHiddenFilesOrLinkedFolders) {
  Drop({Library()});
  std::vector<std::string> names;
  for (const std::string& path : Listed()) names.push_back(fs::path(path).filename());
  // Compared before WaitForList: names are there as soon as the drop is handled, ahead of the
  // readings.
  EXPECT_EQ(Column(kName), names);
  WaitForList();
  const std::vector<std::string> states = Column(kState);
  ASSERT_EQ(states.size(), 5u);
  EXPECT_EQ(states[0], "Done");
  // With a start position of 0, rfind can only match at the very beginning, so this tests the
  // prefix and leaves the reason open.
  EXPECT_EQ(states[1].rfind("Failed: ", 0), 0u) << states[1];
  EXPECT_EQ(states[2], "Done");
  EXPECT_EQ(states[3], "Done");
  EXPECT_EQ(states[4], "Done");
  EXPECT_EQ(List()->Text(0, kKind), "Loop, 4 bars");
  EXPECT_EQ(List()->Text(0, kBpm), "128.00");
  EXPECT_EQ(List()->Text(2, kKind), "No beat");
  EXPECT_EQ(List()->Text(3, kKind), "Loop, 2 bars");
  EXPECT_EQ(List()->Text(3, kBpm), "90.00");
  EXPECT_EQ(List()->Text(4, kKind), "Song");
  // The first file shows in the panel as a file opened alone does.
  EXPECT_EQ(Line("FileTempoNameString"), "a loop.wav");
  EXPECT_EQ(Text("FileTempoBpmTextControl"), "128.00");
}

// The list reads each file as tempori-tempo does: the same tempos, readings, bars, stored tempos
// and reasons for the files it cannot read.
TEST_F(FileTempoListTest, TheListsReadingsAreTempoToolsOnTheSameFiles) {
  std::vector<std::string> arguments = {"--tsv"};
  for (const std::string& path : Listed()) arguments.push_back(path);
  // The tool gets the same files in the same order and runs before the list touches them, so both
  // read the same bytes.
  const ToolRun tool = RunTool(TEMPORI_TEMPO_TOOL, arguments);
  Drop({Library()});
  WaitForList();
  std::map<std::string, std::vector<std::string>> table;
  std::stringstream out(tool.out);
  std::string line;
  std::getline(out, line);  // the header
  while (std::getline(out, line)) {
    std::vector<std::string> fields = Fields(line);
    // Keyed by path, the first field, so that a listed file the tool gave no line for is noticed
    // below by its absence.
    table[fields[0]] = fields;
  }
  const std::vector<std::string> listed = Listed();
  // All but broken.wav.
  ASSERT_EQ(table.size(), listed.size() - 1) << tool.out;
  ASSERT_EQ(List()->CountRows(), int32(listed.size()));
  for (size_t i = 0; i < listed.size(); ++i) {
    const int32 row = int32(i);
    SCOPED_TRACE(listed[i]);
    auto found = table.find(listed[i]);
    if (found == table.end()) {
      // "Failed: " is eight characters, so substr(8) leaves the bare reason. The tool must have
      // written the path, a colon and that same reason as a line of its error output.
      EXPECT_NE(tool.err.find(listed[i] + ": " + List()->Text(row, kState).substr(8) + "\n"), std::string::npos)
          << tool.err;
      continue;
    }
    const std::vector<std::string>& fields = found->second;
    // The fields are the path, the detected tempo, the reading, the number of bars, the tempo and
    // the stored tempos.
    ASSERT_EQ(fields.size(), 6u);
    EXPECT_EQ(List()->Text(row, kDetected), fields[1]);
    // The tool's "loop" with 4 bars becomes "Loop, 4 bars", and with 1 it becomes "Loop, 1 bar"; a
    // reading that is neither loop nor song must show as "No beat".
    const std::string kind = fields[2] == "loop"   ? "Loop, " + fields[3] + (fields[3] == "1" ? " bar" : " bars")
                             : fields[2] == "song" ? "Song"
                                                   : "No beat";
    EXPECT_EQ(List()->Text(row, kKind), kind);
    EXPECT_EQ(List()->Text(row, kBpm), fields[4]);
    std::string stored = fields[5];
    // Turns the tool's form of the stored tempos into the list's: "A=1,B=2" becomes "A 1,B 2" here
    // and "A 1, B 2" below. There, comma++ moves the next search past the comma just replaced;
    // without it the same comma would be found forever.
    for (char& c : stored) c = c == '=' ? ' ' : c;
    size_t comma = 0;
    while ((comma = stored.find(',', comma)) != std::string::npos) stored.replace(comma++, 1, ", ");
    EXPECT_EQ(List()->Text(row, kStored), stored);
  }
}

// On a German desktop, which writes decimal commas: a range typed with a comma counts for the files
// listed after it (90.5 doubles the two bars at 90 into four at 180), and each row shows, with
// points, the numbers the panel shows for its file when the row is chosen.
TEST_F(FileTempoListTest, OnACommaDesktopEachRowShowsWhatThePanelShowsForItsFile) {
  CommaLocale german;
  ASSERT_TRUE(german.Made());
  // The tag is set before the drop, so the row's first reading already finds it. It shows with two
  // decimals, 99.50.
  ASSERT_EQ(RunTool("metaflac", {"--set-tag=BPM=99.5", Listed()[4]}).status, 0);
  // The range has to be in place before the drop. The drums at 128 already lie between 90.5 and
  // 181 and keep their tempo, while the clicks at 90 fall below it.
  Enter("FileTempoRangeLowTextControl", "90,5");
  Enter("FileTempoRangeHighTextControl", "181");
  RunUntilIdle();
  Drop({Library()});
  WaitForList();
  EXPECT_EQ(Column(kKind), (std::vector<std::string>{"Loop, 4 bars", "", "No beat", "Loop, 4 bars", "Song"}));
  EXPECT_EQ(List()->Text(3, kBpm), "180.00");
  EXPECT_EQ(List()->Text(4, kStored), "Vorbis BPM 99.50");
  // Row 1 is left out, as broken.wav has no reading to compare.
  for (int32 row : {0, 2, 3, 4}) {
    SCOPED_TRACE(List()->Text(row, kName));
    List()->Select(row);
    RunUntilIdle();
    // Choosing a row makes the panel read that file, so its fields are compared only once this is
    // done.
    WaitForList();
    EXPECT_EQ(Line("FileTempoNameString"), List()->Text(row, kName));
    EXPECT_EQ(Text("FileTempoDetectedTextControl"), List()->Text(row, kDetected));
    if (List()->Text(row, kKind) != "No beat") {
      EXPECT_EQ(Text("FileTempoBpmTextControl"), List()->Text(row, kBpm));
    }
    const std::string stored = List()->Text(row, kStored);
    EXPECT_EQ(Line("FileTempoStoredString"), "Stored: " + (stored.empty() ? "none" : stored));
  }
}

// Rows keep the order of dropping, song.flac first, and are not sorted. The second drop of a
// listed file adds no row but still brings that file into the panel, which is why the panel shows
// row 1 before row 0 is chosen.
TEST_F(FileTempoListTest, SeveralFilesDroppedAtOnceAreListedOnceAndAChosenRowShowsInThePanel) {
  const std::vector<std::string> listed = Listed();
  Drop({listed[4], listed[0]});
  Drop({listed[0]});
  EXPECT_EQ(Column(kName), (std::vector<std::string>{"song.flac", "a loop.wav"}));
  WaitForList();
  EXPECT_EQ(Line("FileTempoNameString"), "a loop.wav");
  List()->Select(0);
  RunUntilIdle();
  WaitForList();
  EXPECT_EQ(Line("FileTempoNameString"), "song.flac");
  EXPECT_EQ(Line("FileTempoKindString"), "Song");
  EXPECT_EQ(Text("FileTempoBpmTextControl"), List()->Text(0, kBpm));
}

// Ctrl+O here opens into this module, several files at once; elsewhere into Loop/Sample Calc.
TEST_F(FileTempoListTest, OpenAudioFileHereChoosesSeveralFilesForTheList) {
  MenuItem("Open Audio File")->Invoke();
  RunUntilIdle();
  QFileDialog* dialog = ShownDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(window_->FindView("FileTempoDrawView")->IsHidden());
  dialog->setDirectory(QString::fromStdString(Library() + "/sub/deep"));
  // Qt gives this object name to the name field of the file dialog it draws itself.
  auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(name, nullptr);
  // Names in quotes are how Qt's dialog takes several files at once. They are listed as typed,
  // "two bars.wav" first, although a folder listing would put silence.wav ahead.
  name->setText("\"two bars.wav\" \"silence.wav\"");
  QTest::keyClick(name, Qt::Key_Return);
  RunUntilIdle();
  EXPECT_EQ(ShownDialog(), nullptr);
  EXPECT_EQ(Column(kName), (std::vector<std::string>{"two bars.wav", "silence.wav"}));
  WaitForList();

  // The same menu item is now used from another module, where it must leave that module's view
  // showing.
  MenuItem("Loop/Sample Calc")->Invoke();
  RunUntilIdle();
  MenuItem("Open Audio File")->Invoke();
  RunUntilIdle();
  ASSERT_NE(ShownDialog(), nullptr);
  EXPECT_FALSE(window_->FindView("LoopDrawView")->IsHidden());
  // ShownDialog looks through the whole application, so a dialog left open here could be found by
  // a later test.
  ShownDialog()->hide();
}

// Typing "sub" inside the library chooses library/sub, so the files directly in the library stay
// out, while those in sub/deep come in ahead of song.flac.
TEST_F(FileTempoListTest, AddFolderChoosesAFolderWhoseAudioFilesAreListed) {
  Post(FourCC("ftaf"));
  QFileDialog* dialog = ShownDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->setDirectory(QString::fromStdString(Library()));
  auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(name, nullptr);
  name->setText("sub");
  QTest::keyClick(name, Qt::Key_Return);
  RunUntilIdle();
  EXPECT_EQ(ShownDialog(), nullptr);
  EXPECT_EQ(Column(kName), (std::vector<std::string>{"silence.wav", "two bars.wav", "song.flac"}));
  WaitForList();
}

// Row numbers move up after each removal: once broken.wav at row 1 is gone, row 3 is song.flac,
// which was row 4. No WaitForList comes before the clearing, so readings may still be under way
// when it happens.
TEST_F(FileTempoListTest, RemoveTakesTheChosenRowsAndClearEmptiesTheList) {
  Drop({Library()});
  List()->Select(1);
  RunUntilIdle();
  Post(FourCC("ftlr"));
  EXPECT_EQ(Column(kName), (std::vector<std::string>{"a loop.wav", "silence.wav", "two bars.wav", "song.flac"}));
  // Delete in the list does the same.
  List()->Select(3);
  RunUntilIdle();
  // The key press goes to the Qt widget behind the list, as that is what receives keys.
  QTest::keyClick(WidgetOf(List()), Qt::Key_Delete);
  RunUntilIdle();
  EXPECT_EQ(Column(kName), (std::vector<std::string>{"a loop.wav", "silence.wav", "two bars.wav"}));
  Post(FourCC("ftlc"));
  EXPECT_EQ(List()->CountRows(), 0);
  // Reports of the readings stopped by the clearing change nothing.
  WaitForList();
  EXPECT_EQ(List()->CountRows(), 0);
  // What was removed may be listed again.
  Drop({Library()});
  // Five rows again: paths that were cleared no longer count as already listed.
  EXPECT_EQ(List()->CountRows(), 5);
  WaitForList();
}

// The panel holds the first file dropped, so the write goes to row 0 with the panel's 128.00. That
// row must then show both the new state and the stored value, while row 1 keeps its own state.
TEST_F(FileTempoListTest, AWriteFromThePanelShowsInTheFilesRow) {
  Drop({Listed()[0], Listed()[4]});
  WaitForList();
  Post(FourCC("ftwa"));
  WaitForList();
  EXPECT_EQ(Line("FileTempoStatusString"), "Attribute written: 128.00");
  EXPECT_EQ(List()->Text(0, kState), "Written");
  EXPECT_EQ(List()->Text(0, kStored), "user.BPM 128.00");
  EXPECT_EQ(List()->Text(1, kState), "Done");
}

// Asks ffprobe for one tag and returns its bare value, without section lines or the key's name.
// The output ends in a newline, so expected values carry one too.
std::string ProbedTag(const std::string& path, const std::string& key) {
  return RunTool("ffprobe", {"-v", "error", "-show_entries", "format_tags=" + key, "-of",
                             "default=noprint_wrappers=1:nokey=1", path})
      .out;
}

// Write All tags every row read to its end with its own tempo, as ffprobe reads the tags back; a
// file that could not be read is left alone, and no beat means nothing to write.
TEST_F(FileTempoListTest, WriteAllTagsEveryReadRowWithItsOwnTempo) {
  Drop({Library()});
  WaitForList();
  // Kept from before the write, to show afterwards that the unreadable file has not changed by a
  // single byte.
  const std::string broken = FileBytes(Listed()[1]);
  Post(FourCC("ftwl"));
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // A state that begins with "Writ" but is not "Written" means a write is waiting or running.
  // Failed rows and "No tempo to write" do not match, so they never hold up the loop.
  auto writing = [this] {
    for (const std::string& state : Column(kState))
      if (state.rfind("Writ", 0) == 0 && state != "Written") return true;
    return false;
  };
  while (writing() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    RunUntilIdle();
  }
  const std::vector<std::string> states = Column(kState);
  ASSERT_EQ(states.size(), 5u);
  EXPECT_EQ(states[0], "Written");
  EXPECT_EQ(states[1].rfind("Failed: ", 0), 0u) << states[1];
  EXPECT_EQ(states[2], "No tempo to write");
  EXPECT_EQ(states[3], "Written");
  EXPECT_EQ(states[4], "Written");
  // The WAV files carry the tempo as a whole number, 128 and 90, while the FLAC tag below keeps
  // the decimals shown in the row.
  EXPECT_EQ(ProbedTag(Listed()[0], "TBPM"), "128\n");
  EXPECT_EQ(ProbedTag(Listed()[3], "TBPM"), "90\n");
  EXPECT_EQ(ProbedTag(Listed()[4], "BPM"), List()->Text(4, kBpm) + "\n");
  EXPECT_EQ(FileBytes(Listed()[1]), broken);
  // Searched for within the text, since a WAV can list more than one stored tempo, as in "ID3 TBPM
  // 120.00, acid 120.00".
  EXPECT_EQ(List()->Text(3, kStored).find("ID3 TBPM 90.00") != std::string::npos, true) << List()->Text(3, kStored);
}

// With several rows chosen, Write Attribute writes each of them and leaves the panel's file.
TEST_F(FileTempoListTest, WriteAttributeWritesEveryChosenRow) {
  Drop({Library()});
  WaitForList();
  // The rows are chosen on the Qt tree itself, to have two selected together. Row 0 is switched
  // off as well, so that the selection is exactly 3 and 4 whatever was chosen on listing.
  auto* tree = static_cast<QTreeWidget*>(WidgetOf(List()));
  tree->topLevelItem(3)->setSelected(true);
  tree->topLevelItem(4)->setSelected(true);
  tree->topLevelItem(0)->setSelected(false);
  RunUntilIdle();
  ASSERT_EQ(List()->Selection(), (std::vector<int32>{3, 4}));
  Post(FourCC("ftwa"));
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Both rows must be through, as either may finish first. If time runs out, the checks after the
  // loop report which one was not written.
  while ((List()->Text(3, kState) != "Written" || List()->Text(4, kState) != "Written") &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    RunUntilIdle();
  }
  EXPECT_EQ(List()->Text(3, kState), "Written");
  EXPECT_EQ(List()->Text(4, kState), "Written");
  EXPECT_EQ(List()->Text(0, kState), "Done");
  // For an attribute that is not there, getfattr prints nothing to its output, so the empty text
  // shows that row 0's file was left alone.
  EXPECT_EQ(RunTool("getfattr", {"--only-values", "-n", "user.BPM", Listed()[0]}).out, "");
  // The attribute holds a raw value of four bytes, not the text "90.00", which would take five.
  EXPECT_EQ(RunTool("getfattr", {"--only-values", "-n", "user.BPM", Listed()[3]}).out.size(), 4u);
  EXPECT_EQ(List()->Text(3, kStored), "user.BPM 90.00");
}

// A long file's row says how far its reading has come, then what it found.
TEST_F(FileTempoListTest, ARowShowsItsReadingsProgress) {
  const std::string song = dir_.Path("long song.wav");
  // Four minutes of audio, so that the reading lasts long enough to be caught on its way.
  ASSERT_TRUE(MakeBeatAudio(song, Beat::kDrums, 120, 240));
  // Handled as the event loop would, not waiting for the panel's own detection as RunUntilIdle does.
  auto handle_waiting = [] {
    QCoreApplication::processEvents();
    while (platform::MessagePump::Instance().DispatchOne()) {
    }
  };
  entry_ref ref;
  ASSERT_EQ(get_ref_for_path(song.c_str(), &ref), B_OK);
  BMessage dropped(B_SIMPLE_DATA);
  dropped.AddRef("refs", &ref);
  window_->PostMessage(&dropped);
  handle_waiting();
  ASSERT_EQ(List()->CountRows(), 1);
  // A set keeps each different state text once, however many times the loop meets it.
  std::set<std::string> seen;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (IsBeingRead(List()->Text(0, kState)) && std::chrono::steady_clock::now() < deadline) {
    seen.insert(List()->Text(0, kState));
    // A short pause, so that few of the passing percentages are missed between two looks.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    handle_waiting();
  }
  // The row may be done while the panel is still detecting the same file.
  WaitForList();
  EXPECT_EQ(List()->Text(0, kState), "Done");
  const std::regex percent("Detecting ([0-9]+)%");
  int shown = 0;
  for (const std::string& state : seen) {
    std::smatch match;
    // Only texts that match as a whole, such as "Detecting 40%", are judged; other states of a
    // running reading are passed over.
    if (!std::regex_match(state, match, percent)) continue;
    ++shown;
    // Progress is expected to show from 5 up to 100; a smaller percentage in the row is a failure.
    EXPECT_GE(std::stoi(match[1]), 5) << state;
    EXPECT_LE(std::stoi(match[1]), 100) << state;
  }
  // Without this the range checks above would pass even if no percentage had ever been shown.
  EXPECT_GT(shown, 0) << "no progress among " << seen.size() << " states";
}

// Write Tag while the list still reads the file: the list's reading, which holds the file open,
// waits for the write rather than making it fail as if another program had the file open, and
// then reads the file with its new tag.
TEST_F(FileTempoListTest, WriteTagWhileTheListReadsTheFileWritesItAndTheRowReadsItAgain) {
  const std::string song = dir_.Path("long song.wav");
  ASSERT_TRUE(MakeBeatAudio(song, Beat::kDrums, 120, 240));
  entry_ref ref;
  ASSERT_EQ(get_ref_for_path(song.c_str(), &ref), B_OK);
  BMessage dropped(B_SIMPLE_DATA);
  dropped.AddRef("refs", &ref);
  window_->PostMessage(&dropped);
  // Handled as the event loop would, up to the panel's own detection, with the list's under way.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // Waits until panel and row are both detecting. The row count is asked before the row's text, so
  // the text of row 0 is not fetched while the list is empty.
  while ((Line("FileTempoStatusString") != "Detecting the tempo..." || List()->CountRows() == 0 ||
          !List()->Text(0, kState).starts_with("Detecting")) &&
         std::chrono::steady_clock::now() < deadline) {
    QCoreApplication::processEvents();
    while (platform::MessagePump::Instance().DispatchOne()) {
    }
  }
  // If the list's reading were not running at this moment, the rest would not test a write that
  // meets it, so the test stops here.
  ASSERT_TRUE(List()->Text(0, kState).starts_with("Detecting")) << List()->Text(0, kState);
  // The panel's own detection has not finished, so the tempo to write is typed in.
  Enter("FileTempoBpmTextControl", "120");
  Post(FourCC("ftwt"));
  EXPECT_EQ(Line("FileTempoStatusString"), "Tag written: 120.00 (120 in the whole-number tag)");
  deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // The kind stays empty until a reading has ended, so its text marks the end of the row's reading
  // with the new tag.
  while (List()->Text(0, kKind).empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    RunUntilIdle();
  }
  // 240 seconds at 120 BPM are 480 beats, or 120 bars of four.
  EXPECT_EQ(List()->Text(0, kKind), "Loop, 120 bars");
  EXPECT_EQ(List()->Text(0, kState), "Written");
  EXPECT_EQ(List()->Text(0, kStored), "ID3 TBPM 120.00, acid 120.00");
  EXPECT_EQ(ProbedTag(song, "TBPM"), "120\n");
}

// The folder is not empty: it holds a text file and a hidden folder, neither of which may become a
// row. The status line tells the user why nothing was listed.
TEST_F(FileTempoListTest, AFolderWithoutAudioFilesSaysSo) {
  const std::string empty = dir_.Path("empty");
  fs::create_directories(empty + "/.hidden");
  std::ofstream(empty + "/readme.txt") << "text\n";
  Drop({empty});
  EXPECT_EQ(List()->CountRows(), 0);
  EXPECT_EQ(Line("FileTempoStatusString"), "No audio files");
}

// Files named at launch, as "Open with" names them (Exec=tempori %F), are listed in File Tempo
// Calc, which the first window shows; names of nothing are passed over.
TEST(FileTempoLaunchTest, FilesNamedAtLaunchAreListedInFileTempo) {
  // Declared before the application, so the directory outlives it on every way out of the test.
  TempDir dir;
  MakeLibrary(dir.Path("library"));
  auto app = std::make_unique<TemporiApp>(std::vector<std::string>{
      dir.Path("library/sub/song.flac"), dir.Path("missing.wav"), dir.Path("library/sub/deep")});
  // The window and its rows are looked at only after the messages waiting from the start have been
  // handled.
  RunUntilIdle();
  auto* window = dynamic_cast<MainMenuWindow*>(app->WindowAt(0));
  ASSERT_NE(window, nullptr);
  EXPECT_STREQ(window->Title(), "Tempori - File Tempo");
  EXPECT_FALSE(window->FindView("FileTempoDrawView")->IsHidden());
  auto* list = dynamic_cast<BListView*>(window->FindView("FileTempoList"));
  ASSERT_NE(list, nullptr);
  // Three rows from three arguments: the song, nothing for the missing file, and two for the
  // folder, which is searched as a dropped one is. The order follows the arguments.
  ASSERT_EQ(list->CountRows(), 3);
  EXPECT_EQ(list->Text(0, kName), "song.flac");
  EXPECT_EQ(list->Text(1, kName), "silence.wav");
  EXPECT_EQ(list->Text(2, kName), "two bars.wav");
  // The application is taken down first, and what is still waiting is then handled while the
  // directory exists.
  app.reset();
  RunUntilIdle();
}

}  // namespace
