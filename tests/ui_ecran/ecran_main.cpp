// Entry point of the screen-size tests: the offscreen screen is given the
// working area of a small laptop, 1280 x 800, where the dialogs must fit.
// They run apart from the other widget tests, which keep Qt's own
// offscreen screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <unistd.h>

int main(int argc, char** argv) {
  const QString config = QDir::temp().filePath(QStringLiteral("vyruiecrantests_%1.json").arg(getpid()));
  QFile f(config);
  if (!f.open(QIODevice::WriteOnly)) return 1;
  f.write(R"({"screens": [{"name": "ecran", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96}]})");
  f.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int r = RUN_ALL_TESTS();
  QFile::remove(config);
  return r;
}
