#include "ui/VyrZek.h"

#include "platform/qt/cadence_affichage.h"

#include "model/modes_noeuds.h"
#include "paths/arcs_minimaux.h"

#include <QDialog>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <cmath>
#include <exception>

#include "display/commandes_vyrzek.h"
#include "display/disposition.h"
#include "display/menus_vyrzek.h"
#include "display/outils_souris.h"
#include "ui/Config.h"
#include "model/chargement.h"
#include "model/commandes_fichiers.h"
#include "model/sortie.h"
#include "paths/commandes_calcul_chemins.h"
#include "paths/commandes_chemins.h"
#include "paths/resultats_chemins.h"
#include "thematic/commandes_valeurs.h"
#include "timetable_paths/commandes_horaires.h"
#include "timetable_paths/resultats_horaires.h"
#include "timetables/commandes_grille_horaire.h"
#include "timetables/missions.h"
#include "ui/Angles.h"
#include "ui/AspectVisuelArcs.h"
#include "ui/AspectVisuelNoeuds.h"
#include "ui/CritOptArcs.h"
#include "ui/ParamAffichage.h"
#include "ui/TraceArcs.h"
#include "display/commandes_aspect.h"
#include "ui/AspectVisuelArcsAttr.h"
#include "ui/CritOptArcs.h"
#include "ui/DistOp.h"
#include "ui/Statistiques.h"
#include "ui/Reseaux.h"
#include "ui/ZekOp.h"
#include "ui/Zooms.h"
#include "ui/image_fond.h"
#include "model/reseaux_partiels.h"
#include "model/zekop.h"
#include "model/commandes_zooms.h"
#include "indicators/commandes_nodalite.h"
#include "indicators/commandes_circuite.h"
#include "indicators/commandes_criteres.h"
#include "indicators/commandes_congestion.h"
#include "ui/SelecNoeudsDest.h"
#include "ui/FichGrav.h"
#include "ui/IndicZek.h"
#include "indicators/commandes_gravite.h"
#include "ui/GvOp.h"
#include "ui/GvPa.h"
#include "ui/Zek.h"
#include "ui/menus_qt.h"
#include "ui/ZekForCM.h"
#include "display/commandes_zek.h"
#include "display/menus_zek.h"
#include "ui/frmCheminsHoraires.h"
#include "timetable_paths/dialogue_chemins_horaires.h"
#include "relief/commandes_relief.h"
#include "ui/Couts.h"
#include "export/commandes_export.h"
#include "ui/SortieDXF.h"
#include "ui/HorairesArcs.h"
#include "ui/frmMissions.h"
#include "timetables/commandes_horaires_noeuds.h"
#include "ui/frmCorrespondances.h"
#include "ui/frmHorairesNoeuds.h"
#include "ui/ModifArcs.h"
#include "ui/ModifNoeuds.h"
#include "ui/frmTesteGraphe.h"
#include "ui/frmAnamorphose.h"
#include "ui/frmOptions.h"
#include "ui/icones_barre.h"
#include "ui/image_surface.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The buttons that keep a pressed state: zoom cursor, hand, node and arc editing.
bool EstBoutonAEtat(int index) { return index == 8 || index == 10 || index == 12 || index == 13; }

Qt::CursorShape Forme(TPointeur p) {
  switch (p) {
    case TPointeur::Croix: return Qt::CrossCursor;
    case TPointeur::Icone: return Qt::PointingHandCursor;
    case TPointeur::Fleche:
    case TPointeur::Defaut: break;
  }
  return Qt::ArrowCursor;
}

// The screen's real resolution in pixels per millimetre of the widgets'
// coordinates; a screen that reports no plausible physical size falls back
// on its logical resolution.
double PixelsParMm(double physique, double logique, double rapport) {
  const double dpi = (physique >= 30 && physique <= 1000) ? physique : logique;
  return dpi / 25.4 / (rapport > 0 ? rapport : 1);
}

}  // namespace

TPanneauEtat::TPanneauEtat(int numero, QWidget* parent) : QLabel(parent), numero_(numero) {
  setObjectName(QStringLiteral("Panneau%1").arg(numero));
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setMinimumWidth(40);
}

void TPanneauEtat::mouseDoubleClickEvent(QMouseEvent* e) {
  QLabel::mouseDoubleClickEvent(e);
  emit doubleClique(numero_);
}

