/*
 * Checks how picture files become bitmaps, how a bitmap is drawn, and which launches reach the
 * desktop's mail program. The bitmap cases write small pictures of known size and colour into
 * temporary directories, load them by name through BTranslationUtils, and compare bounds or
 * pixels. The roster case catches opened URLs by scheme and compares them with the status codes
 * returned.
 */
#include "platform/interface/Bitmap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/app/Roster.h"
#include "platform/interface/View.h"
#include "platform/interface/Window.h"
#include "platform/translation/TranslationUtils.h"
#include "tests/UrlCatcher.h"
#include "tests/platform/AppFixture.h"

namespace fs = std::filesystem;

namespace {

// Runs each case in an empty working directory of its own, with a second one beside the test
// executable, and puts everything back afterwards.
class BitmapTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // Remembered before the working directory changes, so that TearDown can go back to it.
    home_ = fs::current_path();
    // The process id keeps test processes that run at the same time out of each other's
    // directories.
    std::string name = "bitmap-test-" + std::to_string(getpid());
    working_ = fs::temp_directory_path() / name;
    beside_executable_ = fs::path(QCoreApplication::applicationDirPath().toStdString()) / name;
    fs::create_directories(working_ / "images");
    fs::create_directories(beside_executable_ / "images");
    fs::current_path(working_);
  }
  void TearDown() override {
    // The working directory belongs to the whole process, so it is restored before the directory
    // it points to is removed.
    fs::current_path(home_);
    fs::remove_all(working_);
    fs::remove_all(beside_executable_);
    AppFixture::TearDown();
  }
  static void WriteImage(const fs::path& path, int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
  }
  static std::unique_ptr<BBitmap> Get(const std::string& name) {
    return std::unique_ptr<BBitmap>(BTranslationUtils::GetBitmap(name.c_str()));
  }

  fs::path home_, working_, beside_executable_;
};

TEST_F(BitmapTest, ARelativeNameIsFoundInTheWorkingDirectoryFirstThenBesideTheExecutable) {
  // The relative name starts with the test's own directory, as in
  // bitmap-test-123/images/probe.png. At first it exists only beside the executable, because the
  // working directory has no such subdirectory yet.
  const std::string beside = beside_executable_.filename().string() + "/images/probe.png";
  WriteImage(beside_executable_ / "images/probe.png", 4, 3, qRgb(0, 0, 255));
  std::unique_ptr<BBitmap> found = Get(beside);
  ASSERT_NE(found, nullptr);
  // Bounds are inclusive: a picture 4 wide and 3 high ends at right 3 and bottom 2.
  EXPECT_EQ(found->Bounds(), BRect(0, 0, 3, 2));

  // The same name in the working directory wins.
  fs::create_directories(working_ / beside_executable_.filename() / "images");
  // Another size and colour than the first picture, so the result shows which of the two files was
  // read.
  WriteImage(working_ / beside, 2, 2, qRgb(255, 0, 0));
  found = Get(beside);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Bounds(), BRect(0, 0, 1, 1));
  EXPECT_EQ(found->Image().pixel(0, 0), qRgb(255, 0, 0));
}

TEST_F(BitmapTest, MissingEmptyAndUnreadableFilesGiveNoBitmap) {
  // A file that exists and has a picture's extension but holds plain text, so that decoding fails
  // rather than the search.
  std::ofstream(working_ / "images/notes.jpg") << "not a picture";
  EXPECT_EQ(Get("images/missing.jpg"), nullptr);
  EXPECT_EQ(Get("images/notes.jpg"), nullptr);
  EXPECT_EQ(Get(""), nullptr);
  EXPECT_EQ(BTranslationUtils::GetBitmap(nullptr), nullptr);
  // A JPEG is read as well as a PNG.
  QImage photo(5, 5, QImage::Format_RGB32);
  photo.fill(qRgb(200, 200, 200));
  ASSERT_TRUE(photo.save("images/photo.jpg", "JPEG"));
  EXPECT_NE(Get("images/photo.jpg"), nullptr);
}

// Draws one bitmap at a pen position.
class BitmapView : public BView {
 public:
  // The bitmap is borrowed: it must outlive every draw of this view.
  explicit BitmapView(const BBitmap* bitmap)
      : BView(BRect(0, 0, 19, 19), "bitmap", B_FOLLOW_NONE, B_WILL_DRAW), bitmap_(bitmap) {}
  void Draw(BRect) override {
    MovePenTo(3, 4);
    DrawBitmap(bitmap_);
    // A null bitmap must be accepted and leave the view as it is.
    DrawBitmap(nullptr);
  }

 private:
  const BBitmap* bitmap_;
};

TEST_F(BitmapTest, ABitmapIsDrawnUnscaledWithItsCornerAtThePen) {
  WriteImage(working_ / "images/square.png", 2, 3, qRgb(255, 0, 0));
  std::unique_ptr<BBitmap> bitmap = Get("images/square.png");
  ASSERT_NE(bitmap, nullptr);
  auto* window = new BWindow(BRect(0, 0, 19, 19), "bitmap", B_TITLED_WINDOW, 0);
  auto* view = new BitmapView(bitmap.get());
  window->AddChild(view);
  window->Show();
  QImage image = WidgetOf(view)->grab().toImage();
  // The 2 by 3 picture at pen position (3, 4) covers x 3 to 4 and y 4 to 6. Scanning 10 by 10
  // pixels also proves that the surrounding ones are not red, so a scaled or shifted bitmap fails.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      EXPECT_EQ(image.pixel(x, y) == qRgb(255, 0, 0), x >= 3 && x <= 4 && y >= 4 && y <= 6) << x << "," << y;
}

using RosterTest = AppFixture;

TEST_F(RosterTest, MailAddressesGoToTheDesktopsMailProgramAndNothingElseDoes) {
  // Both schemes are caught before anything is launched, so a file URL that slipped through would
  // be recorded here.
  UrlCatcher mail("mailto");
  UrlCatcher files("file");
  std::string address = "mailto:someone@example.org";
  std::string file = "file:///etc/passwd";
  char* mail_argv[] = {address.data()};
  char* file_argv[] = {file.data()};

  EXPECT_EQ(be_roster->Launch("text/x-email", 1, mail_argv), B_OK);
  EXPECT_EQ(mail.urls, std::vector<std::string>{address});

  // Three refusals, each with its own status: a URL that is no mail address, a type other than the
  // mail type, and a call without arguments. The mail count must stay at the one launch above.
  EXPECT_EQ(be_roster->Launch("text/x-email", 1, file_argv), B_ERROR);
  EXPECT_EQ(be_roster->Launch("text/html", 1, mail_argv), B_NAME_NOT_FOUND);
  EXPECT_EQ(be_roster->Launch("text/x-email", 0, nullptr), B_BAD_VALUE);
  EXPECT_EQ(mail.urls.size(), 1u);
  EXPECT_TRUE(files.urls.empty());
}

}  // namespace
