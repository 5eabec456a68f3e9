/*
 * Edits the model's TOptions in an eight-tab dialog. Each checkbox, text box and radio button is
 * recorded with a member pointer into TOptions, so ChargeControles can copy every value back with
 * signals blocked and chargement_ set. A user change writes its member and calls an optional
 * handler inside Applique, which then reloads all controls. The connection minimum boxes also keep
 * their last accepted text in minimums_; they are checked when left, on OK and on close, and a
 * refused one brings the user back to its tab. InstalleCommandesOptions binds the menu commands
 * that open the dialog.
 */
#include "ui/frmOptions.h"

#include "ui/dans_ecran.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "display/options_affichage.h"
#include "model/modele.h"
#include "model/options_evenements.h"
#include "model/reglages.h"

namespace {

QString Q(const char* texte) { return QString::fromUtf8(texte); }
QString Q(const std::string& texte) { return QString::fromStdString(texte); }

// Made without a parent; the page's layout takes it over when the frame is added.
QGroupBox* Cadre(const char* nom, const char* titre) {
  auto* cadre = new QGroupBox(Q(titre));
  cadre->setObjectName(Q(nom));
  return cadre;
}

}  // namespace

TfrmOptions::TfrmOptions(TModele& m, QWidget* parent) : QDialog(parent), m_(m) {
  setObjectName(QStringLiteral("frmOptions"));
  setWindowTitle(QStringLiteral("Options"));
  // A fixed tool window: no task-bar entry, no resizing, but the close box.
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  onglet_ = new QTabWidget(this);
  onglet_->setObjectName(QStringLiteral("Onglet"));
  // The order of the tabs sets the indexes the menu commands below use: 1 is Redessiner, 5
  // Affichage des noms, 6 Chemins minimaux.
  onglet_->addTab(OngletGenerales(), Q("Générales"));
  onglet_->addTab(OngletRedessiner(), Q("Redessiner"));
  onglet_->addTab(OngletRelief(), Q("Relief"));
  onglet_->addTab(OngletHoraires(), Q("Horaires"));
  onglet_->addTab(OngletArcs(), Q("Arcs"));
  onglet_->addTab(OngletAffichageNoms(), Q("Affichage des noms"));
  onglet_->addTab(OngletCheminsMinimaux(), Q("Chemins minimaux"));
  onglet_->addTab(OngletEditeur(), Q("Editeur"));
  // Every caption whole, without scroll arrows: the tab bar sets the
  // dialog's width when the pages are narrower than the eight captions.
  onglet_->setUsesScrollButtons(false);
  onglet_->setElideMode(Qt::ElideNone);
  connect(onglet_, &QTabWidget::currentChanged, this, [this](int index) {
    // Remembers the tab the user chose; a switch made by ChargeControles is not stored.
    if (!chargement_) m_.Options.Onglet = index;
  });

  auto* ok = new QPushButton(QStringLiteral("OK"));
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  // "OK" leaves the dialog result as the caller set it; a minimum refused
  // keeps the dialog open. Return in a box both leaves it and presses OK:
  // the check of the box left comes after, and finds its text put back.
  connect(ok, &QPushButton::clicked, this, [this] {
    if (TMinimum* refuse = VerifieMinimums()) RetourneA(*refuse);
    else accept();
  });
  auto* annuler = new QPushButton(QStringLiteral("Annuler"));
  annuler->setObjectName(QStringLiteral("btnAnnuler"));
  // The overridden reject checks the minimums and sets the cancel flag before closing.
  connect(annuler, &QPushButton::clicked, this, &TfrmOptions::reject);

  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  boutons->addWidget(ok);
  boutons->addWidget(annuler);
  auto* disposition = new QVBoxLayout(this);
  disposition->addWidget(onglet_);
  disposition->addLayout(boutons);
  // The dialog takes the size its contents ask for and cannot be resized.
  disposition->setSizeConstraint(QLayout::SetFixedSize);

  ChargeControles();
}

TfrmOptions::~TfrmOptions() {
  // Hidden as it goes, the dialog takes the focus from a box, which would
  // be checked against minimums_ already gone.
  for (const auto& x : minimums_) disconnect(x.controle, nullptr, this, nullptr);
}

// ---- Building the tabs --------------------------------------------------

