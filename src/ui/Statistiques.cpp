/*
 * Builds and runs the modeless statistics dialog. The constructor lays out the controls, hands the
 * core two picture surfaces and its show, hide and refresh callbacks, then reads the state once.
 * Each control's signal goes through Execute, which calls the core's handler and then Actualise,
 * so the form always ends up showing what the core decided. Actualise finds controls by object
 * name in the maps that Construit fills, then DessineGraphe redraws the bar chart of class counts.
 * The destructor takes back every pointer and callback it gave the core.
 */
#include "ui/Statistiques.h"

#include <QBarCategoryAxis>
#include <algorithm>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include "model/modele.h"
#include "platform/qt/surface_qt.h"
#include "thematic/bandes_statistiques.h"
#include "thematic/classes_statistiques.h"
#include "thematic/statistiques.h"
#include "ui/image_surface.h"

namespace {

// Qt strings and the core's std::string are converted as UTF-8 both ways, so accented names and
// labels survive the round trip.
QString Q(const std::string& s) { return QString::fromUtf8(s.c_str()); }
std::string S(const QString& s) { return s.toUtf8().toStdString(); }
// Builds a QColor from the core's colour through its Rouge, Vert and Bleu components.
QColor Couleur(TCouleur c) { return QColor(Rouge(c), Vert(c), Bleu(c)); }

// The check boxes of the state (1 ticked).
const std::pair<const char*, int TEtatStatistiques::*> kCoches[] = {
    {"BlindageEchDifAbs", &TEtatStatistiques::BlindageEchDifAbs},
    {"BlindageEchDifRel", &TEtatStatistiques::BlindageEchDifRel},
    {"CocheClassesDifférences", &TEtatStatistiques::CocheClassesDifférences},
    {"CocheProportionnel", &TEtatStatistiques::CocheProportionnel},
    {"CocheAffValNum", &TEtatStatistiques::CocheAffValNum},
    {"CocheApercuCarte", &TEtatStatistiques::CocheApercuCarte},
    {"ValHoraires", &TEtatStatistiques::ValHoraires},
};
// The options of two-choice groups that the state holds as truth values.
const std::pair<const char*, bool TEtatStatistiques::*> kOptions[] = {
    {"HoraireHHMM", &TEtatStatistiques::HoraireHHMM},   {"HoraireMinutes", &TEtatStatistiques::HoraireMinutes},
    {"ClasseDiffAbs", &TEtatStatistiques::ClasseDiffAbs}, {"ClasseDifRel", &TEtatStatistiques::ClasseDifRel},
    {"ArcVale1", &TEtatStatistiques::ArcVale1},         {"ArcVale2", &TEtatStatistiques::ArcVale2},
};
// The first string of each pair is both the object name and the value that st.OptionNoeuds holds.
// Actualise checks the option whose name equals it, and a click passes that name to
// OptionNoeuds_Click.
const std::pair<const char*, const char*> kOptionsNoeuds[] = {
    {"Option3D1", "Noeud-valeur 1 (état final)"},
    {"Option3D2", "Noeud-valeur 2 (état initial)"},
    {"Multiplication", "Multiplication de 1 par 2"},
    {"DiffAbs", "Différences absolues (1-2, final moins initial)"},
    {"DiffRelat", "Différences relatives (1-2, final moins initial)"},
};

// Returns the same pointer, so a widget can be created, named and stored in one expression.
template <class W>
W* Nomme(W* w, const char* nom) {
  w->setObjectName(QString::fromUtf8(nom));
  return w;
}

void Texte(QLineEdit* e, const std::string& t) {
  // Rewriting an equal text would move the cursor of a box being typed in.
  if (e->text() != Q(t)) e->setText(Q(t));
}

}  // namespace