VyrZek::VyrZek(QWidget* parent)
    : QMainWindow(parent), plateforme_(this), modele_(std::make_unique<TModele>(plateforme_)) {
  setObjectName(QStringLiteral("VyrZek"));
  setWindowTitle(QStringLiteral("VYRZEK - Aide à la décision en planification des transports"));
  // No context menu on the bars: the toolbar shows exactly when its menu item is ticked.
  setContextMenuPolicy(Qt::PreventContextMenu);
  ConstruitZone();
  ConstruitMenus();
  ConstruitBarreDOutils();
  ConstruitBarreEtat();
  BrancheNoyau();
  resize(589, 374);  // the design size; the start-up shows the window maximised
  // Load event: the surfaces are laid out.
  MesureZone();
}

VyrZek::~VyrZek() {
  // A fill of the panels from here on would make the hidden window again.
  modele_->ConfigurationGraphe.Observateur = nullptr;
  // These forms hold the model, which goes before the window's children do.
  delete findChild<TAspectVisuelNoeudsQt*>();
  delete findChild<TAspectVisuelArcsQt*>();
  delete findChild<TTraceArcs*>();
  delete findChild<TParamAffichage*>();
  delete findChild<TAngles*>();
  delete findChild<TSortieDXFQt*>();
  delete config_;
  config_ = nullptr;
  delete zek_;
  zek_ = nullptr;
  delete zekForCM_;
  zekForCM_ = nullptr;
  delete couts_;
  couts_ = nullptr;
  delete critOptArcs_;
  critOptArcs_ = nullptr;
  delete modifNoeuds_;
  modifNoeuds_ = nullptr;
  delete modifArcs_;
  modifArcs_ = nullptr;
  delete frmTesteGraphe_;
  frmTesteGraphe_ = nullptr;
  delete reseaux_;
  reseaux_ = nullptr;
  delete zekOp_;
  zekOp_ = nullptr;
  delete findChild<TSelecNoeudsDest*>();
  delete indicZek_;
  indicZek_ = nullptr;
  delete frmOptions_;
  frmOptions_ = nullptr;
  delete statistiques_;
  statistiques_ = nullptr;
  delete gvPa_;
  gvPa_ = nullptr;
  delete gvOp_;
  gvOp_ = nullptr;
  // Any other dialog still standing goes now too, while the model it holds is alive.
  for (QDialog* d : findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly)) delete d;
  TModele& m = *modele_;
  m.Menus.FixeObservateur(nullptr);
  m.Affichage.Fenetre.Observateur = nullptr;
  m.Affichage.Ima = nullptr;
  m.Affichage.ImaVec = nullptr;
  plateforme_.surBarreProgression = nullptr;
  plateforme_.surTextePanneau = nullptr;
  surfaceIma_.surModification = nullptr;
  surfaceImaVec_.surModification = nullptr;
}

void VyrZek::ConstruitZone() {
  zone_ = new QWidget(this);
  zone_->setObjectName(QStringLiteral("Zone"));
  zone_->setAutoFillBackground(true);
  QPalette fond = zone_->palette();
  fond.setColor(QPalette::Window, Qt::white);
  zone_->setPalette(fond);
  setCentralWidget(zone_);
  zone_->installEventFilter(this);

  // Created back to front: frames, pictures, scroll bars, progress bar.
  auto cadre = [this](const char* nom) {
    auto* f = new QFrame(zone_);
    f->setObjectName(QLatin1String(nom));
    f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    f->hide();
    return f;
  };
  imaContientIma_ = cadre("ImaContientIma");
  imaContientImaVec_ = cadre("ImaContientImaVec");
  ima_ = new TImageSurface(surfaceIma_, zone_);
  ima_->setObjectName(QStringLiteral("Ima"));
  imaVec_ = new TImageSurface(surfaceImaVec_, zone_);
  imaVec_->setObjectName(QStringLiteral("ImaVec"));
  imaVec_->hide();
  auto barre = [this](const char* nom, Qt::Orientation o) {
    auto* b = new QScrollBar(o, zone_);
    b->setObjectName(QLatin1String(nom));
    b->setSingleStep(1);
    b->setPageStep(10);
    b->hide();
    connect(b, &QScrollBar::valueChanged, this,
            [this, n = std::string(nom)](int v) { Protege([&] { DefileImage(*modele_, n, v); }); });
    return b;
  };
  hScroll1_ = barre("HScroll1", Qt::Horizontal);
  vScroll1_ = barre("VScroll1", Qt::Vertical);
  hScroll2_ = barre("HScroll2", Qt::Horizontal);
  vScroll2_ = barre("VScroll2", Qt::Vertical);
  progression_ = new QProgressBar(zone_);
  progression_->setObjectName(QStringLiteral("Progression"));
  progression_->setRange(0, 100);
  progression_->setValue(0);
  progression_->hide();
}

