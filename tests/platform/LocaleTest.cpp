#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "platform/app/Application.h"
#include "tests/fixtures/CommaLocale.h"

namespace {

// Qt sets the C library to the desktop's locale when its application is made. Afterwards numbers
// are read and written as in the C locale everywhere in the process, libraries included, while
// Qt's own texts still follow the desktop.
TEST(LocaleTest, NumbersStayInTheCLocaleOnceTheApplicationIsMadeOnAGermanDesktop) {
  if (QCoreApplication::instance() != nullptr) GTEST_SKIP() << "needs a process of its own, as ctest runs it";
  CommaLocale german;
  ASSERT_TRUE(german.Made());
  BApplication app("application/x-vnd.tempori-test");
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
  char written[16];
  std::snprintf(written, sizeof written, "%.2f", 375.02);
  EXPECT_STREQ(written, "375.02");
  EXPECT_EQ(std::strtod("5.333", nullptr), 5.333);
  EXPECT_EQ(QLocale::system().decimalPoint(), QStringLiteral(","));
}

}  // namespace