// CustomizeWindowHint with only WindowTitleHint gives a title bar without the default window
// buttons. The two 577 x 33 surfaces match the fixed size of the Picture1 and Picture2 widgets.
TStatistiques::TStatistiques(TModele& m, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_(m),
      picture1_(std::make_unique<TSurfaceQt>(577, 33)),
      picture2_(std::make_unique<TSurfaceQt>(577, 33)) {
  setObjectName(QStringLiteral("Statistiques"));
  setWindowTitle(QStringLiteral("Statistiques"));
  setModal(false);
  // Construit must run before anything reads the maps. Looking up an absent name with operator[]
  // would insert a null pointer.
  Construit();
  TEtatStatistiques& st = m_.Valeurs.Statistiques;
  // The core draws into these surfaces through the state, and the TImageSurface widgets built in
  // Construit show these same objects.
  st.Picture1 = picture1_.get();
  st.Picture2 = picture2_.get();
  // Montre raises and activates the window, so a dialog that is hidden or behind another window
  // comes to the front.
  st.Services.Cree = nullptr;
  st.Services.Montre = [this] {
    show();
    raise();
    activateWindow();
  };
  st.Services.Masque = [this] { hide(); };
  st.Services.Actualise = [this] { Actualise(); };
  // Shows the core's current state before the first display.
  Actualise();
}

// Without this reset, the core would keep surface pointers and callbacks that capture this after
// the dialog is gone.
TStatistiques::~TStatistiques() {
  TEtatStatistiques& st = m_.Valeurs.Statistiques;
  st.Picture1 = st.Picture2 = nullptr;
  st.Services = TServicesStatistiques{};
}

// Running Actualise after every handler also rewrites a control whose change the core refused, so
// the form never drifts from the state.
template <class F>
void TStatistiques::Execute(F f) {
  f();
  Actualise();
}

// Lays out the Noeuds and Arcs tabs, the Classes frame and the bottom row. Each mirrored control
// is registered in a map under its object name, and both Actualise and the connections below use
// that name as the key.
void TStatistiques::Construit() {
  TEtatStatistiques& st = m_.Valeurs.Statistiques;
  auto* principal = new QVBoxLayout(this);
  auto* haut = new QHBoxLayout;
  principal->addLayout(haut);
  onglets_ = Nomme(new QTabWidget(this), "SSTab1");
  haut->addWidget(onglets_, 1);
  auto* fermer = Nomme(new QPushButton(QStringLiteral("Fermer"), this), "btnFermer");
  haut->addWidget(fermer, 0, Qt::AlignTop);
  // Fermer and Escape (see reject) both go to the same core handler.
  connect(fermer, &QPushButton::clicked, this, [this] { Execute([this] { btnFermer_Click(m_); }); });

  // The action takes the model as its argument and is copied into the connection, so each button
  // keeps its own handler.
  auto bouton = [this](const char* nom, const char* texte, QWidget* parent, auto action) {
    auto* b = Nomme(new QPushButton(QString::fromUtf8(texte), parent), nom);
    connect(b, &QPushButton::clicked, this, [this, action] { Execute([this, action] { action(m_); }); });
    return b;
  };
  // Connects nothing here: the kCoches loop at the end connects every check box, so that the state
  // is written before its handler runs.
  auto coche = [this](const char* nom, const char* texte, QWidget* parent) {
    auto* c = Nomme(new QCheckBox(QString::fromUtf8(texte), parent), nom);
    boutons_[nom] = c;
    return c;
  };
  auto option = [this](const char* nom, const char* texte, QWidget* parent) {
    auto* o = Nomme(new QRadioButton(QString::fromUtf8(texte), parent), nom);
    // The groups are the core's: an option is on exactly when the state says so.
    o->setAutoExclusive(false);
    boutons_[nom] = o;
    return o;
  };

  // ---- Tab "Noeuds" ----
  auto* noeuds = new QWidget(onglets_);
  auto* gn = new QGridLayout(noeuds);
  // Text3 stands for file 1 and Text4 for file 2. They are read-only, and eventFilter turns a
  // double-click on either into TextFichier_DblClick with that number.
  for (int numero : {1, 2}) {
    const char* nom = numero == 1 ? "Text3" : "Text4";
    auto* e = Nomme(new QLineEdit(noeuds), nom);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setStyleSheet(QStringLiteral("background: #c0c0c0"));
    e->setToolTip(QStringLiteral("Double-cliquez pour charger un autre fichier"));
    e->installEventFilter(this);
    textes_[nom] = e;
    gn->addWidget(e, numero - 1, 0, 1, 3);
  }
  gn->addWidget(bouton("Command3D2", "Data", noeuds, [](TModele& mo) { Command3D2_Click(mo); }), 0, 3);
  auto* fusion = bouton("FusionneFichiers", "Fusion..", noeuds, [](TModele& mo) { FusionneFichiers_Click(mo); });
  fusion->setToolTip(QStringLiteral("Ne retient que les valeurs les plus petites de deux fichiers"));
  gn->addWidget(fusion, 1, 3);
  int ligne = 2;
  // The five node options take rows 2 to 6. DiffAbs and DiffRelat also get their Blindage check
  // box in column 2 of the same row.
  for (const auto& [nom, texte] : kOptionsNoeuds) {
    auto* o = Nomme(new QRadioButton(QString::fromUtf8(texte), noeuds), nom);
    o->setAutoExclusive(false);
    optionsNoeuds_[nom] = o;
    const std::string cle = nom;
    // Capturing by reference in the inner lambda is enough, since Execute calls it before
    // returning.
    connect(o, &QRadioButton::clicked, this, [this, cle] { Execute([&] { OptionNoeuds_Click(m_, cle); }); });
    gn->addWidget(o, ligne, 0, 1, 2);
    if (cle == "DiffAbs") gn->addWidget(coche("BlindageEchDifAbs", "Blindage échelle", noeuds), ligne, 2);
    if (cle == "DiffRelat") gn->addWidget(coche("BlindageEchDifRel", "Blindage échelle", noeuds), ligne, 2);
    ++ligne;
  }
  // After the five options, ligne is 7, so the file name box and its BMP button share row 7.
  auto* bmp = Nomme(new QLineEdit(noeuds), "NomFichBMP");
  textes_["NomFichBMP"] = bmp;
  // Typed text goes straight into the state, with no handler and no Actualise, so the box is never
  // rewritten while it is being typed in.
  connect(bmp, &QLineEdit::textEdited, this, [this](const QString& t) { m_.Valeurs.Statistiques.NomFichBMP = S(t); });
  gn->addWidget(bmp, ligne, 2);
  gn->addWidget(bouton("Command3D3", "BMP", noeuds, [](TModele& mo) { Command3D3_Click(mo); }), ligne, 3);
  onglets_->addTab(noeuds, QStringLiteral("Noeuds"));

  // ---- Tab "Arcs" ----
  auto* arcs = new QWidget(onglets_);
  auto* ga = new QGridLayout(arcs);
  // Unlike the paired options below, these write no state themselves: ArcVale_Click gets 1 or 2
  // and sets the state, and Actualise then checks them from kOptions.
  auto* arcVale1 = option("ArcVale1", "Arc-Valeur 1 (état final)", arcs);
  auto* arcVale2 = option("ArcVale2", "Arc-Valeur 2 (état initial)", arcs);
  connect(arcVale1, &QRadioButton::clicked, this, [this] { Execute([this] { ArcVale_Click(m_, 1); }); });
  connect(arcVale2, &QRadioButton::clicked, this, [this] { Execute([this] { ArcVale_Click(m_, 2); }); });
  ga->addWidget(arcVale1, 0, 0);
  ga->addWidget(arcVale2, 1, 0);
  ga->addWidget(bouton("Command3D4", "Différence absolue", arcs, [](TModele& mo) { Command3D4_Click(mo); }), 0, 1);
  ga->addWidget(bouton("Command3D5", "Différence relative", arcs, [](TModele& mo) { Command3D5_Click(mo); }), 1, 1);
  ga->addWidget(bouton("R", "Relecture des fichiers", arcs, [](TModele& mo) { R_Click(mo); }), 2, 1);
  onglets_->addTab(arcs, QStringLiteral("Arcs"));
  // Connected only after both tabs exist, so adding the first tab does not call SSTab1_Click.
  connect(onglets_, &QTabWidget::currentChanged, this, [this](int i) { Execute([&] { SSTab1_Click(m_, i); }); });

  // ---- Frame "Classes" ----
  auto* classes = Nomme(new QGroupBox(QStringLiteral("Classes"), this), "Frame3D2");
  principal->addWidget(classes);
  auto* gc = new QGridLayout(classes);
  auto* text5 = Nomme(new QLineEdit(classes), "Text5");
  textes_["Text5"] = text5;
  // Each keystroke in the class count goes to EcritText5 and is followed by a full refresh.
  connect(text5, &QLineEdit::textEdited, this, [this](const QString& t) { Execute([&] { EcritText5(m_, S(t)); }); });
  auto* nb = new QHBoxLayout;
  nb->addWidget(text5);
  nb->addWidget(new QLabel(QStringLiteral("classes"), classes));
  auto* isoA = bouton("btnIsoAmplitude", "Iso-amplitude", classes, [](TModele& mo) { btnIsoAmplitude_Click(mo); });
  isoA->setToolTip(QStringLiteral("Fixe les bornes des classes d'égales amplitude"));
  auto* isoE = bouton("btnIsoEffectifs", "Iso-effectifs", classes, [](TModele& mo) { btnIsoEffectifs_Click(mo); });
  isoE->setToolTip(QStringLiteral("Fixe les bornes des classes avec effectifs égaux"));
  // cadres_ holds the widgets whose visibility Actualise takes from the state flags.
  cadres_["btnIsoEffectifs"] = isoE;
  nb->addWidget(isoA);
  nb->addWidget(isoE);
  nb->addWidget(bouton("btnIntervallesRéguliers", "Intervalles réguliers...", classes,
                       [](TModele& mo) { btnIntervallesRéguliers_Click(mo); }));
  auto* diff = coche("CocheClassesDifférences", "Utilise les classes des différences", classes);
  diff->setToolTip(QStringLiteral("Permet de dessiner des ronds proportionnels (valeur1 ou valeur2)  avec les "
                                  "couleurs des classes de différence"));
  nb->addWidget(diff);
  auto* choixDiff = Nomme(new QGroupBox(classes), "ChoixDiffClasse");
  auto* cd = new QHBoxLayout(choixDiff);
  cd->addWidget(option("ClasseDiffAbs", "Abs.", choixDiff));
  cd->addWidget(option("ClasseDifRel", "Rel.", choixDiff));
  cadres_["ChoixDiffClasse"] = choixDiff;
  nb->addWidget(choixDiff);
  // Row 0 spans 11 columns, the width of the row of bounds.
  gc->addLayout(nb, 0, 0, 1, 11);

  etiquettes_["Etiquette1"] = Nomme(new QLabel(classes), "Etiquette1");
  gc->addWidget(etiquettes_["Etiquette1"], 1, 0, 1, 11);
  // The ten swatches PicClasse1 to PicClasse10 sit in row 2, columns 0 to 9. picClasse_ is indexed
  // from 1, so its element 0 stays null.
  for (int k = 1; k <= 10; ++k) {
    auto* p = Nomme(new QLabel(classes), ("PicClasse" + std::to_string(k)).c_str());
    p->setAutoFillBackground(true);
    p->setMinimumSize(40, 20);
    p->setAlignment(Qt::AlignCenter);
    p->setToolTip(QStringLiteral("Cliquez pour modifier la couleur"));
    p->installEventFilter(this);
    picClasse_[k] = p;
    gc->addWidget(p, 2, k - 1);
  }
  // The eleven bounds Borne1 to Borne11 sit in row 3, columns 0 to 10. bornes_ is indexed from 1,
  // and k is captured by value for EcritBorne.
  for (int k = 1; k <= 11; ++k) {
    auto* b = Nomme(new QLineEdit(classes), ("Borne" + std::to_string(k)).c_str());
    b->setAlignment(Qt::AlignCenter);
    b->setToolTip(QStringLiteral("Tapez un nombre  pour modifier les bornes des classes"));
    connect(b, &QLineEdit::textEdited, this, [this, k](const QString& t) { Execute([&] { EcritBorne(m_, k, S(t)); }); });
    bornes_[k] = b;
    gc->addWidget(b, 3, k - 1);
  }
  auto* amp = new QHBoxLayout;
  etiquettes_["Label4"] = Nomme(new QLabel(classes), "Label4");
  amp->addWidget(etiquettes_["Label4"]);
  auto* amplitude = Nomme(new QLineEdit(classes), "Amplitude");
  textes_["Amplitude"] = amplitude;
  // Like NomFichBMP, the amplitude is written into the state directly, with no handler run.
  connect(amplitude, &QLineEdit::textEdited, this,
          [this](const QString& t) { m_.Valeurs.Statistiques.Amplitude = S(t); });
  amp->addWidget(amplitude);
  gc->addLayout(amp, 4, 0, 1, 4);

  // These widgets show the same surfaces the constructor handed to the core. Their fixed size
  // equals the surfaces' size.
  auto* p1 = Nomme(new TImageSurface(*picture1_, classes), "Picture1");
  auto* p2 = Nomme(new TImageSurface(*picture2_, classes), "Picture2");
  for (auto* p : {p1, p2}) p->setFixedSize(577, 33);
  gc->addWidget(p1, 5, 0, 1, 11);
  gc->addWidget(p2, 6, 0, 1, 11);
  auto* extremes = new QHBoxLayout;
  // Text1 shows the minimum in blue and Text2 the maximum in red. Both are read-only and filled
  // only from the state.
  for (const char* nom : {"Text1", "Text2"}) {
    extremes->addWidget(new QLabel(std::string(nom) == "Text1" ? QStringLiteral("Minimum") : QStringLiteral("Maximum"),
                                   classes));
    auto* e = Nomme(new QLineEdit(classes), nom);
    e->setStyleSheet(std::string(nom) == "Text1" ? QStringLiteral("color: blue") : QStringLiteral("color: red"));
    e->setReadOnly(true);
    textes_[nom] = e;
    extremes->addWidget(e);
  }
  gc->addLayout(extremes, 7, 0, 1, 11);

  // The series belongs to the chart. The default axes made here over an empty series are removed
  // and replaced each time DessineGraphe redraws.
  auto* chart = new QChart;
  serie_ = new QBarSeries(chart);
  chart->addSeries(serie_);
  chart->legend()->hide();
  chart->createDefaultAxes();
  graph1_ = Nomme(new QChartView(chart, classes), "Graph1");
  graph1_->setMinimumHeight(150);
  gc->addWidget(graph1_, 8, 0, 1, 11);

  // ---- Bottom row ----
  auto* bas = new QHBoxLayout;
  principal->addLayout(bas);
  bas->addWidget(coche("CocheProportionnel", "Cercles proportionnels", this));
  bas->addWidget(coche("CocheAffValNum", "Affiche les valeurs numériques", this));
  bas->addWidget(coche("CocheApercuCarte", "Aperçu de la carte", this));
  bas->addWidget(new QLabel(QStringLiteral("Echelle graphique :"), this));
  auto* ech = Nomme(new QLineEdit(this), "Ech");
  textes_["Ech"] = ech;
  connect(ech, &QLineEdit::textEdited, this, [this](const QString& t) { Execute([&] { EcritEch(m_, S(t)); }); });
  bas->addWidget(ech);
  bas->addWidget(coche("ValHoraires", "Données horaires", this));
  auto* typeHoraire = Nomme(new QGroupBox(this), "TypeHoraire");
  auto* th = new QHBoxLayout(typeHoraire);
  th->addWidget(option("HoraireHHMM", "hhmm", typeHoraire));
  th->addWidget(option("HoraireMinutes", "minutes", typeHoraire));
  cadres_["TypeHoraire"] = typeHoraire;
  bas->addWidget(typeHoraire);

  // Check boxes and two-choice options: the state first, then the handler.
  for (const auto& [nom, membre] : kCoches) {
    const std::string n = nom;
    // The init-capture copies the member pointer out of the structured binding. The bool is the
    // new checked state after the click.
    connect(boutons_[nom], &QAbstractButton::clicked, this, [this, n, membre = membre](bool coche) {
      Execute([&] {
        // The state holds 1 or 0. Both CocheAffValNum and CocheApercuCarte go to
        // CocheApercuCarte_Click. The two Blindage boxes and CocheProportionnel only write the
        // state.
        m_.Valeurs.Statistiques.*membre = coche ? 1 : 0;
        if (n == "CocheClassesDifférences") CocheClassesDifférences_Click(m_);
        if (n == "CocheAffValNum" || n == "CocheApercuCarte") CocheApercuCarte_Click(m_);
        if (n == "ValHoraires") ValHoraires_Click(m_);
      });
    });
  }
  // Clicking one option of a pair sets its member true and its partner's false, found by name in
  // kOptions. The options are not auto-exclusive, so a click on the one already checked unticks it
  // in Qt, and Actualise ticks it again from the state.
  auto paire = [this](const char* a, const char* b, bool horaire) {
    for (const char* nom : {a, b}) {
      const std::string n = nom;
      const std::string autre = n == a ? b : a;
      connect(boutons_[nom], &QAbstractButton::clicked, this, [this, n, autre, horaire] {
        Execute([&] {
          for (const auto& [o, membre] : kOptions) {
            if (n == o) m_.Valeurs.Statistiques.*membre = true;
            if (autre == o) m_.Valeurs.Statistiques.*membre = false;
          }
          if (horaire) ValHoraires_Click(m_);
        });
      });
    }
  };
  paire("HoraireHHMM", "HoraireMinutes", true);
  paire("ClasseDiffAbs", "ClasseDifRel", false);
  (void)st;
}

// setChecked and setText do not emit clicked or textEdited, so no handler runs. Only the tab index
// needs a signal blocker.
void TStatistiques::Actualise() {
  const TEtatStatistiques& st = m_.Valeurs.Statistiques;
  const TAffichage& a = m_.Affichage;
  {
    // Without the blocker, setCurrentIndex would emit currentChanged and call SSTab1_Click from
    // inside a refresh.
    const QSignalBlocker bloque(onglets_);
    onglets_->setCurrentIndex(st.SSTab1);
  }
  Texte(textes_["Text1"], st.Text1);
  Texte(textes_["Text2"], st.Text2);
  Texte(textes_["Text3"], st.Text3);
  Texte(textes_["Text4"], st.Text4);
  Texte(textes_["Text5"], st.Text5);
  Texte(textes_["Amplitude"], st.Amplitude);
  Texte(textes_["NomFichBMP"], st.NomFichBMP);
  // The scale comes from m_.Affichage, not from the statistics state.
  Texte(textes_["Ech"], a.Statistiques.Ech);
  etiquettes_["Label4"]->setText(Q(st.Label4));
  etiquettes_["Etiquette1"]->setText(Q(st.Etiquette1));
  boutons_["CocheProportionnel"]->setText(Q(st.CocheProportionnelCaption));
  for (const auto& [nom, membre] : kCoches) boutons_[nom]->setChecked(st.*membre != 0);
  for (const auto& [nom, membre] : kOptions) boutons_[nom]->setChecked(st.*membre);
  // Only the option whose name equals st.OptionNoeuds is checked. A value matching no name leaves
  // all five unchecked.
  for (const auto& [nom, o] : optionsNoeuds_) o->setChecked(st.OptionNoeuds == nom);
  boutons_["CocheApercuCarte"]->setVisible(st.CocheApercuCarteVisible);
  boutons_["CocheAffValNum"]->setVisible(st.CocheAffValNumVisible);
  cadres_["btnIsoEffectifs"]->setVisible(st.btnIsoEffectifsVisible);
  cadres_["ChoixDiffClasse"]->setVisible(st.ChoixDiffClasseVisible);
  cadres_["TypeHoraire"]->setVisible(st.TypeHoraireVisible);
  for (int k = 1; k <= 11; ++k) {
    Texte(bornes_[k], st.Borne[k]);
    bornes_[k]->setVisible(st.BorneVisible[k]);
  }
  // The swatch colours come from m_.Affichage, while their texts and visibility come from the
  // statistics state.
  for (int k = 1; k <= 10; ++k) {
    QLabel* p = picClasse_[k];
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, Couleur(a.Statistiques.PicClasse[k]));
    pal.setColor(QPalette::WindowText, QColor(7, 0, 0));
    p->setPalette(pal);
    p->setText(Q(st.PicClasseTexte[k]));
    p->setVisible(st.PicClasseVisible[k]);
  }
  DessineGraphe();
}

