#include "platform/translation/BitmapFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include "platform/interface/Bitmap.h"

namespace {

QStringList CandidatePaths(const QString& name) {
  if (QDir::isAbsolutePath(name)) return {name};
  QStringList paths = {QDir::current().filePath(name)};
  if (QCoreApplication::instance() == nullptr) return paths;
  const QDir program(QCoreApplication::applicationDirPath());
  paths << program.filePath(name);
  paths << QDir(program.filePath(QStringLiteral(TEMPORI_DATA_FROM_BINARY))).filePath(name);
  return paths;
}

// Where the screen has more pixels than units (1.5 or 2 a unit), "images/calc.jpg" is drawn from
// "images/calc@2x.jpg" beside it, when there is one: made smaller it stays sharp, made larger the
// plain one would not.
constexpr qreal kDoubleSize = 2;

bool DoublePixelScreen() {
  auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  return gui != nullptr && gui->devicePixelRatio() > 1;
}

QString DoubleSizePath(const QString& path) {
  const qsizetype dot = path.lastIndexOf(u'.');
  const qsizetype slash = path.lastIndexOf(u'/');
  return dot > slash ? path.left(dot) + QStringLiteral("@2x") + path.mid(dot) : path + QStringLiteral("@2x");
}

QImage LoadImage(const QString& path) {
  if (DoublePixelScreen()) {
    QImage doubled(DoubleSizePath(path));
    if (!doubled.isNull()) {
      doubled.setDevicePixelRatio(kDoubleSize);
      return doubled;
    }
  }
  return QImage(path);
}

}  // namespace

BBitmap* platform::LoadBitmap(const char* name) {
  if (name == nullptr || *name == '\0') return nullptr;
  for (const QString& path : CandidatePaths(QString::fromUtf8(name))) {
    QImage image = LoadImage(path);
    if (!image.isNull()) return new BBitmap(image);
  }
  return nullptr;
}
