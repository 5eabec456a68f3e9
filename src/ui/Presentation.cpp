/*
 * Builds the start-up form that serves as splash and about box, and prepares the machine facts the
 * core needs. The constructor wires OK to the core and installs three start-up callbacks that the
 * core calls to refresh this form, show the main window and repaint it; Demarre then hands control
 * to ChargePresentation. Actualise reads the core's TPresentation for the title, the OK button and
 * visibility. PrepareEnvironnement fills folders, the settings file choice, the decimal separator
 * and the PATH folders.
 */
#include "ui/Presentation.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/demarrage.h"
#include "model/emplacement_reglages.h"
#include "model/modele.h"
#include "model/reglages.h"
#include "model/repertoires.h"

TFormePresentation::TFormePresentation(TModele& m, QWidget* fenetrePrincipale)
    : QDialog(fenetrePrincipale), m_(m), fenetrePrincipale_(fenetrePrincipale) {
  setObjectName(QStringLiteral("Présentation"));
  setModal(false);
  auto* disposition = new QVBoxLayout(this);
  auto* produit = new QLabel(QStringLiteral("VYRZEK"), this);
  QFont grand = produit->font();
  grand.setPointSize(grand.pointSize() * 2);
  grand.setBold(true);
  produit->setFont(grand);
  produit->setAlignment(Qt::AlignCenter);
  disposition->addWidget(produit);
  for (const char* ligne : {"Aide à la décision en planification des transports",
                            "Version 1.0 pour Linux",
                            "Cartographie des réseaux et analyse des chemins minimaux"}) {
    auto* l = new QLabel(QString::fromUtf8(ligne), this);
    l->setAlignment(Qt::AlignCenter);
    disposition->addWidget(l);
  }
  btnOK_ = new QPushButton(QStringLiteral("OK"), this);
  btnOK_->setObjectName(QStringLiteral("btnOK"));
  disposition->addWidget(btnOK_, 0, Qt::AlignCenter);
  connect(btnOK_, &QPushButton::clicked, this, [this] { Presentation::btnOK_Click(m_); });

  TServicesDemarrage& s = m_.Demarrage.Services;
  s.ActualisePresentation = [this] { Actualise(); };
  s.MontreFenetrePrincipale = [this] {
    // The main window may be null, and then there is nothing to show.
    if (!fenetrePrincipale_) return;
    fenetrePrincipale_->showMaximized();
    // Lets the maximised window paint, while ignoring clicks and keys, before start-up goes on.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  s.RafraichitFenetrePrincipale = [this] {
    if (fenetrePrincipale_) fenetrePrincipale_->repaint();
  };
}

void TFormePresentation::Demarre() { ChargePresentation(m_); }

void TFormePresentation::Actualise() {
  const TPresentation& p = m_.Demarrage.Presentation;
  setWindowTitle(QString::fromStdString(p.Caption));
  // Applied before the visibility test, so it holds whether the form ends up shown or hidden.
  btnOK_->setVisible(p.btnOKVisible);
  if (!p.Visible) {
    hide();
    return;
  }
  show();
  raise();
  repaint();
  // The splash must be painted before the loader takes the thread.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PrepareEnvironnement(TModele& m) {
  const std::string executable = QCoreApplication::applicationFilePath().toStdString();
  const std::string personnel = QDir::homePath().toStdString();
  m.Environnement.DossierPersonnel = personnel;
  m.Environnement.DossierUtilisateur = personnel + "/vyrzek";
  m.Environnement.DossierInstallation = TrouveDossierInstallation(executable);
  TEmplacementReglages reglages;
  reglages.Executable = executable;
  reglages.Installe = EstInstallationSousPrefixe(m.Environnement.DossierInstallation);
  reglages.ConfigXdg = qEnvironmentVariable("XDG_CONFIG_HOME").toStdString();
  reglages.DossierPersonnel = personnel;
  m.Reglages.FichierIni = ChoisitFichierIni(reglages);
  // QLocale follows LC_ALL, then LC_NUMERIC, then LANG. The result files
  // are single-byte text: a separator they cannot carry becomes a point.
  const QString point = QLocale::system().decimalPoint();
  // A locale whose decimal point is a comma gives ','; a point or any other mark gives '.'.
  m.Environnement.SeparateurDecimal = point == QStringLiteral(",") ? ',' : '.';
  // The panels show numbers with the same separator as the result files.
  m.Locale.SeparateurDecimal = std::string(1, m.Environnement.SeparateurDecimal);
  const QString chemins = QString::fromLocal8Bit(qgetenv("PATH"));
  // QDir::listSeparator is ':' on Linux; SkipEmptyParts drops empty entries such as those from
  // '::' or a trailing ':'. Folders are appended in PATH order to whatever the list already holds.
  for (const QString& dossier : chemins.split(QDir::listSeparator(), Qt::SkipEmptyParts))
    m.Environnement.CheminsProgrammes.push_back(dossier.toStdString());
}
