/*
 * Finds an image by trying candidate paths in order and returns the first that decodes, while an
 * atomic counter records the calls.
 */
#include "platform/translation/TranslationUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <atomic>

#include "platform/Testing.h"
#include "platform/interface/Bitmap.h"

namespace {

std::atomic<int32> get_bitmap_calls{0};

QStringList CandidatePaths(const QString& name) {
  if (QDir::isAbsolutePath(name)) return {name};
  QStringList paths = {QDir::current().filePath(name)};
  // Qt can't tell the executable's directory without an application object, so only the working
  // directory is tried.
  if (QCoreApplication::instance() == nullptr) return paths;
  const QDir program(QCoreApplication::applicationDirPath());
  paths << program.filePath(name);
  paths << QDir(program.filePath(QStringLiteral(TEMPORI_DATA_FROM_BINARY))).filePath(name);
  return paths;
}

}  // namespace

BBitmap* BTranslationUtils::GetBitmap(const char* name, BTranslatorRoster*) {
  // Counted before the name is checked, so calls that return nullptr count too.
  ++get_bitmap_calls;
  if (name == nullptr || *name == '\0') return nullptr;
  for (const QString& path : CandidatePaths(QString::fromUtf8(name))) {
    QImage image(path);
    // A missing file and an undecodable one both give a null image, and the search goes on.
    if (!image.isNull()) return new BBitmap(image);
  }
  return nullptr;
}

int32 GetBitmapCalls() { return get_bitmap_calls; }
