// Entry point of the widget tests: one application for the whole run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <unistd.h>

int main(int argc, char** argv) {
  // Widget tests never need a display. The offscreen screen is given the
  // working area of a small laptop, 1280 x 800, where the dialogs must fit.
  const QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
  if (plateforme.isEmpty() || plateforme == "offscreen") {
    const QString config = QDir::temp().filePath(QStringLiteral("vyruitests_ecran_%1.json").arg(getpid()));
    QFile f(config);
    if (f.open(QIODevice::WriteOnly)) {
      f.write(R"({"screens": [{"name": "ecran", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96}]})");
      f.close();
      qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    } else {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
  }
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int r = RUN_ALL_TESTS();
  QFile::remove(QDir::temp().filePath(QStringLiteral("vyruitests_ecran_%1.json").arg(getpid())));
  return r;
}