QCheckBox* TfrmOptions::Case(const char* nom, const char* libelle, int TOptions::*valeur, TGestionnaire surClic) {
  auto* c = new QCheckBox(Q(libelle));
  c->setObjectName(Q(nom));
  // Recorded so that ChargeControles can set the box from the int member, where any nonzero value
  // shows as ticked.
  cases_.push_back({c, valeur, surClic});
  connect(c, &QCheckBox::clicked, this, [this, valeur, surClic](bool coche) {
    Applique([&] {
      // The int member receives 1 or 0; the handler, when one is given, runs after the store, and
      // Applique then reloads every control.
      m_.Options.*valeur = coche ? 1 : 0;
      if (surClic) surClic(m_);
    });
  });
  return c;
}

QLineEdit* TfrmOptions::Texte(const char* nom, std::string TOptions::*valeur, TGestionnaire surChange) {
  auto* t = new QLineEdit;
  t->setObjectName(Q(nom));
  textes_.push_back({t, valeur, surChange});
  // Typing only: a text put by ChargeControles is not a change of the user.
  connect(t, &QLineEdit::textEdited, this, [this, valeur, surChange](const QString& texte) {
    Applique([&] {
      // Stored as typed, with no check here; the minimum boxes get their check separately, when
      // they are left.
      m_.Options.*valeur = texte.toStdString();
      if (surChange) surChange(m_);
    });
  });
  return t;
}

QRadioButton* TfrmOptions::Option(const char* nom, const char* libelle, bool TOptions::*valeur,
                                  std::vector<TOption>& groupe) {
  auto* o = new QRadioButton(Q(libelle));
  o->setObjectName(Q(nom));
  groupe.push_back({o, valeur});
  // The reference is to a member vector, which lives as long as the button.
  connect(o, &QRadioButton::toggled, this, [this, &groupe](bool) {
    // Both the button left and the one chosen emit toggled, and each rewrites the whole group:
    // going from Dijkstra to Floyd writes the four flags twice, ending with only AlgoFloyd true.
    if (!chargement_) LitGroupe(groupe);
  });
  return o;
}

void TfrmOptions::LitGroupe(const std::vector<TOption>& groupe) {
  for (const auto& o : groupe) m_.Options.*o.valeur = o.controle->isChecked();
}

QWidget* TfrmOptions::OngletGenerales() {
  auto* page = new QWidget;
  auto* f = new QFormLayout;
  f->addRow(Q("Nombre maximum de noeuds :"), Texte("NbNoeudsMax", &TOptions::NbNoeudsMax, NbNoeudsMax_Change));
  f->addRow(Q("Nombre maximum d'arcs :"), Texte("NbArcsMax", &TOptions::NbArcsMax, NbArcsMax_Change));
  f->addRow(Q("Nombre maximum d'arc-valeurs :"),
            Texte("NbArcsValMax", &TOptions::NbArcsValMax, NbArcsValMax_Change));
  f->addRow(Q("Epaisseur maximale du graphe :"), Texte("NbPIndMax", &TOptions::NbPIndMax, NbPIndMax_Change));
  auto* defaut = new QPushButton(Q("Valeurs par défaut"));
  defaut->setObjectName(Q("ValeursParDéfaut"));
  connect(defaut, &QPushButton::clicked, this, [this] { Applique([&] { ValeursParDéfaut_Click(m_); }); });
  auto* v = new QVBoxLayout(page);
  v->addLayout(f);
  v->addWidget(defaut, 0, Qt::AlignLeft);
  v->addStretch();
  return page;
}

