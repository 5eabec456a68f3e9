// The main window: menu bar, toolbar, the two drawing surfaces with their
// frames and scroll bars, the progress bar and the five-panel status bar.
// The core holds the state (menu items by control name, layout, toolbar
// buttons, pointers); the window builds its controls from it, mirrors every
// change and hands every click to the core's commands.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "model/modele.h"
#include "platform/garde_commandes.h"
#include "platform/qt/plateforme_qt.h"
#include "platform/qt/surface_qt.h"

class QAction;
class QFrame;
class QPrinter;
class TConfig;
class QProgressBar;
class QScrollBar;
class QToolBar;
class TImageSurface;
class TfrmOptions;
class TZekForCM;
class TCouts;
class TCritOptArcs;
class TModifArcs;
class TModifNoeuds;
class TStatistiques;
class TfrmTesteGraphe;
class TReseaux;
class TZekOp;
class TIndicZek;
class TGvPa;
class TGvOp;
class TZek;

// A panel of the status bar; a double click goes to the window's handler.
class TPanneauEtat : public QLabel {
  Q_OBJECT
 public:
  TPanneauEtat(int numero, QWidget* parent);
 signals:
  void doubleClique(int numero);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  int numero_;
};

class VyrZek : public QMainWindow {
  Q_OBJECT
 public:
  explicit VyrZek(QWidget* parent = nullptr);
  ~VyrZek() override;

  TModele& Modele() { return *modele_; }
  TPlateformeQt& Plateforme() { return plateforme_; }

  // Controls by their names, for the commands that need the widgets and for tests.
  QAction* Action(const std::string& nom) const;
  QAction* Bouton(int index) const { return boutons_[index]; }
  QToolBar* BarreDOutils() const { return barreDOutils_; }
  TPanneauEtat* Panneau(int numero) const { return panneaux_[numero]; }
  QProgressBar* Progression() const { return progression_; }
  TImageSurface* Ima() const { return ima_; }
  TImageSurface* ImaVec() const { return imaVec_; }
  QScrollBar* BarreDefilement(const std::string& nom) const;
  QFrame* Cadre(const std::string& nom) const;
  QWidget* Zone() const { return zone_; }
  TfrmOptions* frmOptions() const { return frmOptions_; }
  // The hidden form Config, created the first time it is asked for.
  TConfig* Config();

  // Sets the printer up for "&Imprimer Configuration"; false when the user
  // cancels. The system's print dialog by default; tests print to a file.
  std::function<bool(QPrinter&)> ChoisitImprimante;
  TZekForCM* ZekForCM() const { return zekForCM_; }
  // The statistics dialog, made the first time it is asked for.
  TStatistiques* Statistiques();
  TfrmTesteGraphe* frmTesteGraphe() const { return frmTesteGraphe_; }
  TGvPa* GvPa() const { return gvPa_; }
  TGvOp* GvOp() const { return gvOp_; }
  // The hidden analysis window, once the first fill of the configuration
  // panels has made it; nullptr before.
  TZek* Zek() const { return zek_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void ConstruitZone();
  void ConstruitMenus();
  void ConstruitBarreDOutils();
  void ConstruitBarreEtat();
  void BrancheNoyau();
  void ExecuteCommande(const std::string& nom);
  void ExecuteBouton(int index);
  void BrancheSouris(TImageSurface* image);
  void AppliqueMenu(const std::string& nom, const TEtatMenu& etat);
  void AppliqueFenetre();
  void MesureZone();
  void PlaceProgression();
  template <class F>
  void Protege(F f);

  TPlateformeQt plateforme_;
  std::unique_ptr<TModele> modele_;
  TSurfaceQt surfaceIma_{1, 1};
  TSurfaceQt surfaceImaVec_{1, 1};

  QWidget* zone_ = nullptr;
  TImageSurface* ima_ = nullptr;
  TImageSurface* imaVec_ = nullptr;
  QFrame* imaContientIma_ = nullptr;
  QFrame* imaContientImaVec_ = nullptr;
  QScrollBar* hScroll1_ = nullptr;
  QScrollBar* vScroll1_ = nullptr;
  QScrollBar* hScroll2_ = nullptr;
  QScrollBar* vScroll2_ = nullptr;
  QProgressBar* progression_ = nullptr;
  QToolBar* barreDOutils_ = nullptr;
  std::array<QAction*, kNbBoutonsBarreDOutils + 1> boutons_{};
  std::array<TPanneauEtat*, 6> panneaux_{};
  std::map<std::string, QAction*> actions_;
  TfrmOptions* frmOptions_ = nullptr;
  TConfig* config_ = nullptr;
  TZekForCM* zekForCM_ = nullptr;
  TCouts* couts_ = nullptr;
  TCritOptArcs* critOptArcs_ = nullptr;
  TModifNoeuds* modifNoeuds_ = nullptr;
  TModifArcs* modifArcs_ = nullptr;
  TStatistiques* statistiques_ = nullptr;
  TfrmTesteGraphe* frmTesteGraphe_ = nullptr;
  TReseaux* reseaux_ = nullptr;
  TZekOp* zekOp_ = nullptr;
  TIndicZek* indicZek_ = nullptr;
  TGvPa* gvPa_ = nullptr;
  TGvOp* gvOp_ = nullptr;
  TZek* zek_ = nullptr;
  // What the user starts from this window or the hidden one runs alone.
  TGardeCommandes garde_;
};
