// The general options dialog "Options": eight tabs of controls whose values
// the computing code reads from TOptions. The dialog shows TOptions and puts
// every change the user makes back into it, then runs the control's handler
// of the core (model/options_evenements.h), which writes the key at once:
// there is no apply step, and hiding the dialog keeps every value.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "model/options.h"
#include "model/options_evenements.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QWidget;
struct TModele;

class TfrmOptions : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmOptions(TModele& m, QWidget* parent = nullptr);
  ~TfrmOptions() override;

  // Puts TOptions into the controls (tab included) without running any
  // handler: after a settings load or a change made by other code.
  void ChargeControles();

  // Shows the dialog on the tab TOptions names; modal waits for it to close.
  void Montre(bool modal);

  // Procedures of other subsystems run by two controls, plugged in by the
  // main window once they exist; nothing happens while they are empty.
  std::function<void(TModele&)> ChoisitValuation;      // "Remplis la matrice des arcs minimaux"
  std::function<void(TModele&)> RecenseModesPresents;  // "ListeModesPrésents"

 public slots:
  // "Annuler" and the title bar's close button: the dialog result says
  // cancelled; nothing is undone and the controls keep their values.
  void reject() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  using TGestionnaire = void (*)(TModele&);
  struct TCase {
    QCheckBox* controle;
    int TOptions::*valeur;
    TGestionnaire surClic;
  };
  struct TTexte {
    QLineEdit* controle;
    std::string TOptions::*valeur;
    TGestionnaire surChange;
  };
  struct TOption {
    QRadioButton* controle;
    bool TOptions::*valeur;
  };
  // A connection minimum's box and its last text accepted, put back when
  // the one typed is refused.
  struct TMinimum {
    QLineEdit* controle;
    const TBoiteMinimum* boite;
    std::string accepte;
  };

  QWidget* OngletGenerales();
  QWidget* OngletRedessiner();
  QWidget* OngletRelief();
  QWidget* OngletHoraires();
  QWidget* OngletArcs();
  QWidget* OngletAffichageNoms();
  QWidget* OngletCheminsMinimaux();
  QWidget* OngletEditeur();

  QCheckBox* Case(const char* nom, const char* libelle, int TOptions::*valeur, TGestionnaire surClic = nullptr);
  QLineEdit* Texte(const char* nom, std::string TOptions::*valeur, TGestionnaire surChange = nullptr);
  QRadioButton* Option(const char* nom, const char* libelle, bool TOptions::*valeur, std::vector<TOption>& groupe);
  // A user change, then whatever the handler changed elsewhere in TOptions.
  void Applique(const std::function<void()>& action);
  void LitGroupe(const std::vector<TOption>& groupe);
  // A minimum checked: refused, it is shown, and its box alone gets its
  // last text back.
  bool VerifieMinimum(TMinimum& x);
  // Every minimum checked: the first refused, null when none.
  TMinimum* VerifieMinimums();
  // After a refusal the dialog stays open where the user can put it right:
  // the tab of the refused box, the focus in it.
  void RetourneA(const TMinimum& x);

  TModele& m_;
  QTabWidget* onglet_ = nullptr;
  QCheckBox* fleches_ = nullptr;
  std::vector<TCase> cases_;
  std::vector<TTexte> textes_;
  std::vector<TOption> valuation_, circuite_, algorithme_;
  std::vector<TMinimum> minimums_;
  bool verification_ = false;
  std::vector<QCheckBox*> famillesRedess_;
  bool chargement_ = false;
};

// The commands that open the dialog: the main window's items "&Options..."
// (settings reloaded first, last tab), "&Options pour redessiner..." (tab
// 1), "Seuils d'a&ffichage des noms..." (tab 5, without waiting) and
// "&Changer la valuation..." (tab 6); and, for the core's other openers,
// which set TOptions::Onglet first, "frmOptions" (modal) and
// "frmOptionsNonModal".
void InstalleCommandesOptions(TModele& m, TfrmOptions& options);