QWidget* TfrmOptions::OngletRedessiner() {
  auto* page = new QWidget;
  auto* arcs = Cadre("frameArcs", "Les arcs");
  auto* va = new QVBoxLayout(arcs);
  // Kept apart so that ChargeControles can grey the six family boxes together.
  famillesRedess_ = {
      Case("chkRedessTousModesRoute", "Tous modes route", &TOptions::chkRedessTousModesRoute),
      Case("chkRedessTousModesUrbains", "Tous modes urbains", &TOptions::chkRedessTousModesUrbains),
      Case("chkRedessModesCollectifsUrbains", "Modes collectifs urbains", &TOptions::chkRedessModesCollectifsUrbains),
      Case("chkRedessTousModesFerroviaires", "Tous modes ferroviaires", &TOptions::chkRedessTousModesFerroviaires),
      Case("chkRedessTGVSeulement", "TGV", &TOptions::chkRedessTGVSeulement),
      Case("chkRedessAutoroute", "Autoroute", &TOptions::chkRedessAutoroute),
  };
  for (auto* c : famillesRedess_) va->addWidget(c);
  va->addWidget(
      Case("chkRedessModesPrésents", "Modes présents", &TOptions::chkRedessModesPrésents, chkRedessModesPrésents_Click));

  auto* noeuds = Cadre("frameNoeuds", "Les noeuds");
  auto* vn = new QVBoxLayout(noeuds);
  vn->addWidget(Case("chkRedessAfficheNoeuds", "Affiche les noeuds", &TOptions::chkRedessAfficheNoeuds,
                     chkRedessAfficheNoeuds_Click));
  vn->addWidget(Case("chkRedessAfficheNomsNoeuds", "Affiche les noms des noeuds",
                     &TOptions::chkRedessAfficheNomsNoeuds, chkRedessAfficheNomsNoeuds_Click));

  auto* image = Cadre("frameImage", "L'image");
  auto* vi = new QVBoxLayout(image);
  vi->addWidget(Case("chkRedessEffaceImage", "Efface l'image avant", &TOptions::chkRedessEffaceImage,
                     chkRedessEffaceImage_Click));

  auto* g = new QGridLayout(page);
  g->addWidget(arcs, 0, 0, 2, 1);
  g->addWidget(noeuds, 0, 1);
  g->addWidget(image, 1, 1);
  g->setRowStretch(2, 1);
  return page;
}

QWidget* TfrmOptions::OngletRelief() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  v->addWidget(new QLabel(Q("Arcs à prendre en compte lors du tracé du relief :")));
  v->addWidget(Case("chkRRoute", "Route", &TOptions::chkRRoute));
  v->addWidget(Case("chkRTGV", "TGV", &TOptions::chkRTGV));
  v->addWidget(Case("chkRAutoroute", "Autoroute", &TOptions::chkRAutoroute));
  v->addWidget(Case("chkRTrain", "Train", &TOptions::chkRTrain));
  v->addWidget(Case("chkRMétro", "Métro", &TOptions::chkRMétro));
  v->addWidget(Case("chkRModesMinimaux", "Avec les modes minimaux", &TOptions::chkRModesMinimaux));
  v->addWidget(Case("chkRGainVirtuel", "Gain virtuel", &TOptions::chkRGainVirtuel));
  v->addWidget(Case("chkRAnamorphose", "Anamorphose", &TOptions::chkRAnamorphose));
  v->addWidget(Case("chkRDual", "Relief basé sur le dual", &TOptions::chkRDual));
  v->addWidget(Case("chkRReliefThématique", "Relief thématique", &TOptions::chkRReliefThématique));
  v->addStretch();
  return page;
}

QWidget* TfrmOptions::OngletHoraires() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  v->addWidget(Case("chkHorairesIdTrains", "Le graphe comporte des numéros identifiant de trains",
                    &TOptions::chkHorairesIdTrains, chkHorairesIdTrains_Click));
  v->addWidget(new QLabel(Q("Durée minimum nécessaire pour connecter des missions horaires : ")));
  auto* g = new QGridLayout;
  int ligne = 0;
  for (const TBoiteMinimum& b : kBoitesMinimums) {
    // Each entry of kBoitesMinimums names the box and gives the TOptions string it edits.
    QLineEdit* t = Texte(b.Nom, b.Texte);
    if (b.Texte == &TOptions::TpsConnexionMinimumFERUrbain)
      t->setToolTip(Q("Pour le cas où les deux modes partagent un même noeud"));
    // Checked once the event that left the box is through: a click on
    // another tab leaves it in the middle of the change of page, which a
    // message and a return to this tab would cut in two, the bar on one tab
    // and the page of the other.
    connect(t, &QLineEdit::editingFinished, this, [this, i = minimums_.size()] {
      // The index, taken before the push_back below, names this box's entry; an index stays valid
      // where a pointer into minimums_ would not, once the vector grows.
      QTimer::singleShot(0, this, [this, i] {
        if (!VerifieMinimum(minimums_[i])) RetourneA(minimums_[i]);
      });
    });
    // The last accepted text starts as the value TOptions holds now; showEvent resets it each time
    // the dialog appears.
    minimums_.push_back({t, &b, m_.Options.*b.Texte});
    g->addWidget(new QLabel(Q(b.Libelle)), ligne, 0);
    g->addWidget(t, ligne, 1);
    g->addWidget(new QLabel(Q("minutes")), ligne, 2);
    ++ligne;
  }
  v->addLayout(g);

  auto* algo = Cadre("Frame1", "Algorithme des chemins minimaux");
  auto* va = new QVBoxLayout(algo);
  // The four buttons share algorithme_, so they are loaded and written as one group.
  va->addWidget(Option("AlgoDijkstra", "Dijkstra", &TOptions::AlgoDijkstra, algorithme_));
  va->addWidget(Option("AlgoDijkstraMulticritère", "Dijkstra mullticritère", &TOptions::AlgoDijkstraMulticritère,
                       algorithme_));
  va->addWidget(Option("AlgoFloyd", "Floyd", &TOptions::AlgoFloyd, algorithme_));
  va->addWidget(Option("AlgoDijkstraExact", "Dijkstra exact", &TOptions::AlgoDijkstraExact, algorithme_));
  v->addWidget(algo);
  v->addStretch();
  return page;
}