void VyrZek::ConstruitMenus() {
  TModele& m = *modele_;
  DeclareMenusVyrZek(m.Menus);
  actions_ = ConstruitBarreMenus(menuBar(), ArbreMenusVyrZek(), [this](const std::string& nom) { ExecuteCommande(nom); });
  for (const TElementMenu& e : ArbreMenusVyrZek()) AppliqueMenu(e.Nom, m.Menus.Etat(e.Nom));
}

void VyrZek::ConstruitBarreDOutils() {
  barreDOutils_ = addToolBar(QStringLiteral("BarreDOutils"));
  barreDOutils_->setObjectName(QStringLiteral("BarreDOutils"));
  barreDOutils_->setMovable(false);
  barreDOutils_->setFloatable(false);
  for (int i = 1; i <= kNbBoutonsBarreDOutils; ++i) {
    QAction* a = nullptr;
    if (EstSeparateurBarreDOutils(i)) {
      a = barreDOutils_->addSeparator();
    } else {
      a = barreDOutils_->addAction(IconeBarreDOutils(i), QString());
      a->setToolTip(Q(InfobulleBarreDOutils(i)));
      a->setCheckable(EstBoutonAEtat(i));
      connect(a, &QAction::triggered, this, [this, i] { ExecuteBouton(i); });
    }
    a->setObjectName(QStringLiteral("Bouton%1").arg(i));
    boutons_[i] = a;
  }
}

void VyrZek::ConstruitBarreEtat() {
  const char* infobulles[] = {"", "Les noeuds du graphe", "Les arcs du graphe", "Coordonnées x et y",
                              "Format de l'image", ""};
  const int etirements[] = {0, 3, 3, 1, 1, 3};
  QStatusBar* barre = statusBar();
  barre->setObjectName(QStringLiteral("StatusBar"));
  barre->setSizeGripEnabled(false);
  for (int n = 1; n <= 5; ++n) {
    auto* p = new TPanneauEtat(n, barre);
    if (*infobulles[n]) p->setToolTip(QString::fromUtf8(infobulles[n]));
    // Panel 4 holds either format name whole; panel 3 a pair of coordinates.
    if (n == 4) p->setMinimumWidth(p->fontMetrics().horizontalAdvance(QStringLiteral("MétaFichier  ")) + 12);
    if (n == 3) p->setMinimumWidth(p->fontMetrics().horizontalAdvance(QStringLiteral("-0000000.00 -0000000.00")) + 12);
    // Permanent widgets: the status tips of the menus never hide the panels.
    barre->addPermanentWidget(p, etirements[n]);
    connect(p, &TPanneauEtat::doubleClique, this, [this](int numero) {
      Protege([&] { garde_.LanceSeule([&] { StatusBar_PanelDblClick(*modele_, numero); }); });
    });
    panneaux_[n] = p;
  }
}

