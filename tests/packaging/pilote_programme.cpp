// Loaded with LD_PRELOAD into the installed program, it uses the program as
// a user would, through its windows: it waits for the start-up to load the
// bundled network, chooses the distance valuation in "&Options..." and
// fills the minimal arcs with it, closes the dialog and the main window. Every step, and every box or other dialog
// the program shows, is written to the journal named by VYR_PILOTE_JOURNAL,
// one line each, with the sizes of the icon the main window and the dialog
// carry and the dates its built-in images carry; a box is closed so the
// program goes on.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QRadioButton>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace {

void Journal(const QString& ligne) {
  QFile f(qEnvironmentVariable("VYR_PILOTE_JOURNAL"));
  if (!f.open(QIODevice::Append | QIODevice::Text)) return;
  f.write((ligne + QLatin1Char('\n')).toUtf8());
}

QMainWindow* FenetrePrincipale() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("VyrZek")) return qobject_cast<QMainWindow*>(w);
  return nullptr;
}

// Any dialog other than the ones the pilot opens itself or the about box.
void SignaleLesAutresFenetres(QSet<QWidget*>& vues) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* d = qobject_cast<QDialog*>(w);
    if (!d || !d->isVisible() || d->objectName() == QLatin1String("frmOptions") ||
        d->objectName() == QStringLiteral("Présentation"))
      continue;
    if (!vues.contains(d)) {
      vues.insert(d);
      auto* boite = qobject_cast<QMessageBox*>(d);
      Journal(QStringLiteral("fenêtre: ") + d->windowTitle() + QStringLiteral(" | ") + (boite ? boite->text() : d->objectName()));
    }
    QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
  }
}

// The sizes a window's icon is drawn in, smallest first.
QString TaillesIcone(const QWidget* w) {
  QList<int> tailles;
  for (const QSize& t : w->windowIcon().availableSizes()) tailles << t.width();
  std::sort(tailles.begin(), tailles.end());
  QStringList texte;
  for (int t : tailles) texte << QString::number(t);
  return texte.join(QLatin1Char(' '));
}

// The distinct dates, in seconds since 1970, of the images built into the
// program for its icon.
QString DatesIcones() {
  QList<qint64> dates;
  for (const QFileInfo& image : QDir(QStringLiteral(":/icones")).entryInfoList(QDir::Files)) {
    const qint64 date = image.lastModified().toSecsSinceEpoch();
    if (!dates.contains(date)) dates << date;
  }
  std::sort(dates.begin(), dates.end());
  QStringList texte;
  for (qint64 d : dates) texte << QString::number(d);
  return texte.join(QLatin1Char(' '));
}

enum class TEtape { AttendLeReseau, AttendLesOptions, AttendLaFermeture, Fini };

void Pilote() {
  auto* minuterie = new QTimer(qApp);
  auto* etape = new TEtape(TEtape::AttendLeReseau);
  auto* vues = new QSet<QWidget*>;
  QObject::connect(minuterie, &QTimer::timeout, qApp, [=] {
    SignaleLesAutresFenetres(*vues);
    QMainWindow* fenetre = FenetrePrincipale();
    if (!fenetre) return;
    switch (*etape) {
      case TEtape::AttendLeReseau: {
        auto* panneau = fenetre->findChild<QLabel*>(QStringLiteral("Panneau1"));
        // The start-up is over once the program waits in its own event loop.
        if (!panneau || !panneau->text().contains(QStringLiteral(" noeuds (")) || QThread::currentThread()->loopLevel() != 1 ||
            QApplication::activeModalWidget())
          return;
        Journal(QStringLiteral("réseau: ") + panneau->text().trimmed());
        Journal(QStringLiteral("icône fenêtre: ") + TaillesIcone(fenetre));
        Journal(QStringLiteral("dates des icônes: ") + DatesIcones());
        auto* options = fenetre->findChild<QAction*>(QStringLiteral("menOptions"));
        if (!options) {
          Journal(QStringLiteral("pas de menu menOptions"));
          std::_Exit(4);
        }
        *etape = TEtape::AttendLesOptions;
        QMetaObject::invokeMethod(options, "trigger", Qt::QueuedConnection);
        return;
      }
      case TEtape::AttendLesOptions: {
        QDialog* dialogue = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->objectName() == QLatin1String("frmOptions") && w->isVisible()) dialogue = qobject_cast<QDialog*>(w);
        if (!dialogue) return;
        auto* distance = dialogue->findChild<QRadioButton*>(QStringLiteral("Distance"));
        auto* remplis = dialogue->findChild<QAbstractButton*>(QStringLiteral("RemplisArcsMini"));
        auto* ok = dialogue->findChild<QAbstractButton*>(QStringLiteral("btnOK"));
        if (!distance || !remplis || !ok) {
          Journal(QStringLiteral("pas de bouton Distance, RemplisArcsMini ou OK"));
          std::_Exit(4);
        }
        Journal(QStringLiteral("icône dialogue: ") + TaillesIcone(dialogue));
        distance->click();
        Journal(QStringLiteral("option: Distance ") + (distance->isChecked() ? QStringLiteral("cochée") : QStringLiteral("non cochée")));
        *etape = TEtape::AttendLaFermeture;
        // The valuation is taken, and saved, by filling the minimal arcs.
        QMetaObject::invokeMethod(remplis, "click", Qt::QueuedConnection);
        QMetaObject::invokeMethod(ok, "click", Qt::QueuedConnection);
        return;
      }
      case TEtape::AttendLaFermeture:
        if (QApplication::activeModalWidget()) return;
        *etape = TEtape::Fini;
        Journal(QStringLiteral("fermeture"));
        QMetaObject::invokeMethod(fenetre, "close", Qt::QueuedConnection);
        return;
      case TEtape::Fini:
        return;
    }
  });
  minuterie->start(100);
  // A program that hangs fails the check rather than the whole run.
  QTimer::singleShot(300000, qApp, [] {
    Journal(QStringLiteral("délai dépassé"));
    std::_Exit(3);
  });
}

// Called while the application object is being built: the pilot starts
// from its first pass through the events.
void Demarre() { QMetaObject::invokeMethod(QCoreApplication::instance(), &Pilote, Qt::QueuedConnection); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Demarre)