QWidget* TfrmOptions::OngletArcs() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  // The arrows box switches the arrows flag, which sets the box back: the
  // handler below replaces the plain store of the other boxes.
  fleches_ = new QCheckBox(Q("Dessine des flèches sur les arcs orientés"));
  fleches_->setObjectName(Q("Flèches"));
  fleches_->setToolTip(Q("Concerne les arcs orientés mais aussi les flux orientés (arcs-valeurs)"));
  // Not made through Case, so ChargeControles sets this box on its own, apart from cases_.
  connect(fleches_, &QCheckBox::clicked, this, [this] {
    Applique([&] {
      BasculeFleches(m_);
      Flèches_MouseUp(m_);
    });
  });
  v->addWidget(fleches_);
  QCheckBox* presents = Case("ListeModesPrésents",
                             "N'affiche dans les listes de modes que ceux qui sont présents dans le graphe ",
                             &TOptions::ListeModesPrésents);
  presents->setToolTip(
      Q("Pour introduire de nouveaux modes de transport dans le graphe il faut déselectionner cette option"));
  // Connected after Case's own handler, so Qt runs it second: the flag is stored and the controls
  // reloaded, then the modes are counted and the controls reloaded again. Nothing runs here when
  // RecenseModesPresents is empty.
  connect(presents, &QCheckBox::clicked, this, [this] {
    if (RecenseModesPresents) Applique([&] { RecenseModesPresents(m_); });
  });
  v->addWidget(presents);
  v->addStretch();
  return page;
}

QWidget* TfrmOptions::OngletAffichageNoms() {
  auto* page = new QWidget;
  auto* f = new QFormLayout;
  f->addRow(Q("Nombre de lettres à afficher"),
            Texte("texteNbLettres", &TOptions::texteNbLettres, texteNbLettres_Change));
  f->addRow(Q("Seuil d'affichage supérieur"),
            Texte("SeuilSupAffNoms", &TOptions::SeuilSupAffNoms, SeuilSupAffNoms_Change));
  f->addRow(Q("Seuil d'affichage inférieur  "),
            Texte("SeuilInfAffNoms", &TOptions::SeuilInfAffNoms, SeuilInfAffNoms_Change));
  auto* test = new QPushButton(Q("Test d'affichage"));
  test->setObjectName(Q("btnTestAffichage"));
  connect(test, &QPushButton::clicked, this, [this] { Applique([&] { btnTestAffichage_Click(m_); }); });
  auto* v = new QVBoxLayout(page);
  v->addLayout(f);
  v->addWidget(test, 0, Qt::AlignLeft);
  v->addStretch();
  return page;
}