void VyrZek::BrancheNoyau() {
  TModele& m = *modele_;
  m.Affichage.Ima = &surfaceIma_;
  m.Affichage.ImaVec = &surfaceImaVec_;
  m.Menus.FixeObservateur([this](const std::string& nom, const TEtatMenu& e) { AppliqueMenu(nom, e); });

  TFenetre& f = m.Affichage.Fenetre;
  const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
  if (ecran) {
    f.PixelsParMmX = PixelsParMm(ecran->physicalDotsPerInchX(), ecran->logicalDotsPerInchX(), ecran->devicePixelRatio());
    f.PixelsParMmY = PixelsParMm(ecran->physicalDotsPerInchY(), ecran->logicalDotsPerInchY(), ecran->devicePixelRatio());
  }
  const int epaisseur = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  f.HScroll1.Hauteur = f.HScroll2.Hauteur = epaisseur / f.PixelsParMmY;
  f.VScroll1.Largeur = f.VScroll2.Largeur = epaisseur / f.PixelsParMmX;
  // The status bar lies below the inner area, not over it.
  f.HauteurBarreEtat = 0;
  f.Observateur = [this] { AppliqueFenetre(); };

  plateforme_.surBarreProgression = [this, cadence = TCadenceAffichage{}](bool visible, int valeur) mutable {
    if (valeur >= 0) {
      // The bar would repaint itself at each new value.
      progression_->setUpdatesEnabled(false);
      progression_->setValue(valeur);
      progression_->setUpdatesEnabled(true);
    }
    if (visible) {
      PlaceProgression();
      progression_->raise();
    }
    progression_->setVisible(visible);
    // Long loops do not return to the event loop: paint now and then.
    if (visible && isVisible() && cadence.Echu()) progression_->repaint();
  };
  plateforme_.surTextePanneau = [this, cadence = TCadenceAffichage{}](int n, const std::string& texte) mutable {
    if (n < 1 || n > 5) return;
    panneaux_[n]->setText(Q(texte));
    if (isVisible() && (n != 5 || cadence.Echu())) panneaux_[n]->repaint();
  };

  InstalleCommandesVyrZek(m);
  InstalleCommandesChargement(m);
  InstalleCommandesFichiers(m);
  InstalleCommandesChemins(m);
  InstalleCommandesCalculChemins(m);
  InstalleCommandesResultatsChemins(m);
  InstalleCommandesValeurs(m);
  m.Valeurs.Statistiques.Services.Cree = [this] { Statistiques(); };
  // Kept for the whole run: it shows its last choices again.
  InstalleCommandeArcsAttractions(m, *new TAspectVisuelArcsAttr(m, this));
  // The gravity dialogs stay open beside the window and keep their values.
  InstalleCommandesGravite(m);
  gvPa_ = new TGvPa(m, this);
  gvOp_ = new TGvOp(m, this);
  InstalleCommandeOptionsDistance(m, *new TDistOp(m, this));
  InstalleServicesCheminsHoraires(m);
  InstalleCommandesHoraires(m);
  // The results dialog stays open beside the window and keeps its values.
  zekForCM_ = new TZekForCM(m, this);
  // The timetable paths dialog, too, stays beside the window as it was left.
  InstalleCommandesCheminsHoraires(m);
  new TfrmCheminsHoraires(m, this);
  critOptArcs_ = new TCritOptArcs(m, this);
  // The look dialogs stay open beside the window; "Arcs" keeps its choices.
  InstalleCommandesAspect(m);
  new TAspectVisuelNoeudsQt(m, this);
  new TAspectVisuelArcsQt(m, this);
  new TTraceArcs(m, this);
  new TParamAffichage(m, this);
  new TAngles(m, this);
  frmTesteGraphe_ = new TfrmTesteGraphe(m, this);
  InstalleCommandesReseaux(m);
  InstalleCommandesZekOp(m);
  reseaux_ = new TReseaux(m, this);
  zekOp_ = new TZekOp(m, this);
  InstalleCommandesZooms(m);
  new TZooms(m, this);
  // The background pictures go under the window's two surfaces.
  InstalleCommandeImageFond(m, *new TChargeurImageFondQt(surfaceIma_, surfaceImaVec_, this));
  InstalleCommandesNodalite(m);
  InstalleCommandesCircuite(m);
  // The costs dialog stays open beside the window and keeps its choices.
  InstalleCommandesRelief(m);
  couts_ = new TCouts(m, this);
  new TfrmAnamorphose(m, this);
  // "Sortie DXF" stays beside the window and keeps its choices.
  InstalleCommandesExport(m);
  new TSortieDXFQt(m, this);
  InstalleCommandesGrilleHoraire(m);
  InstalleMissions(m);
  indicZek_ = new TIndicZek(m, this);
  InstalleCommandesCriteres(m);
  InstalleCommandesCongestion(m);
  new TSelecNoeudsDest(m, this);
  new TFichGrav(m, this);
  // One options dialog for the whole run: hidden, it keeps its values.
  frmOptions_ = new TfrmOptions(m, this);
  InstalleCommandesOptions(m, *frmOptions_);
  // The editors show the state the core keeps for them; they open the
  // options dialog themselves.
  modifNoeuds_ = new TModifNoeuds(m, this);
  m.Editeurs.ModifNoeuds.MontreOptions = [this] { frmOptions_->Montre(true); };
  modifArcs_ = new TModifArcs(m, this);
  m.Editeurs.ModifArcs.MontreOptions = [this] { frmOptions_->Montre(true); };
  new THorairesArcs(m, this);
  new TfrmMissions(m, this);
  m.Horaires.HorairesArcs.MontreOptions = [this] { frmOptions_->Montre(true); };
  InstalleHorairesNoeuds(m);
  new TfrmHorairesNoeuds(m, this);
  new TfrmCorrespondances(m, this);
  frmOptions_->ChoisitValuation = [](TModele& mo) { ChoisitValuation(mo); };
  frmOptions_->RecenseModesPresents = [](TModele& mo) { RecenseModesPresents(mo); };
  BrancheSouris(ima_);
  BrancheSouris(imaVec_);
  ChoisitImprimante = [this](QPrinter& imprimante) {
    QPrintDialog dialogue(&imprimante, this);
    dialogue.setWindowTitle(QStringLiteral("Imprimer Configuration"));
    return dialogue.exec() == QDialog::Accepted;
  };
  m.Commandes.Definit("menPrintConfig", [this] { Config()->Imprime(ChoisitImprimante); });
  // The hidden analysis window: its own commands, and the window itself
  // made, never shown, when the configuration panels are first filled.
  InstalleCommandesZek(m);
  m.Commandes.Definit(NomZek("menQuitter"), [] { QCoreApplication::exit(0); });
  m.ConfigurationGraphe.Observateur = [this] {
    if (config_) config_->update();
    if (!zek_) zek_ = new TZek(*modele_, garde_, this);
    zek_->centralWidget()->update();
  };
  m.Commandes.Definit("menSortie", [this] {
    if (!ConfirmeSortie(*modele_)) return;
    modele_->Affichage.ImaAutoRedraw = false;
    plateforme_.Sablier(true);
    QCoreApplication::exit(0);
  });
}

