#include "platform/qt/plateforme_qt.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString Filtres(const TChoixFichier& c) {
  QStringList l;
  for (const auto& f : c.filtres) {
    QString motifs = Q(f.motifs);
    motifs.replace(';', ' ');
    l << Q(f.libelle) + " (" + motifs + ")";
  }
  return l.join(";;");
}

QString DossierDepart(const TChoixFichier& c) {
  if (c.nomParDefaut.empty()) return Q(c.dossier);
  if (c.dossier.empty()) return Q(c.nomParDefaut);
  return Q(c.dossier + "/" + c.nomParDefaut);
}

}  // namespace

TReponse TPlateformeQt::MsgBox(const std::string& texte, TBoutons boutons, TIcone icone, const std::string& titre) {
  QMessageBox b(parent_);
  b.setWindowTitle(titre.empty() ? QStringLiteral("VYRZEK") : Q(titre));
  // Messages join their lines with carriage returns, as the original did.
  QString t = Q(texte);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
  b.setText(t);
  switch (icone) {
    case TIcone::Information: b.setIcon(QMessageBox::Information); break;
    case TIcone::Question: b.setIcon(QMessageBox::Question); break;
    case TIcone::Exclamation: b.setIcon(QMessageBox::Warning); break;
    case TIcone::Critique: b.setIcon(QMessageBox::Critical); break;
    case TIcone::Aucune: break;
  }
  QPushButton* ok = nullptr;
  QPushButton* oui = nullptr;
  QPushButton* non = nullptr;
  QPushButton* annuler = nullptr;
  switch (boutons) {
    case TBoutons::OK: ok = b.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole); break;
    case TBoutons::OKAnnuler:
      ok = b.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
      annuler = b.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
      break;
    case TBoutons::OuiNon:
      oui = b.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
      non = b.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
      break;
    case TBoutons::OuiNonAnnuler:
      oui = b.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
      non = b.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
      annuler = b.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
      break;
  }
  b.exec();
  const auto* clique = b.clickedButton();
  if (clique == oui && oui) return TReponse::Oui;
  if (clique == non && non) return TReponse::Non;
  if (clique == ok && ok) return TReponse::OK;
  if (annuler) return TReponse::Annuler;
  return non ? TReponse::Non : TReponse::OK;
}

std::optional<std::string> TPlateformeQt::InputBox(const std::string& invite, const std::string& titre,
                                                   const std::string& defaut) {
  QInputDialog d(parent_);
  d.setWindowTitle(titre.empty() ? QStringLiteral("VYRZEK") : Q(titre));
  d.setLabelText(Q(invite));
  d.setTextValue(Q(defaut));
  d.setOkButtonText(QStringLiteral("OK"));
  d.setCancelButtonText(QStringLiteral("Annuler"));
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return d.textValue().toStdString();
}

std::optional<std::string> TPlateformeQt::ChoisitFichierOuvrir(const TChoixFichier& choix) {
  const QString f = QFileDialog::getOpenFileName(parent_, Q(choix.titre), DossierDepart(choix), Filtres(choix));
  if (f.isEmpty()) return std::nullopt;
  return f.toStdString();
}

std::optional<std::string> TPlateformeQt::ChoisitFichierEnregistrer(const TChoixFichier& choix) {
  const QString f = QFileDialog::getSaveFileName(parent_, Q(choix.titre), DossierDepart(choix), Filtres(choix));
  if (f.isEmpty()) return std::nullopt;
  return f.toStdString();
}

std::optional<uint32_t> TPlateformeQt::ChoisitCouleur(uint32_t initiale) {
  const QColor c = QColorDialog::getColor(QColor(initiale & 0xFF, (initiale >> 8) & 0xFF, (initiale >> 16) & 0xFF),
                                          parent_);
  if (!c.isValid()) return std::nullopt;
  return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
         (static_cast<uint32_t>(c.blue()) << 16);
}

std::optional<std::string> TPlateformeQt::ChoisitDossier(const std::string& titre, const std::string& dossier) {
  const QString d = QFileDialog::getExistingDirectory(parent_, Q(titre), Q(dossier));
  if (d.isEmpty()) return std::nullopt;
  return d.toStdString();
}

void TPlateformeQt::BarreProgression(bool visible, int valeur) {
  if (surBarreProgression) surBarreProgression(visible, valeur);
}

void TPlateformeQt::TextePanneau(int panneau, const std::string& texte) {
  if (surTextePanneau) surTextePanneau(panneau, texte);
}

void TPlateformeQt::AfficheFenetreCalcul(const TFenetreCalcul& etat) {
  if (!fenetreCalcul_) {
    fenetreCalcul_ = new QWidget(parent_, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    fenetreCalcul_->setWindowTitle(QStringLiteral("Calcul en cours"));
    auto* l = new QVBoxLayout(fenetreCalcul_);
    auto* etiquette = new QLabel(fenetreCalcul_);
    etiquette->setObjectName("Etiquette1");
    etiquette->setAlignment(Qt::AlignCenter);
    auto* barre = new QProgressBar(fenetreCalcul_);
    barre->setObjectName("Image1");
    barre->setRange(0, 100);
    auto* texte1 = new QLabel(fenetreCalcul_);
    texte1->setObjectName("Texte1");
    texte1->setAlignment(Qt::AlignCenter);
    texte1->setStyleSheet("color: blue");
    auto* texte2 = new QLabel(fenetreCalcul_);
    texte2->setObjectName("Texte2");
    auto* texte3 = new QLabel(fenetreCalcul_);
    texte3->setObjectName("Texte3");
    l->addWidget(etiquette);
    l->addWidget(barre);
    l->addWidget(texte1);
    l->addWidget(texte2);
    l->addWidget(texte3);
  }
  fenetreCalcul_->findChild<QLabel*>("Etiquette1")->setText(Q(etat.etiquette));
  fenetreCalcul_->findChild<QProgressBar*>("Image1")->setValue(static_cast<int>(etat.pourcentage));
  fenetreCalcul_->findChild<QLabel*>("Texte1")->setText(Q(etat.texte1));
  fenetreCalcul_->findChild<QLabel*>("Texte2")->setText(QStringLiteral("Durée totale estimée : ") + Q(etat.dureeEstimee));
  fenetreCalcul_->findChild<QLabel*>("Texte3")->setText(QStringLiteral("Temps écoulé : ") + Q(etat.tempsEcoule));
  fenetreCalcul_->show();
  fenetreCalcul_->repaint();
}

void TPlateformeQt::MasqueFenetreCalcul() {
  if (fenetreCalcul_) fenetreCalcul_->hide();
}

void TPlateformeQt::Sablier(bool actif) {
  if (actif) {
    if (profondeurSablier_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (profondeurSablier_ > 0) {
    if (--profondeurSablier_ == 0) QApplication::restoreOverrideCursor();
  }
}

bool TPlateformeQt::LanceProgramme(const std::string& programme, const std::vector<std::string>& arguments) {
  QStringList args;
  for (const auto& a : arguments) args << Q(a);
  return QProcess::startDetached(Q(programme), args);
}

bool TPlateformeQt::EnvoieTableur(const std::string& fichier) {
  // The spreadsheet of the desktop opens the file; there is no live link.
  return QProcess::startDetached(QStringLiteral("xdg-open"), {Q(fichier)});
}
