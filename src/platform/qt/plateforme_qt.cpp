/*
 * Puts the platform's dialogs, status hooks, calculation window, wait cursor and program launching
 * on Qt widgets. Each modal dialog is built on the stack with parent_ as its parent and run with
 * exec(). Message boxes and prompts normalise line breaks through TexteDialogue. The open and save
 * choosers share ChoisitFichier, which starts from DossierDepart, takes its filter text from
 * Filtres and swaps in a French file list through ListeEnFrancais. Progress and panel text are
 * forwarded to callbacks set by the main window. The calculation window is created on first show
 * and reused, and the wait cursor is counted so that nested Sablier calls restore it once.
 */
#include "platform/qt/plateforme_qt.h"

#include <algorithm>
#include <filesystem>

#include "platform/qt/TempsDeCalcul.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

namespace {

// Converts from UTF-8 through fromStdString; every std::string handed to Qt in this file goes
// through it.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Message and prompt texts break their lines with a single carriage return.
QString TexteDialogue(const std::string& s) {
  QString t = Q(s);
  // Pairs are replaced first so "\r\n" becomes one break; replacing the lone '\r' first would turn
  // each pair into two breaks.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

// Builds Qt's name-filter text: one "label (patterns)" entry per filter, with the ';' between
// patterns turned into spaces, and the entries joined by ";;". For example, a label Texte with
// patterns "*.txt;*.csv" gives "Texte (*.txt *.csv)". With no filters the result is empty.
QString Filtres(const TChoixFichier& c) {
  QStringList l;
  for (const auto& f : c.filtres) {
    QString motifs = Q(f.motifs);
    motifs.replace(';', ' ');
    l << Q(f.libelle) + " (" + motifs + ")";
  }
  return l.join(";;");
}

// The file list of the choosers in French whatever the system's locale:
// Qt's own catalogue leaves the column titles, the kinds and the dates in
// English under a C or English locale.
class TListeFichiersFrancaise : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    // Titles in the file system model's column order: name, size, type, modification date.
    static const char* const kTitres[] = {"Nom", "Taille", "Type", "Date de modification"};
    // Only the four horizontal display titles are replaced; other roles, vertical headers and any
    // further column fall through to the model.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
      return QString::fromUtf8(kTitres[section]);
    return QIdentityProxyModel::headerData(section, orientation, role);
  }

  QVariant data(const QModelIndex& index, int role) const override {
    // When the source is not a QFileSystemModel the cast gives null, and every cell passes through
    // unchanged.
    const auto* fichiers = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Column 0, the name, and every role but display are left to the source model, so names and
    // icons stay as Qt gives them.
    if (role != Qt::DisplayRole || !fichiers || index.column() < 1 || index.column() > 3)
      return QIdentityProxyModel::data(index, role);
    // The file system model's queries need the source index, not the proxy's.
    const QModelIndex source = mapToSource(index);
    const QLocale francais(QLocale::French, QLocale::France);
    switch (index.column()) {
      case 1:
        // Folders show an empty size; files show a size formatted by the French locale.
        return fichiers->isDir(source) ? QString() : francais.formattedDataSize(fichiers->size(source));
      case 2: {
        if (fichiers->isDir(source)) return QStringLiteral("Dossier");
        const QString extension = fichiers->fileInfo(source).suffix();
        // The kind is "Dossier", or "Fichier" followed by the suffix, e.g. "Fichier txt" for
        // notes.txt; a file with no suffix is just "Fichier".
        return extension.isEmpty() ? QStringLiteral("Fichier") : QStringLiteral("Fichier ") + extension;
      }
      default:
        // Only column 3, the modification date, reaches here; it is shown in the French short
        // format.
        return francais.toString(fichiers->lastModified(source), QLocale::ShortFormat);
    }
  }
};

void ListeEnFrancais(QFileDialog& d) {
  // The proxy is a child of the dialog, so it goes away with the dialog at the end of the calling
  // function.
  d.setProxyModel(new TListeFichiersFrancaise(&d));
  d.setLocale(QLocale(QLocale::French, QLocale::France));
}