template <class F>
void VyrZek::Protege(F f) {
  // An error that a command does not trap is reported, and the program goes on.
  try {
    f();
  } catch (const std::exception& e) {
    plateforme_.MsgBox(e.what(), TBoutons::OK, TIcone::Critique, "Erreur");
  }
}

void VyrZek::ExecuteCommande(const std::string& nom) {
  Protege([&] { garde_.LanceSeule([&] { modele_->Commandes.Execute(nom); }); });
  // Qt turns a checkable item over by itself; the core's mark is the one that counts.
  AppliqueMenu(nom, modele_->Menus.Etat(nom));
  AppliqueFenetre();
}

void VyrZek::ExecuteBouton(int index) {
  Protege([&] { garde_.LanceSeule([&] { BarreDOutils_ButtonClick(*modele_, index); }); });
  AppliqueFenetre();
}

void VyrZek::BrancheSouris(TImageSurface* image) {
  // Both pictures take the mouse alike; the point is in the picture's pixels.
  image->surSouris = [this](TGenreSouris genre, int bouton, int shift, float x, float y) {
    Protege([&] { garde_.LanceSeule([&] { EvenementSouris(*modele_, genre, bouton, shift, x, y); }); });
    if (genre == TGenreSouris::Relache) AppliqueFenetre();
  };
}

TStatistiques* VyrZek::Statistiques() {
  if (!statistiques_) statistiques_ = new TStatistiques(*modele_, this);
  return statistiques_;
}

TConfig* VyrZek::Config() {
  if (!config_) {
    config_ = new TConfig(*modele_, this);
    config_->hide();
  }
  return config_;
}

QAction* VyrZek::Action(const std::string& nom) const {
  auto it = actions_.find(nom);
  return it == actions_.end() ? nullptr : it->second;
}

QScrollBar* VyrZek::BarreDefilement(const std::string& nom) const {
  if (nom == "HScroll1") return hScroll1_;
  if (nom == "VScroll1") return vScroll1_;
  if (nom == "HScroll2") return hScroll2_;
  if (nom == "VScroll2") return vScroll2_;
  return nullptr;
}