QWidget* TfrmOptions::OngletCheminsMinimaux() {
  auto* page = new QWidget;
  auto* valuation = Cadre("ChoixValuation", "Valuation des chemins minimaux");
  auto* vv = new QVBoxLayout(valuation);
  vv->addWidget(Option("Distance", "Distances en kilomètres", &TOptions::Distance, valuation_));
  vv->addWidget(Option("Temps", "Durée en minutes", &TOptions::Temps, valuation_));
  vv->addWidget(Option("ChapHeur", "Horaires de circulation", &TOptions::ChapHeur, valuation_));
  vv->addWidget(Option("ChapHeurJour", "Horaires et jours de circulation", &TOptions::ChapHeurJour, valuation_));
  vv->addWidget(Option("Dist2Tps", "DIST2TPS", &TOptions::Dist2Tps, valuation_));

  auto* circuite = Cadre("ChoixValuCircuité", "Valuation de la circuité");
  auto* vc = new QVBoxLayout(circuite);
  vc->addWidget(Option("Longueurs", "Longueurs", &TOptions::Longueurs, circuite_));
  vc->addWidget(Option("Attractions", "Attractions", &TOptions::Attractions, circuite_));

  auto* remplis = new QPushButton(Q("Remplis la matrice des arcs minimaux"));
  remplis->setObjectName(Q("RemplisArcsMini"));
  connect(remplis, &QPushButton::clicked, this, [this] {
    // Without a valuation handler, the button does nothing.
    if (!ChoisitValuation) return;
    // Lives to the end of the lambda, so it spans both the handler and the reload in Applique.
    TSablier sablier(m_.Plateforme);
    Applique([&] { ChoisitValuation(m_); });
  });

  auto* sequences = Cadre("frameSequencesModales", "Séquences modales");
  auto* vs = new QVBoxLayout(sequences);
  // Plain stores: neither of these two boxes has a handler.
  QCheckBox* marche = Case("IndiqueMarcheAPieds", "Fait apparaître l'utilisation de la marche à pieds",
                           &TOptions::IndiqueMarcheAPieds);
  marche->setToolTip(Q("Cocher pour voir apparître la marche dans les séquences modales (n'a pas d'influence sur "
                       "la construction des chemins minimaux)"));
  QCheckBox* mission = Case("IndiqueChangementMission", "Fait apparaître les changements de mission",
                            &TOptions::IndiqueChangementMission);
  mission->setToolTip(Q("Permet de rendre compte des correspondances train-train ou avion-avion"));
  vs->addWidget(marche);
  vs->addWidget(mission);

  auto* g = new QGridLayout(page);
  g->addWidget(valuation, 0, 0);
  g->addWidget(circuite, 0, 1);
  g->addWidget(remplis, 1, 0);
  g->addWidget(sequences, 2, 0, 1, 2);
  g->setRowStretch(3, 1);
  return page;
}

QWidget* TfrmOptions::OngletEditeur() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  v->addWidget(new QLabel(Q("Logiciel d'édition de texte externe:")));
  // Typed text is used by the editor launch at once but not saved.
  v->addWidget(Texte("EditeurTexteExterne", &TOptions::EditeurTexteExterne));
  auto* parcourir = new QPushButton(Q("Parcourir..."));
  parcourir->setObjectName(Q("Command1"));
  connect(parcourir, &QPushButton::clicked, this, [this] { Applique([&] { Command1_Click(m_); }); });
  v->addWidget(parcourir, 0, Qt::AlignLeft);
  v->addStretch();
  return page;
}

// ---- Mirroring ------------------------------------------------------------

void TfrmOptions::Applique(const std::function<void()>& action) {
  action();
  // A handler may reload the settings or switch a flag shown elsewhere in
  // the dialog: show TOptions as the handler left it.
  ChargeControles();
}

void TfrmOptions::ChargeControles() {
  // Read by the radio and tab handlers: while it is set, the toggles and the tab change made below
  // are not written back.
  chargement_ = true;
  const TOptions& o = m_.Options;
  for (const auto& c : cases_) {
    // Blocked so the box emits nothing while it is set.
    const QSignalBlocker bloque(c.controle);
    c.controle->setChecked(o.*c.valeur != 0);
  }
  {
    const QSignalBlocker bloque(fleches_);
    fleches_->setChecked(o.Flèches != 0);
  }
  // The families keep their ticks while "Modes présents" greys them.
  for (auto* c : famillesRedess_) c->setEnabled(o.FamillesRedessActives);
  for (const auto& t : textes_) {
    const QString texte = Q(o.*t.valeur);
    // An unchanged text is left alone, so the cursor stays where the user types.
    if (t.controle->text() != texte) {
      const QSignalBlocker bloque(t.controle);
      t.controle->setText(texte);
    }
  }
  for (auto* groupe : {&valuation_, &circuite_, &algorithme_}) {
    for (const auto& b : *groupe) {
      // Exclusivity is lifted while loading so that a group with no choice
      // in TOptions shows none.
      b.controle->setAutoExclusive(false);
      b.controle->setChecked(o.*b.valeur);
    }
    // Exclusivity is restored at once, so the user's clicks keep one button per group.
    for (const auto& b : *groupe) b.controle->setAutoExclusive(true);
  }
  // An Onglet out of range, such as -1 or 8, leaves the current tab as it is.
  if (o.Onglet >= 0 && o.Onglet < onglet_->count()) onglet_->setCurrentIndex(o.Onglet);
  chargement_ = false;
}