// The bar count is NbClasses clamped to 0..10: 12 gives 10 bars and -1 gives none. Counts are read
// from Effectifs[1..n].
void TStatistiques::DessineGraphe() {
  const TEtatStatistiques& st = m_.Valeurs.Statistiques;
  const int n = std::clamp<int>(m_.Affichage.NbClasses, 0, 10);
  QList<qreal> valeurs;
  for (int k = 1; k <= n; ++k) valeurs.append(st.Effectifs[k]);
  // Redrawn only when the counts change: the chart is slow to rebuild.
  if (!serie_->barSets().isEmpty()) {
    const QBarSet* ancien = serie_->barSets().first();
    QList<qreal> avant;
    for (int i = 0; i < ancien->count(); ++i) avant.append(ancien->at(i));
    // Comparing whole lists also catches a change in the number of classes, for example 5 equal
    // bars followed by 6.
    if (avant == valeurs) return;
  }
  // clear() removes and deletes the old bar set, so the series holds exactly one set afterwards.
  serie_->clear();
  auto* set = new QBarSet(QStringLiteral("Effectifs"));
  set->append(valeurs);
  serie_->append(set);
  QChart* chart = graph1_->chart();
  // Removes and deletes every axis, including the default ones from Construit, before new ones are
  // attached.
  for (QAbstractAxis* axe : chart->axes()) {
    chart->removeAxis(axe);
    delete axe;
  }
  auto* x = new QBarCategoryAxis;
  for (int k = 1; k <= n; ++k) x->append(QString::number(k));
  auto* y = new QValueAxis;
  // Starting at 1 keeps a usable range when all counts are zero or there are no bars. Counts {3,
  // 7, 2} give 0 to 7.
  qreal maxi = 1;
  for (qreal v : valeurs) maxi = std::max(maxi, v);
  y->setRange(0, maxi);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  serie_->attachAxis(x);
  serie_->attachAxis(y);
}

// Does not call QDialog::reject, so Escape hides nothing here; what happens is the core's
// btnFermer_Click.
void TStatistiques::reject() { Execute([this] { btnFermer_Click(m_); }); }

// Returning true consumes the event. Every other event goes on to QDialog.
bool TStatistiques::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick) {
    if (objet == textes_["Text3"] || objet == textes_["Text4"]) {
      const int numero = objet == textes_["Text3"] ? 1 : 2;
      Execute([&] { TextFichier_DblClick(m_, numero); });
      return true;
    }
  }
  // A swatch reacts on release, then PicClasse_Click gets its number from 1 to 10.
  if (e->type() == QEvent::MouseButtonRelease) {
    for (int k = 1; k <= 10; ++k)
      if (objet == picClasse_[k]) {
        Execute([&] { PicClasse_Click(m_, k); });
        return true;
      }
  }
  return QDialog::eventFilter(objet, e);
}