QFrame* VyrZek::Cadre(const std::string& nom) const {
  if (nom == "ImaContientIma") return imaContientIma_;
  if (nom == "ImaContientImaVec") return imaContientImaVec_;
  return nullptr;
}

void VyrZek::AppliqueMenu(const std::string& nom, const TEtatMenu& e) {
  if (nom.starts_with(kPrefixeZek)) {
    if (zek_) zek_->AppliqueMenu(nom.substr(std::string_view(kPrefixeZek).size()), e);
    return;
  }
  QAction* a = Action(nom);
  if (!a) return;
  a->setEnabled(e.Enabled);
  a->setVisible(e.Visible);
  if (a->isSeparator()) return;
  if (!a->menu()) {
    // Only a ticked item shows a check box: a plain command must not read as
    // an option left unticked.
    a->setCheckable(e.Checked);
    a->setChecked(e.Checked);
  }
  if (!e.Caption.empty() && a->text() != Q(e.Caption)) a->setText(Q(e.Caption));
}

void VyrZek::AppliqueFenetre() {
  const TFenetre& f = modele_->Affichage.Fenetre;
  auto px = [](double mm, double parMm) { return static_cast<int>(std::lround(mm * parMm)); };
  auto place = [&](QWidget* w, const TControle& c) {
    const QRect r(px(c.Gauche, f.PixelsParMmX), px(c.Haut, f.PixelsParMmY),
                  std::max(0, px(c.Largeur, f.PixelsParMmX)), std::max(0, px(c.Hauteur, f.PixelsParMmY)));
    if (w->geometry() != r) w->setGeometry(r);
    w->setVisible(c.Visible);
  };
  auto placeImage = [&](TImageSurface* w, TSurfaceQt& s, const TControle& c) {
    place(w, c);
    // The drawing is as large as its picture, in pixels.
    const QSize taille(std::max(1, w->width()), std::max(1, w->height()));
    if (s.Image().size() != taille) s.Redimensionne(taille.width(), taille.height());
  };
  auto placeBarre = [&](QScrollBar* b, const TBarreDefilement& c) {
    const QSignalBlocker bloque(b);
    b->setRange(0, std::max(0, c.Max));
    b->setValue(c.Valeur);
    place(b, c);
  };
  place(imaContientIma_, f.ImaContientIma);
  place(imaContientImaVec_, f.ImaContientImaVec);
  placeImage(ima_, surfaceIma_, f.Ima);
  placeImage(imaVec_, surfaceImaVec_, f.ImaVec);
  placeBarre(hScroll1_, f.HScroll1);
  placeBarre(vScroll1_, f.VScroll1);
  placeBarre(hScroll2_, f.HScroll2);
  placeBarre(vScroll2_, f.VScroll2);

  for (int i = 1; i <= kNbBoutonsBarreDOutils; ++i)
    if (boutons_[i]->isCheckable()) boutons_[i]->setChecked(f.BoutonsEnfonces[i]);
  barreDOutils_->setVisible(f.BarreDOutilsVisible);
  ima_->setCursor(Forme(f.PointeurIma));
  imaVec_->setCursor(Forme(f.PointeurImaVec));
}

void VyrZek::MesureZone() {
  TFenetre& f = modele_->Affichage.Fenetre;
  f.LargeurInterieure = zone_->width() / f.PixelsParMmX;
  f.HauteurInterieure = zone_->height() / f.PixelsParMmY;
  PlaceProgression();
  Protege([&] { DisposeImages(*modele_); });
}

void VyrZek::PlaceProgression() {
  const int h = progression_->sizeHint().height();
  progression_->setGeometry(0, zone_->height() - h, zone_->width(), h);
}

bool VyrZek::eventFilter(QObject* objet, QEvent* e) {
  // Resize event of the window: the inner area changed.
  if (objet == zone_ && e->type() == QEvent::Resize) MesureZone();
  return QMainWindow::eventFilter(objet, e);
}

void VyrZek::closeEvent(QCloseEvent* e) {
  // Closing the window ends the program, even with modeless dialogs open;
  // only a graph changed and not written is offered for saving first (the
  // settings are written as they change).
  bool sortie = true;
  Protege([&] { sortie = ConfirmeSortie(*modele_); });
  if (!sortie) {
    e->ignore();
    return;
  }
  e->accept();
  QCoreApplication::exit(0);
}