void TfrmOptions::Montre(bool modal) {
  // Loaded before showing, so the dialog opens on the current settings and tab.
  ChargeControles();
  if (modal) {
    // Left open without waiting by "Seuils d'affichage des noms...", the
    // dialog would stay modeless under exec(): the window would take other
    // commands while this one waits. Shown again, it is modal.
    if (isVisible() && !isModal()) hide();
    exec();
  } else {
    // Modeless: returns at once, with the dialog brought to the front and given the focus.
    show();
    raise();
    activateWindow();
  }
}

bool TfrmOptions::VerifieMinimum(TMinimum& x) {
  // The message takes the focus from the box, which is then left again.
  if (verification_) return true;
  // Set around the core check: a box left again while its message is up passes here without a
  // second check.
  verification_ = true;
  // The core gets the box and its last accepted text and decides whether the text in TOptions may
  // stand.
  const bool valide = VerifieMinimumConnexion(m_, *x.boite, x.accepte);
  verification_ = false;
  if (valide) {
    // Accepted: this text becomes the one passed with the next check of this box.
    x.accepte = m_.Options.*x.boite->Texte;
    return true;
  }
  const QSignalBlocker bloque(x.controle);
  // Refused: the box shows the text TOptions holds after the check again, with no textEdited that
  // would store it anew.
  x.controle->setText(Q(m_.Options.*x.boite->Texte));
  return false;
}

TfrmOptions::TMinimum* TfrmOptions::VerifieMinimums() {
  TMinimum* premier = nullptr;
  // Every box is checked, not only up to the first refused, so each refused box gets its text put
  // back; only the first is returned.
  for (auto& x : minimums_)
    if (!VerifieMinimum(x) && !premier) premier = &x;
  return premier;
}

void TfrmOptions::RetourneA(const TMinimum& x) {
  // A check run after the dialog is hidden, as from reject, moves nothing.
  if (!isVisible()) return;
  for (int i = 0; i < onglet_->count(); ++i)
    if (onglet_->widget(i)->isAncestorOf(x.controle)) onglet_->setCurrentIndex(i);
  x.controle->setFocus(Qt::OtherFocusReason);
  // Selected, the text put back gives way to the first key typed.
  x.controle->selectAll();
}

void TfrmOptions::showEvent(QShowEvent* e) {
  m_.Options.Visible = true;
  ChargeControles();
  // Each check from now on starts from the values TOptions holds as the dialog appears.
  for (auto& x : minimums_) x.accepte = m_.Options.*x.boite->Texte;
  QDialog::showEvent(e);
  // Called once the base class has shown the window, with its final size.
  GardeDansLEcran(this);
}

void TfrmOptions::hideEvent(QHideEvent* e) {
  m_.Options.Visible = false;
  QDialog::hideEvent(e);
}

void TfrmOptions::reject() {
  // Closed without OK, the dialog still leaves no minimum the searches
  // cannot take.
  VerifieMinimums();
  // Raised even when every minimum passes: any closing other than OK sets it.
  m_.Annulation = true;
  QDialog::reject();
}

void InstalleCommandesOptions(TModele& m, TfrmOptions& options) {
  // m and options are captured by reference, so both must outlive the commands defined here.
  TCommandes& c = m.Commandes;
  // The tab is set first; Montre then loads the controls, which switches to it.
  auto surOnglet = [&m, &options](int onglet, bool modal) {
    m.Options.Onglet = onglet;
    options.Montre(modal);
  };
  c.Definit("menOptions", [&m, &options] {
    // Only this command reloads the parameters before opening the dialog.
    ChargeParametres(m);
    options.Montre(true);
  });
  c.Definit("menOptionsRedessine", [surOnglet] { surOnglet(1, true); });
  c.Definit("menOptionsAffichageNoms", [surOnglet] { surOnglet(5, false); });
  c.Definit("menChangerValuation", [surOnglet] { surOnglet(6, true); });
  c.Definit("frmOptions", [&options] { options.Montre(true); });
  // Besides "menOptionsAffichageNoms", this is the only command that opens the dialog without
  // waiting.
  c.Definit("frmOptionsNonModal", [&options] { options.Montre(false); });
}