// Where a chooser opens, its default name selected. A default name may be
// a full path already (the value files remembered with their folder): it
// is taken as it stands while its folder exists. Otherwise the name goes
// into the start folder, which the callers choose among those that exist,
// the data folder at worst: Qt would open a missing folder as the process's
// working folder, which the user never chose.
QString DossierDepart(const TChoixFichier& c) {
  // With no default name the chooser opens on the start folder alone, which may itself be empty.
  if (c.nomParDefaut.empty()) return Q(c.dossier);
  const std::filesystem::path nom(c.nomParDefaut);
  std::error_code ec;
  // An absolute name is kept whole when its folder exists, or when there is no start folder to
  // fall back on. The error_code overload reports a failure through ec instead of throwing.
  if (nom.is_absolute() && (std::filesystem::is_directory(nom.parent_path(), ec) || c.dossier.empty()))
    return Q(c.nomParDefaut);
  // Otherwise an absolute name keeps only its file name, e.g. /ancien/x/plan.dat with start folder
  // /data gives /data/plan.dat; a relative name is used as given.
  const std::string court = nom.is_absolute() ? nom.filename().string() : c.nomParDefaut;
  if (c.dossier.empty()) return Q(court);
  return Q(c.dossier + "/" + court);
}

}  // namespace

// Leaves the choice of default button to Qt.
TReponse TPlateformeQt::MsgBox(const std::string& texte, TBoutons boutons, TIcone icone, const std::string& titre) {
  return BoiteMessage(texte, boutons, icone, titre, false);
}

// Same box, but Non becomes the default button when the set has one, so Enter answers no.
TReponse TPlateformeQt::MsgBoxDefautNon(const std::string& texte, TBoutons boutons, TIcone icone,
                                        const std::string& titre) {
  return BoiteMessage(texte, boutons, icone, titre, true);
}

// Builds a modal box with buttons captioned in French, runs it, and maps the clicked button back
// to a TReponse.
TReponse TPlateformeQt::BoiteMessage(const std::string& texte, TBoutons boutons, TIcone icone,
                                     const std::string& titre, bool defautNon) {
  QMessageBox b(parent_);
  // An empty title falls back to the program's fixed caption.
  b.setWindowTitle(titre.empty() ? QStringLiteral("VYRZEK") : Q(titre));
  // Plain text, so a '<' or '&' in a message is shown as typed and not read as markup.
  b.setTextFormat(Qt::PlainText);
  b.setText(TexteDialogue(texte));
  switch (icone) {
    case TIcone::Information: b.setIcon(QMessageBox::Information); break;
    case TIcone::Question: b.setIcon(QMessageBox::Question); break;
    case TIcone::Exclamation: b.setIcon(QMessageBox::Warning); break;
    case TIcone::Critique: b.setIcon(QMessageBox::Critical); break;
    case TIcone::Aucune: break;
  }
  // Only the buttons of the chosen set are created; the others stay null, which the answer mapping
  // below relies on.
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
  // OK and OKAnnuler boxes have no Non, so for them the flag changes nothing.
  if (defautNon && non) b.setDefaultButton(non);
  b.exec();
  // Null when the box closes without one of these buttons being clicked.
  const auto* clique = b.clickedButton();
  // The "&& oui" guards keep a null click from matching a null button; without them, closing a box
  // that has no Oui would read as Oui.
  if (clique == oui && oui) return TReponse::Oui;
  if (clique == non && non) return TReponse::Non;
  if (clique == ok && ok) return TReponse::OK;
  // No button matched: Annuler where the box has it, else Non for a Oui/Non box, else OK. For
  // example, closing a Oui/Non box returns Non.
  if (annuler) return TReponse::Annuler;
  return non ? TReponse::Non : TReponse::OK;
}

// Returns the text as typed, empty included, or nullopt on Annuler or close.
std::optional<std::string> TPlateformeQt::InputBox(const std::string& invite, const std::string& titre,
                                                   const std::string& defaut) {
  QInputDialog d(parent_);
  d.setWindowTitle(titre.empty() ? QStringLiteral("VYRZEK") : Q(titre));
  d.setLabelText(TexteDialogue(invite));
  d.setTextValue(Q(defaut));
  d.setOkButtonText(QStringLiteral("OK"));
  d.setCancelButtonText(QStringLiteral("Annuler"));
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return d.textValue().toStdString();
}

std::optional<std::string> TPlateformeQt::ChoisitFichierOuvrir(const TChoixFichier& choix) {
  return ChoisitFichier(choix, false);
}

std::optional<std::string> TPlateformeQt::ChoisitFichierEnregistrer(const TChoixFichier& choix) {
  return ChoisitFichier(choix, true);
}

// Qt's own file dialog, so that every caption can be given in French
// whatever the desktop's language.
std::optional<std::string> TPlateformeQt::ChoisitFichier(const TChoixFichier& choix, bool enregistrer) {
  // The start may be a folder or a full file path; for a file path the dialog opens in its folder
  // with that file selected.
  QFileDialog d(parent_, Q(choix.titre), DossierDepart(choix), Filtres(choix));
  // The non-native dialog is the one that honours setLabelText and setProxyModel.
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setAcceptMode(enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Open accepts only existing files; save accepts any name, existing or new.
  d.setFileMode(enregistrer ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!choix.filtres.empty()) {
    // The filter text is split back into entries so an index can pick one; a negative or too large
    // filtreChoisi falls back to the first entry.
    const QStringList f = Filtres(choix).split(QStringLiteral(";;"));
    const int i = choix.filtreChoisi >= 0 && choix.filtreChoisi < f.size() ? choix.filtreChoisi : 0;
    d.selectNameFilter(f[i]);
  }
  ListeEnFrancais(d);
  d.setLabelText(QFileDialog::LookIn, QStringLiteral("Regarder dans :"));
  d.setLabelText(QFileDialog::FileName, QStringLiteral("Nom du fichier :"));
  d.setLabelText(QFileDialog::FileType, QStringLiteral("Type de fichier :"));
  d.setLabelText(QFileDialog::Accept, enregistrer ? QStringLiteral("Enregistrer") : QStringLiteral("Ouvrir"));
  d.setLabelText(QFileDialog::Reject, QStringLiteral("Annuler"));
  // Cancel, no selection, or an empty path below all give nullopt.
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  const QString f = d.selectedFiles().first();
  if (f.isEmpty()) return std::nullopt;
  return f.toStdString();
}

// TCouleur holds red in the low byte, then green, then blue; it is unpacked for QColor and packed
// back the same way. For example, 0x0000FF is pure red and 0xFF0000 pure blue.
std::optional<uint32_t> TPlateformeQt::ChoisitCouleur(uint32_t initiale) {
  const QColor c = QColorDialog::getColor(QColor(initiale & 0xFF, (initiale >> 8) & 0xFF, (initiale >> 16) & 0xFF),
                                          parent_);
  // An invalid colour means the dialog was cancelled.
  if (!c.isValid()) return std::nullopt;
  return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
         (static_cast<uint32_t>(c.blue()) << 16);
}

std::optional<std::string> TPlateformeQt::ChoisitDossier(const std::string& titre, const std::string& dossier) {
  QFileDialog d(parent_, Q(titre), Q(dossier));
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setFileMode(QFileDialog::Directory);
  // Only folders are listed, and Directory mode makes the accepted path a folder.
  d.setOption(QFileDialog::ShowDirsOnly);
  ListeEnFrancais(d);
  d.setLabelText(QFileDialog::LookIn, QStringLiteral("Regarder dans :"));
  d.setLabelText(QFileDialog::FileName, QStringLiteral("Dossier :"));
  d.setLabelText(QFileDialog::Accept, QStringLiteral("Choisir"));
  d.setLabelText(QFileDialog::Reject, QStringLiteral("Annuler"));
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  const QString r = d.selectedFiles().first();
  if (r.isEmpty()) return std::nullopt;
  return r.toStdString();
}

// Forwarded to the main window's callback; a call made before it is set is dropped.
void TPlateformeQt::BarreProgression(bool visible, int valeur) {
  if (surBarreProgression) surBarreProgression(visible, valeur);
}

void TPlateformeQt::TextePanneau(int panneau, const std::string& texte) {
  if (surTextePanneau) surTextePanneau(panneau, texte);
}

// Created on first use as a child of parent_, then reused, so later calls update the same window.
void TPlateformeQt::AfficheFenetreCalcul(const TFenetreCalcul& etat) {
  if (!fenetreCalcul_) fenetreCalcul_ = new TempsDeCalcul(parent_);
  fenetreCalcul_->Affiche(etat);
}

void TPlateformeQt::MasqueFenetreCalcul() {
  // Hidden, not destroyed, so the next AfficheFenetreCalcul shows the same window again.
  if (fenetreCalcul_) fenetreCalcul_->hide();
}

// Counts the depth: only the first activation sets the wait cursor, and only the last matching
// release restores it. For example, true, true, false leaves the cursor waiting, and a second
// false restores it. A false beyond the count is ignored, so Qt's override cursor stack is never
// popped twice.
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
  // Detached: the program runs apart from this one and no exit status is awaited, so true only
  // means it was started.
  return QProcess::startDetached(Q(programme), args);
}

// Returns false only when xdg-open itself cannot be started; a failure of the program it hands the
// file to is not seen.
bool TPlateformeQt::EnvoieTableur(const std::string& fichier) {
  // The spreadsheet of the desktop opens the file; there is no live link.
  return QProcess::startDetached(QStringLiteral("xdg-open"), {Q(fichier)});
}

// Runs pending paints and timers but not clicks or keys, so a long loop can refresh the screen
// without the user starting another action midway.
void TPlateformeQt::TraiteEvenementsAffichage() {
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
